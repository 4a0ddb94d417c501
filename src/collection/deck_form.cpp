/*
 * Keeps two tallies in step: the form's working deck, and the session's spare counts, which hold
 * the owned copies not placed in that deck. Loading a slot rebuilds both from the campaign; adding
 * or removing a card then moves one copy between them. OnClick picks the action by control name,
 * and each action changes this state before it redraws the list, counts and browsed card. Cards
 * reach the campaign through SaveDeckSlot, and the limit check reads the campaign's decks, so
 * leaving the editor judges what was saved and not what is on screen.
 */
#include "collection/deck_form.h"

#include <utility>

#include "collection/collection_browse.h"
#include "collection/deck_rules.h"
#include "collection/save_game.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

using kit::AddButton;
using kit::AddLabel;

// Returns a reference, so callers count copies up and down in place. Numbers outside 0 to
// CardCount share entry 0, which keeps a bad number in a saved deck from indexing past the array.
int16_t& Spare(Game& g, int16_t card) {
  if (card < 0 || card > cards::CardCount) card = 0;
  return g.Session.SpareCounts[static_cast<size_t>(card)];
}

// A captioned frame, and a control of `kind` inside it that fills it.
forms::Control& AddFramed(forms::Form& form, const std::string& frame, const std::string& caption,
                          forms::ControlKind kind, const std::string& name, int left, int top, int width,
                          int height) {
  forms::Control& f = form.Add(forms::ControlKind::Frame, frame);
  f.left = left;
  f.top = top;
  f.width = width;
  f.height = height;
  f.caption = caption;
  f.foreColor = forms::colors::White;
  f.backColor = forms::colors::Black;
  f.font = kit::BoldFont();
  forms::Control& inner = kind == forms::ControlKind::Label ? AddLabel(form, name, 0, 0, 0, 0) : form.Add(kind, name);
  inner.container = frame;
  // The inner control is placed relative to its frame: 120 free on the left and right, 255 above
  // for the caption and 75 below. The 3375 by 6495 list frame thus holds a list of 3135 by 6165.
  inner.left = 120;
  inner.top = 255;
  inner.width = width - 240;
  inner.height = height - 330;
  if (kind != forms::ControlKind::Label) inner.backColor = forms::colors::Window;
  return inner;
}

// A framed value: the frame carries the caption, the label inside the value.
forms::Control& AddFramedLabel(forms::Form& form, const std::string& frame, const std::string& caption,
                               const std::string& name, int left, int top, int width) {
  return AddFramed(form, frame, caption, forms::ControlKind::Label, name, left, top, width, 615);
}

// Entry d belongs to deck d + 1. Design, EnableLoadButtons and OnClick all rely on this order, so
// both tables must change together.
const char* const kSaveButtons[] = {"SaveDeck1", "SaveDeck2", "SaveDeck3"};
const char* const kLoadButtons[] = {"LoadDeck1", "LoadDeck2", "LoadDeck3"};

}  // namespace

