/*
 * Turns the restricted list into rows of card and limit, and judges saved decks against them. Both
 * checks read the list afresh and look only at the campaign's decks, never at a deck still being
 * edited. CheckDeckLimits leaves its verdict in Session.DeckIllegal, where the deck editor picks
 * it up before closing, while CheckTamsaFormat returns its own.
 */
#include "collection/deck_rules.h"

#include <algorithm>
#include <string>

#include "base/files.h"
#include "base/numbers.h"
#include "base/resources.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::collection {

namespace {

// A missing resource counts as an empty list and not as an error.
std::string RestrictedListText(Game& g) {
  std::optional<std::string_view> text = base::GetTextResource(g.ResourceFixtures, RestrictedListResource);
  return text ? std::string(*text) : std::string();
}

// Numbers outside the library get record 0, so a name or kind can be read for whatever a saved
// deck holds.
const cards::CardRecord& Card(Game& g, int16_t card) {
  if (card < 0 || card > cards::CardCount) return g.CardLibrary[0];
  return g.CardLibrary[static_cast<size_t>(card)];
}

// A number field of the list as a 16-bit whole number, however long its digits run.
int16_t WholeNumber(const std::string& field) {
  // Clamping comes before the cast, as converting a double beyond the 16-bit range is undefined. A
  // field of 99999 becomes 32767. Both bounds are whole, so rounding cannot step past them.
  double value = std::clamp(base::LeadingNumber(field), double{INT16_MIN}, double{INT16_MAX});
  return static_cast<int16_t>(base::RoundHalfEven(value));
}

// Does no range check: callers keep the deck within the saved decks and the position within 1 to
// DeckSize.
int16_t DeckCard(const Game& g, int deck, int position) { return g.Campaign.DeckCards[deck][position]; }

}  // namespace

std::vector<LimitEntry> ParseRestrictedList(const std::string& text) {
  std::vector<LimitEntry> rows;
  // The first line is a comment; the rows follow as "card, limit" fields.
  size_t lineEnd = text.find_first_of("\r\n");
  // Without a line break the text is nothing but the comment line.
  if (lineEnd == std::string::npos) return rows;
  std::vector<std::string> fields = base::ReadListFields(std::string_view(text).substr(lineEnd));
  // Fields are taken in pairs, and a last field without a partner is dropped: five fields give two
  // rows.
  for (size_t i = 0; i + 1 < fields.size() && rows.size() < RestrictedListMaxRows; i += 2) {
    rows.push_back({WholeNumber(fields[i]), WholeNumber(fields[i + 1])});
  }
  return rows;
}

std::vector<LimitEntry> ReadRestrictedList(Game& g, bool keepFile) {
  // The added line break ends the last row and makes sure the parser finds the end of the first
  // line even in a list of one line.
  std::string text = RestrictedListText(g) + "\r\n";
  std::filesystem::path file = ResolveForWriting(g, RestrictedListFile);
  if (!file.empty()) {
    base::WriteFileReplacing(file, text);
    if (!keepFile) base::DeleteFile(file);
  }
  return ParseRestrictedList(text);
}

void CheckDeckLimits(Game& g, int16_t& deck) {
  std::vector<LimitEntry> rows = ReadRestrictedList(g);
  // Cleared ahead of the range check, so a verdict on an earlier deck cannot stand for this call.
  g.Session.DeckIllegal = 0;
  if (deck < 1 || deck > DeckCountSaved) return;
  // Holds the last message shown, not the last card seen. Permitted cards in between do not bring
  // a message back, but one about another card does.
  std::string lastShown;
  for (int i = 1; i <= DeckSize; ++i) {
    int16_t card = DeckCard(g, deck, i);
    int copies = 0;
    for (int j = 1; j <= DeckSize; ++j)
      if (DeckCard(g, deck, j) == card) ++copies;
    for (const LimitEntry& row : rows) {
      // The limit itself is allowed: two copies pass a limit of 2 and fail a limit of 1.
      if (row.card != card || row.limit >= copies) continue;
      std::string message = Card(g, card).Name + " is restricted to " + std::to_string(row.limit) + " card(s) per deck.";
      // Adjacent copies of one card say it once.
      if (message != lastShown) g.ui.MsgBox(message, forms::OkOnly, "Restricted");
      lastShown = message;
      g.Session.DeckIllegal = -1;
    }
  }
  if (g.Session.DeckIllegal != -1) return;
  g.ui.MsgBox("Deck " + std::to_string(deck) + " contains one or more illegal cards.  Please edit it.", forms::OkOnly,
              "Illegal Cards");
  if (forms::Form* editor = FormByName(g, "DeckForm")) forms::Show(g, *editor, false);
}

int16_t CheckTamsaFormat(Game& g) {
  std::vector<LimitEntry> rows = ReadRestrictedList(g);
  int16_t result = -1;
  // Marks the deck as refused but does not end the check, so a deck that breaks two rules gets two
  // messages.
  auto refuse = [&](const char* why) {
    result = 0;
    g.ui.MsgBox(std::string("This deck is not Tamsa Format Legal.  ") + why, forms::Critical, "Can't");
  };

  int size = 0;
  for (int p = 1; p <= DeckSize; ++p)
    if (DeckCard(g, 1, p) >= 1) ++size;
  if (size < DeckSize) refuse("It has less than 40 cards.");

  // One normal monster may stand in the deck more than once. A copy set apart
  // from the first run of its card is judged again as a repeat of its own.
  bool normalRepeatNoted = false;
  bool repeatsBroken = false;
  int16_t before = 0;
  for (int a = 1; a <= DeckSize; ++a) {
    int16_t card = DeckCard(g, 1, a);
    // Only the first card of a run is judged. With normal monsters X X Y Y, X uses up the one
    // permitted repeat and Y breaks the rule; a repeated magic or trap card breaks it at once.
    if (card != before) {
      int later = 0;
      for (int b = a + 1; b <= DeckSize; ++b)
        if (DeckCard(g, 1, b) == card) ++later;
      if (later > 0) {
        const cards::CardRecord& record = Card(g, card);
        bool normalMonster = record.Kind == cards::KindMonster && record.SubKind == 0;
        if (normalMonster && !normalRepeatNoted)
          normalRepeatNoted = true;
        else
          repeatsBroken = true;
      }
    }
    before = card;
  }
  if (repeatsBroken) refuse("You have exceeded the limit on multiple cards.");

  // Every copy of a listed card counts, except the instant-win pieces and 38.
  int restricted = 0;
  for (int p = 1; p <= DeckSize; ++p) {
    int16_t card = DeckCard(g, 1, p);
    if (card < 1 || (card >= 7 && card <= 11) || card == 38) continue;
    for (const LimitEntry& row : rows)
      if (row.card >= 1 && row.card == card) ++restricted;
  }
  // Three are still allowed. Two copies of one listed card plus one each of two others make four,
  // and the deck is refused.
  if (restricted > 3) refuse("You have too many restricted cards in the deck.");
  return result;
}

}  // namespace morvask::collection
