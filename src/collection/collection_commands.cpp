/*
 * Registers the script words that set up the collection's state and check it. A command first
 * tests its argument count, then parses the words and either writes to the session or career or
 * compares them with what is there, reporting a mismatch through Runner::Fail. The words that set
 * and the words that expect share SessionValue and DeckList, so both read the same syntax. The
 * code relies on Fail not returning, as SessionValue has nothing to return after its last one.
 */
#include "collection/collection_commands.h"

#include <array>
#include <string>
#include <vector>

#include "collection/deck_rules.h"
#include "forms/windows.h"

#include "game/game.h"
#include "script/runner.h"

namespace morvask::collection {

namespace {

using script::Args;
using script::Runner;

// The count n includes the command word in a[0], so the message gives one less: Need(r, a, 3)
// reports 2 arguments.
void Need(Runner& r, const Args& a, size_t n) {
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

// The collection's values of the session by name, with an index for the
// spare counts.
int16_t& SessionValue(Runner& r, const Args& a, size_t& next) {
  campaign::SessionState& s = r.game().Session;
  const std::string& name = a[1];
  // Tells the caller where the value word stands: 2 after a plain name, 3 after SpareCounts and
  // its card number. The caller checks with a second Need that this word is there.
  next = 2;
  if (name == "WhichShop") return s.WhichShop;
  if (name == "ShopSpent") return s.ShopSpent;
  if (name == "DeckIllegal") return s.DeckIllegal;
  if (name == "SpareCounts") {
    Need(r, a, 4);
    next = 3;
    int card = Runner::ParseInt(a[2]);
    if (card < 0 || card > cards::CardCount) r.Fail("SpareCounts has no entry " + a[2]);
    return s.SpareCounts[static_cast<size_t>(card)];
  }
  r.Fail("no collection value named " + name);
}

// The cards of a deck from the words after the deck number: a card, CARD*N
// for N copies, or FIRST..LAST for a run of card numbers.
std::vector<int16_t> DeckList(const Args& a) {
  std::vector<int16_t> cards;
  for (size_t i = 2; i < a.size(); ++i) {
    const std::string& word = a[i];
    size_t star = word.find('*');
    size_t dots = word.find("..");
    if (star != std::string::npos) {
      int16_t card = static_cast<int16_t>(Runner::ParseInt(word.substr(0, star)));
      int copies = Runner::ParseInt(word.substr(star + 1));
      // The size test lets the list grow to one entry past DeckSize and no further. That is enough
      // for deck-cards to see that the list is too long, while a huge copy count cannot fill the
      // memory.
      for (int k = 0; k < copies && cards.size() <= DeckSize; ++k) cards.push_back(card);
    } else if (dots != std::string::npos) {
      int first = Runner::ParseInt(word.substr(0, dots));
      int last = Runner::ParseInt(word.substr(dots + 2));
      // Both ends belong to the run: 5..7 adds 5, 6 and 7. A last number below the first adds
      // nothing.
      for (int card = first; card <= last && cards.size() <= DeckSize; ++card) cards.push_back(static_cast<int16_t>(card));
    } else {
      cards.push_back(static_cast<int16_t>(Runner::ParseInt(word)));
    }
  }
  return cards;
}

}  // namespace

void RegisterCollectionCommands(Runner& runner) {
  runner.AddCommand("collection", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    size_t next = 2;
    int16_t& value = SessionValue(r, a, next);
    Need(r, a, next + 1);
    value = static_cast<int16_t>(Runner::ParseInt(a[next]));
  });
  runner.AddCommand("expect-collection", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    size_t next = 2;
    int16_t found = SessionValue(r, a, next);
    Need(r, a, next + 1);
    if (found != Runner::ParseInt(a[next])) r.Fail(a[1] + " is " + std::to_string(found) + ", expected " + a[next]);
  });
  runner.AddCommand("deck-cards", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    int d = Runner::ParseInt(a[1]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[1]);
    // The list is parsed and measured before the deck is cleared, so a list that is refused leaves
    // the saved deck as it was.
    std::vector<int16_t> cards = DeckList(a);
    if (cards.size() > DeckSize) r.Fail("a saved deck holds 40 positions");
    auto& deck = r.game().Campaign.DeckCards[static_cast<size_t>(d)];
    deck.fill(0);
    // Deck positions count from 1, so the first card goes to entry 1 and entry 0 keeps its 0.
    for (size_t i = 0; i < cards.size(); ++i) deck[i + 1] = cards[i];
    // Marks the deck as saved; SpareForSale passes over decks without this mark.
    r.game().Campaign.DeckSaved[static_cast<size_t>(d)] = 1;
  });
  // check-deck D: the restricted check of saved deck D, as one event.
  runner.AddCommand("check-deck", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    int16_t deck = static_cast<int16_t>(Runner::ParseInt(a[1]));
    forms::EventScope scope(r.game());
    CheckDeckLimits(r.game(), deck);
  });
  // check-tamsa RESULT: the Tamsa check of saved deck 1 answers RESULT (-1 legal, 0 not).
  runner.AddCommand("check-tamsa", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    // Declared outside the block so that the event scope has ended before the result is compared.
    int16_t result = 0;
    {
      forms::EventScope scope(r.game());
      result = CheckTamsaFormat(r.game());
    }
    if (result != Runner::ParseInt(a[1])) r.Fail("the Tamsa check answered " + std::to_string(result) + ", expected " + a[1]);
  });
  runner.AddCommand("expect-deck-cards", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    int d = Runner::ParseInt(a[1]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[1]);
    const auto& deck = r.game().Campaign.DeckCards[static_cast<size_t>(d)];
    std::vector<int16_t> cards = DeckList(a);
    std::string found, wanted;
    // Compares just the positions listed, so a short list tests the start of the deck and says
    // nothing of the rest. Both sides are joined into text, which lets the failure message show
    // the whole stretch at once.
    for (size_t i = 0; i < cards.size() && i < DeckSize; ++i) {
      found += (i > 0 ? " " : "") + std::to_string(deck[i + 1]);
      wanted += (i > 0 ? " " : "") + std::to_string(cards[i]);
    }
    if (found != wanted) r.Fail("saved deck " + a[1] + " holds " + found + ", expected " + wanted);
  });
  runner.AddCommand("expect-pack", [](Runner& r, const Args& a) {
    Need(r, a, 6);
    std::string found, wanted;
    // PackCards counts from 1 as the arguments do, so entry i is compared with word i, in order.
    for (size_t i = 1; i <= 5; ++i) {
      found += (i > 1 ? " " : "") + std::to_string(r.game().Session.PackCards[i]);
      wanted += (i > 1 ? " " : "") + std::to_string(Runner::ParseInt(a[i]));
    }
    if (found != wanted) r.Fail("the pack holds " + found + ", expected " + wanted);
  });
}

}  // namespace morvask::collection
