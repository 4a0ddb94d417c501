// The first on-destruction selection: one row per printed effect code of the
// destroyed card, the player's rows and the opponent's.
#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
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

// Selects and carries out the first effect of a destroyed monster. RunFirstDestructionGroup reads
// the card's record from the snapshot and passes its code to PlayerRows or OpponentRows, according
// to the side in the Destruction. The rows act directly or call the helpers above them, where the
// player is asked and the opponent's choice is made by a fixed rule. OpponentRows holds fewer
// codes, since the rest of the opponent's are found in the chained tests. Code 449 alone works in
// two stages: it opens the cemetery chooser with PendingEffect set, and the table at the end names
// what finishes it.
constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The half of a side's life points that a halving effect takes.
void LoseHalfLifePoints(Game& g, int16_t side) {
  // An odd total has no whole half, and rounding half to even picks the even neighbour: 4001 gives
  // a loss of 2000, and 4003 gives 2002.
  core::LoseLifePoints(g, side, core::HalfToEven(g.Duel.LifePoints[side]), 0, 0);
}

// Row 449 of the player's monster: the cemetery chooser over the opponent's
// cemetery, once per card to be returned.
void ReturnOpponentCemeteryCards(Game& g, int16_t times) {
  // The smaller of the two numbers limits the rounds, so the chooser is not opened more often than
  // there were cards at the start.
  const int16_t n = std::min<int16_t>(times, g.Duel.CemeteryCount[Opponent]);
  // The end of the duel is tested before each dialog, so no further chooser opens once the duel is
  // decided.
  for (int16_t k = 0; k < n && !core::DuelOver(g); ++k) {
    // Both fields are set anew for every card, so a round does not depend on what the previous
    // dialog left in them. The value 449 matches the row in kCompletions that finishes the choice.
    g.Targeting.CemeteryViewSide = Opponent;
    g.Targeting.PendingEffect = 449;
    // A dialog that reports false ends the whole effect, including the rounds still to come.
    if (!g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser)) return;
  }
}

// Row 899: the copies of the named card come back from the side's cemetery
// while the side has room.
void ReviveCopies(Game& g, int16_t side, int16_t destroyed, int16_t wanted) {
  core::DuelState& d = g.Duel;
  // A record without a named card must stop here, because a `wanted` of 0 could match an empty
  // cemetery entry.
  if (wanted <= 0) return;
  // Counted once before the first summon and only lowered afterwards. This bounds the loop: a copy
  // that falls back into the cemetery during the returns cannot keep it going.
  int16_t copies = 0;
  for (int16_t i = 1; i <= std::clamp<int16_t>(d.CemeteryCount[side], 0, core::CemeteryCapacity); ++i)
    if (d.Cemetery[side][i] == wanted) ++copies;
  // Leaves before the announcement, so no effect is shown when there is no copy to bring back or
  // no room for one.
  if (copies <= 0 || core::CountMonsters(g, side) >= 5) return;
  Announce(g, destroyed, side == Player ? "Your card's effect is activated!" : "Your opponent's card's effect is activated!",
           "Can't");
  while (copies > 0) {
    if (core::CountMonsters(g, side) >= 5) break;
    // The position is searched afresh for each copy, since removing one card can shift the others
    // and a summon can change the cemetery.
    int16_t index = 0;
    for (int16_t i = 1; i <= std::clamp<int16_t>(d.CemeteryCount[side], 0, core::CemeteryCapacity); ++i)
      if (d.Cemetery[side][i] == wanted) {
        index = i;
        break;
      }
    // Copies that left the cemetery meanwhile end the returns.
    if (index == 0) break;
    core::ShowCard(g, wanted);
    // The position is chosen while the card is still in the cemetery. Only then is it removed and
    // put into play, so it is not in both places.
    const int16_t position = core::ChooseSummonPosition(g, side, side == Player ? int16_t{0} : wanted);
    core::RemoveFromCemetery(g, side, index);
    core::PutMonsterIntoPlay(g, side, wanted, position, 0, 1, 1, 3);
    core::ShowCard(g, 0);
    --copies;
    // Ends the returns as soon as the side is full. With two copies and four monsters, the first
    // return makes five and the second copy stays in the cemetery.
    if (core::CountMonsters(g, side) == 5) copies = 0;
  }
}

// Row 913: a monster of the named level special-summoned from the hand.
bool SummonableOfLevel(Game& g, int16_t card, int16_t level) {
  const cards::CardRecord& c = CardOf(g, card);
  return c.Kind == cards::KindMonster && c.Level == level && core::CanBeSpecialSummoned(g, card);
}

