/*
 * Edits an opponent deck held in MakerDeck, with MakerDeckCount saying how many positions from 1
 * upward are filled. Adding, removing and loading change these two together and then call
 * showDeck, which rebuilds the list from them. Card numbers enter only through CardNumber, so a
 * filled position names a card in the library. Loading replaces the deck in one step after the
 * entire file has been checked, and saving demands exactly 40 cards.
 */
#include "campaign/deck_make_form.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/files.h"
#include "base/numbers.h"
#include "campaign/dialogue_files.h"
#include "cards/card_record.h"
#include "forms/windows.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

// The folder the deck maker's files lie in.
constexpr const char* kDeckFolder = "\\CHAR_DAT\\";

// Hands the control back so that a caption or other property can be set on the same line.
forms::Control& Place(forms::Control& control, int left, int top, int width, int height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  return control;
}

// A typed or read card number: its leading number rounded to a whole
// number, or nothing when it names no card.
std::optional<int16_t> CardNumber(std::string_view text) {
  const double value = base::LeadingNumber(text);
  if (!std::isfinite(value)) return std::nullopt;
  // Halves go to the even neighbour and the range is tested afterwards: 2.5 gives card 2, while
  // 0.5 becomes 0 and is refused.
  const int64_t card = base::RoundHalfEven(value);
  if (card < 1 || card > cards::CardCount) return std::nullopt;
  return static_cast<int16_t>(card);
}

void Cant(Game& g, const std::string& text, const char* title = "Can't") {
  g.ui.MsgBox(text, forms::Exclamation, title);
}

}  // namespace

void frmDeckMake::Design() {
  caption = "Opponent Deck Maker";
  width = 3600;
  height = 4995;
  borderStyle = 3;
  minButton = false;
  maxButton = false;
  showInTaskbar = false;
  centered = true;

  Place(Add(forms::ControlKind::TextBox, "txtCharacterName"), 120, 120, 3255, 315);
  Place(Add(forms::ControlKind::TextBox, "txtDeckFileName"), 120, 480, 2175, 315);
  Place(Add(forms::ControlKind::Button, "cmdSave"), 2400, 480, 465, 315).caption = "Sv";
  Place(Add(forms::ControlKind::Button, "cmdLoad"), 2910, 480, 465, 315).caption = "Ld";
  forms::Control& list = Place(Add(forms::ControlKind::ListBox, "lstDeck"), 120, 900, 3255, 2400);
  list.backColor = forms::colors::Window;
  forms::Control& count = Place(Add(forms::ControlKind::Label, "lblDeckCount"), 120, 3360, 1455, 615);
  count.borderStyle = 1;
  count.alignment = forms::AlignCenter;
  Place(Add(forms::ControlKind::Button, "cmdAddCard"), 1680, 3360, 1695, 375).caption = "&Add Card";
  Place(Add(forms::ControlKind::Button, "cmdRemoveCard"), 1680, 3780, 1695, 375).caption = "&Remove Card";
  Place(Add(forms::ControlKind::Button, "cmdClose"), 1680, 4200, 1695, 375).caption = "&Close";
}

void frmDeckMake::OnLoad() {
  MakerDeckCount = 0;
  MakerDeck.fill(0);
  showDeck();
}

void frmDeckMake::showDeck() {
  Game& g = game();
  forms::Control& list = C("lstDeck");
  list.items.clear();
  list.itemData.clear();
  // The rows are rebuilt, so an old selection could point at another card; after each refresh
  // nothing is selected.
  list.listIndex = -1;
  for (int i = 1; i <= MakerDeckCount; ++i) list.items.push_back(g.CardLibrary[MakerDeck[i]].Name);
  C("lblDeckCount").caption = "Deck Count: \r\n" + std::to_string(MakerDeckCount);
}

void frmDeckMake::cleanThisDeck() {
  // Stops one short of the count because each step reads the next position. With 7, 0, 9, 12 the
  // gap moves from position 2 to 4, giving 7, 9, 12, 0.
  for (int i = 1; i < MakerDeckCount; ++i) {
    if (MakerDeck[i] != 0) continue;
    MakerDeck[i] = MakerDeck[i + 1];
    MakerDeck[i + 1] = 0;
  }
}

