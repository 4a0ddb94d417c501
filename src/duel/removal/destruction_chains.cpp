// The chained on-destruction tests that follow the first selection: the
// player's monsters' chain and the opponent's, one test per printed code.
#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/removal/destruction_groups.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Announce;
using core::CardOf;
using core::Num;
using core::Say;

// Carries out the effect that a destroyed monster's printed code calls for. Each entry point takes
// the card from the Destruction's snapshot, looks up its record, switches on EffectCode and either
// acts at once or hands over to a helper above it. The codes are split with the first selection
// differently for each side: 449 is handled there for the player's monster and here for the
// opponent's. A code added for one side belongs in one of the two places, or it would run twice.
// Destructions chosen here go through DestroyFor, because codes 404 and 469 read ActingSide.
constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Lowers the base values, not the current Attack and Defense, which this function leaves alone.
// The subtraction is done in 64 bits and StoreClamped narrows the result: a base attack of 1800
// lowered by 500 is stored as 1300.
void LowerBaseValues(core::MonsterSlot& m, int16_t by) {
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - by);
  m.BaseDefense = core::StoreClamped(int64_t{m.BaseDefense} - by);
}

// Looks for a real card number in a zone, which is a stricter test than CountMonsters: a zone that
// is merely blocked may be counted there but holds nothing to destroy.
bool AnyOccupiedMonster(Game& g) {
  for (int16_t side : {Player, Opponent})
    for (int s = 1; s <= core::ZoneSlots; ++s)
      if (core::Mon(g, side, s).CardNumber > 0) return true;
  return false;
}

// Destroys the chosen monster on behalf of `actor`, the acting side set only
// around the nested destruction.
void DestroyFor(Game& g, int16_t actor, int16_t side, int16_t slot) {
  // Rows 404 and 469 compare ActingSide with the side that did not own the monster. Without this
  // line a monster destroyed by an effect would be judged by whichever side happened to be acting
  // before.
  g.Duel.ActingSide = actor;
  DestroyMonster(g, side, slot, 0);
  // The value goes back to the side whose turn it is, not to what it was before the call, so a
  // caller must not count on an earlier setting surviving.
  g.Duel.ActingSide = g.Duel.WhoseTurn;
}

// ---- The player's chain ----

