// The runner's account of the duel's cards: every card of both decks is, at
// every check, in exactly one place or removed from play by the rules; a card
// that vanishes, a doubled card and an invented one each fail the duel.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/duel_fixture.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/returns.h"
#include "sim/card_ledger.h"

namespace morvask::testing {
namespace {

class CardLedgerTest : public DuelTest {
 protected:
  std::optional<sim::CardLedger> ledger;

  void SetUp() override { Deal(); }

  // A fresh board and a fresh account.
  void Deal() {
    d = core::DuelState{};
    ledger.reset();
    DuelTest::SetUp();
    ShowBattleForm();
    // Two 40-card decks, cards 1 to 40 and 41 to 80, dealt five to a hand.
    for (int side = 1; side <= 2; ++side) {
      const int first = side == 1 ? 1 : 41;
      for (int i = 1; i <= 40; ++i) d.NextDuelDeck[side][i] = static_cast<int16_t>(first + i - 1);
      DeckOf(side, 35, first + 5);
      Hand(side, {first, first + 1, first + 2, first + 3, first + 4});
    }
    ledger.emplace();
    ledger->Start(g);
  }
};

// A faulty routine of the kind the check is there to catch: the hand entry is
// taken out and the card put nowhere.
void DropFirstHandCard(Game& g, int16_t side) { core::RemoveHandCard(g, side, 1); }

struct Move {
  const char* what;
  std::function<void()> run;
  const char* failure;  // a part of the check's complaint; "" when all holds
  int removed;
  int made = 0;
};

TEST_F(CardLedgerTest, EveryCardOfBothDecksIsInOnePlaceOrRemovedByTheRules) {
  const Move moves[] = {
      {"a hand card discarded", [this] { core::DiscardFromHand(g, 1, 2); }, "", 0},
      {"a monster summoned from the hand",
       [this] {
         core::RemoveHandCard(g, 1, 1);
         Monster(1, 3, 1);
       },
       "", 0},
      {"a monster removed from the game by the rules",
       [this] {
         core::RemoveHandCard(g, 2, 1);
         Monster(2, 1, 41);
         core::RemoveMonsterAndEquipment(g, 2, 1);
       },
       "", 1},
      {"a card dropped by a faulty routine", [this] { DropFirstHandCard(g, 1); }, "lost", 0},
      {"a monster cleared from its slot to no pile",
       [this] {
         core::RemoveHandCard(g, 1, 1);
         Monster(1, 3, 1);
         core::ClearMonsterSlot(g, 1, 3);
       },
       "lost", 0},
      {"a card both in the cemetery and still in the hand",
       [this] { core::AppendToCemetery(g, 1, g.Duel.Hand[1][1]); }, "is on the board", 0},
      {"a card reported removed that is still in the hand",
       [this] { core::RemoveFromGame(g, 1, g.Duel.Hand[1][1]); }, "is on the board", 0},
      {"a card of neither deck in the hand", [this] { core::AddCardToHand(g, 1, 200); },
       "is on the board", 0},
      {"a token the rules made and reported",
       [this] {
         core::MakeCard(g, 1, 200);
         Monster(1, 3, 200);
       },
       "", 0, 1},
      {"a card made and gone again inside one click",
       [this] {
         core::MakeCard(g, 2, 200);
         core::RemoveFromGame(g, 2, 200);
       },
       "", 1, 1},
      {"a hand card changed into another by the rules",
       [this] {
         const int16_t was = g.Duel.Hand[2][1];
         core::MakeCard(g, 2, 200);
         g.Duel.Hand[2][1] = 200;
         core::RemoveFromGame(g, 2, was);
       },
       "", 1, 1},
      // A surplus copy of a deck card in a monster zone is no made monster
      // unless the rules said so: the summon took the wrong pile entry.
      {"a deck card both summoned and still in the deck", [this] { Monster(2, 2, g.Duel.Deck[2][1]); },
       "is on the board", 0},
      {"a card reported made twice but made once",
       [this] {
         core::MakeCard(g, 1, 200);
         core::MakeCard(g, 1, 200);
         Monster(1, 3, 200);
       },
       "lost", 0},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    Deal();
    ASSERT_EQ(ledger->Check(g), "");
    m.run();
    const std::string bad = ledger->Check(g);
    if (std::string(m.failure).empty()) {
      EXPECT_EQ(bad, "");
      EXPECT_EQ(ledger->Removed(), m.removed);
      EXPECT_EQ(ledger->Made(), m.made);
    } else {
      EXPECT_NE(bad.find(m.failure), std::string::npos) << bad;
    }
  }
}

// Between walks the account follows only what changed since the last check
// that found all well; a run of sound moves, each checked (and checked again
// with nothing changed), leaves it as sharp as the first walk: the fault at
// the end of each run is caught, and told as the walk tells it.
TEST_F(CardLedgerTest, ARunOfSoundChecksLeavesTheAccountCatchingTheNextFault) {
  const std::function<void()> sound[] = {
      [this] { core::RemoveFromDeck(g, 1, 1, -1); },  // the deck's top to the cemetery, every entry moving up
      [this] { core::ShuffleDeck(g, 2); },
      [this] {
        const int16_t c = g.Duel.Hand[1][1];
        core::RemoveHandCard(g, 1, 1);
        core::PutCardOnDeckTop(g, 1, c);
      },
      [this] {
        const int16_t c = g.Duel.Hand[2][2];
        core::RemoveHandCard(g, 2, 2);
        Monster(2, 4, c);
      },
      [this] {
        const int16_t c = g.Duel.Hand[1][1];
        core::RemoveHandCard(g, 1, 1);
        MagicTrap(1, 5, c, true);
      },
      [this] {
        const int16_t c = g.Duel.Deck[2][3];
        core::RemoveFromDeck(g, 2, 3, 0);
        g.Duel.FieldCardSlot.CardNumber = c;
      },
      [this] {
        core::MakeCard(g, 1, 300);
        core::AddCardToHand(g, 1, 300);
      },
      [this] { std::swap(g.Duel.Hand[1][1], g.Duel.Hand[1][2]); },
      [this] { core::ReturnCemeteryToDeck(g, 1); },
  };
  const Move faults[] = {
      {"the field card cleared to no pile", [this] { g.Duel.FieldCardSlot.CardNumber = 0; }, "lost", 0},
      {"a hand entry overwritten by another hand card",
       [this] { g.Duel.Hand[1][1] = g.Duel.Hand[1][2]; }, "is on the board", 0},
      {"a deck entry overwritten by a card of neither deck", [this] { g.Duel.Deck[2][5] = 900; },
       "card 900 (", 0},
      {"a made card reported again", [this] { core::MakeCard(g, 1, 300); }, "card 300 (", 0},
      {"a monster's card reported removed while it stays", [this] { core::RemoveFromGame(g, 2, core::Mon(g, 2, 4).CardNumber); },
       "is on the board", 0},
      {"a hand count past the hand's capacity", [this] { g.Duel.HandCount[1] = 41; },
       "hand count of side 1 is 41 (limit 40)", 0},
      {"a negative cemetery count", [this] { g.Duel.CemeteryCount[2] = -1; }, "cemetery count of side 2 is -1", 0},
      {"a deck entry holding no card", [this] { g.Duel.Deck[2][3] = 0; }, "deck entry 3 of side 2 holds 0", 0},
      {"a monster slot holding no card number", [this] { core::Mon(g, 1, 2).CardNumber = -5; },
       "monster slot 2 of side 1 holds -5", 0},
      {"a magic/trap slot holding a number past the card table",
       [this] { core::MagicTrap(g, 2, 1).CardNumber = cards::CardCount + 1; }, "magic/trap slot 1 of side 2 holds 1435", 0},
      {"the field card slot holding no card number", [this] { g.Duel.FieldCardSlot.CardNumber = -1; },
       "the field card slot holds -1", 0},
  };
  for (const Move& fault : faults) {
    SCOPED_TRACE(fault.what);
    Deal();
    ASSERT_EQ(ledger->Check(g), "");
    for (const auto& move : sound) {
      move();
      ASSERT_EQ(ledger->Check(g), "");
      ASSERT_EQ(ledger->Check(g), "");
    }
    fault.run();
    const std::string bad = ledger->Check(g);
    EXPECT_NE(bad.find(fault.failure), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace morvask::testing
