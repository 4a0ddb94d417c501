// Monsters entering play: the entry rules, the control change, a full
// zone, the attachment from the player's zone and the summon position.
#include "core/control_change.h"
#include "core/duel_fixture.h"
#include "duel/opponent/opponent_turn.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using EnteringPlayTest = DuelTest;

TEST_F(EnteringPlayTest, AnEntryFillsTheFirstFreeSlotFromTheCardRecord) {
  cards::CardRecord& c = Card(140, 1, 1, 5, 1900, 1200, 569, 3);
  c.AttackName = "Strike";
  Monster(1, 1, 120);
  core::PutMonsterIntoPlay(g, 1, 140, 1, 1, 1, 0, 0);
  const core::MonsterSlot& m = core::Mon(g, 1, 2);
  EXPECT_EQ(m.CardNumber, 140);
  EXPECT_EQ(m.BaseAttack, 1900);
  EXPECT_EQ(m.Defense, 1200);
  EXPECT_EQ(m.Position, 1);
  EXPECT_EQ(m.FaceDown, 1);
  EXPECT_EQ(m.MagicCounterLimit, 3);
  EXPECT_EQ(m.EnteredThisTurn, 1);
  EXPECT_EQ(m.AttackName, "Strike");
  EXPECT_EQ(d.NormalSummonDone[1], 1);
}

TEST_F(EnteringPlayTest, NormalSummonFlagByKeepFlagAndByEffect128) {
  Card(128, 1, 1, 4, 1000, 1000, 128);
  d.NormalSummonDone[1] = 1;
  core::PutMonsterIntoPlay(g, 1, 128, 0, 1, 1, 0, 0);
  EXPECT_EQ(d.NormalSummonDone[1], 0);
  EXPECT_EQ(core::Mon(g, 1, 1).FaceDown, 0);  // always face-up
  core::PutMonsterIntoPlay(g, 2, 120, 0, 0, 1, 1, 3);
  EXPECT_EQ(d.NormalSummonDone[2], 0);  // keep flag set
}

TEST_F(EnteringPlayTest, AFullZoneSendsTheCardToItsOwnersCemeteryAndWritesNothing) {
  for (int s = 1; s <= 5; ++s) Monster(2, s, 120 + s);
  core::PutMonsterIntoPlay(g, 2, 140, 0, 0, 2, 0, 0);  // owned by the player
  EXPECT_EQ(CemeteryOf(1), (std::vector<int>{140}));
  EXPECT_EQ(Copies(140), 1);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(core::Mon(g, 2, s).CardNumber, 120 + s);
  EXPECT_EQ(core::Mon(g, 2, 0).CardNumber, 0);
}

TEST_F(EnteringPlayTest, ACopyEntryTakesTheChosenCardsValues) {
  Card(141, 1, 1, 6, 2300, 2000, 9999);
  g.Targeting.PendingEffect = 259;
  core::EntryContext copy;
  copy.copiedCard = 141;
  int16_t card = 140;
  core::PutMonsterIntoPlay(g, 1, card, 0, 0, 1, 1, 3, copy);
  const core::MonsterSlot& m = core::Mon(g, 1, 1);
  EXPECT_EQ(m.CardNumber, 140);
  EXPECT_EQ(m.CopiedCard, 141);
  EXPECT_EQ(m.BaseAttack, 2300);
  EXPECT_EQ(m.EffectCode, 9999);
  EXPECT_EQ(g.Targeting.PendingEffect, 0);
  EXPECT_EQ(card, 140);
}

TEST_F(EnteringPlayTest, AControlChangeKeepsTheMonstersValues) {
  core::MonsterSlot& old = Monster(2, 3, 140);
  old.TurnsInPlay = 4;
  old.MagicCounters = 2;
  old.TurnAttackModifier = 500;
  old.EnteredThisTurn = 1;
  old.AttackLock = 1;
  core::SaveMonsterSlot(g, 2, 3);
  core::EntryContext control;
  control.changesControl = true;
  control.takenSlot = &g.Targeting.EffectChoice;
  core::PutMonsterIntoPlay(g, 1, 140, 0, 0, 2, 1, -1, control);
  core::RemoveMonsterAndEquipment(g, 2, 3);
  const core::MonsterSlot& m = core::Mon(g, 1, 1);
  EXPECT_EQ(m.TurnsInPlay, 4);
  EXPECT_EQ(m.MagicCounters, 2);
  EXPECT_EQ(m.TurnAttackModifier, 500);
  EXPECT_EQ(m.EnteredThisTurn, 0);
  EXPECT_EQ(m.AttackLock, 0);
  EXPECT_EQ(m.Owner, 2);
  EXPECT_EQ(g.Targeting.EffectChoice, 1);
  EXPECT_EQ(Copies(140), 1);
}