// Code 331: the searched equipment card takes control of an opponent's
// face-up monster, which comes to the player's side with the card attached.
void TakeControlWithEquipment(Game& g, const Destruction& d, const cards::CardRecord& r) {
  core::DuelState& duel = g.Duel;
  // At least one face-up monster must be there before the question is asked, so the player is not
  // offered an effect that has no target.
  bool faceUpTarget = false;
  for (int s = 1; s <= core::ZoneSlots; ++s)
    if (core::Mon(g, Opponent, s).CardNumber > 0 && core::Mon(g, Opponent, s).FaceDown == 0) faceUpTarget = true;
  if (core::CountMagicTraps(g, Opponent) >= 5 || duel.DeckCount[Player] <= 0 || !faceUpTarget) return;
  if (!core::AskAbout(g, d.snapshot.CardNumber, "Would you like to activate your monster's effect?", "Confirmation"))
    return;
  int16_t index = 0;
  // The search runs from the highest index down and takes the first match it meets. Positions
  // start at 1, so index 0 stands for not found. The test on EffectParam3 keeps a record without a
  // named card from matching an entry of 0.
  for (int16_t i = core::PileCount(g, Player, core::Pile::Deck); i >= 1; --i)
    if (duel.Deck[Player][i] == r.EffectParam3 && r.EffectParam3 > 0) {
      index = i;
      break;
    }
  if (index == 0) {
    Say(g, "There are none in your deck.", "Can't");
    return;
  }
  // The number is read before the removal, since afterwards the index no longer points at this
  // card.
  const int16_t equipment = duel.Deck[Player][index];
  core::RemoveFromDeck(g, Player, index, 0);
  core::AddCardToHand(g, Player, equipment);

  // Each face-up monster is offered by slot number, and the answer is the accepted slot or 0. The
  // filter repeats the earlier face-up test because only those monsters may be taken.
  const int16_t target = OfferOnePass(
      5, [&](int16_t s) { return core::Mon(g, Opponent, s).CardNumber > 0 && core::Mon(g, Opponent, s).FaceDown == 0; },
      [&](int16_t s) { return core::AskAbout(g, core::Mon(g, Opponent, s).CardNumber, "Attach to this monster?", "Confirmation"); });
  // Declining every monster leaves the searched card in the hand.
  if (target == 0) return;

  // Kept in a local because the slot it comes from is cleared below, while the number is still
  // needed to check the new slot.
  const int16_t monster = core::Mon(g, Opponent, target).CardNumber;
  g.Targeting.PendingEffect = 337;
  // Starts at 0 so that an entry that reports no slot leaves newSlot at 0, and the attachment
  // below is skipped.
  g.Targeting.EffectChoice = 0;
  // The new slot comes back in EffectChoice for the equipment.
  core::EntryContext entry;
  entry.takenSlot = &g.Targeting.EffectChoice;
  core::PutMonsterIntoPlay(g, Player, monster, 0, 0, 0, 1, 0, entry);
  // Copied at once, because EffectChoice is shared targeting state that later calls may use for
  // something else.
  const int16_t newSlot = g.Targeting.EffectChoice;
  core::Mon(g, Opponent, target).CardNumber = 0;
  core::ClearMonsterSlot(g, Opponent, target);
  // Equipment belonging to the old slot is dealt with here, after the monster has been moved. The
  // searched card is attached afterwards and to the new slot on the player's side, so this call
  // does not touch it.
  core::DestroyEquipment(g, Opponent, target);
  // The equipment is played from the end of the hand onto the new slot and
  // leaves the hand as it enters the zone.
  if (newSlot >= 1 && newSlot <= core::ZoneSlots && core::Mon(g, Player, newSlot).CardNumber == monster) {
    // The hand is searched again instead of remembering an index, since the monster's entry may
    // have changed the hand. Going from the end finds the latest copy if the player holds several.
    int16_t handIndex = 0;
    for (int16_t i = core::PileCount(g, Player, core::Pile::Hand); i >= 1; --i)
      if (duel.Hand[Player][i] == equipment) {
        handIndex = i;
        break;
      }
    // The card leaves the hand only when the zone has accepted it. If the placement fails, it
    // stays in the hand and nothing is lost.
    if (handIndex != 0 && core::PutMagicTrapIntoSlot(g, Player, equipment, newSlot, 1)) {
      core::RemoveHandCard(g, Player, handIndex);
      g.Targeting.SelectedHandIndex = 1;
    }
  }
  // The board is settled even when the equipment could not be attached, because the monster has
  // changed sides by then. PendingEffect is cleared last, so it stays set throughout the entry,
  // the attachment and the settling.
  SettleBoard(g, 1, 1);
  g.Targeting.PendingEffect = 0;
}

// Code 460 of the player's monster: the player destroys a monster of either side.
void PlayerDestroysChosenMonster(Game& g) {
  // Both tests are needed. A count above zero does not prove that a zone holds a card, and with no
  // card to ask about the loop below would have nothing to offer.
  if (core::CountMonsters(g, Player) + core::CountMonsters(g, Opponent) < 1 || !AnyOccupiedMonster(g)) {
    Say(g, "There are no legal targets on the Field.", "Can't");
    return;
  }
  int16_t side = 0;
  int16_t slot = 0;
  while (slot == 0) {
    // Checked again on every round. If the board emptied while the questions were open, the loop
    // would otherwise spin without asking anything.
    if (!AnyOccupiedMonster(g)) return;
    // The slot == 0 condition in both loops stops the questions at the first yes. Accepting the
    // opponent's slot 2 skips that side's slots 3 to 5 and all of the player's.
    for (int16_t s = 1; s <= core::ZoneSlots && slot == 0; ++s) {
      const core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber <= 0) continue;
      // A face-down monster is passed as -1 instead of its number, so the question does not give
      // the hidden card away. The slot number in the text is what tells the player which one is
      // meant.
      if (core::AskAbout(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber,
                         "Destroy this Monster of your opponent's? (Monster Slot " + Num(s) + ")", "Confirmation")) {
        side = Opponent;
        slot = s;
      }
    }
    for (int16_t s = 1; s <= core::ZoneSlots && slot == 0; ++s) {
      const core::MonsterSlot& m = core::Mon(g, Player, s);
      if (m.CardNumber <= 0) continue;
      if (core::AskAbout(g, m.CardNumber, "Destroy this Monster of yours? (Monster Slot " + Num(s) + ")", "Confirmation")) {
        side = Player;
        slot = s;
      }
    }
  }
  DestroyFor(g, Player, side, slot);
}

}  // namespace

