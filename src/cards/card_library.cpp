/*
 * Turns compiled lists of field assignments into card records, then answers password searches on
 * the finished table. A build first resets the records, after which each link of the call chain
 * hands its own block to FillBlock and calls the next link, so the links run nested and share one
 * counter by reference. FillBlock matches that counter against the card number in each assignment,
 * and ApplyCardAssignment does the actual store. The overloads that take a Game only pass its
 * CardLibrary on. Password searches give meaningful answers only once a build has run.
 */
#include "cards/card_library.h"

#include <limits>
#include <stdexcept>

#include "cards/card_data.h"
#include "game/game.h"

namespace morvask::cards {

namespace {

// Adds 1 to the card counter; leaving the signed 16-bit range is an overflow
// error rather than a wrap.
void RaiseCounter(int16_t& counter) {
  // The test comes before the addition because narrowing 32768 back to int16_t would give a
  // negative number and so a wrong table index. At 32767 the counter is left as it was and the
  // exception ends the build.
  if (counter == std::numeric_limits<int16_t>::max()) throw std::overflow_error("card counter overflow");
  counter = static_cast<int16_t>(counter + 1);
}

// Writes one block's cards: for each card of the block the counter is raised
// (except for the table's very first card, which starts it) and the card's
// assignments are stored, in their order, at the counter's index.
void FillBlock(CardTable& table, int16_t& counter, const CardDataBlock& block, std::string_view procedure,
               CardBuildTrace* trace, bool startsCounter) {
  // The counter is noted before the loop touches it. In a full build the first block therefore
  // records 0 on entry and the block of cards 200 to 400 records 199.
  CardBuildStep step{procedure, counter, 0, 0, 0};
  // One pointer walks the assignments once for the whole block and does not move back, so the data
  // has to be sorted by card number. An assignment placed after those of a higher card would be
  // skipped.
  const CardAssignment* next = block.assignments;
  const CardAssignment* end = block.assignments + block.count;
  // The loop variable only decides how many cards are visited; the record written is chosen by the
  // counter. The two agree only when the counter enters at block.first - 1, for example 400 for
  // the block that starts at 401.
  for (int card = block.first; card <= block.last; ++card) {
    if (startsCounter && card == block.first)
      counter = 1;
    else
      RaiseCounter(counter);
    // The checked at() turns a counter beyond the table into std::out_of_range instead of a write
    // past its end.
    CardRecord& record = table.at(static_cast<size_t>(counter));
    if (card == block.first) step.firstCard = counter;
    step.lastCard = counter;
    // The assignments run in card order; a block's cards without data keep
    // the reset values.
    while (next != end && next->card < counter) ++next;
    // Assignments of one card are stored in list order, and the loop stops at the first one for
    // another card, which waits there for the next round. A card without assignments passes
    // through with no store.
    for (; next != end && next->card == counter; ++next) ApplyCardAssignment(record, *next);
  }
  step.counterPassedOn = counter;
  // The step is added once the block is complete and before the caller goes on to the next link,
  // so the steps stand in chain order. Existing steps are kept, so a trace used for two builds
  // holds both.
  if (trace) trace->steps.push_back(step);
}

}  // namespace

std::string_view CardFieldName(CardField field) {
  // The position in this list is the field's numeric value, so a field added to or moved within
  // CardField needs the same change here. The array size catches too many names, but not two that
  // are swapped.
  static constexpr std::string_view names[CardFieldCount] = {
      "Name",          "Kind",          "SubKind",        "MainType",       "SubType",        "Level",
      "Attack",        "Defense",       "Password",       "EffectCode",     "EffectParam1",   "EffectParam2",
      "EffectParam3",  "EffectParam4",  "EffectTextParam", "FusionResult1", "FusionResult2",  "FusionPartner1",
      "FusionPartner2", "AttackName",   "AbilityName",    "PictureFile",    "SmallPictureFile", "SetNumber",
      "Rarity",        "NameAlias",     "Origin",         "MaterialCount",  "Material1",      "Material2",
      "Material3"};
  auto index = static_cast<size_t>(field);
  // A value outside the enumeration gives an empty view rather than a read past the list.
  return index < CardFieldCount ? names[index] : std::string_view();
}

// Text fields copy exactly textLength characters into the record, so they do not depend on a
// terminating zero and the record owns its text. Number fields take the number and ignore the
// text. A field value that matches no case leaves the record unchanged.
void ApplyCardAssignment(CardRecord& r, const CardAssignment& a) {
  switch (a.field) {
    case CardField::Name: r.Name.assign(a.text, a.textLength); break;
    case CardField::Kind: r.Kind = a.number; break;
    case CardField::SubKind: r.SubKind = a.number; break;
    case CardField::MainType: r.MainType = a.number; break;
    case CardField::SubType: r.SubType = a.number; break;
    case CardField::Level: r.Level = a.number; break;
    case CardField::Attack: r.Attack = a.number; break;
    case CardField::Defense: r.Defense = a.number; break;
    case CardField::Password: r.Password.assign(a.text, a.textLength); break;
    case CardField::EffectCode: r.EffectCode = a.number; break;
    case CardField::EffectParam1: r.EffectParam1 = a.number; break;
    case CardField::EffectParam2: r.EffectParam2 = a.number; break;
    case CardField::EffectParam3: r.EffectParam3 = a.number; break;
    case CardField::EffectParam4: r.EffectParam4 = a.number; break;
    case CardField::EffectTextParam: r.EffectTextParam.assign(a.text, a.textLength); break;
    case CardField::FusionResult1: r.FusionResult1 = a.number; break;
    case CardField::FusionResult2: r.FusionResult2 = a.number; break;
    case CardField::FusionPartner1: r.FusionPartner1 = a.number; break;
    case CardField::FusionPartner2: r.FusionPartner2 = a.number; break;
    case CardField::AttackName: r.AttackName.assign(a.text, a.textLength); break;
    case CardField::AbilityName: r.AbilityName.assign(a.text, a.textLength); break;
    case CardField::PictureFile: r.PictureFile.assign(a.text, a.textLength); break;
    case CardField::SmallPictureFile: r.SmallPictureFile.assign(a.text, a.textLength); break;
    case CardField::SetNumber: r.SetNumber = a.number; break;
    case CardField::Rarity: r.Rarity = a.number; break;
    case CardField::NameAlias: r.NameAlias = a.number; break;
    case CardField::Origin: r.Origin = a.number; break;
    case CardField::MaterialCount: r.MaterialCount = a.number; break;
    case CardField::Material1: r.Material1 = a.number; break;
    case CardField::Material2: r.Material2 = a.number; break;
    case CardField::Material3: r.Material3 = a.number; break;
  }
}

void ResetCardRecord(CardRecord& r) {
  // Texts are cleared rather than replaced, so a rebuild reuses their storage.
  r.Name.clear();
  // A card that gets no data therefore still reads as a monster. Its empty Name, not its Kind, is
  // what shows that it was not authored.
  r.Kind = KindMonster;
  r.SubKind = r.MainType = r.SubType = r.Level = r.Attack = r.Defense = 0;
  r.Password.clear();
  r.EffectCode = r.EffectParam1 = r.EffectParam2 = r.EffectParam3 = r.EffectParam4 = 0;
  r.EffectTextParam.clear();
  r.FusionResult1 = r.FusionResult2 = r.FusionPartner1 = r.FusionPartner2 = 0;
  r.AttackName.clear();
  r.AbilityName.clear();
  r.PictureFile.clear();
  r.SmallPictureFile.clear();
  r.SetNumber = 0;
  r.Rarity = 1;
  r.NameAlias = r.Origin = r.MaterialCount = r.Material1 = r.Material2 = r.Material3 = 0;
}

void BuildCardLibrary(CardTable& table, CardBuildTrace* trace) {
  // The reset has to come first because the data lists only the fields a card sets. Without it, a
  // rebuild would keep old values in every field that has no assignment.
  for (int card = 1; card <= CardCount; ++card) ResetCardRecord(table[static_cast<size_t>(card)]);
  // The value 0 is only what the trace shows on entry: the first block sets the counter to 1
  // itself instead of raising it.
  int16_t counter = 0;
  FillBlock(table, counter, data::Cards0001To0199, "BuildCardLibrary", trace, true);
  FillCards200To400(table, counter, trace);
  // The nested calls have all returned by now, and they worked on this same variable, so it holds
  // the last card number written.
  if (trace) trace->counterAtEnd = counter;
}

void BuildCardLibrary(Game& g) { BuildCardLibrary(g.CardLibrary); }

// Calling a link directly fills its own block and every later one up to the end of the table. It
// expects the counter at 199 and resets nothing, so fields without an assignment keep what they
// held.
void FillCards200To400(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0200To0400, "FillCards200To400", trace, false);
  FillCards401To500(table, counter, trace);
}

