#pragma once
// Script words of the collection (career fields are the campaign's
// "career" words; the restricted list is resource 300):
//
//   collection NAME [CARD] VALUE  a value of the shops and deck rules: WhichShop,
//                                 ShopSpent, DeckIllegal, SpareCounts CARD
//   expect-collection NAME [CARD] VALUE
//   deck-cards D CARD...          saved deck D holds exactly these cards from
//                                 position 1, 0 for the rest (0 an empty position);
//                                 CARD*N gives N copies, FIRST..LAST a run of numbers
//   expect-deck-cards D CARD...   positions 1 on of saved deck D
//   check-deck D                  the restricted check of saved deck D
//   check-tamsa RESULT            the Tamsa check of saved deck 1 answers RESULT
//   expect-pack CARD CARD CARD CARD CARD

namespace morvask::script {
class Runner;
}

namespace morvask::collection {

void RegisterCollectionCommands(script::Runner& runner);

}  // namespace morvask::collection
