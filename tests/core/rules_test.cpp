// The searches, counts, rule predicates and the kind and type words.
#include "core/duel_fixture.h"

using namespace morvask;
using morvask::testing::DuelTest;

namespace {

using RulesTest = DuelTest;

// A later match overwrites an earlier one: 140 sits at hand positions 2 and 5, and the answer is
// 5. The answer also goes into d.FoundSlot, so a caller that needs an earlier result must copy it
// before searching again.
TEST_F(RulesTest, FindCardInZoneLeavesTheLastMatch) {
  struct Case {
    int16_t side, card, zone, found;
  };
  Hand(1, {101, 140, 102, 103, 140});
  Cemetery(1, {101, 102, 103, 150});
  Monster(1, 3, 160, true);
  // Side 3 searches both sides. Zones 1, 2 and 5 are hand, monsters and cemetery, and zone 6 or
  // side 0 matches nothing. The face-down 160 in monster slot 3 is not found. Card 0 matches empty
  // monster slots, so the last of them, 5, is returned, but it matches nothing in the hand.
  const Case alone[] = {{1, 140, 1, 5}, {3, 150, 5, 4}, {1, 160, 2, 0}, {1, 0, 2, 5}, {1, 0, 1, 0}, {1, 140, 6, 0}, {0, 140, 1, 0}};
  for (const Case& c : alone) {
    SCOPED_TRACE(std::to_string(c.side) + "/" + std::to_string(c.card) + "/" + std::to_string(c.zone));
    // The 77 proves that a miss writes 0 into FoundSlot instead of leaving the result of an
    // earlier search there.
    d.FoundSlot = 77;
    EXPECT_EQ(core::FindCardInZone(g, c.side, c.card, c.zone), c.found);
    EXPECT_EQ(d.FoundSlot, c.found);
  }
  // With side 2's cemetery empty, the same search gave 4 in the table above. So a miss on side 2
  // keeps side 1's hit, while a hit there replaces it, and the number alone does not tell whose
  // slot it is.
  Cemetery(2, {150});
  EXPECT_EQ(core::FindCardInZone(g, 3, 150, 5), 1);  // the opponent's answer stands
}

// The last argument picks the zones: 1 for monsters, 2 for magic/traps, 3 for both, and 4 finds
// nothing. With 3 the answer here is magic/trap slot 1 although monster slot 4 matches too, so a
// caller that needs to know the zone has to ask for one zone at a time.
TEST_F(RulesTest, FindFaceUpEffectWalksMonstersThenMagicTrapsSideBySide) {
  Card(55, 1, 1, 4, 0, 0, 55);
  Card(56, 2, 6, 0, 0, 0, 55);
  Monster(1, 4, 55);
  MagicTrap(1, 1, 56);
  EXPECT_EQ(core::FindFaceUpEffect(g, 1, 55, 3), 1);
  EXPECT_EQ(core::FindFaceUpEffect(g, 1, 55, 1), 4);
  // A face-down copy does not count, so side 2 has no match even though the card lies in slot 2.
  MagicTrap(2, 2, 56, true);
  EXPECT_EQ(core::FindFaceUpEffect(g, 2, 55, 2), 0);
  d.FieldCardSlot.CardNumber = 56;
  d.FieldCardSlot.EffectCode = 55;
  EXPECT_EQ(core::FindFaceUpEffect(g, 2, 55, 3), 0);  // the field card is not searched
  EXPECT_EQ(core::FindFaceUpEffect(g, 1, 55, 4), 0);
}

TEST_F(RulesTest, CountMonstersCountsTheZonesTheOtherSideBlocks) {
  // The 3 at the end is the number of zones that a face-up effect-852 monster takes from the other
  // side. CountMonsters adds it to the real monsters, so side 1 reads 3 while it has none, and the
  // target picker still returns 0.
  Card(52, 1, 1, 4, 0, 0, 852, 3);
  Monster(2, 1, 52);
  EXPECT_EQ(core::CountMonsters(g, 1), 3);
  EXPECT_EQ(core::PickTargetMonsterSlot(g, 1), 0);
  Monster(1, 1, 120);
  Monster(1, 2, 121);
  Monster(1, 3, 122);
  // Three monsters plus three blocked zones would be 6, but the count is capped at the five zones.
  // Side 2 pays nothing for its own blocker and counts 1.
  EXPECT_EQ(core::CountMonsters(g, 1), 5);
  EXPECT_EQ(core::CountMonsters(g, 2), 1);
  // Turned face down, the blocker takes no zones, and only the three real monsters are left in the
  // count.
  core::Mon(g, 2, 1).FaceDown = 1;
  EXPECT_EQ(core::CountMonsters(g, 1), 3);
  // All five slots and the field card are filled. The count stays 5 because the field card is kept
  // apart from the magic/trap zone.
  for (int s = 1; s <= 5; ++s) MagicTrap(1, s, 130);
  d.FieldCardSlot.CardNumber = 131;
  EXPECT_EQ(core::CountMagicTraps(g, 1), 5);
}

// The face-up monster in slot 4 wins over the face-down one in the lower slot 1. A face-down
// monster is picked only when no face-up one is left.
TEST_F(RulesTest, PickTargetPrefersAFaceUpMonster) {
  Monster(2, 1, 120, true);
  Monster(2, 4, 121);
  EXPECT_EQ(core::PickTargetMonsterSlot(g, 2), 4);
  core::ClearMonsterSlot(g, 2, 4);
  EXPECT_EQ(core::PickTargetMonsterSlot(g, 2), 1);
}

// A hit has two results: the bonus, 650 for code 555, is returned, and the slot of the attached
// card is left in PendingMagicTrapSlot. A face-down attachment gives 0 and leaves that field
// alone, which the 9 shows, so the field means something only after a nonzero return.
TEST_F(RulesTest, AttachedUnionBattleEffect) {
  Card(55, 1, 1, 4, 0, 0, 555);
  MagicTrap(1, 3, 55).AttachedTo = 2;
  g.Targeting.PendingMagicTrapSlot = 0;
  EXPECT_EQ(core::AttachedUnionBattleEffect(g, 1, 2), 650);
  EXPECT_EQ(g.Targeting.PendingMagicTrapSlot, 3);
  core::MagicTrap(g, 1, 3).FaceDown = 1;
  g.Targeting.PendingMagicTrapSlot = 9;
  EXPECT_EQ(core::AttachedUnionBattleEffect(g, 1, 2), 0);
  EXPECT_EQ(g.Targeting.PendingMagicTrapSlot, 9);
}

// The argument after the side is the card class: 1 monster, 2 magic, 3 trap. The last one is the
// slot.
TEST_F(RulesTest, MayActivateMagicTrap) {
  Card(30, 3, 0, 0, 0, 0, 0);
  Card(9, 2, 6, 0, 0, 0, 209);
  MagicTrap(1, 1, 30, true, 0);
  EXPECT_FALSE(core::MayActivateMagicTrap(g, 1, 3, 1));  // set this turn
  // The effect-209 card lies in slot 2, yet it lifts the refusal for the trap in slot 1 that was
  // set this turn.
  MagicTrap(1, 2, 9, true);
  EXPECT_TRUE(core::MayActivateMagicTrap(g, 1, 3, 1));  // effect 209, even set
  // The effect-894 monster of side 1 stops side 2's traps, but only in phase 4. The same call is
  // allowed just before the phase is changed.
  Card(94, 1, 1, 4, 0, 0, 894);
  Monster(1, 1, 94);
  MagicTrap(2, 1, 30, true);
  EXPECT_TRUE(core::MayActivateMagicTrap(g, 2, 3, 1));
  d.PlayerPhase = 4;
  EXPECT_FALSE(core::MayActivateMagicTrap(g, 2, 3, 1));  // battle phase
  d.PlayerPhase = 3;
  Card(34, 1, 1, 4, 0, 0, 434);
  Monster(2, 2, 34, true);
  EXPECT_FALSE(core::MayActivateMagicTrap(g, 1, 2, 3));  // a set effect-434 monster stops magic
  EXPECT_TRUE(core::MayActivateMagicTrap(g, 1, 1, 3));  // monsters are never stopped
}

// True means that nothing locks the slot. A face-down card is refused, and the face-up effect-62
// monster of the other side locks the trap in slot 2 but not the magic card in slot 1.
TEST_F(RulesTest, CheckActivationLocks) {
  Card(40, 2, 6, 0, 0, 0, 0);
  Card(41, 3, 8, 0, 0, 0, 0);
  Card(62, 1, 1, 4, 0, 0, 62);
  MagicTrap(1, 1, 40, true);
  EXPECT_FALSE(core::CheckActivationLocks(g, 1, 1));
  MagicTrap(1, 1, 40);
  MagicTrap(1, 2, 41);
  EXPECT_TRUE(core::CheckActivationLocks(g, 1, 1));
  Monster(2, 1, 62, true);
  EXPECT_TRUE(core::CheckActivationLocks(g, 1, 2));  // only a face-up effect-62 monster locks
  core::Mon(g, 2, 1).FaceDown = 0;
  EXPECT_FALSE(core::CheckActivationLocks(g, 1, 2));
  EXPECT_TRUE(core::CheckActivationLocks(g, 1, 1));
}

// Most of these answers hang on the effect code in the card library, so the cards need not be on
// the field or in a hand.
TEST_F(RulesTest, CardPredicates) {
  Card(1087, 1, 0, 1, 0, 0, 9999);
  Card(180, 1, 1, 4, 0, 0, 380);
  Card(118, 1, 1, 4, 0, 0, 518);
  Card(113, 3, 0, 0, 0, 0, 0);
  Card(112, 1, 2, 7, 0, 0, 0);
  EXPECT_TRUE(core::IsNotCollectable(g, 1087));
  EXPECT_TRUE(core::IsToonCard(g, 180));
  EXPECT_FALSE(core::IsToonCard(g, 120));
  EXPECT_FALSE(core::CanBeSpecialSummoned(g, 118));
  EXPECT_TRUE(core::CanBeSpecialSummoned(g, 120));
  EXPECT_FALSE(core::IsChoosableMonsterCard(g, 113));
  // The side matters here: the same sub-kind 2 card may be normal summoned by side 1 but not by
  // side 2.
  EXPECT_TRUE(core::IsNormalSummonable(g, 1, 112));
  EXPECT_FALSE(core::IsNormalSummonable(g, 2, 112));
  EXPECT_TRUE(core::IsAnsweredByPaidNegation(644));
  EXPECT_FALSE(core::IsAnsweredByPaidNegation(645));
}

TEST_F(RulesTest, SlotPredicates) {
  Card(79, 1, 1, 4, 0, 0, 579);
  Monster(1, 1, 79, true);
  // The monster is face down and the answer is still true, so this predicate does not ask for a
  // face-up card.
  EXPECT_TRUE(core::NegatesDestroyedMonsterEffects(g, 1, 1));
  Card(72, 2, 5, 0, 0, 0, 572);
  Monster(1, 2, 120);
  MagicTrap(1, 1, 72).AttachedTo = 2;
  // An attached effect-572 card counts as an equipped union but gives no piercing damage, so the
  // two questions must be kept apart.
  EXPECT_FALSE(core::DealsPiercingDamage(g, 1, 2));
  EXPECT_TRUE(core::HasUnionEquipped(g, 1, 2));
  Card(82, 1, 1, 4, 0, 0, 182);
  Monster(1, 3, 82).EffectCode = 0;  // read from the card, not the slot
  EXPECT_TRUE(core::DealsPiercingDamage(g, 1, 3));
  Card(35, 1, 1, 4, 0, 0, 835);
  // Effect 835 protects against a change of control only while its monster is face up.
  Monster(2, 1, 35, true);
  EXPECT_TRUE(core::ControlMayChange(g, 2, 1));
  core::Mon(g, 2, 1).FaceDown = 0;
  EXPECT_FALSE(core::ControlMayChange(g, 2, 1));
  Card(7, 1, 1, 4, 0, 0, 307);
  Monster(2, 2, 7);
  // The 2 and 3 are card classes: effect 307 shuts out magic but lets traps through.
  EXPECT_FALSE(core::MayMagicAffectMonster(g, 2, 2, 2));  // no field card: 0 = its EffectParam1
  EXPECT_TRUE(core::MayMagicAffectMonster(g, 2, 2, 3));
  EXPECT_FALSE(core::FaceUpMonsterCheck(g, 1, 307));
}

TEST_F(RulesTest, KindAndTypeWords) {
  g.ResultText = "before";
  // An unknown category leaves ResultText as it was, whereas AttributeOrTypeName returns an empty
  // string for the same arguments. A caller of the first must not take old text for an answer.
  core::LookUpAttributeOrTypeName(g, 3, 1);
  EXPECT_EQ(g.ResultText, "before");
  core::LookUpAttributeOrTypeName(g, 1, 8);
  EXPECT_EQ(g.ResultText, "<Unknown>");
  core::LookUpAttributeOrTypeName(g, 2, 14);
  EXPECT_EQ(g.ResultText, "Sea Dragon");
  EXPECT_EQ(core::AttributeOrTypeName(1, 0), "<Unknown Main-Type>");
  EXPECT_EQ(core::AttributeOrTypeName(2, 21), "<Unknown Sub-Type>");
  EXPECT_EQ(core::AttributeOrTypeName(3, 1), "");
  EXPECT_EQ(core::AttributeOrTypeName(2, 17), core::AttributeOrTypeName(1, 2));
  Card(113, 3, 0, 0, 0, 0, 0);
  // A kind of 0 means that the kind is read from the card itself. Any other kind used below
  // decides the word alone, so monster 120 with kind 13 is called a "Counter Trap".
  EXPECT_EQ(core::CardKindName(g, 113, 0), "Normal Trap");
  EXPECT_EQ(core::CardKindName(g, 120, 0), "Normal Monster");
  EXPECT_EQ(core::CardKindName(g, 120, 13), "Counter Trap");
  EXPECT_EQ(core::CardKindName(g, 120, 10), "Ritual/Effect Monster");
  // CardKindText and CardKindName use different words for the same number: 11 is "Field Card" in
  // one and "Field Magic" in the other, and 13 is empty in the first. They cannot stand in for
  // each other.
  EXPECT_EQ(core::CardKindText(13), "");
  EXPECT_EQ(core::CardKindText(11), "Field Card");
  EXPECT_EQ(core::CardKindName(g, 120, 11), "Field Magic");
  EXPECT_EQ(core::CardKindText(12), "Effect and Fusion Monster");
  EXPECT_EQ(core::CardClassName(0), "");
  EXPECT_EQ(core::CardClassName(3), "Trap");
}

TEST_F(RulesTest, TheCardPreviewShowsTheCardOrItsFramePicture) {
  auto& battle = ShowBattleForm();
  Hand(1, {120});
  Card(124, 1, 4, 4, 0, 0, 0);  // a monster sub-kind with no frame picture
  core::ShowCardPreview(g, 120);
  EXPECT_EQ(battle.C("CardNamePanel").caption, "Card 120");
  EXPECT_TRUE(battle.C("PictureBox").picture.ends_with("NP_NOR.JPG"));
  // The caption changes to the new card, while the picture of the card before it stays because
  // sub-kind 4 brings none of its own.
  core::ShowCardPreview(g, 124);
  EXPECT_EQ(battle.C("CardNamePanel").caption, "Card 124");
  EXPECT_TRUE(battle.C("PictureBox").picture.ends_with("NP_NOR.JPG"));
  // Once the duel has a result, the preview ignores the call, so the caption still names card 124.
  d.DuelResult = 1;
  core::ShowCardPreview(g, 120);
  EXPECT_EQ(battle.C("CardNamePanel").caption, "Card 124");
}

}  // namespace

namespace {

// Zero closes the viewer and other numbers open it, even -1. The form object outlives the closing,
// so the pointer taken here can still be read after ShowCard(g, 0).
TEST_F(RulesTest, ShowCardOpensAndClosesTheCardViewer) {
  core::ShowCard(g, -1);
  forms::Form* viewer = g.windows.Find("DisplayForm");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->loaded && viewer->visible);
  EXPECT_EQ(d.DisplayCard, -1);
  core::ShowCard(g, 120);  // an open viewer switches to the new card
  EXPECT_TRUE(viewer->loaded);
  EXPECT_EQ(d.DisplayCard, 120);
  core::ShowCard(g, 0);
  EXPECT_FALSE(viewer->loaded);
  core::ShowCard(g, 0);  // closing a closed viewer does nothing
  EXPECT_FALSE(viewer->loaded);
}

}  // namespace
