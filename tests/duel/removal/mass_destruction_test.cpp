// Destroying many cards at once, with the answering cards that spare a side
// or turn the destruction back.
#include "cards/card_text.h"
#include "core/duel_fixture.h"
#include "duel/effects/played_effects.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

// Runs the mass destructions against boards where the other side may hold an answering card, then
// checks the survivors, the spent answer, the message boxes and the line left in the battle form's
// dialogue box. The targets value is passed by reference: it picks whose cards fall, and an answer
// can change it during the call. Tests that read the dialogue show the battle form before they
// act. One test goes through duel::PlayEffect, while the others call the destruction functions
// directly.
class MassDestructionTest : public DuelTest {
 protected:
  void SetUp() override {
    DuelTest::SetUp();
    // Cards 39 and 40 share effect code 4 and differ in the first effect parameter, 0 against 2.
    // The names matter because the boxes and the dialogue line print them.
    Card(39, 2, 0, 0, 0, 0, 4, 0).Name = "Cinder Rain";
    Card(40, 2, 0, 0, 0, 0, 4, 2).Name = "Ashen Tide";
    // Here 140 and 141 are the answering cards, so the monsters on these boards are 120 and 121.
    Card(140, 3, 0, 0, 0, 0, 21).Name = "Warding Veil";
    Card(141, 3, 0, 0, 0, 0, 22).Name = "Turning Mirror";
    Card(177, 2, 0, 0, 0, 0, 35).Name = "Shattering Gale";
    Card(193, 3, 0, 0, 0, 0, 41).Name = "Gale Wall";
    Card(120, 1, 0, 4, 1000, 1000, 0);
    Card(121, 1, 0, 4, 1000, 1000, 0);
  }
  std::string Dialogue() { return ShowBattleForm().C("DialogueBox").text; }
};

TEST_F(MassDestructionTest, ThePlayersCardIsAnsweredByTheOpponentsSetCard) {
  ShowBattleForm();
  Monster(1, 1, 120);
  Monster(1, 2, 120);
  Monster(2, 1, 121);
  MagicTrap(2, 3, 140, true);
  Hand(1, {39});
  // Marks the card as played from the hand. It leaves the hand and is filed after the monsters it
  // destroyed, hence 120, 120, 39.
  g.Targeting.PendingFromHand = 1;
  duel::PlayEffect(g, 1, 39, 1, 0);
  // The opponent's card was turned face up, announced and spent; only the player's monsters fell.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Reaction|Your opponent activates a Warding Veil!"}));
  EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{140}));
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 121);
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{120, 120, 39}));
  EXPECT_TRUE(HandOf(1).empty());
  // The destruction leaves its line; the played card's rule text follows it.
  EXPECT_EQ(Dialogue(), cards::BuildEffectText(g, 39));
  // PlayEffect has replaced the destruction's line with the rule text, so a direct call is needed
  // to read that line. The answering card is already spent, and a targets value of 0 now takes the
  // monster that was spared before.
  int16_t targets = 0;
  Monster(2, 2, 121);
  duel::DestroyAllMonsters(g, targets, 39, 1);
  EXPECT_EQ(Dialogue(), "[Cinder Rain]: All Monsters destroyed.");
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
}

TEST_F(MassDestructionTest, AFaceUpLockLetsNoCardAnswer) {
  Card(62, 1, 1, 4, 1000, 1000, 62);
  // The lock sits on the same side as the set card and still keeps it from answering. It is not
  // spared either: it falls with the rest.
  Monster(2, 1, 62);
  Monster(1, 1, 120);
  MagicTrap(2, 3, 140, true);
  int16_t targets = 0;
  duel::DestroyAllMonsters(g, targets, 39, 1);
  EXPECT_EQ(targets, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 3).CardNumber, 140);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
}

TEST_F(MassDestructionTest, ThePlayerMayTurnTheOpponentsDestructionBack) {
  ShowBattleForm();
  Monster(1, 1, 120);
  Monster(2, 1, 121);
  MagicTrap(1, 1, 141, true);
  MagicTrap(1, 4, 141, true);
  // The copies are offered in slot order. No leaves the one in slot 1 set, and Yes spends the one
  // in slot 4.
  Answer(forms::AnswerNo);
  Answer(forms::AnswerYes);
  int16_t targets = 3;
  duel::DestroyAllMonsters(g, targets, 40, 2);
  // The answer rewrote targets from 3 to 2, so side 2 loses its own monsters, and the dialogue
  // line describes the new target under the name of the card first played.
  EXPECT_EQ(targets, 2);
  EXPECT_EQ(core::MagicTrap(g, 1, 1).CardNumber, 141);
  EXPECT_EQ(core::MagicTrap(g, 1, 4).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 120);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(Boxes().back(), "Reaction|Your opponent's Monsters are destroyed instead!");
  EXPECT_EQ(Dialogue(), "[Ashen Tide]: All of opponent's monsters destroyed.");
}

TEST_F(MassDestructionTest, MagicAndTrapCardsOfBothSidesAndTheFieldCard) {
  ShowBattleForm();
  Card(157, 2, 11, 0, 0, 0, 0);
  MagicTrap(1, 2, 150);
  MagicTrap(2, 5, 150);
  d.FieldCardSlot.CardNumber = 157;
  d.FieldCardSlot.Owner = 0;
  int16_t targets = 1;
  duel::DestroyAllMagicTraps(g, targets, 177, 1);
  EXPECT_EQ(core::MagicTrap(g, 1, 2).CardNumber, 0);
  EXPECT_EQ(core::MagicTrap(g, 2, 5).CardNumber, 150);
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 157);  // the opponent played it
  EXPECT_EQ(Dialogue(), "[Shattering Gale]: All of your opponent's Magic and Trap  cards on the Field are destroyed.");
  // The value 1 took the card of side 1 and left the rest; 3 also reaches side 2 and the field
  // card. Owner 0 sends the field card to side 2's cemetery, after 150.
  targets = 3;
  duel::DestroyAllMagicTraps(g, targets, 0, 1);
  EXPECT_EQ(core::MagicTrap(g, 2, 5).CardNumber, 0);
  EXPECT_EQ(d.FieldCardSlot.CardNumber, 0);
  EXPECT_EQ(CemeteryOf(2), (std::vector<int>{150, 157}));
}

TEST_F(MassDestructionTest, TheAttackTrapsTakeTheMonstersInAttackPosition) {
  Monster(2, 1, 120, true, 0);   // face-down, attack position
  Monster(2, 2, 120, false, 1);  // defence
  Monster(2, 3, 121, false, 0);
  // The last argument decides how far the trap reaches. With 336 a face-down monster in attack
  // position is passed over, with 39 it falls too; the monster in defence position survives both.
  duel::DestroyAllByTrap(g, 2, 336);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 120);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 120);
  EXPECT_EQ(core::Mon(g, 2, 3).CardNumber, 0);
  duel::DestroyAllByTrap(g, 2, 39);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 0);
  EXPECT_EQ(core::Mon(g, 2, 2).CardNumber, 120);
}

}  // namespace