// Cases that test `battle` do nothing when the monster left by an effect. Code 331 has no such
// test and is offered after any destruction. A code without a case here falls through to the
// default and does nothing.
void RunPlayerDestructionChain(Game& g, const Destruction& d) {
  const int16_t card = d.snapshot.CardNumber;
  const cards::CardRecord& r = CardOf(g, card);
  core::DuelState& duel = g.Duel;
  const bool battle = d.ByBattle();
  switch (r.EffectCode) {
    case 313: {
      if (!battle) break;
      // The life points are gained without a question. Only the second half, bringing another copy
      // of the same card from the deck, may be declined.
      Announce(g, card, "Your monster's effect is activated!  You gain " + Num(r.EffectParam1) + " Life Points!", "Effect");
      core::GainLifePoints(g, Player, r.EffectParam1);
      if (!core::AskAbout(g, card, "Would you like to activate this monster's other ability?", "Confirmation")) break;
      const int16_t index = FirstThat(core::PileCount(g, Player, core::Pile::Deck), [&](int16_t i) { return duel.Deck[Player][i] == card; });
      if (index == 0)
        Say(g, "There were none left in your deck.", "Can't");
      else
        SummonFromDeck(g, Player, index, r.EffectParam2, r.EffectParam2);
      break;
    }
    case 289: {
      if (!battle || duel.HandCount[Opponent] <= 0) break;
      auto isMonster = [&](int16_t i) { return CardOf(g, duel.Hand[Opponent][i]).Kind == cards::KindMonster; };
      // The hand must hold at least one monster before the question is asked, because the life
      // points are paid right after a yes.
      if (FirstThat(core::PileCount(g, Opponent, core::Pile::Hand), isMonster) == 0) break;
      if (!core::AskAbout(g, card, "Would you like to activate this monster's other ability?", "Confirmation")) break;
      // The cost is paid before the choice, so a choice that ends with index 0 does not give it
      // back.
      core::LoseLifePoints(g, Player, r.EffectParam1, 0, 0);
      const int16_t index = OfferPasses(core::PileCount(g, Opponent, core::Pile::Hand), isMonster, [&](int16_t i) {
        return core::AskAbout(g, duel.Hand[Opponent][i], "Choose this card?", "Confirmation");
      });
      if (index == 0) break;
      // Read before RemoveHandCard, after which the index may point at another card or past the
      // end of the hand.
      const int16_t taken = duel.Hand[Opponent][index];
      core::RemoveHandCard(g, Opponent, index);
      core::AddCardToHand(g, Player, taken);
      break;
    }
    case 525: {
      if (!battle) break;
      if (!core::AskAbout(g, card, "Would you like to activate this monster's effect?", "Confirmation")) break;
      // The subtype must match exactly and the limit is inclusive. With EffectParam2 at 1500, a
      // defense of 1500 fits and 1501 does not.
      auto fits = [&](int16_t c) { return CardOf(g, c).SubType == r.EffectParam1 && CardOf(g, c).Defense <= r.EffectParam2; };
      PlayerSummonsFromDeck(g, fits);
      break;
    }
    case 331: TakeControlWithEquipment(g, d, r); break;
    case 350:
    case 352: {
      if (!battle) break;
      Announce(g, card, "Your monster's effect is activated!", "Effect");
      // The attacker may be gone by now, so its slot must be in range and still occupied before
      // its base values are lowered.
      const int16_t slot = OpponentAttackerSlot(g);
      if (slot >= 1 && slot <= core::ZoneSlots && core::Mon(g, Opponent, slot).CardNumber > 0)
        LowerBaseValues(core::Mon(g, Opponent, slot), r.EffectParam2);
      break;
    }
    case 495:
      if (!battle) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      // The hand and deck are checked first, so the offer is made only when the named card is in
      // one of them.
      if (!InHandOrDeck(g, Player, r.EffectParam1))
        Say(g, "You have no legal targets.", "Can't");
      else
        OfferSummonFromHandOrDeck(g, r.EffectParam1);
      break;
    case 460:
      if (!battle) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      PlayerDestroysChosenMonster(g);
      break;
    default: break;
  }
}