// Goes through the hand once and asks about each monster that fits. Declining all of them gives
// index 0 and leaves the hand as it was.
void PlayerSummonsFromHand(Game& g, int16_t level) {
  core::DuelState& d = g.Duel;
  // The stored count is held within the hand's capacity, so the indexes used below stay inside the
  // array.
  const int16_t count = std::clamp<int16_t>(d.HandCount[Player], 0, core::HandCapacity);
  const int16_t index = OfferOnePass(
      count, [&](int16_t i) { return SummonableOfLevel(g, d.Hand[Player][i], level); },
      [&](int16_t i) { return core::AskAbout(g, d.Hand[Player][i], "Special Summon this card?", "Confirmation"); });
  if (index == 0) return;
  // The number is taken before the removal, because the index does not point at this card
  // afterwards.
  const int16_t card = d.Hand[Player][index];
  const int16_t position = core::ChooseSummonPosition(g, Player, 0);
  core::RemoveFromHand(g, Player, index, 0);
  core::PutMonsterIntoPlay(g, Player, card, position, 0, 1, 1, 3);
}

// Makes no choice among several monsters: the fitting card with the lowest hand position is taken,
// and the player is told rather than asked.
void OpponentSummonsFromHand(Game& g, int16_t level) {
  core::DuelState& d = g.Duel;
  const int16_t count = std::clamp<int16_t>(d.HandCount[Opponent], 0, core::HandCapacity);
  const int16_t index = FirstThat(count, [&](int16_t i) { return SummonableOfLevel(g, d.Hand[Opponent][i], level); });
  if (index == 0) return;
  const int16_t card = d.Hand[Opponent][index];
  Announce(g, card, "Your opponent Special Summons this card!", "Special Summon");
  const int16_t position = core::ChooseSummonPosition(g, Opponent, 0);
  core::RemoveFromHand(g, Opponent, index, 0);
  core::PutMonsterIntoPlay(g, Opponent, card, position, 0, 1, 1, 3);
}

// Row 915 of the player's monster: the player picks one of the opponent's
// magic/trap cards, which leaves play.
void PlayerRemovesOpponentCard(Game& g) {
  // The filter admits only occupied slots, so the player is not asked about an empty one. A result
  // of 0 means nothing was chosen, and nothing is removed.
  const int16_t slot = OfferPasses(
      5, [&](int16_t s) { return core::MagicTrap(g, Opponent, s).CardNumber > 0; },
      [&](int16_t s) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
        // A face-down card is passed as -1, which keeps its number out of the question. The slot
        // number tells the player which card is meant.
        return core::AskAbout(g, t.FaceDown == 1 ? int16_t{-1} : t.CardNumber, "Choose this card? (Slot " + Num(s) + ")",
                              "Confirmation");
      });
  if (slot != 0) RemoveMagicTrap(g, Opponent, slot);
}

// Takes the occupied slot with the lowest number, whether its card is face up or face down.
void OpponentRemovesPlayerCard(Game& g) {
  const int16_t slot = FirstThat(5, [&](int16_t s) { return core::MagicTrap(g, Player, s).CardNumber > 0; });
  if (slot == 0) return;
  // The announcement comes first because the slot may no longer hold the card number after the
  // removal.
  Announce(g, core::MagicTrap(g, Player, slot).CardNumber, "Your opponent chooses this card.", "Effect");
  RemoveMagicTrap(g, Player, slot);
}

// Gives the monster's current Attack, not its base value, as the damage for row 942. A slot beyond
// the zones gives 0 instead of reading past them.
int16_t BattleSlotAttack(Game& g, int16_t side, int16_t slot) {
  if (slot < 0 || slot > core::ZoneSlots) return 0;
  return core::Mon(g, side, slot).Attack;
}

