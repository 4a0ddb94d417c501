// The opponent's plays just before its summon choice: the hand monster
// discarded to search the deck, the discards that lower this turn's summon
// levels, the deck summon by level that costs the next battle phase, and
// the monster that reverse summons itself to use its effect.

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Opponent = core::OpponentSide;

bool DeckHolds(Game& g, const std::function<bool(int16_t card)>& test) {
  return FirstPileEntryWhere(g, Opponent, Pile::Deck, test) != 0;
}

// ---- Effect 669: a hand monster discarded to search the deck ----

bool MaySearchWithMonster(Game& g, const OpponentPlay& p) {
  return p.card > 0 && p.rec.EffectCode == 669 && g.Duel.DeckCount[Opponent] >= 5 &&
         DeckHolds(g, [&](int16_t c) { return core::CardOf(g, c).SubType == p.rec.EffectParam1; });
}

void SearchWithMonster(Game& g, const OpponentPlay& p) {
  core::Announce(g, p.card, "Your opponent activates this card.", "Effect");
  PlayedCardLeaves(g, p);
  ResolveMonsterEffect(g, Opponent, 669, p.card, 0);
}

// ---- Effect 593: discards for lower summon levels ----

// A monster the reduction would help: level 5 or 6, or 7 and above while
// the opponent has a monster to give up.
bool HandMonsterWorthLowering(Game& g) {
  const int16_t own = core::CountMonsters(g, Opponent);
  return FirstPileEntryWhere(g, Opponent, Pile::Hand, [&](int16_t c) {
           const int16_t level = core::CardOf(g, c).Level;
           return level == 5 || level == 6 || (level >= 7 && level <= 999 && own >= 1);
         }) != 0;
}

bool MayLowerLevels(Game& g, const OpponentPlay& p) {
  return g.Targeting.SummonLevelReduction == 0 &&
         int32_t{g.Duel.HandCount[Opponent]} > int32_t{p.rec.EffectParam1} + 2 &&
         core::CountMagicTraps(g, Opponent) < 4;
}

// The card leaves the hand before the discards are chosen, so that they
// never take the card itself; it goes to the cemetery after the answer.
void LowerLevels(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Activation");
  const bool held = TakePlayedCardFromHand(g, p.index, p.card);
  int16_t discards = p.rec.EffectParam1;
  ChooseDiscards(g, discards);
  if (PlayerLetsPlayStand(g)) g.Targeting.SummonLevelReduction = p.rec.EffectParam2;
  if (held) core::SendToCemetery(g, Opponent, p.card);
}

const HandPass kLowerLevels{593, false, 1, false, MayLowerLevels, LowerLevels};

// ---- Effect 697: a deck monster by level for the next battle phase ----

bool FitsLevelSummon(Game& g, const OpponentPlay& p, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  return c.Level <= p.rec.EffectParam1 && c.SubType == p.rec.EffectParam2 && core::CanBeSpecialSummoned(g, card);
}

bool MaySummonByLevel(Game& g, const OpponentPlay& p) {
  return core::CountMonsters(g, Opponent) < 5 && g.Duel.OpponentPhase == 3 &&
         DeckHolds(g, [&](int16_t c) { return FitsLevelSummon(g, p, c); });
}

// The highest level first, then the card nearest the top of the deck.
int16_t HighestLevelEntry(Game& g, const OpponentPlay& p) {
  int16_t best = 0;
  for (int16_t i = 1; i <= g.Duel.DeckCount[Opponent]; ++i) {
    const int16_t card = g.Duel.Deck[Opponent][i];
    if (card <= 0 || !FitsLevelSummon(g, p, card)) continue;
    if (best == 0 || core::CardOf(g, card).Level > core::CardOf(g, g.Duel.Deck[Opponent][best]).Level) best = i;
  }
  return best;
}

void SummonByLevel(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Activation");
  if (PlayerLetsPlayStand(g)) {
    const int16_t at = HighestLevelEntry(g, p);
    if (at != 0) {
      const int16_t card = g.Duel.Deck[Opponent][at];
      core::Announce(g, card, "Your opponent chooses this card.", "Effect");
      if (TakeCardOutOfPile(g, Opponent, Pile::Deck, at, card)) BringOpponentMonsterIn(g, card, 0, 3);
      if (g.Duel.SkipBattleCount[Opponent] == 0) g.Duel.SkipBattleCount[Opponent] = 1;
    }
  }
  PlayedCardLeaves(g, p);
}

const HandPass kSummonByLevel{697, true, 1, false, MaySummonByLevel, SummonByLevel};

}  // namespace

void OpponentSearchesWithMonster(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (MaySearchWithMonster(g, p)) SearchWithMonster(g, p);
  });
}

void OpponentLowersSummonLevels(Game& g) {
  if (core::CountMonsters(g, Opponent) >= 3 || !HandMonsterWorthLowering(g)) return;
  RunHandPass(g, kLowerLevels);
}

void OpponentSummonsByLevel(Game& g) { RunHandPass(g, kSummonByLevel); }

void OpponentReverseSummonsForEffect(Game& g) {
  if (g.Duel.HandCount[Opponent] < 1) return;
  if (FirstPileEntryWhere(g, Opponent, Pile::Hand, [&](int16_t c) { return core::CardOf(g, c).Level >= 7; }) == 0)
    return;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    core::MonsterSlot& m = core::Mon(g, Opponent, slot);
    if (m.CardNumber <= 0 || m.EffectCode != 732) continue;
    if (m.FaceDown != 0) {
      m.Position = 0;
      m.FaceDown = 0;
      SettleBoard(g, 1, 0);
      core::Announce(g, m.CardNumber, "Your opponent Reverse Summons this card!", "Reverse Summon");
    }
    g.Targeting.PendingEffectSlot = slot;
    ResolveMonsterEffect(g, Opponent, 732, g.Targeting.PendingEffectSlot, 0);
  }
}

}  // namespace morvask::duel
