/*
 * Moves a turn through the numbered steps held in Duel.PlayerPhase. AdvancePhase takes the player
 * from 1 towards 6, skipping a step where an effect or a skip count says so; at 6 it trims the
 * hand and then either starts another player turn or runs the opponent's turn inside the same
 * call. BeginTurn resets the marks of the last turn, and both draw phases spend a draw count on
 * deck searches first and on plain draws after. Services and dialogs can end the duel, so DuelOver
 * is asked again before more state is written.
 */
#include "core/turn_flow.h"

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "game/game.h"

namespace morvask::core {

namespace {

// Clears the targeting words every phase step clears.
void ClearPendingChoice(Game& g) {
  // EndWait leaves a declared attack standing, so a phase step has to drop it here as well.
  g.Targeting.ChoosingAttackTarget = 0;
  EndWait(g);
}

// The player's draw phase ends: the standby phase opens with the play
// buttons enabled and no choice pending, or, with `toMainPhase`, the main
// phase opens at once. Either way the board is settled, the phase shown and
// the standby passes run.
void EndPlayerDrawPhase(Game& g, bool toMainPhase) {
  DuelState& d = g.Duel;
  // PlayerPhase is set before the board is settled and the standby passes run, so on the direct
  // way those passes already see phase 3.
  if (toMainPhase) {
    d.PlayerPhase = 3;
  } else {
    g.Services.EnablePlayButtons(g);
    ClearPendingChoice(g);
    d.PlayerPhase = 2;
  }
  g.Services.SettleBoard(g, 0, 0);
  ShowPhase(g);
  g.Services.UpdatePlayButtons(g);
  g.Services.RunStandbyPhase(g, PlayerSide);
}

// One more card for each of the player's face-up magic/trap cards of effect 126.
int16_t PlayerDrawCount(Game& g) {
  // The ordinary draw is the 1 it starts from, so two such cards make three draws.
  int16_t count = 1;
  for (int s = 1; s <= 5; ++s) {
    const MagicTrapSlot& t = MagicTrap(g, PlayerSide, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && CardOf(g, t.CardNumber).EffectCode == 126) ++count;
  }
  return count;
}

// Shows the discard dialog once. Without the dialog the last hand card is
// discarded, so that the count it asks for is still met.
void ShowDiscardDialog(Game& g) {
  if (g.Services.ShowDuelDialog(g, DuelDialog::Discard)) return;
  DuelState& d = g.Duel;
  // The last card is taken, so no other hand card changes its position. The count falls even with
  // an empty hand, which lets a loop waiting on it end.
  if (d.HandCount[1] > 0) DiscardFromHand(g, PlayerSide, d.HandCount[1]);
  if (d.DiscardsRemaining > 0) --d.DiscardsRemaining;
}

// The hand limit of the End step: six cards, unless a face-up effect-99 card is in play.
void EnforceHandLimit(Game& g) {
  DuelState& d = g.Duel;
  if (FindFaceUpEffect(g, PlayerSide, 99, FieldBoth) != 0 || d.HandCount[1] <= 6) return;
  // With nine cards in hand three discards are due. The dialog comes back until the count reaches
  // 0, the hand is empty or the duel ends, so closing it early does not get round the limit.
  d.DiscardsRemaining = static_cast<int16_t>(d.HandCount[1] - 6);
  while (d.DiscardsRemaining > 0 && !DuelOver(g)) {
    // An empty hand has nothing left to discard.
    if (d.HandCount[1] == 0) {
      d.DiscardsRemaining = 0;
      break;
    }
    ShowDiscardDialog(g);
  }
}

// The extra turn of a field card of effect 196 at the end of the player's turn.
void TakeExtraTurn(Game& g) {
  DuelState& d = g.Duel;
  Say(g, "You take an additional turn.", "Effect");
  // The field card goes before the new turn starts; if it stayed, the next End step would find it
  // again and the turns would never pass to the opponent.
  g.Services.RemoveMagicTrap(g, PlayerSide, FieldSlot);
  d.TurnCount[1] = StoreClamped(int64_t{d.TurnCount[1]} + 1);
  ClearPendingChoice(g);
  g.Services.EndTurn(g, PlayerSide);
  if (DuelOver(g)) return;
  BeginTurn(g, PlayerSide);
  g.Targeting.SelectedHandIndex = 1;
  d.PlayerPhase = 1;
  ShowPhase(g);
  DrawCards(g, PlayerSide, PlayerDrawCount(g));
  if (DuelOver(g)) return;
  ShowCardPreview(g, d.Hand[1][g.Targeting.SelectedHandIndex]);
  g.Services.UpdatePlayButtons(g);
  g.Services.SettleBoard(g, 0, 0);
}

void HandOverToOpponent(Game& g) {
  DuelState& d = g.Duel;
  d.TurnCount[1] = StoreClamped(int64_t{d.TurnCount[1]} + 1);
  ClearPendingChoice(g);
  g.Services.EndTurn(g, PlayerSide);
  if (DuelOver(g)) return;
  // The player's turn is ended while WhoseTurn still names the player, and only then does the turn
  // change sides. Phase 0 is one ShowPhase ignores, so the call after OpponentTurn shows something
  // only if that turn has left PlayerPhase between 1 and 6.
  d.PlayerPhase = 0;
  d.WhoseTurn = 2;
  Say(g, "It's your opponent's turn.", "End of Turn");
  g.Services.SettleBoard(g, 0, 0);
  BeginTurn(g, OpponentSide);
  g.Services.ShowDebugHandList(g);
  g.Services.OpponentTurn(g);
  if (DuelOver(g)) return;
  ShowPhase(g);
  g.Services.ShowDebugHandList(g);
}

}  // namespace

void BeginTurn(Game& g, int16_t side) {
  if (DuelOver(g) || !IsSide(side)) return;
  DuelState& d = g.Duel;
  // BattleSide is written before ApplyBattleModifiers runs, the same order AdvancePhase keeps when
  // it sets it to 1 for the battle.
  d.BattleSide = 0;
  d.HighestDestroyedLevel[1] = d.HighestDestroyedLevel[2] = 0;
  g.Services.ApplyBattleModifiers(g);
  // Turn modifiers, attack locks and attacked-slot marks are cleared on both sides, while the
  // normal summon, TurnMark and ActedThisTurn are reset only for the side whose turn begins.
  for (int sd = 1; sd <= 2; ++sd)
    for (int s = 1; s <= 5; ++s) {
      MonsterSlot& m = Mon(g, sd, s);
      m.TurnAttackModifier = 0;
      m.TurnDefenseModifier = 0;
    }
  d.NormalSummonDone[side] = 0;
  for (int s = 1; s <= 5; ++s) {
    for (int sd = 1; sd <= 2; ++sd) {
      MonsterSlot& m = Mon(g, sd, s);
      m.AttackLock = 0;
      for (int j = 1; j <= 5; ++j) m.AttackedSlot[j] = 0;
    }
    MonsterSlot& own = Mon(g, side, s);
    // A monster with effect 107 carries its TurnMark over from one turn to the next.
    if (own.EffectCode != 107) own.TurnMark = 0;
    own.ActedThisTurn = 0;
  }
  d.ActingSide = side;
  d.WhoseTurn = side;
  g.Targeting.ChoosingAttackTarget = 0;

  // Whole-hand discards, the side whose turn begins first.
  for (const int16_t target : {side, OtherSide(side)}) {
    HandDiscardRecord& record = d.HandDiscardEffect[target];
    if (record.Scheduled != 1) continue;
    Announce(g, record.SourceCard,
             target == PlayerSide ? "You discard your hand!" : "Your opponent discards his or her hand!", "Effect");
    // The front card is taken out and the gap closed before SendToCemetery runs, so the card is
    // never in hand and cemetery at once. The count is read afresh on each pass, so a card that
    // reaches the hand meanwhile is discarded too.
    while (d.HandCount[target] > 0) {
      const int16_t card = d.Hand[target][1];
      d.Hand[target][1] = 0;
      CompactHand(g, target);
      --d.HandCount[target];
      SendToCemetery(g, target, card);
    }
    // Cleared only after the hand is empty; left at 1, the discard would come again at the start
    // of the next turn.
    record.Scheduled = 0;
  }
  g.Services.SettleBoard(g, 0, 0);
}

void AdvancePhase(Game& g) {
  if (DuelOver(g)) return;
  DuelState& d = g.Duel;
  switch (d.PlayerPhase) {
    case 1:
      // A face-up effect-163 card on the player's side sends the turn from 1 straight to 3,
      // without stopping at 2.
      EndPlayerDrawPhase(g, FindFaceUpEffect(g, PlayerSide, 163, FieldBoth) != 0);
      break;
    case 2:
      ClearPendingChoice(g);
      d.PlayerPhase = 3;
      ShowPhase(g);
      g.Services.UpdatePlayButtons(g);
      g.Services.SettleBoard(g, 0, 0);
      break;
    case 3: {
      // The opponent may respond before the battle opens, and the response can end the duel, hence
      // the check before BattleSide changes.
      g.Services.OfferPhaseActivations(g, OpponentSide);
      if (DuelOver(g)) return;
      d.BattleSide = 1;
      g.Services.ApplyBattleModifiers(g);
      ClearPendingChoice(g);
      d.FoundSlot = 0;
      g.Services.UpdatePlayButtons(g);
      const bool blocked = FindFaceUpEffect(g, OpponentSide, 28, FieldMagicTraps) != 0;
      d.FoundSlot = 0;
      // A block by effect 28 is looked at first and leaves the skip count alone: with a count of 2
      // it stays 2 this turn and drops to 1 on the next unblocked one.
      if (blocked) {
        d.PlayerPhase = 5;
      } else if (d.SkipBattleCount[1] > 0) {
        d.PlayerPhase = 5;
        --d.SkipBattleCount[1];
      } else {
        d.PlayerPhase = 4;
      }
      ShowPhase(g);
      g.Services.SettleBoard(g, 0, 0);
      break;
    }
    case 4:
      // A pending -1 is asked about again on each press, because the monsters that had to attack
      // may have done so or left. If MustAttack now says no, it becomes 0 and the phase moves to
      // 5; otherwise the message is shown and the phase stays at 4.
      if (d.ForcedAttackPending == -1) d.ForcedAttackPending = g.Services.MustAttack(g, PlayerSide) ? -1 : 0;
      if (d.ForcedAttackPending != 0) {
        Say(g, "You must attack with the remainder of your Monsters.", "Can't");
        return;
      }
      d.BattleSide = 0;
      ClearPendingChoice(g);
      d.PlayerPhase = 5;
      d.ForcedAttackPending = 0;
      ShowPhase(g);
      g.Services.UpdatePlayButtons(g);
      g.Services.SettleBoard(g, 0, 0);
      break;
    case 5:
      ClearPendingChoice(g);
      d.FoundSlot = 0;
      g.Services.UpdatePlayButtons(g);
      d.PlayerPhase = 6;
      ShowPhase(g);
      g.Services.SettleBoard(g, 0, 0);
      break;
    case 6:
      // The hand is trimmed before either way out, so an extra turn does not escape the limit.
      EnforceHandLimit(g);
      if (DuelOver(g)) return;
      if (d.FieldCardSlot.CardNumber > 0 && CardOf(g, d.FieldCardSlot.CardNumber).EffectCode == 196)
        TakeExtraTurn(g);
      else
        HandOverToOpponent(g);
      break;
    default: g.Services.SettleBoard(g, 0, 0); break;
  }
}

namespace {

// Effect 386: a face-up monster of the player may search the deck instead of a draw.
void OfferDeckSearches(Game& g, int16_t& drawCount) {
  DuelState& d = g.Duel;
  for (int s = 1; s <= 5 && drawCount > 0 && !DuelOver(g); ++s) {
    const MonsterSlot& m = Mon(g, PlayerSide, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 386) continue;
    const int16_t maxLevel = m.EffectParam1;
    const int16_t subType = m.EffectParam2;
    // A refusal ends the offers for this draw phase; monsters in later slots are not asked about.
    if (!AskAbout(g, m.CardNumber, "Would you like to activate this card's effect?", "Confirmation")) return;
    // The draw is given up on the yes, before the deck is looked through. With a draw count of 1
    // and no legal card it falls to 0, and the caller then draws nothing.
    --drawCount;
    auto legal = [&](int16_t card) {
      const cards::CardRecord& c = CardOf(g, card);
      return c.Kind == cards::KindMonster && c.Level <= maxLevel && c.SubType == subType;
    };
    bool any = false;
    for (int i = 1; i <= d.DeckCount[1]; ++i)
      if (legal(d.Deck[1][i])) any = true;
    if (!any) {
      Say(g, "You have no legal cards in your deck.", "Can't");
      ShowCard(g, 0);
      continue;
    }
    int chosen = 0;
    // The deck is offered again from the start until a card is taken. Only the check above, that a
    // legal card exists, keeps this from running for ever.
    while (chosen == 0) {
      for (int i = 1; i <= d.DeckCount[1] && chosen == 0; ++i) {
        if (!legal(d.Deck[1][i])) continue;
        if (AskAbout(g, d.Deck[1][i], "Choose this card?", "Confirmation")) chosen = i;
      }
    }
    const int16_t card = d.Deck[1][chosen];
    // The card leaves the deck before it reaches the hand, so that it is never in two places.
    d.Deck[1][chosen] = 0;
    CompactDeck(g, PlayerSide);
    --d.DeckCount[1];
    AddCardToHand(g, PlayerSide, card);
    // Shuffled last, so the deck order seen while choosing no longer holds.
    ShuffleDeck(g, PlayerSide);
    ShowCard(g, 0);
  }
}

// Effect 710: the player may discard cards to repeat the whole draw phase.
bool OfferDrawRepeat(Game& g) {
  // Face-up cards in the slots are offered first, then cards in the hand. True tells
  // StartPlayerDrawPhase to run its loop again; a negated card and its discards stay spent, and
  // the search goes on.
  DuelState& d = g.Duel;
  for (int16_t s = 1; s <= 5; ++s) {
    if (DuelOver(g)) return false;
    const MagicTrapSlot& t = MagicTrap(g, PlayerSide, s);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 710) continue;
    const int16_t card = t.CardNumber;
    const int16_t kind = CardOf(g, card).Kind;
    const int16_t discards = t.EffectParam1;
    if (!MayActivateMagicTrap(g, PlayerSide, kind, s) || d.HandCount[1] < discards) continue;
    if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    for (int k = 0; k < discards && !DuelOver(g); ++k) {
      d.DiscardsRemaining = 1;
      ShowDiscardDialog(g);
    }
    g.Services.ReactionWindow(g, OpponentSide, kind, 0);
    // Read before the card is removed, so nothing the removal sets off can change the answer.
    const bool repeat = d.NegatedFlag == 0;
    g.Services.RemoveMagicTrap(g, PlayerSide, s);
    if (repeat) return true;
  }
  const int16_t handAtStart = d.HandCount[1];
  // Both bounds are needed: the starting size leaves out positions added later, and the current
  // size stops the walk when discards shrink the hand. If six cards become three, positions 4 to 6
  // are not read.
  for (int16_t position = 1; position <= handAtStart && position <= d.HandCount[1]; ++position) {
    if (DuelOver(g)) return false;
    const int16_t card = d.Hand[1][position];
    const cards::CardRecord& c = CardOf(g, card);
    if (c.EffectCode != 710 || !MayActivateMagicTrap(g, PlayerSide, c.Kind, 0) || d.HandCount[1] < c.EffectParam1)
      continue;
    if (!AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) continue;
    const int16_t discards = c.EffectParam1;
    const int16_t kind = c.Kind;
    DiscardFromHand(g, PlayerSide, position);
    for (int k = 0; k < discards && !DuelOver(g); ++k) {
      d.DiscardsRemaining = 1;
      ShowDiscardDialog(g);
    }
    g.Services.ReactionWindow(g, OpponentSide, kind, 0);
    if (d.NegatedFlag == 0) return true;
    --position;  // the card that slid into this place is looked at next
  }
  return false;
}

}  // namespace