// Rows that start with a battle test do nothing after a destruction by an effect. Those without
// one, such as 125, 624 and 916, run either way. No code here is also in the player's chained
// tests, and that must stay so or the effect would run twice.
void PlayerRows(Game& g, const Destruction& d, int16_t code, const cards::CardRecord& r) {
  const int16_t card = d.snapshot.CardNumber;
  const bool battle = d.ByBattle();
  const int16_t owner = d.OwnerSide();
  core::DuelState& duel = g.Duel;
  switch (code) {
    case 125:
      Say(g, "You lose half of your Life Points!", "Ability Activation");
      LoseHalfLifePoints(g, Player);
      break;
    case 156:
      if (!battle) break;
      Say(g, "You gain " + Num(r.EffectParam1) + " Life Points!", "Ability Activation");
      core::GainLifePoints(g, Player, r.EffectParam1);
      break;
    case 173:
    case 219:
    case 668: ResolveMonsterEffect(g, owner, code, card, 0); break;
    case 216:
      // The same effect as in the row above, but limited to battle. It therefore cannot share
      // those case labels.
      if (battle) ResolveMonsterEffect(g, owner, code, card, 0);
      break;
    case 227:
      if (!battle) break;
      Announce(g, card, "Your card's effect is activated!", "Effect");
      // The phase changed is the opponent's, the side facing the owner of the destroyed monster.
      duel.OpponentPhase = 5;
      break;
    case 304:
      core::ShowCard(g, card);
      Say(g, "Your Monster's effect is activated!", "Effect");
      LowerLifePointsDirectly(g, Player, r.EffectParam2);
      core::ShowCard(g, 0);
      break;
    case 311: {
      if (!battle) break;
      if (!core::AskAbout(g, card, "Would you like to activate this monster's ability?", "Confirmation")) break;
      // The type must match exactly and the attack limit is inclusive: with EffectParam2 at 1500,
      // a monster of 1500 may be chosen and one of 1501 may not.
      auto fits = [&](int16_t c) { return CardOf(g, c).MainType == r.EffectParam1 && CardOf(g, c).Attack <= r.EffectParam2; };
      PlayerSummonsFromDeck(g, fits);
      break;
    }
    case 312: {
      if (!battle) break;
      core::ShowCard(g, card);
      Say(g, "Your monster's effect is activated!  It does " + Num(r.EffectParam1) + " damage to your opponent!",
          "Effect");
      // The damage is dealt before the question below, so declining the second ability does not
      // take it back.
      core::LoseLifePoints(g, Opponent, r.EffectParam1, 1, 1);
      core::ShowCard(g, 0);
      if (!core::AskAbout(g, card, "Would you like to activate this monster's other ability?", "Confirmation")) break;
      // Looks for another copy of the destroyed card itself, from position 1 upwards. The first
      // one found is summoned, and 0 means the deck holds none.
      const int16_t index =
          FirstThat(std::clamp<int16_t>(duel.DeckCount[Player], 0, core::DeckCapacity),
                    [&](int16_t i) { return duel.Deck[Player][i] == card; });
      if (index == 0)
        Say(g, "There were none left in your deck.", "Can't");
      else
        SummonFromDeck(g, Player, index, 0, 0);
      break;
    }
    case 404:
      // Applies when an effect destroyed the player's own monster while the opponent was acting.
      // This is why a destruction made on behalf of a side must set ActingSide first.
      if (!battle && d.snapshot.OwnedByThisSide && duel.ActingSide == Opponent) QueueRevival(duel.EffectRevival[Player], card);
      break;
    case 449:
      if (!battle) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      ReturnOpponentCemeteryCards(g, r.EffectParam1);
      break;
    case 450: ResolveMonsterEffect(g, Player, 450, card, 0); break;
    case 455:
      if (!battle) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      ReviveByRoll(g, Player, r.EffectParam1);
      break;
    case 466: SearchDeckForHand(g, Player, card, r.EffectParam2, r.EffectParam3); break;
    case 469:
      // The same conditions as 404, but a monster that was face down in the snapshot gets no
      // revival.
      if (!battle && d.snapshot.OwnedByThisSide && !d.snapshot.WasFaceDown && duel.ActingSide == Opponent)
        QueueRevival(duel.FaceUpRevival[Player], card);
      break;
    case 624:
      Announce(g, card, "Your card's effect is activated!", "Effect");
      core::LoseLifePoints(g, Player, r.EffectParam2, 1, 0);
      break;
    case 666:
      // Four or more monsters rule the effect out, the same limit as the opponent's version of
      // this code in the chained tests.
      if (!battle || core::CountMonsters(g, Player) > 3) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      // A copy is made only where a slot is free.
      for (int16_t k = 0; k < r.EffectParam1; ++k) {
        // Tested before the position is asked, so the player is not questioned about a copy that
        // has no slot. With two slots free and three copies wanted, the third round stops here.
        if (core::FirstFreeMonsterSlot(g, Player) == 0) break;
        core::ShowCard(g, r.EffectParam2);
        const int16_t position = core::ChooseSummonPosition(g, Player, 0);
        core::MakeCard(g, Player, r.EffectParam2);
        core::PutMonsterIntoPlay(g, Player, r.EffectParam2, position, 0, 1, 1, 3);
        core::ShowCard(g, 0);
      }
      break;
    case 839:
      if (!battle) break;
      Announce(g, card, "Your card's effect is activated!", "Effect Activation");
      // Only a SummonKind of 6 uses the second parameter. A monster summoned in another way draws
      // the number in the first.
      core::DrawCards(g, Player, d.snapshot.SummonKind == 6 ? r.EffectParam2 : r.EffectParam1);
      break;
    case 851: {
      if (!battle) break;
      if (!core::AskAbout(g, card, "Would you like to activate this card's effect?", "Confirmation")) break;
      auto fits = [&](int16_t c) { return CardOf(g, c).SubType == r.EffectParam1 && CardOf(g, c).Attack <= r.EffectParam2; };
      // The player chooses among the fitting cards, and the result is a deck position or 0.
      const int16_t index = OfferFromDeck(g, Player, fits, "Choose this card?");
      if (index == 0) {
        Say(g, "There are no legal monsters left in your deck.", "Can't");
        break;
      }
      const int16_t position = core::ChooseSummonPosition(g, Player, 0);
      SummonFromDeck(g, Player, index, position, 0);
      // The deck is shuffled only after a card has been taken from it. The branch with index 0
      // leaves its order alone.
      core::ShuffleDeck(g, Player);
      break;
    }
    case 899: ReviveCopies(g, Player, card, r.EffectParam1); break;
    case 913:
      if (!battle) break;
      // Both sides may summon, the owner of the destroyed monster first. OpponentRows calls the
      // same two functions in the opposite order, so the first summon is already on the field when
      // the second side chooses.
      PlayerSummonsFromHand(g, r.EffectParam1);
      OpponentSummonsFromHand(g, r.EffectParam1);
      break;
    case 915:
      // Checked before the announcement, so the effect is not shown as activated when there is no
      // card to choose.
      if (core::CountMagicTraps(g, Opponent) <= 0) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      PlayerRemovesOpponentCard(g);
      break;
    case 916:
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      core::DrawCards(g, Player, r.EffectParam1);
      break;
    case 942:
      if (!battle) break;
      Announce(g, card, "Your Monster's effect is activated!", "Effect");
      // The damage is the attack of the opponent's monster in this battle, read now and not from
      // the snapshot, which describes the destroyed monster.
      core::LoseLifePoints(g, Opponent, BattleSlotAttack(g, Opponent, OpponentBattleSlot(g)), 1, 0);
      break;
    default: break;
  }
}