void DeckForm::Design() {
  kit::StyleDuelWindow(*this, "Deck Construction", 10155, 7710);

  forms::Control& tabs = Add(forms::ControlKind::TabStrip, "deckTab");
  tabs.left = 120;
  tabs.top = 120;
  tabs.width = 3375;
  tabs.height = 375;
  tabs.tabs = {"Main Deck", "Fusion Deck"};
  tabs.value = 1;

  AddFramed(*this, "Frame1", "Deck Listing:", forms::ControlKind::ListBox, "List1", 120, 600, 3375, 6495);

  forms::Control& name = AddLabel(*this, "CardNamePanel", 3720, 120, 2655, 375);
  name.alignment = forms::AlignCenter;
  kit::AddPicture(*this, "PictureBox", 3840, 600, 2415, 3495);
  AddButton(*this, "Command3D4", 3840, 4200, 1155, 375, "&<<");
  AddButton(*this, "Command3D8", 5100, 4200, 1155, 375, ">&>");
  AddButton(*this, "AddButton", 3840, 4680, 1155, 495, "&Add");
  AddButton(*this, "RemoveButton", 5100, 4680, 1155, 495, "&Remove");
  AddButton(*this, "cmdTamsa", 3840, 5280, 1155, 495, "Tamsa Legal?");
  AddButton(*this, "cmdRestricted", 5100, 5280, 1155, 495, "Restricted?");
  AddButton(*this, "NewDeck", 3840, 5880, 2415, 495, "&New Deck");
  AddButton(*this, "ExitButton", 3840, 6480, 2415, 495, "&Exit").isCancel = true;  // Escape leaves, as the button does

  KeepToSaveText(
      AddFramed(*this, "Frame2", "Deck Name:", forms::ControlKind::TextBox, "DeckNameBox", 6600, 120, 3315, 735));

  AddFramedLabel(*this, "Frame3", "Deck Slot:", "DeckSlotPanel", 6600, 960, 1575);
  AddFramedLabel(*this, "Frame4", "Card Count:", "CardCountPanel", 8340, 960, 1575);
  AddFramedLabel(*this, "Frame5", "Current Card Left:", "CurrentCardLeftPanel", 6600, 1680, 3315);
  AddFramedLabel(*this, "Frame6", "Monster Cards:", "MonsterCardPanel", 6600, 2400, 1035);
  AddFramedLabel(*this, "Frame7", "Magic Cards:", "MagicCardPanel", 7740, 2400, 1035);
  AddFramedLabel(*this, "Frame8", "Trap Cards:", "TrapCardPanel", 8880, 2400, 1035);

  // The rows stand 600 apart, at 3240, 3840 and 4440, and the digit is counted up from '1' to
  // match the deck numbers.
  for (int d = 0; d < 3; ++d) {
    AddButton(*this, kSaveButtons[d], 6600, 3240 + d * 600, 1575, 495, std::string("Save:Deck &") + char('1' + d));
    AddButton(*this, kLoadButtons[d], 8340, 3240 + d * 600, 1575, 495, std::string("Load:Deck ") + char('1' + d));
  }
}

void DeckForm::OnLoad() {
  Game& g = game();
  lastSearch_.clear();
  EditorDeckSlot = 1;
  OpenDeckEditor();
  C("DeckNameBox").text = g.Campaign.DeckName[1];
  C("DeckSlotPanel").caption = "1";
  ShowCount();
  CountDeckKinds();
  // LoadDeckSlot leaves card 1 browsed whether or not the player owns it, so this choice has to
  // come after the deck is opened.
  BrowsedCard = LowestOwnedCard(g);
  ShowBrowsedCard(BrowsedCard);
  EnableLoadButtons();
  RefreshDeckList();
}

void DeckForm::OpenDeckEditor() {
  WorkingDeckCount = DeckSize;
  LoadDeckSlot(1);
}

void DeckForm::LoadDeckSlot(int16_t deck) {
  Game& g = game();
  // A slot out of range leaves the working deck and the spare counts as they were.
  if (deck < 1 || deck > DeckCountSaved) return;
  // Every spare count starts again from the owned count before the deck's cards are taken out;
  // otherwise each load would subtract on top of the last one. With 3 copies owned and 2 in the
  // deck, 1 is left.
  for (int card = 1; card <= cards::CardCount; ++card)
    g.Session.SpareCounts[static_cast<size_t>(card)] = g.Campaign.OwnedCount[static_cast<size_t>(card)];
  // The deck's cards close up in their order: a saved deck edited by hand
  // with empty positions between its cards loses none behind the count.
  WorkingDeck.fill(0);
  // Counts the cards kept so far and so gives the next free position. Saved positions holding 5,
  // 0, 9 become 5, 9 with a count of 2.
  int16_t count = 0;
  for (int i = 1; i <= DeckSize; ++i) {
    int16_t card = g.Campaign.DeckCards[deck][i];
    if (card == 0) continue;
    WorkingDeck[static_cast<size_t>(++count)] = card;
    --Spare(g, card);
  }
  C("DeckNameBox").text = g.Campaign.DeckName[deck];
  // The list, the count panel and the kind counts all run up to this number, so it is set before
  // any of them is redrawn.
  WorkingDeckCount = count;
  BrowsedCard = 1;
  ShowBrowsedCard(BrowsedCard);
  RefreshDeckList();
  ShowCount();
  CountDeckKinds();
}

