/*
 * Walks the owned counts in a ring to browse and search the collection, and works out how many
 * copies of a card may be sold. Both sale functions ask whether the deck editor is open, because
 * its working deck may hold copies that no saved deck shows.
 */
#include "collection/collection_browse.h"

#include <algorithm>

#include "base/files.h"
#include "collection/deck_form.h"
#include "forms/ui.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

using cards::CardCount;

bool Owned(const Game& g, int card) { return g.Campaign.OwnedCount[static_cast<size_t>(card)] > 0; }

// The deck editor while it is open, else null.
const DeckForm* OpenDeckEditor(Game& g) {
  // The cast gives null for a missing window as well as for one of another type; the loaded test
  // then leaves out a form object that exists but is not open.
  const auto* editor = dynamic_cast<const DeckForm*>(g.windows.Find("DeckForm"));
  return editor != nullptr && editor->loaded ? editor : nullptr;
}

int WorkingDeckCopies(const DeckForm& editor, int16_t card) {
  int copies = 0;
  // Positions count from 1, and the DeckSize bound keeps the index inside the deck whatever the
  // count says.
  for (int i = 1; i <= editor.WorkingDeckCount && i <= DeckSize; ++i)
    if (editor.WorkingDeck[static_cast<size_t>(i)] == card) ++copies;
  return copies;
}

}  // namespace

int16_t StepOwnedCard(const Game& g, int16_t from, int step) {
  // A start outside the card range is placed one step beyond the end, so the first step lands on
  // the last card going back or on card 1 going forward.
  int card = from < 1 || from > CardCount ? (step < 0 ? CardCount + 1 : 0) : from;
  for (int tried = 0; tried < CardCount; ++tried) {
    card += step < 0 ? -1 : 1;
    if (card < 1) card = CardCount;
    if (card > CardCount) card = 1;
    if (Owned(g, card)) return static_cast<int16_t>(card);
  }
  return 0;
}

int16_t LowestOwnedCard(const Game& g) {
  for (int card = 1; card <= CardCount; ++card)
    if (Owned(g, card)) return static_cast<int16_t>(card);
  return 0;
}

bool SearchOwnedCard(Game& g, int16_t& browsed, std::string& lastSearch) {
  std::string answer = g.ui.InputBox("Enter the name of the card to search for", "Card Search", lastSearch);
  lastSearch = answer;
  if (answer.empty()) return false;
  std::string wanted = base::ToLower(answer);
  int start = browsed >= 0 && browsed <= CardCount ? browsed : 0;
  for (int tried = 1; tried <= CardCount; ++tried) {
    // Turns the try into a card number from 1 to CardCount: from card 1434 the first try gives
    // (1434 + 1 - 1) % 1434 + 1 = 1, and the last gives 1434 again.
    int card = (start + tried - 1) % CardCount + 1;
    if (g.Campaign.OwnedCount[static_cast<size_t>(card)] == 0) continue;
    if (base::ToLower(g.CardLibrary[static_cast<size_t>(card)].Name).find(wanted) == std::string::npos) continue;
    browsed = static_cast<int16_t>(card);
    return true;
  }
  g.ui.MsgBox("That card was not found in your collection.", forms::OkOnly, "Not Found");
  return false;
}

int16_t SpareForSale(Game& g, int16_t card) {
  if (card < 1 || card > CardCount) return 0;
  const int owned = g.Campaign.OwnedCount[static_cast<size_t>(card)];
  int saved = 0;
  for (int deck = 1; deck <= DeckCountSaved; ++deck) {
    if (g.Campaign.DeckSaved[deck] <= 0) continue;
    for (int p = 1; p <= DeckSize; ++p)
      if (g.Campaign.DeckCards[deck][p] == card) ++saved;
  }
  int spare = owned - saved;
  // The tighter limit wins: with 5 owned, 2 in saved decks and 4 in the working deck, min(3, 1)
  // leaves 1.
  if (const DeckForm* editor = OpenDeckEditor(g)) spare = std::min(spare, owned - WorkingDeckCopies(*editor, card));
  return static_cast<int16_t>(std::max(spare, 0));
}

void FollowSaleInDeckEditor(Game& g, int16_t card) {
  if (card < 1 || card > CardCount) return;
  const DeckForm* editor = OpenDeckEditor(g);
  if (editor == nullptr) return;
  int16_t& left = g.Session.SpareCounts[static_cast<size_t>(card)];
  const int owned = g.Campaign.OwnedCount[static_cast<size_t>(card)];
  // The sale must already have lowered the owned count. With 3 still owned, 2 in the working deck
  // and 2 left to add, the count drops to 1.
  left = static_cast<int16_t>(std::max(0, std::min(owned - WorkingDeckCopies(*editor, card), int{left})));
}

}  // namespace morvask::collection