void StartPlayerDrawPhase(Game& g) {
  DuelState& d = g.Duel;
  for (;;) {
    if (DuelOver(g)) return;
    // Counted anew on each pass, as effect-126 cards may have come or gone since the last draw.
    int16_t drawCount = PlayerDrawCount(g);
    d.PlayerPhase = 1;
    // A skipped draw uses up one from the count, passes over the deck searches too and opens the
    // standby phase at once.
    if (d.SkipDrawCount[1] > 0) {
      --d.SkipDrawCount[1];
      EndPlayerDrawPhase(g, false);
    } else {
      OfferDeckSearches(g, drawCount);
      if (drawCount > 0 && !DuelOver(g)) DrawCards(g, PlayerSide, drawCount);
    }
    if (DuelOver(g)) return;
    ShowPhase(g);
    // Other screens use SelectedHandIndex as a page number, so it is held within the hand array
    // before it is used as an index.
    ShowCardPreview(g, d.Hand[1][std::clamp<int>(g.Targeting.SelectedHandIndex, 0, HandCapacity)]);
    g.Services.UpdatePlayButtons(g);
    g.Services.SettleBoard(g, 0, 0);
    if (!OfferDrawRepeat(g)) return;
  }
}

void StartOpponentDrawPhase(Game& g) {
  if (DuelOver(g)) return;
  DuelState& d = g.Duel;
  int16_t drawCount = 1;
  for (int s = 1; s <= 5; ++s) {
    const MagicTrapSlot& t = MagicTrap(g, OpponentSide, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 126) ++drawCount;
  }
  if (d.SkipDrawCount[2] > 0) {
    --d.SkipDrawCount[2];
    return;
  }
  for (int s = 1; s <= 5 && drawCount > 0 && !DuelOver(g); ++s) {
    const MonsterSlot& m = Mon(g, OpponentSide, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != 386) continue;
    const int16_t monster = m.CardNumber;
    const int16_t maxLevel = m.EffectParam1;
    const int16_t subType = m.EffectParam2;
    int first = 0;
    for (int i = 1; i <= d.DeckCount[2] && first == 0; ++i) {
      const cards::CardRecord& c = CardOf(g, d.Deck[2][i]);
      if (c.Kind == cards::KindMonster && c.Level <= maxLevel && c.SubType == subType) first = i;
    }
    int lowMonsters = 0;
    for (int i = 1; i <= d.HandCount[2]; ++i) {
      const cards::CardRecord& c = CardOf(g, d.Hand[2][i]);
      if (c.Kind == cards::KindMonster && c.Level <= 4) ++lowMonsters;
    }
    // Nothing is spent until a legal card is known. With three or more monsters of level 4 or
    // lower in hand, the opponent leaves the search and keeps the ordinary draw.
    if (first == 0 || lowMonsters > 2) continue;
    Announce(g, monster, "Your opponent activates this card's effect!", "Effect");
    --drawCount;
    const int16_t card = d.Deck[2][first];
    ShowCard(g, card);
    Say(g, "Your opponent chooses this card.", "Effect");
    ShowCard(g, 0);
    d.Deck[2][first] = 0;
    CompactDeck(g, OpponentSide);
    --d.DeckCount[2];
    AddCardToHand(g, OpponentSide, card);
    ShuffleDeck(g, OpponentSide);
  }
  if (drawCount > 0 && !DuelOver(g)) DrawCards(g, OpponentSide, drawCount);
}

void ShowPhase(Game& g) {
  const int16_t phase = g.Duel.PlayerPhase;
  if (phase < 1 || phase > 6) return;
  g.Services.ShowPhaseTexts(g, phase);
}

void ShowPlayLimitMessage(Game& g, int16_t reason) {
  if (reason == 3) Say(g, "You already have five Magic/Traps in play.", "Can't");
  if (reason == 4) Say(g, "You can only play cards during the main phase.", "Can't");
}

}  // namespace morvask::core
