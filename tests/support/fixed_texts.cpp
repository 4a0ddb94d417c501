/*
 * Tells fixed card texts by trial: a template is filled once from an empty card and once from a
 * card with its values set, and is fixed when both come out equal. The code list runs that trial
 * over the template rows whose codes some card of the table carries.
 */
#include "support/fixed_texts.h"

#include <initializer_list>
#include <span>

#include "cards/card_record.h"
#include "cards/card_text.h"
#include "cards/card_text_templates.h"

namespace morvask::testing {

bool IsFixedText(const Game& g, std::string_view text) {
  cards::CardRecord bare;
  cards::CardRecord full;
  full.Name = "Quill";
  full.Kind = cards::KindMonster;
  full.MainType = 2;
  full.SubType = 3;
  full.Level = 4;
  full.Attack = 1100;
  full.Defense = 1200;
  // Numbers that every looked-up value reads as something: a kind, a
  // sub-kind, a type and a card of the table.
  full.EffectParam1 = 2;
  full.EffectParam2 = 3;
  full.EffectParam3 = 2;
  full.EffectParam4 = 3;
  full.EffectTextParam = "Quill";
  return cards::FillTemplate(g, 1, bare, text) == cards::FillTemplate(g, 1, full, text);
}

std::set<int16_t> CardedFixedTextCodes(const Game& g) {
  std::set<int16_t> carried;
  // Card numbers start at 1, and cards that share a code add it once.
  for (int16_t n = 1; n <= cards::CardCount; ++n) carried.insert(g.CardLibrary[n].EffectCode);
  std::set<int16_t> codes;
  for (std::span<const cards::EffectTextTemplate> templates :
       {cards::TemplatesOfCodes1To461(), cards::TemplatesOfCodes462To947()})
    for (const cards::EffectTextTemplate& row : templates)
      if (*row.text != '\0' && !cards::IsChoiceCode(row.code) && carried.count(row.code) != 0 &&
          IsFixedText(g, row.text))
        codes.insert(row.code);
  return codes;
}

}  // namespace morvask::testing
