// Prints the card table as the game builds it, for review: a header line with
// the 31 field names, then one card a line, fields separated by TAB. Texts
// are printed as they are, blanks included.
//
//   card_dump [FIRST [LAST]]
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "cards/card_library.h"

// Settles the card range first, then builds the whole table even for one card, since rows are read
// from the finished table. Returns 2 on a bad range, before anything reaches standard output.
int main(int argc, char** argv) {
  using namespace morvask::cards;
  int first = argc > 1 ? std::atoi(argv[1]) : 1;
  // One argument selects a single card: "5" gives 5 to 5, while no argument gives 1 to CardCount.
  int last = argc > 2 ? std::atoi(argv[2]) : (argc > 1 ? first : CardCount);
  // Keeps every index in the loop within 0 to CardCount. A negative LAST needs no test of its own,
  // as it is below any accepted FIRST. Record 0 is printed only on request.
  if (first < 0 || last > CardCount || first > last) {
    std::cerr << "usage: card_dump [FIRST [LAST]] with 0 <= FIRST <= LAST <= " << CardCount << "\n";
    return 2;
  }
  auto table = std::make_unique<CardTable>();
  BuildCardLibrary(*table);
  std::cout << "Card\tName\tKind\tSubKind\tMainType\tSubType\tLevel\tAttack\tDefense\tPassword\tEffectCode\t"
               "EffectParam1\tEffectParam2\tEffectParam3\tEffectParam4\tEffectTextParam\tFusionResult1\t"
               "FusionResult2\tFusionPartner1\tFusionPartner2\tAttackName\tAbilityName\tPictureFile\t"
               "SmallPictureFile\tSetNumber\tRarity\tNameAlias\tOrigin\tMaterialCount\tMaterial1\tMaterial2\t"
               "Material3\n";
  for (int card = first; card <= last; ++card) {
    const CardRecord& r = (*table)[card];
    // The order must match the header's, column for column. Nothing is escaped, so a TAB inside a
    // text would shift the columns after it.
    std::cout << card << '\t' << r.Name << '\t' << r.Kind << '\t' << r.SubKind << '\t' << r.MainType << '\t'
              << r.SubType << '\t' << r.Level << '\t' << r.Attack << '\t' << r.Defense << '\t' << r.Password << '\t'
              << r.EffectCode << '\t' << r.EffectParam1 << '\t' << r.EffectParam2 << '\t' << r.EffectParam3 << '\t'
              << r.EffectParam4 << '\t' << r.EffectTextParam << '\t' << r.FusionResult1 << '\t' << r.FusionResult2
              << '\t' << r.FusionPartner1 << '\t' << r.FusionPartner2 << '\t' << r.AttackName << '\t'
              << r.AbilityName << '\t' << r.PictureFile << '\t' << r.SmallPictureFile << '\t' << r.SetNumber << '\t'
              << r.Rarity << '\t' << r.NameAlias << '\t' << r.Origin << '\t' << r.MaterialCount << '\t'
              << r.Material1 << '\t' << r.Material2 << '\t' << r.Material3 << '\n';
  }
  return 0;
}