void frmDeckMake::OnClick(forms::Control& control) {
  const std::string& name = control.name;
  if (name == "cmdAddCard") AddCard();
  else if (name == "cmdRemoveCard") RemoveCard();
  else if (name == "cmdLoad") LoadDeck();
  else if (name == "cmdSave") SaveDeck();
  else if (name == "cmdClose") forms::Unload(game(), *this);
}

void frmDeckMake::AddCard() {
  Game& g = game();
  // Position 40 is the last slot of the array, so a full deck is refused before the player is
  // asked for a number.
  if (MakerDeckCount >= 40) {
    Cant(g, "The deck already is at its maximum.");
    return;
  }
  std::optional<int16_t> card = CardNumber(g.ui.InputBox("Which card number do you wish to add?", "", ""));
  if (!card) {
    Cant(g, "That card number is invalid.");
    return;
  }
  ++MakerDeckCount;
  MakerDeck[MakerDeckCount] = *card;
  showDeck();
}

void frmDeckMake::RemoveCard() {
  const int selected = C("lstDeck").listIndex;
  // Without a selection the index is -1 and the click does nothing.
  if (selected < 0 || selected >= MakerDeckCount) return;
  // List rows count from 0 and deck positions from 1.
  MakerDeck[selected + 1] = 0;
  // Must run before the count drops. When position 2 of 4 is removed, a count of 3 would end the
  // pass early and leave the last card at position 4, outside the deck.
  cleanThisDeck();
  --MakerDeckCount;
  showDeck();
}

void frmDeckMake::LoadDeck() {
  Game& g = game();
  std::optional<std::filesystem::path> file = CharacterDataFile(g, kDeckFolder, C("txtDeckFileName").text);
  // CharacterDataFile has already told the user why the name was refused.
  if (!file) return;
  std::optional<std::string> bytes = ReadCharacterDataFile(*file);
  if (!bytes) {
    Cant(g, "The file " + file->filename().string() + " could not be read.");
    return;
  }
  std::vector<std::string> lines = base::SplitLines(*bytes);
  if (lines.size() < 42) {
    Cant(g, "The deck file " + file->filename().string() + " holds fewer than 40 card numbers.");
    return;
  }
  // Filled apart from MakerDeck, so a bad number halfway through leaves the deck on screen as it
  // was.
  std::array<int16_t, 41> deck{};
  for (int position = 1; position <= 40; ++position) {
    // Cards start on the third line: position 1 is index 2.
    std::optional<int16_t> card = CardNumber(lines[position + 1]);
    if (!card) {
      Cant(g, "The deck file " + file->filename().string() + " holds a number that names no card.");
      return;
    }
    deck[position] = *card;
  }
  DeckTitle = lines[0];
  DeckSecondLine = lines[1];
  MakerDeck = deck;
  C("txtCharacterName").text = DeckTitle;
  MakerDeckCount = 40;
  showDeck();
}

void frmDeckMake::SaveDeck() {
  Game& g = game();
  // Taken over before the count is checked, so the title is updated even when the save is refused.
  DeckTitle = C("txtCharacterName").text;
  if (MakerDeckCount != 40) {
    Cant(g, "There are not enough cards in the deck to save it.", "Can't Save");
    return;
  }
  std::optional<std::filesystem::path> file =
      CharacterDataFile(g, kDeckFolder, C("txtDeckFileName").text, FileUse::Write);
  if (!file) return;
  // Title and "//" make up the two leading lines that LoadDeck and ParseOpponentDeck skip before
  // the card numbers.
  std::string text = DeckTitle + "\r\n//\r\n";
  for (int position = 1; position <= 40; ++position) text += std::to_string(MakerDeck[position]) + "\r\n";
  if (base::Written written = base::WriteFileReplacing(*file, text); !written)
    SayNotWritten(g, file->filename().string(), written.Reason());
}

}  // namespace morvask::campaign