namespace {

// ---- The opponent's chain ----

// Code 449 of the opponent's monster: cards of the player's cemetery picked
// at random go to the bottom of the player's deck while it has room.
void ReturnPlayerCemeteryCards(Game& g, int16_t times) {
  core::DuelState& duel = g.Duel;
  const int16_t n = std::min<int16_t>(times, duel.CemeteryCount[Player]);
  for (int16_t k = 0; k < n; ++k) {
    // Read again each round, since every card moved makes the cemetery one smaller.
    const int16_t count = std::clamp<int16_t>(duel.CemeteryCount[Player], 0, core::CemeteryCapacity);
    if (count <= 0) break;
    // Turns the random fraction into a position from 1 to count. With 7 cards and a fraction of
    // 0.5, 3.5 is floored to 3 and becomes position 4. The clamp keeps the result inside the
    // cemetery whatever the fraction.
    const int16_t r = static_cast<int16_t>(std::clamp<int64_t>(base::Floor(g.random.Rnd() * count) + 1, 1, count));
    const int16_t picked = duel.Cemetery[Player][r];
    Announce(g, picked, "Your opponent chooses this card.", "Effect");
    // A full deck has no room: the card stays in the cemetery.
    if (duel.DeckCount[Player] >= core::DeckCapacity) continue;
    core::RemoveFromCemetery(g, Player, r);
    core::PutCardAtDeckBottom(g, Player, picked);
  }
  // The shuffle comes once, after the last card, so the bottom positions given above do not last.
  core::ShuffleDeck(g, Player);
}

// Code 460 of the opponent's monster: the player's first face-up monster,
// else one of the opponent's own.
void OpponentDestroysChosenMonster(Game& g) {
  if (core::CountMonsters(g, Player) + core::CountMonsters(g, Opponent) < 1) {
    Say(g, "There are no legal targets on the Field.", "Can't");
    return;
  }
  int16_t side = 0;
  int16_t slot = 0;
  if (core::CountMonsters(g, Player) > 0) {
    slot = core::FirstFaceUpMonsterSlot(g, Player);
    if (slot != 0) side = Player;
  }
  // Reached with slot 0 when the player has no monster or only face-down ones. The opponent must
  // then give up one of its own.
  if (slot == 0 && core::CountMonsters(g, Opponent) >= 1) {
    slot = core::PickTargetMonsterSlot(g, Opponent);
    if (slot != 0) side = Opponent;
  }
  // Only face-down monsters of the player, or zones that are merely blocked:
  // there is nothing the rule may choose.
  if (slot == 0) {
    Say(g, "There are no legal targets on the Field.", "Can't");
    return;
  }
  // Announced before the destruction, while the slot still holds the card number to show.
  Announce(g, core::Mon(g, side, slot).CardNumber,
           side == Player ? "Your Monster is destroyed!" : "Your opponent's Monster is destroyed!", "Effect");
  // The opponent is the acting side, which is what lets a player's monster with code 404 or 469
  // queue its revival.
  DestroyFor(g, Opponent, side, slot);
}

}  // namespace