TEST_F(EnteringPlayTest, TheOpponentsControlCardFollowsOnlyAChangeItWasSetFor) {
  Card(30, 2, 5, 0, 0, 0, 300);
  Card(31, 2, 5, 0, 0, 0, 0);
  // A stale slot from an earlier effect: a control change without a card leaves that card alone.
  Monster(2, 4, 150);
  MagicTrap(2, 2, 31).AttachedTo = 4;
  g.Targeting.PendingMagicTrapSlot = 2;
  Monster(1, 1, 140);
  core::ChangeControl(g, 1, 1, core::ControlChange{.code = 93, .owner = -1, .summonKind = -1});
  EXPECT_EQ(core::MagicTrap(g, 2, 2).AttachedTo, 4);
  EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 140);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 0);
}

// The computer's control card is placed attached to nothing and waits for
// its monster only while code 300 names the acting effect: under any other
// the board's state check destroys it before the monster arrives, and the
// monster comes over alone.
TEST_F(EnteringPlayTest, TheComputersControlCardWaitsForItsMonsterOnlyUnder300) {
  Card(30, 2, 5, 0, 0, 0, 300);
  Card(141, 1, 1, 6, 2300, 2000, 0);
  for (const int16_t acting : {300, 0}) {
    SCOPED_TRACE(acting);
    for (int16_t side : {1, 2})
      for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
        core::ClearMonsterSlot(g, side, slot);
        core::ClearMagicTrapSlot(g, side, slot);
      }
    Monster(1, 2, 141);
    g.Targeting.PendingEffect = acting;
    core::ControlChange change{.code = 300, .summonKind = -1};
    change.placeControlCard = [&] {
      EXPECT_TRUE(duel::OpponentAttachCard(g, 30, 0));
      return int16_t{1};
    };
    core::ChangeControl(g, 1, 2, change);
    g.Targeting.PendingEffect = 0;
    EXPECT_EQ(core::Mon(g, 2, 1).CardNumber, 141);
    EXPECT_EQ(core::MagicTrap(g, 2, 1).CardNumber, acting == 300 ? 30 : 0);
    if (acting == 300) {
      EXPECT_EQ(core::MagicTrap(g, 2, 1).AttachedTo, 1);
    }
  }
}

// A code left armed by a wait the player did not finish says nothing about
// how another monster enters: only the caller's entry context does.
TEST_F(EnteringPlayTest, AWaitLeftArmedShapesNoEntry) {
  Card(141, 1, 1, 6, 2300, 2000, 0);
  struct Case {
    int16_t code;
    const char* what;
  };
  const Case cases[] = {{93, "control change"}, {300, "control card"}, {259, "copy"},   {426, "attack bonus"},
                        {459, "attack lock"},   {559, "attack lock"},  {548, "no attack"}, {526, "partner slot"},
                        {549, "model slot"},    {266, "attachment"},   {267, "attachment"}, {555, "union mark"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.code));
    core::ClearMonsterSlot(g, 1, 1);
    // The slot a control change would restore holds the entering card.
    core::MonsterSlot& other = Monster(2, 2, 140);
    other.TurnsInPlay = 4;
    core::SaveMonsterSlot(g, 2, 2);
    MagicTrap(1, 3, 141).EffectParam1 = 700;
    g.Targeting.PendingEffect = c.code;
    g.Targeting.PendingMagicTrapSlot = 3;
    g.Targeting.EffectChoice = 2;
    core::PutMonsterIntoPlay(g, 1, 140, 0, 0, 1, 1, 3);
    const core::MonsterSlot& m = core::Mon(g, 1, 1);
    EXPECT_EQ(m.CardNumber, 140);
    EXPECT_EQ(m.CopiedCard, 0);
    EXPECT_EQ(m.BaseAttack, core::CardOf(g, 140).Attack);
    EXPECT_EQ(m.EffectParam1, core::CardOf(g, 140).EffectParam1);
    EXPECT_EQ(m.EffectParam2, core::CardOf(g, 140).EffectParam2);
    EXPECT_EQ(m.CopiedLevel, 0);
    EXPECT_EQ(m.EnteredThisTurn, 1);
    EXPECT_EQ(m.TurnsInPlay, 0);
    EXPECT_EQ(m.AttackLock, 0);
    EXPECT_EQ(m.CannotAttack, 0);
    EXPECT_EQ(m.TurnMark, 0);
    EXPECT_EQ(core::MagicTrap(g, 1, 3).AttachedTo, 0);
    EXPECT_EQ(g.Targeting.EffectChoice, 2);
    // The wait itself stays armed for the player to finish.
    EXPECT_EQ(g.Targeting.PendingEffect, c.code);
  }
}