void FillCards401To500(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0401To0500, "FillCards401To500", trace, false);
  FillCards501To600(table, counter, trace);
}

void FillCards501To600(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0501To0600, "FillCards501To600", trace, false);
  FillCards601To700(table, counter, trace);
}

void FillCards601To700(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0601To0700, "FillCards601To700", trace, false);
  FillCards701To800(table, counter, trace);
}

void FillCards701To800(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0701To0800, "FillCards701To800", trace, false);
  FillCards801To900(table, counter, trace);
}

void FillCards801To900(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0801To0900, "FillCards801To900", trace, false);
  FillCards901To1000(table, counter, trace);
}

void FillCards901To1000(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards0901To1000, "FillCards901To1000", trace, false);
  FillCards1001To1100(table, counter, trace);
}

void FillCards1001To1100(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards1001To1100, "FillCards1001To1100", trace, false);
  FillCards1101To1200(table, counter, trace);
}

void FillCards1101To1200(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards1101To1200, "FillCards1101To1200", trace, false);
  FillCards1201To1300(table, counter, trace);
}

void FillCards1201To1300(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards1201To1300, "FillCards1201To1300", trace, false);
  FillCards1301To1400(table, counter, trace);
}

void FillCards1301To1400(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  FillBlock(table, counter, data::Cards1301To1400, "FillCards1301To1400", trace, false);
  FillCards1401To1434(table, counter, trace);
}

