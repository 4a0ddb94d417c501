// A whole seeded duel against the computer opponent, played by a player who
// only presses "Done", answers No and discards the first card offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/duel_core.h"
#include "duel/screen/battle_form.h"
#include "forms/windows.h"
#include "support/test_game.h"

using namespace morvask;

namespace {

// Starts from an empty record, so fields not set here keep their defaults. The sub-kind follows
// from the kind: 0 for a monster, 4 for kind 2, 8 for kind 3.
void Row(Game& g, int n, const char* name, int16_t kind, int16_t level, int16_t attack, int16_t defense) {
  cards::CardRecord& c = g.CardLibrary[n];
  c = cards::CardRecord{};
  c.Name = name;
  c.Kind = kind;
  c.SubKind = kind == 1 ? 0 : kind == 2 ? 4 : 8;
  c.Level = level;
  c.Attack = attack;
  c.Defense = defense;
  c.Rarity = 1;
}

int CountBoxes(morvask::testing::TestGame& t, const std::string& title, const std::string& part) {
  const auto& boxes = t.ui().Boxes();
  return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const forms::BoxRecord& b) {
    return b.title == title && b.text.find(part) != std::string::npos;
  }));
}

TEST(WholeDuelTest, APassivePlayerLosesASeededDuelToTheOpponent) {
  morvask::testing::TestGame t;
  Game& g = t.game();
  Row(g, 801, "Ember Warden", 1, 4, 1700, 1200);
  Row(g, 802, "Dune Stalker", 1, 3, 1300, 800);
  Row(g, 803, "Reef Guardian", 1, 4, 900, 1600);
  Row(g, 804, "Storm Herald", 1, 6, 2300, 1800);
  Row(g, 805, "Hollow Sign", 3, 0, 0, 0);
  Row(g, 806, "Dim Lantern", 2, 0, 0, 0);
  // Each deck repeats the eight entries five times, so 801 and 802 come ten times and the others
  // five. The offset by side makes the decks start apart: place 1 holds 803 for side 1 and 804 for
  // side 2.
  const int mix[] = {801, 802, 803, 804, 805, 806, 801, 802};
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= 40; ++i) g.Duel.NextDuelDeck[side][i] = static_cast<int16_t>(mix[(i + side) % 8]);
  g.Session.MusicOn = 0;
  g.Duel.StartingPlayer = 1;
  t.ui().SetClock(43210.5);

  // The player's policy: No to every question, OK to every notice, the
  // first card of every discard dialog.
  t.ui().onUnscriptedBox = [](const forms::BoxRecord& box) -> std::optional<int> {
    // The low three bits of the style hold the set of buttons; the mask drops the other flags
    // before the comparison.
    return (box.style & 7) == forms::YesNo ? forms::AnswerNo : forms::AnswerOk;
  };
  t.ui().SetHand("DiscardForm", [&g](forms::Form& f) { forms::Click(g, f, "Command3D3"); });

  auto& battle = g.windows.Get<duel::BattleForm>(g);
  forms::Show(g, battle, false);
  int presses = 0;
  // The cap of 2000 presses ends a duel that never finishes, and a refused click or an unloaded
  // form ends the loop too; the assertion below then fails and prints the end of the transcript.
  while (!core::DuelOver(g) && presses < 2000 && battle.loaded) {
    if (!forms::Click(g, battle, "DoneButton")) break;
    ++presses;
  }
  ASSERT_TRUE(core::DuelOver(g)) << t.ui().TranscriptTail();
  EXPECT_EQ(CountBoxes(t, "End", "You have lost the duel!"), 1);
  EXPECT_GT(CountBoxes(t, "Summon", "Your opponent "), 0);
  EXPECT_GT(CountBoxes(t, "Attack", "attacks"), 0);
  EXPECT_GT(CountBoxes(t, "Beginning of Turn", "Your Turn."), 1);
  EXPECT_GT(CountBoxes(t, "End of Turn", "End of your opponent's turn."), 1);
  // Lost through damage, not through an empty deck.
  EXPECT_LE(g.Duel.LifePoints[1], 0);
  // No card was lost or made: every card of both decks is somewhere.
  int cards = 0;
  const core::DuelState& d = g.Duel;
  for (int side = 1; side <= 2; ++side) {
    cards += d.HandCount[side] + d.DeckCount[side] + d.CemeteryCount[side];
    // Each comparison adds 1 for an occupied slot. The field slot is one for both sides, so it is
    // counted outside the loop, and two decks of 40 must give 80.
    for (int s = 1; s <= 5; ++s) cards += (d.MonsterSlots[side][s].CardNumber > 0) + (d.MagicTrapSlots[side][s].CardNumber > 0);
  }
  cards += d.FieldCardSlot.CardNumber > 0;
  EXPECT_EQ(cards, 80);
}

}  // namespace
