// The rule texts of the effect codes 1 to 461, one row per code in code
// order. The placeholders in braces are explained in card_text_templates.h;
// the codes whose texts choose between pieces are in card_text_choices.cpp,
// and a code with no row here or there shows the not-programmed text.

#include "cards/card_text_templates.h"

namespace morvask::cards {

namespace {

// clang-format off
const EffectTextTemplate kTemplates[] = {
  {2, "Do {P1} damage to your opponent."},
  {3, "Draw {P1} cards."},
  {5, "Place the specific Monsters required by a Fusion Card in the Cemetery, then Special Summon the Fusion Monster from your hand or deck."},
  {7, "Draw {P1} cards, then discard {P2} cards."},
  {16, "You can activate this card if there is 1 or more [{N1}] on the Field.  Special Summon 1 [{N1}] or [{N2}] from your hand or deck."},
  {19, "Destroy 1 Magic card on the Field.  (If the chosen card is face-down, turn it face-up to confirm that it's a Magic card. If it isn't, it is turned back face-down)."},
  {21, "You can activate this card when your opponent activates a [{Card39}]. Your Monsters are not destroyed by that [{Card39}]. "},
  {22, "You can activate this card when your opponent activates a [{Card40}]. Your opponent's Monsters are destroyed instead."},
  {23, ""},
  {24, ""},
  {25, "This card can't be Normal Summoned.  This card is Special Summoned by sacrificing a [{N1}], [{N2}] and [{N3}]."},
  {41, "You can activate this card when your opponent activates a [{Card177}]. Your opponent's Magic and Trap cards are destroyed instead."},
  {43, "Destroy all {S1} Sub-Type Monsters on the Field."},
  {55, ""},
  {56, "This card can't be Normal Summoned. This card is Special Summoned from your deck by sacrificing a [{N2}] with a [{N1}] Equipped on it."},
  {62, "{{{ While this card is face up on the Field, Trap cards can't be activated and the effects of Trap cards are negated. }}}"},
  {85, "While this card is on the Field, you can't Normal Summon, Reverse Summon or Special Summon.  During your Standby Phase, Special Summon 1 [{N1}] ({1.#S}/{1.#M}/{1.L}/{1.A}/{1.D}) to the Field."},
  {92, "Gain control of 1 of your opponent's Monsters until the end of the turn."},
  {93, "Gain control of 1 of your opponent's Monsters until the end of the turn."},
  {108, "The {Card356} chooses one of ten random effects!"},
  {110, "Equip only on a {M1} Main Type, {S2} Sub-Type Monster.  Increase the Equipped Monster's attack strength by {P3}."},
  {120, "This card can't attack unless you sacrifice {P1} Monster(s) on the Field."},
  {130, "Choose 1 or both of the following effects to activate.{CRLF}- Change an opponent's attacking Monster to defense mode.{CRLF}- This can becomes an Equipment card, and Equip on 1 of your Monsters, increasing its attack strength by {P1}."},
  {155, "If you activate this card, you can't Normal Summon, Reverse Summon or Special Summon during this turn. Put {P2} [{N3}] ({3.S} Sub-Type/{3.M} Main-Type/LVL {3.L}/ATK {3.A}/DEF {3.D}) on your Field in defense mode.  (These Monster Tokens can't be sacrificed to summon.)"},
  {162, "{{{ While this card is face-up on the Field, negate the effects of all Magic cards.  Pay {P1} Life Points during your Standby Phase or destroy this card. }}}"},
  {207, "When your [{Card215}] successfully uses its effect, you may sacrifice a [{N1}] to summon this card from your hand or deck.  Then, search your deck for a Magic card and put it into your hand."},
  {226, "Reverse: You may pay {P1} Life Points to do {R1} damage to your opponent."},
  {231, "Equip only on a {S1} Sub-Type Monster. Increase that monster's attack strength by {P2}. Reduce the attack strength of all {M3} Main-Type Monster by {P4}."},
  {290, "You can activate this card when your opponent declares an attack if you have a Monster on the Field with [{T}] in its name. All of your opponent's Monsters change to face-up attack mode (Reverse Effects are not activated), and reduce their attack strengths by {P1}.  All of your opponent's Monsters must attack."},
  {291, "When this Monster is Normal Summoned or Reverse Summoned, put 1 {K1} card from your deck into your hand."},
  {329, "You can only activate this card during your Main Phase.  After activating, it becomes a Monster card ({o.s} Sub-Type/{o.m} Main-Type/Level {o.L}/Attack strength {o.A}/Defense strength {o.D}) and is Special Summoned to your Monster Zone.  (It's also treated as a Trap card.)"},
  {380, "Can't be Special Summoned unless you have a [{Card397}] on the Field. If your opponent does not have a [{Card397}] on the Field, this monster can attack your opponent directly. If a [{Card397}] is destroyed, this card is also destroyed. Also, Increase this card's attack strength by {P3} for each [{N1}] or [{N2}] in each player's Cemetery."},
  {386, "{{{ Negate and destroy the effects of Magic cards that target this card. }}}  While this card is on the Field, instead of drawing 1 card during your Draw Phase, you can put 1 Level {P1} or lower {S2} Sub-Type Monster from your deck into your hand.  Shuffle your deck afterward."},
  {398, "If this Monster does Battle Damage to your opponent, choose 1 of the following effects and activate it.{CRLF}- Discard {P1} card(s) at random from your opponent's hand.{CRLF}- Discard the top {P2} card(s) of your opponent's deck."},
  {399, "This card gains the following abilities based on the number of Monsters it has destroyed as a result of Battle.  {FIRST: Negate and destroy all Magic and Trap cards that target this card.} SECOND: You can sacrifice this card to Special Summon 1 [{N1}] from your hand or deck."},
  {418, "Can't attack the turn that it is Summoned.  If a [{N2} is destroyed, so is this card.  If you have a [{N2}] on the Field, this card can attack your opponent directly.  If this card does Battle Damage to your opponent, he or she discards {P1} card(s) from his or her hand at random."},
  {422, "Put 1 card with [{T}] in its name from your deck into your hand."},
  {433, "Put 1 {K1} from your deck into your hand."},
  {443, "Do {P1} damage to your opponent.  If your Life Points are {P2} or less, do {P3} damage to your opponent instead."},
  {445, "Increase this card's attack strength by {P1} for each Monster on your Field with [{T}] in its name."},
};
// clang-format on

}  // namespace

// The span points at the constant table above and carries its row count, so a new row needs no
// change here, and the view stays valid for the whole run. The rows hold raw templates: the braces
// are still in place, and nothing is filled in until a card's record is known. For code 226, {R1}
// turns an EffectParam1 of 1000 into 500 and one of 1001 into 500.5. The empty rows of codes 23,
// 24 and 55 must stay, because a missing row means a text that is not programmed, while an empty
// one means a card that shows none.
std::span<const EffectTextTemplate> TemplatesOfCodes1To461() { return kTemplates; }

}  // namespace morvask::cards