// Enters with the counter at 1400 and raises it 34 times, to 1434.
void FillCards1401To1434(CardTable& table, int16_t& counter, CardBuildTrace* trace) {
  // The last procedure of the chain: it calls nothing and returns with the
  // counter at CardCount.
  FillBlock(table, counter, data::Cards1401To1434, "FillCards1401To1434", trace, false);
}

int16_t FindCardByPassword(const CardTable& table, std::string_view text, PasswordSearch search) {
  // The kind of search matters only for an empty text; for any other text both kinds run the same
  // scan.
  if (search == PasswordSearch::PasswordShop && text.empty()) return 0;
  // The scan starts at 1, so record 0 cannot match and a result of 0 clearly means that nothing
  // was found. When two cards share a password, the higher-numbered one cannot be reached by it.
  for (int card = 1; card <= CardCount; ++card)
    if (table[static_cast<size_t>(card)].Password == text) return static_cast<int16_t>(card);
  return 0;
}

int16_t FindCardByPassword(const Game& g, std::string_view text, PasswordSearch search) {
  return FindCardByPassword(g.CardLibrary, text, search);
}

void EmptyCardPictureNames(CardTable& table, int16_t card) {
  // The range is tested before any change because the subscript below is unchecked. Card 0 is
  // refused too, although the table has a record there.
  if (card < 1 || card > CardCount) throw std::out_of_range("card number outside the card table");
  CardRecord& record = table[static_cast<size_t>(card)];
  record.PictureFile.clear();
  record.SmallPictureFile.clear();
}

void EmptyCardPictureNames(Game& g, int16_t card) { EmptyCardPictureNames(g.CardLibrary, card); }

}  // namespace morvask::cards