TEST_F(EnteringPlayTest, EntryRulesByEffectCode) {
  Card(330, 1, 1, 4, 1000, 1000, 330);
  core::PutMonsterIntoPlay(g, 1, 330, 0, 0, 1, 1, 3);
  EXPECT_EQ(core::Mon(g, 1, 1).FaceDown, 1);
  EXPECT_EQ(core::Mon(g, 1, 1).Position, 1);

  Card(96, 1, 1, 4, 1000, 1000, 596);
  g.Targeting.SacrificeAttackTotal = 20000;
  core::PutMonsterIntoPlay(g, 1, 96, 0, 0, 1, 1, 3);
  EXPECT_EQ(core::Mon(g, 1, 2).BaseAttack, 32767);  // twice the total, held within 16 bits

  Card(13, 1, 1, 4, 1000, 1000, 513);
  core::PutMonsterIntoPlay(g, 2, 13, 0, 0, 1, 1, 3);
  EXPECT_EQ(core::Mon(g, 2, 1).MagicCounterLimit, 999);
}

TEST_F(EnteringPlayTest, PutMagicTrapIntoSlotRefusesASixthCard) {
  for (int s = 1; s <= 5; ++s) MagicTrap(1, s, 120 + s);
  EXPECT_FALSE(core::PutMagicTrapIntoSlot(g, 1, 130, 7, 1));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Can't|You already have five Magic/Traps in play."}));
  core::ClearMagicTrapSlot(g, 1, 3);
  Monster(2, 1, 131);  // the monster it is attached to
  EXPECT_TRUE(core::PutMagicTrapIntoSlot(g, 1, 130, 7, 1, true));
  EXPECT_EQ(core::MagicTrap(g, 1, 3).AttachedTo, 7);
  EXPECT_EQ(core::MagicTrap(g, 1, 3).Guard, 1);
  // A union code left waiting does not guard another card.
  core::ClearMagicTrapSlot(g, 1, 3);
  g.Targeting.PendingEffect = 412;
  EXPECT_TRUE(core::PutMagicTrapIntoSlot(g, 1, 130, 7, 1));
  EXPECT_EQ(core::MagicTrap(g, 1, 3).Guard, 0);
}

TEST_F(EnteringPlayTest, ChooseSummonPositionGivesZeroForAttackAndOneForDefence) {
  Answer(forms::AnswerYes);
  EXPECT_EQ(core::ChooseSummonPosition(g, 1, 0), 0);
  Answer(forms::AnswerNo);
  EXPECT_EQ(core::ChooseSummonPosition(g, 1, 0), 1);
  EXPECT_EQ(Boxes()[0], "Confirmation|Play this Monster in attack mode? (If no, it will be played in defense mode)");

  // The opponent attacks when its card beats one of the player's monsters.
  Card(150, 1, 0, 4, 1500, 1000, 0);
  Card(160, 1, 0, 4, 2000, 1000, 0);
  EXPECT_EQ(core::ChooseSummonPosition(g, 2, 150), 0);  // the player has no monster
  Monster(1, 1, 160);
  EXPECT_EQ(core::ChooseSummonPosition(g, 2, 150), 1);
  core::Mon(g, 1, 1).FaceDown = 1;
  EXPECT_EQ(core::ChooseSummonPosition(g, 2, 150), 0);

  Card(172, 1, 1, 4, 0, 0, 672);
  Monster(1, 2, 160);
  EXPECT_EQ(core::ChooseSummonPosition(g, 2, 172), 0);
  Monster(1, 3, 160);
  EXPECT_EQ(core::ChooseSummonPosition(g, 2, 172), 1);
  EXPECT_EQ(core::ChooseSummonPosition(g, 3, 150), 0);
}

TEST_F(EnteringPlayTest, PairedSpecialSummonsOfferHandAndDeckOncePerPair) {
  Card(164, 1, 1, 4, 1000, 1000, 864, 0, 0, 500);
  for (int i = 0; i < 2; ++i) core::SpecialSummonFromHandOrDeck(g, 1, 865, 0);
  core::SpecialSummonFromHandOrDeck(g, 1, 866, 0);
  core::SpecialSummonFromHandOrDeck(g, 2, 866, 0);  // only the player's side counts
  Hand(1, {164, 120});
  Deck(1, {164});
  Answer(forms::AnswerNo);  // not from the hand: the deck is offered then
  Answer(forms::AnswerYes);
  Answer(forms::AnswerYes);  // attack
  Answer(forms::AnswerNo);   // the summoned card's own effect on entry is declined
  core::SpecialSummonFromHandOrDeck(g, 1, 0, -1);
  EXPECT_EQ(core::Mon(g, 1, 1).CardNumber, 164);
  EXPECT_EQ(d.DeckCount[1], 0);
  EXPECT_EQ(HandOf(1), (std::vector<int>{164, 120}));
  EXPECT_EQ(d.LifePoints[1], 7500);
  EXPECT_EQ(d.DuelScratch[3] + d.DuelScratch[5], 0);

  // Life points must stay above the cost.
  d.LifePoints[1] = 500;
  core::SpecialSummonFromHandOrDeck(g, 1, 865, 0);
  core::SpecialSummonFromHandOrDeck(g, 1, 866, 0);
  const size_t boxes = Boxes().size();
  core::SpecialSummonFromHandOrDeck(g, 1, 0, -1);
  EXPECT_EQ(Boxes().size(), boxes);
}

}  // namespace
