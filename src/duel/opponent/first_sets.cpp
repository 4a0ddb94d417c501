// The opponent's first placements and early inline plays: its traps and
// answering magic cards set face-down, the placed card that switches each
// player's deck and cemetery, the search for a card by name, and the
// permanent card placed for life points.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/announcements.h"
#include "base/files.h"
#include "core/code_sets.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::OneOf;

// ---- The first set ----

bool SetCandidate(const OpponentPlay& p) { return OneOf(p.rec.EffectCode, {157, 643, 710}) || p.rec.Kind == cards::KindTrap; }

// A copy already set, or face-up as a support trap, keeps the card back;
// the trap monsters and two other codes are set all the same.
bool HeldBack(Game& g, const OpponentPlay& p) {
  if (OneOf(p.rec.EffectCode, {329, 481, 728, 942, 767, 944})) return false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (t.CardNumber != p.card) continue;
    if (t.FaceDown == 1 || (t.FaceDown == 0 && t.EffectCode == 874)) return true;
  }
  return false;
}

void SetFaceDown(Game& g, const OpponentPlay& p) {
  core::Announce(g, -1, "Your opponent places a card.", "Place");
  TakePlayedCardFromHand(g, p.index, p.card);
  const int16_t slot = PlaceOpponentMagicTrap(g, p.card);
  if (slot != 0)
    core::MagicTrap(g, Opponent, slot).FaceDown = 1;
  else
    core::SendToCemetery(g, Opponent, p.card);
  CloseOpponentPlay(g, 0, 1);
}

// ---- The deck switch ----

// A cemetery beyond the deck's capacity cannot become a deck entry by
// entry: the switch is not made then.
bool SwitchFits(const Game& g) {
  for (int16_t side : {Player, Opponent})
    if (g.Duel.CemeteryCount[side] > core::DeckCapacity) return false;
  return true;
}

// Deck and cemetery change places position by position: the oldest
// cemetery card becomes the top of the deck.
void SwitchDeckAndCemetery(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  const int16_t n = std::max(d.DeckCount[side], d.CemeteryCount[side]);
  std::swap(d.DeckCount[side], d.CemeteryCount[side]);
  for (int16_t i = 1; i <= n; ++i) std::swap(d.Deck[side][i], d.Cemetery[side][i]);
}

void UseDeckSwitch(Game& g) {
  bool used = false;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (used || t.CardNumber <= 0 || t.EffectCode != 334) continue;
    if (g.Duel.CemeteryCount[Opponent] < t.EffectParam1 || g.Duel.LifePoints[Opponent] <= t.EffectParam2) continue;
    if (!SwitchFits(g)) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates a " + core::CardOf(g, t.CardNumber).Name + "!",
                   "Trap Activation");
    core::LoseLifePoints(g, Opponent, t.EffectParam2, 0, 0);
    SwitchDeckAndCemetery(g, Player);
    SwitchDeckAndCemetery(g, Opponent);
    RemoveMagicTrap(g, Opponent, slot);
    used = true;
  }
}

// ---- The name search ----

void SearchByName(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Play");
  if (PlayerLetsPlayStand(g)) {
    const std::string text = p.rec.EffectTextParam;
    const int16_t at = LastPileEntryWhere(g, Opponent, Pile::Deck,
                                          [&](int16_t c) { return base::ContainsNoCase(core::CardOf(g, c).Name, text); });
    if (at == 0) {
      core::Say(g, "There are no legal targets left in your opponent's deck.", "Effect");
    } else {
      const int16_t found = g.Duel.Deck[Opponent][at];
      core::Announce(g, found, "Your opponent chooses this card.", "Effect");
      TakeFromPile(g, Opponent, Pile::Deck, at);
      core::AddCardToHand(g, Opponent, found);
    }
  }
  PlayedCardLeaves(g, p);
}

const HandPass kNameSearch{422, true, 3, false, nullptr, SearchByName};

// ---- The pay-to-place card ----

bool MayPayToPlace(Game& g, const OpponentPlay& p) {
  return int32_t{g.Duel.LifePoints[Opponent]} > 2 * int32_t{p.rec.EffectParam1} &&
         core::FindFaceUpEffect(g, Opponent, 127, core::FieldMagicTraps) == 0 &&
         core::FirstFreeMagicTrapSlot(g, Opponent) != 0;
}

void PayToPlace(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Place");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  if (stands) core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  if (!stands || PlaceOpponentMagicTrap(g, p.card) == 0) core::SendToCemetery(g, Opponent, p.card);
  CloseOpponentPlay(g, 0, 1);
}

const HandPass kPayToPlace{127, true, 1, false, MayPayToPlace, PayToPlace};

}  // namespace

void OpponentSetsFirstCards(Game& g) {
  if (core::CountMagicTraps(g, Opponent) >= 4) return;
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (core::CountMagicTraps(g, Opponent) >= 4) return;
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card > 0 && SetCandidate(p) && !HeldBack(g, p)) SetFaceDown(g, p);
  });
}

void OpponentSwitchesDecks(Game& g) { UseDeckSwitch(g); }

void OpponentSearchesByName(Game& g) { RunHandPass(g, kNameSearch); }

void OpponentPaysToPlace(Game& g) {
  if (core::CountMagicTraps(g, Opponent) >= 4) return;
  RunHandPass(g, kPayToPlace);
}

}  // namespace morvask::duel
