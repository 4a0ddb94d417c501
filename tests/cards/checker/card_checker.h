#pragma once
// The card table checker: reads expectations written as plain text rules (the
// files under tests/cards/checker/expect) and holds the table as the program
// builds it against them. It counts on its own: nothing here is shared with
// the build.
//
// Rule lines (one rule a line; '#' starts a comment; a line ending in '\'
// goes on on the next line):
//   scope 701-800 | scope all          rows the following rules consider
//   count FILTER : N                   rows in scope matching FILTER
//   rows FILTER : LIST                 exactly these rows in scope match
//   hist FIELD [where FILTER] : v:n .. values of FIELD and their row counts
//   all FILTER : CONDITIONS            every matching row meets CONDITIONS
//   card LIST : CONDITIONS             each listed card meets CONDITIONS
//   distinct FIELD [where FILTER] : N  number of different values
//   maxshare FIELD [where FILTER] : N  most rows that share one value
//   shared FIELD [where FILTER] : LIST | LIST ...
//                                      the only groups of rows sharing a value
//   same LIST : FIELD FIELD ...        the listed cards agree in these fields
//   points LIST FIELD : FILTER         the card each listed card names in FIELD
//                                      exists and matches FILTER
//   fusion A SLOT B SLOT RESULT        a fusion pair stored on both partners
//   ritual MAGIC MONSTER [oneway]      a ritual magic card and its monster
//   family LIST [: ROWS]               each card's EffectTextParam stands in
//                                      another card's name (in each of ROWS)
//   notaname LIST                      each card's EffectTextParam is no name
//   equal FILTER : A=B ...             every matching row holds A equal to B
//   firstuse : CODES                   the effect codes the scope carries
//                                      first in the table, in card order
//   check NAME                         a whole-table rule in code:
//                                      card-fields, fusion-pairs, materials
// A FILTER or CONDITIONS is a list of conditions that must all hold:
//   Field=5  Field!=5  Field=1..12  Field=1|2|5  Field<5  Field>5  Field%50=0  Field%50!=0
//   Field=""  Field!=""  Field="text"  Field~"part"  Field!~"part"
//   Field:form  Field!:form   (forms: digits8 digits9 qel prefix letter3_3
//                              words2 lead0 namechars word picname
//                              and, on picture names, letters alnum digitend)
// Besides the record's 31 fields there are Card (the card number),
// StemLength (picture name without ".JPG"), SmallIsDerived (1 when the small
// picture is the big one with "_S" before ".JPG"), NameLength, PictureLength,
// SmallPictureLength, AttackNameLength, AbilityNameLength, EffectTextLength,
// PasswordPrefix (the "ABC_" of a prefix code) and
// FilledMaterials (non-zero materials).

#include <string>
#include <vector>

#include "cards/card_record.h"

namespace morvask::cards::checker {

struct Finding {
  int card = 0;  // 0 when the finding is about a group of rows
  std::string rule;
  std::string found;
  std::string expected;

  std::string Text() const;
};

struct ReportLine {
  std::string rule;
  std::string found;
  std::string expected;
  enum State { Ok, Failed, Pending } state = Ok;
};

struct CheckResult {
  std::vector<Finding> failures;
  std::vector<ReportLine> report;  // every rule, found against expected
  std::vector<std::string> errors;  // malformed rule lines
  int pending = 0;                  // rules waiting for cards not yet authored
};

// Holds the table against the rule text; source names the text in messages.
CheckResult CheckCardTable(const CardTable& table, const std::string& rules, const std::string& source);

// The cards not yet authored (empty name) among first to last.
std::vector<int> CardsNotYetAuthored(const CardTable& table, int first, int last);

}  // namespace morvask::cards::checker
