#include "duel/effects/played_effects.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "cards/card_text.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;

int16_t CopiesInHand(Game& g, int16_t card) {
  int16_t n = 0;
  for (int16_t i = 1; i <= core::PileCount(g, Player, core::Pile::Hand); ++i)
    if (g.Duel.Hand[Player][i] == card) ++n;
  return n;
}

// Where the played card lies in the hand now: its own entry when it still
// holds it, else the copy nearest to that entry while as many copies are in
// the hand as when it was played; 0 when the effect already took it out.
int16_t PlayedCardInHand(Game& g, const PlayedCard& played, int16_t copiesAtStart) {
  const auto& hand = g.Duel.Hand[Player];
  if (played.handIndex >= 1 && played.handIndex <= core::PileCount(g, Player, core::Pile::Hand) && hand[played.handIndex] == played.card)
    return played.handIndex;
  if (CopiesInHand(g, played.card) < copiesAtStart) return 0;
  int16_t best = 0;
  for (int16_t i = 1; i <= core::PileCount(g, Player, core::Pile::Hand); ++i) {
    if (hand[i] != played.card) continue;
    if (best == 0 || std::abs(i - played.handIndex) < std::abs(best - played.handIndex)) best = i;
  }
  return best;
}

// Entries the effect emptied without closing the gap are closed up and
// dropped from the end of the hand; a hand without such an entry stays.
void DropEmptiedHandEntries(Game& g) {
  core::DuelState& d = g.Duel;
  auto emptied = [&] {
    const int16_t count = core::PileCount(g, Player, core::Pile::Hand);
    return std::find(d.Hand[Player].begin() + 1, d.Hand[Player].begin() + count + 1, 0) != d.Hand[Player].begin() + count + 1;
  };
  while (d.HandCount[Player] > 0 && emptied()) {
    core::CompactHand(g, Player);
    d.HandCount[Player] = static_cast<int16_t>(core::PileCount(g, Player, core::Pile::Hand) - 1);
  }
}

void WriteDialogue(Game& g, const std::string& text) { g.Services.ShowDialogueText(g, text); }

}  // namespace

namespace {

// The played effects by code, in code order, gathered from the range files.
const std::vector<PlayedEffectRow>& PlayedEffectRows() {
  static const std::vector<PlayedEffectRow> rows = [] {
    std::vector<PlayedEffectRow> all;
    for (std::span<const PlayedEffectRow> range :
         {PlayedEffects1To82(), PlayedEffects90To205(), PlayedEffects206To288(), PlayedEffects299To408(), PlayedEffects422To500(), PlayedEffects504To662(), PlayedEffects684To741(), PlayedEffects770To946()})
      all.insert(all.end(), range.begin(), range.end());
    std::sort(all.begin(), all.end(), [](const PlayedEffectRow& a, const PlayedEffectRow& b) { return a.code < b.code; });
    return all;
  }();
  return rows;
}

}  // namespace

bool RunPlayedEffectCase(Game& g, PlayedCard& played) {
  const std::vector<PlayedEffectRow>& rows = PlayedEffectRows();
  auto it = std::lower_bound(rows.begin(), rows.end(), played.code,
                             [](const PlayedEffectRow& row, int16_t c) { return row.code < c; });
  if (it == rows.end() || it->code != played.code) return false;
  it->run(g, played);
  return true;
}

void PlayEffect(Game& g, int16_t side, int16_t card, int16_t handIndex, int16_t slot) {
  if (side != Player) return;
  core::DuelState& d = g.Duel;
  PlayedCard played;
  played.handIndex = handIndex > 0 ? handIndex : int16_t{0};
  played.slot = played.handIndex == 0 && slot > 0 ? slot : int16_t{0};
  if (played.handIndex > core::HandCapacity || played.slot > core::ZoneSlots) return;
  if (played.handIndex > 0)
    played.card = d.Hand[Player][played.handIndex];
  else if (played.slot > 0)
    played.card = core::MagicTrap(g, Player, played.slot).CardNumber;
  else
    played.card = card;
  const cards::CardRecord& record = core::CardOf(g, played.card);
  EffectSourceKind(g) = record.Kind;
  played.EffectParam1 = record.EffectParam1;
  played.EffectParam2 = record.EffectParam2;
  played.EffectParam3 = record.EffectParam3;
  played.EffectParam4 = record.EffectParam4;
  played.EffectTextParam = record.EffectTextParam;
  played.code = record.EffectCode;
  // The code names the effect being carried out; it is a wait only once the
  // first stage arms one.
  g.Targeting.PendingEffect = played.code;
  g.Targeting.WaitArmed = false;
  const int16_t copiesAtStart = CopiesInHand(g, played.card);

  if (!RunPlayedEffectCase(g, played)) {
    played.success = 0;
    core::Say(g, "This effect has not yet been implemented.", "Can't");
  }

  g.ResultText.clear();
  cards::BuildEffectText(g, played.card);
  WriteDialogue(g, g.ResultText);
  if (played.success != 1) {
    // A card that stays where it lies either waits for the click its first
    // stage armed, or was refused (or its chooser closed): then nothing of
    // it waits, so the next click and the next card act as if it had never
    // been played.
    if (!g.Targeting.WaitArmed || g.Targeting.PendingEffect == 0) core::EndWait(g);
    return;
  }

  const bool powersUp = record.SubKind == 0 || record.SubKind == 4;
  if (played.handIndex > 0) {
    if (powersUp) PowerUpOnMagic(g);
    // The played card itself is spent, wherever the effect left it.
    const int16_t index = PlayedCardInHand(g, played, copiesAtStart);
    if (index > 0) {
      core::SendToCemetery(g, Player, played.card);
      core::RemoveHandCard(g, Player, index);
    }
    g.Targeting.SelectedHandIndex = 1;
    DropEmptiedHandEntries(g);
  } else if (played.slot > 0) {
    if (powersUp) PowerUpOnMagic(g);
    // The 543 effect empties the hand entry it summons from and leaves the
    // gap; negated or refused, it emptied none and the hand keeps its count.
    if (record.EffectCode == 543) DropEmptiedHandEntries(g);
    if (core::MagicTrap(g, Player, played.slot).CardNumber == played.card) RemoveMagicTrap(g, Player, played.slot);
  }
  core::EndWait(g);
}

}  // namespace morvask::duel