// Has no check of its own: SaveDeck admits only a full deck, and its callers pass 1 to 3. All
// positions are copied, so nothing of the slot's former deck remains.
void DeckForm::SaveDeckSlot(int16_t deck) {
  Game& g = game();
  for (int i = 1; i <= DeckSize; ++i) g.Campaign.DeckCards[deck][i] = WorkingDeck[static_cast<size_t>(i)];
  // The value 1 is what EnableLoadButtons and ExitEditor test for, so the slot's load button comes
  // alive in the refresh below.
  g.Campaign.DeckSaved[deck] = 1;
  g.Campaign.DeckName[deck] = C("DeckNameBox").text;
  EnableLoadButtons();
}

void DeckForm::RefreshDeckList() {
  forms::Control& list = C("List1");
  list.items.clear();
  // The rows are rebuilt, so an old selection could now point at a different card. Row 0 shows
  // deck position 1; OnClick and RemoveCard add 1 to get back.
  list.listIndex = -1;
  for (int i = 1; i <= WorkingDeckCount; ++i) list.items.push_back(core::CardName(game(), WorkingDeck[static_cast<size_t>(i)]));
}

// Swaps each later copy into the place right after position a, then goes on from there. A B A C A
// becomes A A B C A while a is 1, and A A A C B while a is 2. Other cards may change their order,
// as B and C do here.
void DeckForm::GroupDeckList() {
  // The first copy of each card keeps its place; its other copies follow it.
  for (int a = 1; a <= WorkingDeckCount; ++a)
    for (int b = a + 1; b <= WorkingDeckCount; ++b)
      if (WorkingDeck[static_cast<size_t>(b)] == WorkingDeck[static_cast<size_t>(a)])
        std::swap(WorkingDeck[static_cast<size_t>(a + 1)], WorkingDeck[static_cast<size_t>(b)]);
  RefreshDeckList();
}

// Handles a single gap and must run while WorkingDeckCount still includes it. With A 0 C and a
// count of 3 the result is A C 0; were the count already 2, the loop would stop before C and leave
// it outside the deck.
void DeckForm::CompactWorkingDeck() {
  // One pass carries the gap a removal leaves to the end.
  for (int i = 1; i <= WorkingDeckCount - 1; ++i) {
    if (WorkingDeck[static_cast<size_t>(i)] != 0) continue;
    WorkingDeck[static_cast<size_t>(i)] = WorkingDeck[static_cast<size_t>(i + 1)];
    WorkingDeck[static_cast<size_t>(i + 1)] = 0;
  }
}

void DeckForm::CountDeckKinds() {
  int monsters = 0, magic = 0, traps = 0;
  for (int i = 1; i <= WorkingDeckCount; ++i) {
    int16_t card = WorkingDeck[static_cast<size_t>(i)];
    // The card number indexes the library next, so one out of range is left out of all three
    // counts.
    if (card < 0 || card > cards::CardCount) continue;
    switch (game().CardLibrary[static_cast<size_t>(card)].Kind) {
      case cards::KindMonster: ++monsters; break;
      case cards::KindMagic: ++magic; break;
      case cards::KindTrap: ++traps; break;
      default: break;
    }
  }
  C("MonsterCardPanel").caption = std::to_string(monsters);
  C("MagicCardPanel").caption = std::to_string(magic);
  C("TrapCardPanel").caption = std::to_string(traps);
}

// Only the picture follows the argument; the name and the copies left come from BrowsedCard.
// Callers therefore set BrowsedCard first and pass it in.
void DeckForm::ShowBrowsedCard(int16_t card) {
  Game& g = game();
  kit::ShowBigCardPicture(g, C("PictureBox"), card);
  C("CurrentCardLeftPanel").caption = std::to_string(Spare(g, BrowsedCard));
  C("CardNamePanel").caption = core::CardName(g, BrowsedCard);
}