// The player's rows seen from the other side: gains and draws go to the opponent, and the damage
// of 942 falls on the player. Codes missing here, such as 449 and 666, are handled for the
// opponent in the chained tests, so adding them here would run them twice.
void OpponentRows(Game& g, const Destruction& d, int16_t code, const cards::CardRecord& r) {
  const int16_t card = d.snapshot.CardNumber;
  const bool battle = d.ByBattle();
  switch (code) {
    case 125:
      Say(g, "Your opponent loses half of his or her Life Points!", "Ability Activation");
      LoseHalfLifePoints(g, Opponent);
      break;
    case 156:
      if (!battle) break;
      Say(g, "Your opponent gains " + Num(r.EffectParam1) + " Life Points!", "Ability Activation");
      core::GainLifePoints(g, Opponent, r.EffectParam1);
      break;
    case 173: ResolveMonsterEffect(g, d.OwnerSide(), 173, card, 0); break;
    case 450: ResolveMonsterEffect(g, Opponent, 450, card, 0); break;
    case 899: ReviveCopies(g, Opponent, card, r.EffectParam1); break;
    case 913:
      if (!battle) break;
      // The opponent owns the destroyed monster here, so it summons first and the player is asked
      // second.
      OpponentSummonsFromHand(g, r.EffectParam1);
      PlayerSummonsFromHand(g, r.EffectParam1);
      break;
    case 915:
      if (core::CountMagicTraps(g, Player) <= 0) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      OpponentRemovesPlayerCard(g);
      break;
    case 916:
      Announce(g, card, "Your opponent's Monster effect is activated!", "Effect");
      core::DrawCards(g, Opponent, r.EffectParam1);
      break;
    case 942:
      if (!battle) break;
      Announce(g, card, "Your opponent's Monster's effect is activated!", "Effect");
      // Uses the attack of the player's monster in the battle, so the player loses life points
      // equal to the strength of that monster.
      core::LoseLifePoints(g, Player, BattleSlotAttack(g, Player, PlayerBattleSlot(g)), 1, 0);
      break;
    default: break;
  }
}

}  // namespace

// The side decides which set of rows is used, and a side that is neither of the two does nothing.
// The code is taken from the printed record of the destroyed card, not from its slot on the field.
void RunFirstDestructionGroup(Game& g, const Destruction& d) {
  const cards::CardRecord& r = CardOf(g, d.snapshot.CardNumber);
  if (d.side == Player)
    PlayerRows(g, d, r.EffectCode, r);
  else if (d.side == Opponent)
    OpponentRows(g, d, r.EffectCode, r);
}

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {449, nullptr, nullptr, nullptr, &kOpponentCardToDeck},
};

}  // namespace

// The span points into a constant table that lives as long as the program, so a caller may keep
// it. A row added above is handed out with it, without a count to update.
std::span<const CompletionRow> DestructionCompletions() { return kCompletions; }

}  // namespace morvask::duel
