#pragma once
// Script words of the collection: career values, owned cards, saved decks
// position by position, the restricted list and the pack on show.
//
//   restricted-list "TEXT"        the restricted list's text replaces the shipped one
//   stat NAME [INDEX] VALUE       a career or shop value (PlayerName takes a text)
//   expect-stat NAME [INDEX] VALUE
//   owned CARD N [CARD N...]      copies owned
//   expect-owned CARD N [CARD N...]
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