// Follows the same pattern as the player's chain but holds more codes, because many that the first
// selection handles for the player are handled here for the opponent. Cases without a battle test,
// such as 304, 466 and 624, run after any destruction.
void RunOpponentDestructionChain(Game& g, const Destruction& d) {
  const int16_t card = d.snapshot.CardNumber;
  const cards::CardRecord& r = CardOf(g, card);
  core::DuelState& duel = g.Duel;
  const bool battle = d.ByBattle();
  const int16_t owner = d.OwnerSide();
  switch (r.EffectCode) {
    case 668:
    case 219: ResolveMonsterEffect(g, owner, r.EffectCode, card, 0); break;
    case 227:
      if (!battle) break;
      Announce(g, card, "Your opponent's card's effect is activated!", "Effect");
      duel.PlayerPhase = 5;
      core::ShowPhase(g);
      break;
    case 216:
      if (battle) ResolveMonsterEffect(g, owner, 216, card, 0);
      break;
    case 449:
      if (!battle) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      ReturnPlayerCemeteryCards(g, r.EffectParam1);
      break;
    case 455:
      if (!battle) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      ReviveByRoll(g, Opponent, r.EffectParam1);
      break;
    case 404:
      // Three conditions must hold: the monster fell to an effect, it was owned by this side, and
      // the player was acting. The revival is only queued here and nothing is summoned yet.
      if (!battle && d.snapshot.OwnedByThisSide && duel.ActingSide == Player) QueueRevival(duel.EffectRevival[Opponent], card);
      break;
    case 469:
      // Like 404, with the further condition that the monster was face up when it was destroyed.
      if (!battle && d.snapshot.OwnedByThisSide && !d.snapshot.WasFaceDown && duel.ActingSide == Player) QueueRevival(duel.FaceUpRevival[Opponent], card);
      break;
    case 304:
      Announce(g, card, "Your opponent's monster's effect is activated!", "Effect");
      LowerLifePointsDirectly(g, Opponent, r.EffectParam2);
      break;
    case 466: SearchDeckForHand(g, Opponent, card, r.EffectParam2, r.EffectParam3); break;
    case 839:
      if (!battle) break;
      Announce(g, card, "Your opponent's card's effect is activated!", "Effect Activation");
      // The way the monster was summoned decides the number of cards. With parameters 1 and 2, a
      // SummonKind of 6 draws 2 and any other kind draws 1.
      core::DrawCards(g, Opponent, d.snapshot.SummonKind == 6 ? r.EffectParam2 : r.EffectParam1);
      break;
    case 851: {
      if (!battle) break;
      Announce(g, card, "Your opponent's card's effect is activated!", "Effect Activation");
      auto fits = [&](int16_t c) { return CardOf(g, c).SubType == r.EffectParam1 && CardOf(g, c).Attack <= r.EffectParam2; };
      // The deck is checked before the pick, so the summon below is not tried when no monster
      // fits. In that case the deck is not shuffled either.
      if (FirstThat(core::PileCount(g, Opponent, core::Pile::Deck), [&](int16_t i) { return fits(duel.Deck[Opponent][i]); }) == 0) {
        Say(g, "There are no legal Monsters in your opponent's deck.", "Can't");
        break;
      }
      const int16_t index = OpponentPicksFromDeck(g, Opponent, fits);
      SummonFromDeck(g, Opponent, index, 1, 0);
      core::ShuffleDeck(g, Opponent);
      break;
    }
    case 666:
      // With three monsters counted the effect still runs, with four it does nothing.
      if (!battle || core::CountMonsters(g, Opponent) >= 4) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      // A copy is made only where a slot is free.
      for (int16_t k = 0; k < r.EffectParam1; ++k) {
        // Looked up again for each copy, because the one before has just taken a slot. Three
        // copies wanted with two slots free makes two copies and stops.
        if (core::FirstFreeMonsterSlot(g, Opponent) == 0) break;
        core::MakeCard(g, Opponent, r.EffectParam2);
        core::PutMonsterIntoPlay(g, Opponent, r.EffectParam2, 1, 0, 1, 1, 3);
      }
      break;
    case 624:
      Announce(g, card, "Your opponent's card's effect is activated!", "Effect");
      // The loss falls on the opponent, the owner of the destroyed monster, and not on the side
      // that destroyed it.
      core::LoseLifePoints(g, Opponent, r.EffectParam2, 1, 0);
      break;
    case 350:
    case 352: {
      if (!battle) break;
      Announce(g, card, "Your opponent's monster's effect is activated!", "Effect");
      const int16_t slot = g.Targeting.DeclaredAttackerSlot;
      if (slot >= 1 && slot <= core::ZoneSlots && core::Mon(g, Player, slot).CardNumber > 0)
        LowerBaseValues(core::Mon(g, Player, slot), r.EffectParam2);
      break;
    }
    case 460:
      if (!battle) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      OpponentDestroysChosenMonster(g);
      break;
    default: break;
  }
}

}  // namespace morvask::duel
