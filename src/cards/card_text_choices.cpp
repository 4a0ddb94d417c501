// The card texts that choose their pieces by the value of a parameter, and
// the few that read a part of another card's name. Every other code's text
// is a plain template (card_text_templates_*.cpp).

#include <string>

#include "cards/card_record.h"
#include "cards/card_text_templates.h"

namespace morvask::cards {

namespace {

// Attack and defense amounts: the attack piece is printed when its amount
// counts, the defense piece likewise, and the joiner only between the two.
struct AttackDefenseText {
  // Has to be unique in the table, because FindAttackDefense stops at the first row with the code.
  // It must also stay out of the switch in ChoicePattern, which is never reached for a code that
  // has a row here.
  int16_t code;
  // Name the parameters whose values decide whether a piece is shown. The pieces carry their own
  // placeholders, and nothing compares the two, so a row with '2' and '3' here has to write
  // {P2:str} and {P3:str} in its attack and defense pieces.
  char attackParam, defenseParam;  // '1' to '3'
  // Matters only for negative amounts: at -300 a row with false still prints its piece, while a
  // row with true leaves it out. Zero hides the piece either way.
  bool aboveZero;                  // amounts count above 0 (else: not 0)
  // Printed whatever the amounts are, as is `after`. No blanks are added between pieces, so each
  // row carries its own at the piece borders.
  const char* before;
  const char* attack;
  const char* joiner;
  const char* defense;
  const char* after;
};

// clang-format off
const AttackDefenseText kAttackDefense[] = {
  {9, '2', '3', false, "Equip only on a {M1} Main-Type Monster.  Increase the Equipped Monster's ", "attack strength by {P2:str}", " and ", "defense strength by {P3:str}", "."},
  {10, '2', '3', false, "Equip only on a {S1} Sub-Type Monster.  Increase the Equipped Monster's ", "attack strength by {P2:str}", " and ", "defense strength by {P3:str}", "."},
  {59, '2', '3', false, "This card can't attack unless you sacrifice a Monster. Increase this card's ", "attack strength by {P2:str}", " and ", "defense strength by {P3:str}", " for each {S1} Sub-Type Monster on each Field."},
  {63, '2', '3', false, "Increase this card's ", "attack strength by {P2:str}", " and ", "defense strength by {P3:str}", " for each {S1} Sub-Type your opponent has on the Field and in his or her Cemetery."},
  {73, '1', '2', false, "Increase the ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", " of 1 Monster until the end of the turn."},
  {74, '1', '2', false, "Increase this card's ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", " for each Equipment card Equipped on it."},
  {76, '1', '2', false, "Reduce this card's ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", " for each card in your hand."},
  {84, '1', '2', false, "Reduce the ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", " of 1 Monster on the Field until the end of the turn."},
  {88, '1', '2', false, "Increase the Equipped Monster's ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", ".  If this card is put into your Cemetery from the Field, put it on top of your deck."},
  {89, '1', '2', false, "Increase the Equipped Monster's ", "attack strength by {P1:str}", " and", " defense strength by {P2:str}", ".  If this card is put into your Cemetery from the Field, you may pay {P3:lp} Life Points to put this card on top of your deck."},
  {96, '1', '2', false, "Increase the Equipped Monster's ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", ".  If this card is put into your Cemetery from the Field, it does {P3:lp} damage to your opponent."},
  {98, '1', '2', false, "Increase this card's", " attack strength by {P1:str}", " and", " defense strength by {P2:str}", " for each Monster in your Cemetery."},
  {112, '1', '2', true, "Increase the ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", "."},
  {144, '2', '3', false, "All {M1} Main-Type monsters gain ", "{P2:str} attack ", "and ", "{P3:str} Defense", "."},
  {171, '1', '2', false, "When this card is put into your Cemetery, you may turn it into an Equipment card and Equip it on a Monster on the Field, reducing its ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", "."},
  {200, '1', '2', false, "The attached monster gains ", "{P1:str} Attack", " and ", "{P2:str} Defense", ".  Pay {P3:lp} Life Points during your Standby Phase, or destroy this card."},
  {220, '1', '2', false, "Sacrifice a monster to increase this monster's ", "Attack by {P1:str}", " and ", "Defense by {P2:str}", " until the end of the turn. (Cumulative)"},
  {232, '1', '2', false, "Increase the attached monster's ", "Attack by {P1:str}", " and ", "Defense by {P2:str}", " for each card in your Magic/Trap zone."},
  {233, '1', '2', false, "Increase the attached monster's ", "Attack by {P1:str}", " and ", "Defense by {P2:str}", " for each face up monster you control."},
  {236, '1', '2', false, "Increase the attached monster's ", "Attack by {P1:str}", " and ", "Defense by {P2:str}", " for each card in your hand."},
  {249, '1', '2', false, "Attach to one of your monsters.  Its ", "Attack is increased by {P1:str}", " and its ", "Defense is increased by {P2:str}", ".  If this card is put into your Cemetery from the field, you lose half of your Life Points."},
  {250, '1', '2', false, "Attach to one of your opponent's monsters.  Its ", "Attack is reduced by {P1:str}", " and its ", "Defense is reduced by {P2:str}", ". The attached monster can't attack."},
  {258, '2', '3', false, "Attach to one of your opponent's monsters that isn't a {s1} Sub Type monster.  The attached monster's", " Attack is reduced by {P2:str}", " and ", "{P3:str} Defense", " during each of your Standby Phases."},
  {330, '1', '2', true, "This monster can only be summoned in face down defense mode.  If summoned in face up attack mode, it is destroyed.  Reduce this monster's ", "attack strength by {P1:str}", " and ", "defense strength by {P2:str}", " for each monster your opponent has on the field. "},
};
// clang-format on

const AttackDefenseText* FindAttackDefense(int16_t code) {
  // Returns a pointer into the constant table, so it stays valid for the whole run and the caller
  // must not free it.
  for (const AttackDefenseText& row : kAttackDefense)
    if (row.code == code) return &row;
  // Null is the normal answer for a code that isn't in the table; IsChoiceCode and ChoicePattern
  // both use it as their test.
  return nullptr;
}

// Takes the digit as a character, the way the table rows and the placeholders write it: '2' reads
// EffectParam2.
int16_t ParamOf(const CardRecord& c, char digit) {
  switch (digit) {
    case '1': return c.EffectParam1;
    case '2': return c.EffectParam2;
    case '3': return c.EffectParam3;
  }
  // Any other character reads as 0, which hides the piece under both of the row's tests.
  return 0;
}

// A name without a blank is returned whole: find then gives npos, and substr cuts an npos length
// at the end of the string. An empty name gives an empty word.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

// Cuts at the last blank and drops that blank too, so "A B C" gives "A B".
std::string WithoutLastWord(const std::string& name) {
  const size_t last = name.find_last_of(' ');
  // A one-word name has nothing in front of its last word, so the result is empty and not the name
  // itself, unlike FirstWord.
  return last == std::string::npos ? std::string() : name.substr(0, last);
}

}  // namespace

// Answers from the code alone, without a card or its parameters. The cases listed here have to
// match the switch in ChoicePattern: a code added only there is denied here, and one added only
// here is claimed although BuildChoiceText returns false for it.
bool IsChoiceCode(int16_t code) {
  switch (code) {
    case 4: case 8: case 35: case 75: case 94: case 100: case 102: case 117: case 145: case 154:
    case 173: case 210: case 235: case 252: case 263: case 278: case 313: case 327: case 335:
    case 530: case 535: case 551: case 554:
      return true;
  }
  // Codes of the attack and defense table need no case above; their row is enough for both this
  // test and ChoicePattern.
  return FindAttackDefense(code) != nullptr;
}

// Looks in the attack and defense table first, then in the switch. On true, `text` has been
// replaced by a pattern that still holds its placeholders, though some names are already joined in
// as plain words. On false, `text` is left as it was.
bool ChoicePattern(const Game& g, const CardRecord& c, std::string& text) {
  const int16_t code = c.EffectCode;
  const int16_t p1 = c.EffectParam1, p2 = c.EffectParam2;

  if (const AttackDefenseText* row = FindAttackDefense(code)) {
    // The row says which two parameters are the amounts. Code 73 reads EffectParam1 and
    // EffectParam2, while code 9 reads 2 and 3 because its first parameter is the Main-Type.
    const int16_t a = ParamOf(c, row->attackParam), d = ParamOf(c, row->defenseParam);
    const bool showAttack = row->aboveZero ? a > 0 : a != 0;
    const bool showDefense = row->aboveZero ? d > 0 : d != 0;
    std::string pattern = row->before;
    if (showAttack) pattern += row->attack;
    // The joiner needs both pieces. For code 73, amounts 500 and 300 give "attack strength by
    // {P1:str} and defense strength by {P2:str}", while 500 and 0 give the attack piece alone,
    // with no " and " left hanging.
    if (showAttack && showDefense) pattern += row->joiner;
    if (showDefense) pattern += row->defense;
    pattern += row->after;
    text = pattern;
    return true;
  }

  // Each case tests the raw parameter values to pick words, and leaves the numbers themselves to
  // placeholders that FillTemplate replaces later. A value that no branch names mostly adds an
  // empty piece instead of failing.
  switch (code) {
    case 4:
      // Only 0 and 2 have a text. Any other value gives an empty pattern, and the function still
      // returns true, so the code counts as handled.
      text = p1 == 0 ? "Destroy all Monsters on the Field."
             : p1 == 2 ? "Destroy all of your opponent's Monsters on the Field."
             : "";
      return true;
    case 8:
      // The five pieces' names all begin with the same word.
      text = "If you have this card, [" + FirstWord(CardOrEmpty(g, 7).Name) +
             " Left Hand, Right Hand, Left Leg, and Right Leg] in your hand, you win the game. ";
      return true;
    case 35:
      // The two parameters choose separately: EffectParam2 above 0 adds the price sentence, and
      // EffectParam1 picks whose cards are destroyed. With 2 and 500 the text asks for the payment
      // and then names "of your opponent's Magic and Trap cards"; with 0 and 0 it is just "Destroy
      // all Magic and Trap cards on the Field."
      text = (c.EffectParam2 > 0 ? std::string("Pay {P2:lp} Life Points for each of your opponent's Magic and Trap cards on the Field. ") : std::string()) +
             "Destroy all " + (p1 == 1 ? "of your " : p1 == 2 ? "of your opponent's " : "") +
             "Magic and Trap cards on the Field.";
      return true;
    case 75:
      // The first piece is made a std::string so that each + joins text; C++ can't add two string
      // literals. The cases below do the same. EffectParam2 picks the kind: 1 Monster, 2 Magic, 3
      // Trap.
      text = std::string("Reverse: Your opponent draws {P1:count} cards.  If any of those cards are ") +
             (p2 == 1 ? "Monster cards, " : p2 == 2 ? "Magic cards, " : p2 == 3 ? "Trap cards, " : "") +
             "they are put into your opponent's Cemetery.";
      return true;
    case 94:
      // The plural here starts above 1, so a count of 0 would read "0 card". Codes 100 and 102
      // test for exactly 1 instead and would print "0 cards".
      text = std::string("When your opponent draws any cards (except for the draw phase), draw {P1:count} card") +
             (p1 > 1 ? "s" : "") + ".";
      return true;
    case 100:
      text = std::string("Reverse: Draw {P1:count} card") + (p1 == 1 ? "." : "s.");
      return true;
    case 102:
      text = std::string("If this card does Battle Damage to your opponent, draw {P1:count} card") + (p1 == 1 ? "." : "s.");
      return true;
    // The second sentence depends on the record at the moment the text is built: with EffectParam1
    // at 0 it is left out, and above 0 it names that Sub-Type.
    case 117:
      text = std::string("All face-up monsters on the Field become a Sub-Type of your choice while this card is in play. ") +
             (p1 > 0 ? "(Currently, all monsters are {S1} Sub-Type.) " : "");
      return true;
    // This code reads the card's Level, Attack and Defense as Sub-Type numbers, not as the values
    // their names suggest. The first three parameters and Level list the types that gain; Attack
    // and Defense hold the types that lose. The amounts of 200 are fixed words in the text.
    case 145: {
      std::string names;
      for (int16_t t : {c.EffectParam1, c.EffectParam2, c.EffectParam3, c.Level}) {
        // An unused slot holds 0 or less and may stand anywhere in the four.
        if (t <= 0) continue;
        // The comma depends on what has been written so far and not on the slot, so 3, 0, 5, 0
        // gives the two names with one comma between them, and none in front when the first slot
        // is unused.
        if (!names.empty()) names += ", ";
        names += SubTypeName(t, true);
      }
      text = "All " + names + " Sub-Type Monsters gain 200 Attack and 200 Defense. ";
      // The second sentence appears if either number is above 0, and the " and " only if both are.
      // With Attack 4 and Defense 0 it names one type.
      if (c.Attack > 0 || c.Defense > 0) {
        text += "All ";
        if (c.Attack > 0) text += SubTypeName(c.Attack, true);
        if (c.Attack > 0 && c.Defense > 0) text += " and ";
        if (c.Defense > 0) text += SubTypeName(c.Defense, true);
        text += " Sub-Type monsters get -200 Attack and -200 Defense.";
      }
      return true;
    }
    case 154:
      // EffectParam1 above 0 is the number of a card that has to be on the Field, and {N1} prints
      // its name; otherwise the text sets no condition.
      text = std::string(p1 > 0 ? "You must have a [{N1}] on the Field to play this card. " : "") +
             "Put {P2:count} {N3} onto the Field (or until your monster slots are full).";
      return true;
    case 173:
      // Attack wins if both limits are set: the Defense limit in EffectParam2 is printed only when
      // EffectParam1 is 0 or less. Parameters 1500 and 0 search by Attack, 0 and 1500 by Defense.
      text = std::string("When this monster is put into a Cemetery from the Field, search your deck for a monster with ") +
             (p1 > 0 ? "Attack of {P1:str}" : "Defense of {P2:str}") +
             " or less and put it into your hand.  Shuffle your deck afterward.";
      return true;
    case 210: {
      // Indexed by EffectParam2 minus 1. Several numbers share a word, such as 3 and 7 for "Ritual
      // ", so the word can't be turned back into its number. Each entry ends in a blank so that
      // the kind word can follow directly.
      static constexpr const char* subKinds[] = {"Effect ",    "Fusion ",     "Ritual ",          "Instant ",
                                                 "Equipment ", "Permanent ",  "Ritual ",          "Permanent ",
                                                 "Equipment ", "Effect / Ritual ", "Field Card ", "Effect / Fusion "};
      std::string pattern = "Reverse: Return a ";
      // The check keeps the index within the twelve entries: 10 reads entry 9, "Effect / Ritual ".
      // A number outside 1 to 12 adds no word. Parameters 2 and 6 give "Return a Permanent Magic
      // Card from your Cemetery to your hand."
      if (p2 > 0 && p2 <= 12) pattern += subKinds[p2 - 1];
      pattern += p1 == 1 ? "Monster Card " : p1 == 2 ? "Magic Card " : p1 == 3 ? "Trap Card " : "";
      pattern += "from your Cemetery to your hand.";
      text = pattern;
      return true;
    }
    case 235: {
      // The numbers agree with the table of code 210, where 10 is also "Effect / Ritual" and 12
      // "Effect / Fusion". Any other number leaves the word empty.
      const char* word = p2 == 1 ? "Effect" : p2 == 2 ? "Fusion" : p2 == 3 ? "Ritual"
                       : p2 == 10 ? "Effect / Ritual" : p2 == 12 ? "Effect / Fusion" : "";
      text = std::string("Pay {P1:lp} Life Points and remove this monster from the game.  Summon a random ") + word +
             " Monster that exists in this game.";
      return true;
    }
    case 252:
      // Exactly 1 gets a sentence of its own, because "up to", the plural and "owners' hands" all
      // change together. Every other value takes the counted form.
      text = p1 == 1 ? "Reverse: Return 1 Monster on the Field to its owner's hand."
             : "Reverse: Return up to {P1:count} Monsters on the Field to their owners' hands.";
      return true;
    case 263:
      text = std::string("If this Monster does Battle Damage to your opponent, your opponent discards {P1:count} card") +
             (p1 >= 2 ? "s" : "") + " from his or her hand at random.";
      return true;
    case 278: {
      // Kept in a variable because the sentence uses it twice, once for the card to destroy and
      // once for the check after it is turned up. Only 2 and 3 have a word here.
      const std::string word = p1 == 2 ? "Magic card" : p1 == 3 ? "Trap card" : "";
      text = "Reverse: Destroy 1 " + word + " on the Field.  (If the chosen card is face down, turn it face-up.  If it's a " +
             word + ", destroy it.  Otherwise, turn it back face-down.)";
      return true;
    }
    case 313:
      // EffectParam2 is a switch here and not an amount: 0 summons in attack mode, and any other
      // value, negative ones included, in defense mode.
      text = std::string("If this monster is put into your Cemetery during Battle, you gain {P1:lp} Life Points.  You may then "
             "search your deck for a copy of this monster and summon it to the Field in ") +
             (p2 == 0 ? "face up attack mode." : "face down defense mode.");
      return true;
    case 327: {
      // A reference is enough, since CardOrEmpty hands back a reference to a record and not a
      // copy. The name is used twice: whole for the first card to play, and without its last word
      // for the group of cards that leave play together. If the record is empty, both places are
      // blank.
      const std::string& first = CardOrEmpty(g, 748).Name;
      text = "At the end of your opponent's turn, you may play one " + first +
             " [A] [T] [H] (in that order) from your hand or deck. If you spell out [D][E][A][T][H], you win the game.  "
             "If this card or any " + WithoutLastWord(first) +
             " cards leave play, place all of the rest of them into your Cemetery.";
      return true;
    }
    case 335:
      text = std::string("Activate when your opponent would draw cards.  Your opponent draws {P1:count} less card") +
             (p1 > 1 ? "s" : "") + ".";
      return true;
    case 530:
      // The family's cards all begin their names with the same word.
      text = "You can only have 1 of these cards on your Field.  While this card is on the Field, your Cemetery is not "
             "affected by [{N1}].  When this card is Sacrifice Summoned, you can Special Summon 1 Monster from your "
             "Cemetery with " +
             FirstWord(CardOrEmpty(g, 959).Name) + " in its name.";
      return true;
    case 535:
      // The count of 1 changes the owner words at the end and not the word "Monsters", which comes
      // before the choice.
      text = std::string("Reverse: Return {P1:count} of your opponent's Monsters on the Field to ") +
             (p1 == 1 ? "its owner's hand." : "their owners' hands.");
      return true;
    case 551: {
      // Uses the same kind numbers as codes 75 and 210: 1 Monster, 2 Magic, 3 Trap. Any other
      // number leaves the kind out of the sentence.
      const char* kind = p1 == 1 ? "Monster" : p1 == 2 ? "Magic" : p1 == 3 ? "Trap" : "";
      text = std::string("When this card is successfully Normal Summoned or Special Summoned, you can choose 1 ") + kind +
             " in your Cemetery and return it to your hand.  Monsters that this card destroys as a result of Battle do "
             "not go to the Cemetery and are removed from the game.  If this card is removed from the Field, it is removed "
             "from the game.";
      return true;
    }
    case 554:
      // The plural follows EffectParam2, the number of cards discarded, since EffectParam1 holds
      // the card number that {N1} prints. A 1 gives " card " and a 2 gives " cards ", with the
      // blanks on both sides inside the piece.
      text = std::string("When this card is successfully Normal Summoned, you can Special Summon 1 [{N1}] from your hand.  "
             "When this card successfully completes a direct attack on your opponent, he or she discards {P2:count}") +
             (p2 > 1 ? " cards " : " card ") + "from his or her hand at random.";
      return true;
  }
  // Reached only by a code with neither a row in the table nor a case above. This tells the caller
  // to look for the text elsewhere, which is different from a true with an empty pattern.
  return false;
}

// Works in two steps: ChoicePattern picks the pieces, then FillTemplate puts in the values. Names
// that ChoicePattern joined in are part of the pattern by then, so FillTemplate reads them as
// template text too.
bool BuildChoiceText(const Game& g, int16_t cardNumber, const CardRecord& c, std::string& text) {
  std::string pattern;
  // The pattern is built in a local string, so `text` keeps its old content when the code isn't a
  // choice code.
  if (!ChoicePattern(g, c, pattern)) return false;
  text = FillTemplate(g, cardNumber, c, pattern);
  return true;
}

}  // namespace morvask::cards
