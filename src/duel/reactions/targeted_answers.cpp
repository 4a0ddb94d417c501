/*
 * Two of the functions here only tell the caller whether an effect is stopped; the third changes
 * the board itself. TargetedMonsterResponse asks the targeted monster's own effect code first and
 * goes on to the guardians of its zone when that did not cancel. HandCardNegation pays with a hand
 * card, and OfferPhaseActivations moves set cards into the monster zone after giving the other
 * side a ReactionWindow and reading NegatedFlag. Side and slot numbers are checked before they
 * index a zone or a hand.
 */
#include "duel/reactions/targeted_answers.h"

#include <algorithm>
#include <string>

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// A die roll announced by the monster that asks for it; true when it shows one of the numbers.
bool RollMatches(Game& g, int16_t side, int16_t card, const char* playerText, std::initializer_list<int16_t> wins) {
  core::Announce(g, card, side == core::PlayerSide ? playerText : "Your opponent's Monster's effect is activated!",
                 "Triggered Effect");
  const int16_t roll = core::RollDie(g, side, 6);
  // One match is enough: with wins {2, 5} a roll of 5 gives true and a roll of 4 false. The same
  // number listed twice doesn't raise the chance.
  return std::find(wins.begin(), wins.end(), roll) != wins.end();
}

}  // namespace

bool TargetedMonsterResponse(Game& g, int16_t side, int16_t slot) {
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) return false;
  // This is a copy, so the prompts and rolls below work with the values the monster had when it
  // was targeted.
  const core::MonsterSlot target = core::Mon(g, side, slot);
  if (target.CardNumber <= 0 || target.FaceDown != 0) return false;
  const int16_t source = EffectSourceKind(g);
  bool cancelled = false;
  switch (target.EffectCode) {
    case 356: cancelled = source == 3; break;
    case 386: cancelled = source == 2; break;
    case 597:
    case 598:
    case 600:
      cancelled = RollMatches(g, side, target.CardNumber, "Your Monster's effect is activated!", {target.EffectParam2});
      break;
    case 601:
    case 602:
      cancelled = RollMatches(g, side, target.CardNumber, "You Monster's effect is activated!",
                              {target.EffectParam2, target.EffectParam3});
      break;
    case 603:
      cancelled = RollMatches(g, side, target.CardNumber, "You Monster's effect is activated!",
                              {target.EffectParam2, target.EffectParam3, target.EffectParam4});
      break;
    case 872:
      // For the opponent's side this code cancels nothing by itself, and the guardians are still
      // asked.
      if (side == core::PlayerSide)
        cancelled = core::AskAbout(g, target.CardNumber, "Would you like to negate the effect just played?", "Confirmation");
      break;
    case 883: cancelled = source == 2 && g.Duel.ActingSide == core::OtherSide(side); break;
    case 928: cancelled = source == 2 || source == 3; break;
    default: break;
  }
  if (cancelled) return true;

  const std::string& name = core::CardOf(g, target.CardNumber).Name;
  // The walk includes the targeted slot, so a face-up 599 monster can also guard itself when its
  // own name fits.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot guardian = core::Mon(g, side, s);
    if (guardian.CardNumber <= 0 || guardian.FaceDown != 0 || guardian.EffectCode != 599) continue;
    core::Announce(g, guardian.CardNumber,
                   side == core::PlayerSide ? "Your Monster's effect is activated!"
                                            : "Your opponent's Monster's effect is activated!",
                   "Triggered Effect");
    if (!base::ContainsNoCase(name, guardian.EffectTextParam)) continue;
    const int16_t roll = core::RollDie(g, side, 6);
    // Each guardian whose text fits rolls once for itself. The first matching roll ends the walk,
    // and a miss passes the chance to the next one.
    if (roll == guardian.EffectParam2 || roll == guardian.EffectParam3 || roll == guardian.EffectParam4) return true;
  }
  return false;
}

bool HandCardNegation(Game& g, int16_t side, int16_t effectCode) {
  switch (effectCode) {
    case 82:
    case 90:
    case 95:
    case 143:
    case 244:
    case 352:
    case 448:
    case 539: break;
    default: return false;
  }
  if (!core::IsSide(side)) return false;
  core::DuelState& d = g.Duel;
  const int16_t count = std::clamp<int16_t>(d.HandCount[side], 0, core::HandCapacity);
  // The index counts from 1, and 0 means that no 660 card was found. The clamped count keeps the
  // search within the hand array.
  const int16_t index = FirstThat(count, [&](int16_t i) { return core::CardOf(g, d.Hand[side][i]).EffectCode == 660; });
  if (index == 0) return false;
  const int16_t card = d.Hand[side][index];
  if (side == core::PlayerSide) {
    if (!core::AskAbout(g, card, "Would you like to activate this card's effect?", "Confirmation")) return false;
  } else {
    core::Announce(g, card, "Your opponent activates this card's effect.", "Effect");
  }
  // The draw comes first and its size is read from the card's own record. A refused offer has
  // already returned, so it draws nothing and costs nothing.
  core::DrawCards(g, side, core::CardOf(g, card).EffectParam1);
  // The drawn cards come after it, so the card is found where it lies now.
  const int16_t now = core::FindCardInZone(g, side, card, core::ZoneHand);
  if (now > 0) {
    core::RemoveHandCard(g, side, now);
    core::SendToCemetery(g, side, card);
  }
  return true;
}

void OfferPhaseActivations(Game& g, int16_t side) {
  if (!core::IsSide(side)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber <= 0 || t.FaceDown != 1) continue;
    const int16_t card = t.CardNumber;
    const int16_t kind = core::CardOf(g, card).Kind;
    // The monsters are counted again for each slot, because a card used earlier in this walk fills
    // a place. With four monsters and two such cards, using the first makes five and the second is
    // passed over.
    if (!core::MayActivateMagicTrap(g, side, kind, s) || core::CountMonsters(g, side) >= 5) continue;
    if (t.EffectCode != 329 && t.EffectCode != 481 && t.EffectCode != 728 && t.EffectCode != 942) continue;
    if (side == core::PlayerSide) {
      if (!core::AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    } else {
      core::Announce(g, card, "Your opponent activates this card!", "Card Activation");
    }
    ReactionWindow(g, core::OtherSide(side), kind, 0);
    if (g.Duel.NegatedFlag != 0) {
      RemoveMagicTrap(g, side, s);
      continue;
    }
    // The position is asked for before the slot is compared with the remembered card, so a card
    // that left during the reaction window or the choice is not put into play.
    const int16_t position = core::ChooseSummonPosition(g, side, 0);
    // The card leaves its slot before it enters the monster zone, so that it is never in two places.
    if (core::MagicTrap(g, side, s).CardNumber != card) continue;
    core::ClearMagicTrapSlot(g, side, s);
    core::PutMonsterIntoPlay(g, side, card, position, 0, 1, 1, 3);
    SettleBoard(g, 1, 1);
  }
}

}  // namespace morvask::duel