void DeckForm::ShowCount() { C("CardCountPanel").caption = std::to_string(WorkingDeckCount); }

void DeckForm::EnableLoadButtons() {
  for (int d = 0; d < 3; ++d) C(kLoadButtons[d]).enabled = game().Campaign.DeckSaved[d + 1] == 1;
}

void DeckForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "AddButton") {
    AddCard();
  } else if (name == "RemoveButton") {
    RemoveCard();
  } else if (name == "Command3D4" || name == "Command3D8") {
    // The two buttons share one step through the owned cards and differ only in its direction, -1
    // or 1.
    BrowsedCard = StepOwnedCard(g, BrowsedCard, name == "Command3D4" ? -1 : 1);
    ShowBrowsedCard(BrowsedCard);
  } else if (name == "List1") {
    int index = control.listIndex;
    // A click with no valid row selected browses card 0 instead of reading beyond the deck's
    // cards.
    BrowsedCard = index >= 0 && index < WorkingDeckCount ? WorkingDeck[static_cast<size_t>(index + 1)] : 0;
    ShowBrowsedCard(BrowsedCard);
  } else if (name == "MonsterCardPanel") {
    // Loading keeps the saved order, so a click on this count is how a loaded deck gets its copies
    // grouped without adding a card.
    GroupDeckList();
  } else if (name == "cmdTamsa") {
    // The format check reads saved deck 1, so unsaved changes do not count. It reports each broken
    // rule itself, which leaves only the good news to show here.
    if (CheckTamsaFormat(g) == -1) g.ui.MsgBox("Deck 1 is Tamsa Format Legal.", forms::OkOnly, "OK!");
  } else if (name == "cmdRestricted") {
    if (forms::Form* window = FormByName(g, "frmRestricted")) forms::Show(g, *window, false);
  } else if (name == "NewDeck") {
    NewDeck();
  } else if (name == "ExitButton") {
    ExitEditor();
  } else if (name == "deckTab") {
    g.ui.MsgBox("This option is 'work-in-process.'  It is currently not working.", forms::Critical, "Nope!");
  } else {
    // Names left over are matched against the button tables: "LoadDeck2" fits at d = 2 and loads
    // deck 2. A name in neither table does nothing.
    for (int16_t d = 1; d <= 3; ++d) {
      if (name == kSaveButtons[d - 1]) SaveDeck(d);
      if (name == kLoadButtons[d - 1]) LoadDeckSlot(d);
    }
  }
}

void DeckForm::OnMouseDown(forms::Control& control, int button, int shift) {
  (void)shift;
  if (control.name != "PictureBox") return;
  Game& g = game();
  if (button == forms::LeftButton) {
    // lastSearch_ lives as long as the form and goes into each search; OnLoad empties it. The
    // display is redrawn only when the search reports success.
    if (SearchOwnedCard(g, BrowsedCard, lastSearch_)) ShowBrowsedCard(BrowsedCard);
  } else if (button == forms::RightButton) {
    g.Targeting.DisplaySide = 0;
    // With card 0 browsed no announcement is made, but the display side and display card are still
    // reset.
    if (BrowsedCard != 0) core::ShowCard(g, BrowsedCard);
    g.Duel.DisplayCard = 0;
  }
}

