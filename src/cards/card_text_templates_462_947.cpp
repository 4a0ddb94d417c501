// The rule texts of the effect codes 462 to 947, one row per code in code
// order. The placeholders in braces are explained in card_text_templates.h;
// the codes whose texts choose between pieces are in card_text_choices.cpp,
// and a code with no row here or there shows the not-programmed text.

#include "cards/card_text_templates.h"

namespace morvask::cards {

namespace {

// clang-format off
const EffectTextTemplate kTemplates[] = {
  {462, "When this Monster is Normal Summoned, Reverse Summoned or Special Summoned, reduce the attack strength of 1 face-up Monster on the Field by {P1}."},
  {463, "This card can only be Special Summoned by a Fusion Summon.  Increase this card's attack strength by {P2} for each other {s1} Sub-Type Monster on your Field."},
  {467, "When this card is successfully Normal Summoned, place {P1} Magic Counters on it (to a maximum of {P2}). Remove 1 Magic Counter from this card to destroy 1 face-up Trap card on the Field."},
  {472, "Battle Damage done to this card's controller due to this card being in Battle is reduced to 0."},
  {475, "Sacrifice 1 face-up [{N1}] on your Field to activate.  Special Summon 1 [{N2}] from your hand, deck or Cemetery."},
  {479, "Special Summon 1 [{N1}] ({1.s} Sub-Type/{1.m} Main-Type/LVL {1.L}/ATK {1.A}/DEF {1.D}) to your Field.  This token can't attack. Battle Damage done to a [{N1}]'s controller due to it being in Battle is done to the opponent instead.  During your Standby Phase, pay {P2} Life Points or destroy the [{N1}]."},
  {481, "After this card is activated, it becomes a Monster card ({o.s} Sub-Type/{o.m} Main-Type/LVL {o.L}/ATK {o.A}/DEF {o.D}) and is Special Summoned to your Monster Zone in defense mode.  This card can't attack. (It still counts as a Trap.)"},
  {500, "Activate if you have a [{Card7}], [{Card8}], [{Card9}], [{Card10}] and [{Card11}] in your Cemetery.  Special Summon 1 [{N1}] from your hand."},
  {501, "This card is Special Summoned by the effect of a [{N1}].  This card is not destroyed as a result of Battle, or by Magic or Trap effects, and increase its attack strength by {P2} during each of your Standby Phases.  If you don't have a [{Card7}], [{Card8}], [{Card9}], [{Card10}] and [{Card11}] in your Cemetery, destroy this card."},
  {518, "If this card is Normal Summoned or Flipped, destroy all other face-up Monsters on the Field."},
  {523, "{While this card is on the Field, the normal Field is [{N1}].}"},
  {527, "While this card is on the Field, the effects of each player's Magic, Trap and Effect Monsters that refer to the Cemetery are negated, and cards in a Cemetery can't be removed from the game.  Also, while this card is on the Field, increase the attack and defense strengths of all Monsters on the Field with [{T}] in their names by {P1}."},
  {532, "Sacrifice 1 of your Monsters on the Field with [{T}] in its name to do {P1} damage to your opponent.  However, you can't sacrifice a [{No}]."},
  {545, "Equip only on a [{N1}] or [{N2}].  Increase the Equipped Monster's attack strength by {P3}.  If this card is put into the Cemetery from the Field, gain {P4} Life Points."},
  {552, "This Monster is a Token Monster."},
  {553, "This Monster is a Token Monster."},
  {561, "Choose 1 of the following effects and activate it.{CRLF}- You gain {P1} Life Points.{CRLF}- Do {P2} damage to your opponent."},
  {576, "{{{ You can only Normal Summon, Reverse Summon or Special Summon this card if there is a [{N1}] on your Field. When this card is successfully Normal Summoned or Special Summoned, you can Equip 1 Equipment Magic card from your Cemetery onto this card. }}}"},
  {599, "This card's controller pays {P1} Life Points during his or her Standby Phase.  When a card on your Field with [{T}] in its name is targeted by an effect controlled by your opponent, roll 1 six-sided die.  If the roll is a {P2}, {P3} or {P4}, negate and destroy that effect.  Damage that this card does to your opponent is reduced by half."},
  {603, "This card's controller pays {P1} Life Points during his or her Standby Phase.  When this card is targeted by an effect controlled by your opponent, roll 1 six-sided die.  If the roll is a {P2}, {P3} or {P4}, negate and destroy that effect."},
  {646, "During each of your Standby Phases, roll 1 six-sided die.  Use the effect corresponding to the die roll.{CRLF}1: Discard 1 card from your hand.{CRLF}2: Your opponent discards 1 card from his or her hand.{CRLF}3: Draw 1 card.{CRLF}4: Your opponent draws 1 card.{CRLF}5: Destroy 1 Monster on your opponent's Field.{CRLF}6: Destroy this card."},
  {664, "When this card is successfully Normal Summoned, Reverse Summoned or Special Summoned, Special Summon 1 [{N1}] ({1.S}/{1.M}/{1.L}/{1.A}/{1.D}) to your Field."},
  {685, "You can activate this card if you have a {M1} and {M2} Main-Type Monster on the Field.  Destroy 1 of your opponent's Monster's on the Field, and do damage to your opponent equal to that Monster's attack strength."},
  {687, "Pay {P1} Life Points.  Choose 1 of the following effects and activate it.{CRLF}- Special Summon {P2} [{N3}] ({3.S}/{3.M}/{3.L}/{3.A}/{3.D}) to your Field.  (These tokens can't be sacrificed to summon.){CRLF}- Special Summon [{N4}] ({4.S}/{4.M}/{4.L}/{4.A}/{4.D}) in all of your open Monster Slots and draw 1 card.  (These tokens can't be sacrificed to summon.){CRLF}"},
  {697, "Special Summon 1 Level {P1} or lower {S2} Sub-Type Monster from your deck.  You don't receive a Battle Phase during a turn in which you activate this card."},
  {709, "If this card is attacked by an opponent's Monster when face-down, negate that attack, and do damage to your opponent equal to the attacking Monster's attack strength. Increase this card's attack strength by {P3} for each [{N1}] or [{N2}] in each player's Cemetery."},
  {728, "After activating this card, it becomes a Monster card ({o.s} Sub-Type/{o.m} Main-Type/Level {o.L}/Attack strength {o.A}/Defense strength {o.D}) and is Special Summoned to your Monster Zone in defense mode.  If a [{N1}], [{N2}], and [{N3}] are all face-up on your Field, this card's attack strength becomes {P4}. (This card is also treated as a Trap card.)"},
  {747, "While this card is face-up on your Field, whenever your {S1}, {S2} or {S3} Sub-Type Monsters on the Field attack a Monster in defense mode with defense strength less than the attacking Monster's attack strength, do Battle Damage to your opponent equal to the difference."},
  {757, "When this card is Normal Summoned or Reverse Summoned, you can choose 1 {K1} card or 1 {K2} card in your deck, and put it into your hand."},
  {812, "When you have {P1} [{No}] face-up on your Field, draw {P2} cards from your deck. Afterward, destroy all [{No}].  When this card goes from the Field to the Cemetery, you gain {P3} Life Points."},
  {820, "During each End Phase of your opponent's turn, you can put 1 [{N1}] or [{N2}], in that order, from your hand or deck onto your Field face-up.  If even 1 is removed from the Field, put all of these cards into the Cemetery.  When you have all the cards on the Field, put all of these cards into the Cemetery, and Special Summon 1 [{N3}] from your hand or deck."},
  {835, "While this card is face-up on your Field, control of it can't change.  During the End Phase of a turn in which this card destroyed a Monster as a result of Battle, you can put this card into the Cemetery to Special Summon 1 [{N4}] from your hand or deck."},
  {839, "If this card is put into the Cemetery as a result of Battle, the controller of this card draws {P1} card(s) from his or her deck.  If this card was Special Summoned by the effect of [{N3}], draw {P2} card(s)."},
  {845, "While this card is face-up on your Field, your opponent's can't target [{T} (including all Levels)] with Magic, Trap or Monsters effects."},
  {858, "Can only be Equipped on a Level {P1} or lower {K2}. Increase the Equipped Monster's attack and defense strengths by {P3}."},
  {872, "This card can't be Normal Summoned.  This card can only be Special Summoned by sacrificing {P3} Level {P2} or higher {S1} Sub-Type Monsters on your Field.  While this card is on the Field, you can negate and destroy the activation and effect of Trap cards."},
  {934, "Discard {P1} {k2} card(s) from your hand.  Gain control of 1 of your opponent's face-up Monsters until the End Phase of this turn."},
  {940, "{This card can only be Special Summoned by a Fusion Summon.} During your Standby Phase, you can destroy 1 of your opponent's face-down cards on the Field."},
  {944, "If this card is destroyed and sent to a Cemetery while Set, Special Summon 1 [ {N1}] ({1.S}/{1.M}/{1.L}/{1.A}/{1.D})."},
  {946, "Special Summon 1 Monster from your deck with [{t}] in its name."},
  {947, "Whenever a Monster with [{t}] in its name Battles a Monster with a higher attack strength, increase its attack strength by {P1} during Damage Calculation."},
};
// clang-format on

}  // namespace

// A view of the constant table above, valid for the whole run. Its codes start where the other
// table's range ends, so reading the two spans one after the other keeps code order. Codes 530,
// 535, 551 and 554 fall in this range but have no row, since ChoicePattern builds their texts.
// Placeholder case matters when a row is edited: codes 946 and 947 use {t}, which drops the blanks
// around the stored text, while 527 and 532 use {T}, which keeps them. Likewise {1.S} reads the
// card named by parameter 1, but {o.s} reads the card itself, in the short form.
std::span<const EffectTextTemplate> TemplatesOfCodes462To947() { return kTemplates; }

}  // namespace morvask::cards