void DeckForm::AddCard() {
  Game& g = game();
  std::vector<LimitEntry> rows = ReadRestrictedList(g);
  int16_t level = g.Campaign.DuelistLevel;
  // The level sets the base limit and a row for this card can only lower it. At level 3 a row with
  // limit 1 gives 1, while at level 1 a row with limit 2 changes nothing.
  int copyLimit = level >= 3 ? 3 : level >= 2 ? 2 : 1;
  for (const LimitEntry& row : rows)
    if (row.card == BrowsedCard && row.limit < copyLimit) copyLimit = row.limit;

  // The refusals are tested in order, so one message appears at most: deck full, then no spare
  // copy, then too many copies.
  if (WorkingDeckCount >= DeckSize) {
    g.ui.MsgBox("Your deck already has the maximum of 40 cards.", forms::OkOnly, "Can't");
  } else if (Spare(g, BrowsedCard) <= 0) {
    g.ui.MsgBox("You have no copies of that card left in your collection.", forms::OkOnly, "Can't");
  } else {
    // A card counts copies of the card its name stands for, not the other way.
    int16_t alias = BrowsedCard >= 1 && BrowsedCard <= cards::CardCount
                        ? g.CardLibrary[static_cast<size_t>(BrowsedCard)].NameAlias
                        : int16_t{0};
    int copies = 0;
    // An alias of 0 adds nothing, since the positions up to the count hold no zeros.
    for (int i = 1; i <= WorkingDeckCount; ++i) {
      int16_t card = WorkingDeck[static_cast<size_t>(i)];
      if (card == BrowsedCard || card == alias) ++copies;
    }
    if (copies < copyLimit) {
      // The count goes up first because positions start at 1: the 12th card is stored at position
      // 12. Grouping then moves it next to its other copies and rebuilds the list.
      ++WorkingDeckCount;
      WorkingDeck[static_cast<size_t>(WorkingDeckCount)] = BrowsedCard;
      --Spare(g, BrowsedCard);
      GroupDeckList();
      ShowBrowsedCard(BrowsedCard);
      ShowCount();
    } else {
      g.ui.MsgBox("You can't include any more copies of that card.", forms::OkOnly, "Can't");
    }
  }
  CountDeckKinds();
}

void DeckForm::RemoveCard() {
  Game& g = game();
  int index = C("List1").listIndex;
  if (index >= 0 && index < WorkingDeckCount) {
    size_t position = static_cast<size_t>(index + 1);
    // The copy goes back to the spares while the position still names its card; the next line
    // wipes it.
    ++Spare(g, WorkingDeck[position]);
    WorkingDeck[position] = 0;
    CompactWorkingDeck();
    --WorkingDeckCount;
    // The first remaining card becomes the browsed one, or 0 once the deck is empty. The list
    // refresh drops the selection, so another removal needs a new click.
    BrowsedCard = WorkingDeck[1];
    RefreshDeckList();
    ShowBrowsedCard(BrowsedCard);
    ShowCount();
  }
  CountDeckKinds();
}

void DeckForm::SaveDeck(int16_t deck) {
  Game& g = game();
  if (WorkingDeckCount != DeckSize) {
    g.ui.MsgBox("You must have 40 cards in your deck to save it.", forms::OkOnly, "Can't");
    return;
  }
  // Saving comes before the check because CheckDeckLimits reads the campaign's deck. A deck over a
  // limit is therefore stored, and the player is told afterwards.
  SaveDeckSlot(deck);
  CheckDeckLimits(g, deck);
}

void DeckForm::NewDeck() {
  Game& g = game();
  WorkingDeckCount = 0;
  WorkingDeck.fill(0);
  // With no card in the deck, every owned copy is spare again.
  for (int card = 1; card <= cards::CardCount; ++card)
    g.Session.SpareCounts[static_cast<size_t>(card)] = g.Campaign.OwnedCount[static_cast<size_t>(card)];
  g.Campaign.DeckName[static_cast<size_t>(EditorDeckSlot)].clear();
  RefreshDeckList();
  ShowCount();
  CountDeckKinds();
}

void DeckForm::ExitEditor() {
  Game& g = game();
  for (int16_t deck = 1; deck <= 3; ++deck) {
    // Deck 1 is checked even if it was never saved; decks 2 and 3 only when their flag is 1.
    if (deck > 1 && g.Campaign.DeckSaved[deck] != 1) continue;
    CheckDeckLimits(g, deck);
    // CheckDeckLimits has already told the player, so the editor simply stays open, and later
    // decks wait for the next attempt.
    if (g.Session.DeckIllegal != 0) return;
  }
  forms::Hide(g, *this);
  forms::Unload(g, *this);
}

}  // namespace morvask::collection
