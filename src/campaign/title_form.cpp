/*
 * Builds the title screen and sends each button to its action through OnClick. Opening a document
 * sets DocumentBeingRead and starts Timer1; on the tenth tick ReadingTick marks that document in
 * the stored reading record. CheckReadingGate reads the same record before a new or a continued
 * game and lets the player on only when its three entries equal the current revision. OnLoad must
 * have run first, because it sets the tick intervals that the timer is started with.
 */
#include "campaign/title_form.h"

#include "base/files.h"
#include "campaign/about_form.h"
#include "campaign/default_decks.h"
#include "campaign/reading_record.h"
#include "campaign/settings.h"
#include "campaign/setup_form.h"
#include "campaign/time_of_day.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

using forms::ControlKind;

// The order is fixed: document number n is entry n - 1 here and in the reading record, and OnClick
// passes 1, 2 and 3 in this order.
constexpr const char* kDocuments[] = {"README.TXT", "HISTORY.TXT", "QELPCFAQ.TXT"};

forms::Control& AddButton(forms::Form& f, const char* name, const char* caption, int left, int top) {
  forms::Control& b = f.Add(ControlKind::Button, name);
  b.caption = caption;
  b.left = left;
  b.top = top;
  b.width = 2055;
  b.height = 495;
  return b;
}

forms::Control& AddNotice(forms::Form& f, const char* name, const char* text, int top) {
  forms::Control& l = f.Add(ControlKind::Label, name);
  l.caption = text;
  l.left = 360;
  l.top = top;
  l.width = 8520;
  l.height = 375;
  l.alignment = forms::AlignCenter;
  l.foreColor = forms::colors::White;
  l.backColor = forms::colors::Black;
  l.transparent = true;  // the background picture shows through
  return l;
}

}  // namespace

void TitleForm::Design() {
  caption = "Qel's UNOFFICIAL Tavrin! Morvask";
  width = 9360;
  height = 7560;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  borderStyle = 1;
  minButton = false;
  maxButton = false;
  centered = true;
  font.bold = true;

  forms::Control& logo = Add(ControlKind::PictureBox, "Picture1");
  logo.left = 1680, logo.top = 120, logo.width = 6000, logo.height = 1500;
  logo.backColor = forms::colors::Black;
  std::filesystem::path logoFile = game().Resolve("\\CARD_PIC\\TITLELOGO.JPG");
  // Without the file the box stays empty and black.
  if (base::FileExists(logoFile)) logo.picture = logoFile.string();

  forms::Control& title = Add(ControlKind::Label, "Label2");
  title.caption = "Tavrin! Morvask";
  title.left = 360, title.top = 1740, title.width = 8520, title.height = 735;
  title.alignment = forms::AlignCenter;
  title.font.size = 24;
  title.font.bold = true;
  title.foreColor = forms::colors::White;
  title.backColor = forms::colors::Black;
  title.transparent = true;

  // OnLoad completes this caption with the revision.
  forms::Control& revision = AddNotice(*this, "lblRevision", "Revision:", 2520);

  AddNotice(*this, "Label1", "An unofficial card-duel game, made for fun and given away free.", 3000);
  AddNotice(*this, "Label3", "Read the Readme, History and FAQ files below before you start.", 3420);
  AddNotice(*this, "Label4", "Card and character pictures come with the game: Setup checks them.", 3840);
  revision.height = 315;

  forms::Control& newGame = AddButton(*this, "NewGameButton", "&New Game", 360, 4560);
  newGame.tabIndex = 0;
  // The button the window starts on is the one Enter presses.
  newGame.isDefault = true;
  AddButton(*this, "ContinueButton", "&Continue", 2520, 4560);
  AddButton(*this, "AboutButton", "&About", 4680, 4560);
  AddButton(*this, "cmdSetup", "&Setup", 6840, 4560);
  AddButton(*this, "cmdReadme", "View &Readme File", 360, 5280);
  AddButton(*this, "cmdHistory", "View &History File", 2520, 5280);
  AddButton(*this, "cmdFAQ", "View &FAQ File", 4680, 5280);
  AddButton(*this, "ExitButton", "&Quit", 6840, 5280);

  forms::Control& timer = Add(ControlKind::Timer, "Timer1");
  // An interval of 0 keeps the timer stopped until OpenDocument sets one.
  timer.interval = 0;

  forms::Control& menu = Add(ControlKind::Menu, "mnuDebug");
  menu.caption = "Debug";
  // The menu stays out of sight, so its item is reached by the shortcut set below.
  menu.visible = false;
  forms::Control& item = Add(ControlKind::Menu, "mnuDebugDebug");
  item.caption = "Debug";
  item.parentMenu = "mnuDebug";
  item.shortcut = "Ctrl+Shift+F9";
}

void TitleForm::OnLoad() {
  Game& g = game();
  DocumentBeingRead = 0;
  TicksLeft = 0;
  ArmedTickInterval = 0;
  g.Session.DebugMode = 0;
  caption = "Qel's UNOFFICIAL Tavrin! Morvask";
  C("lblRevision").caption = std::string("Revision: ") + ProgramRevision;
  std::filesystem::path background = g.Resolve("\\card_pic\\bg_vosk2.jpg");
  picture = base::FileExists(background) ? background.string() : std::string();
  // The hidden debug key works only while this button has the focus.
  SetFocus(C("NewGameButton"));
  ReadSettings(g);
  TicksLeft = 0;
  // OpenDocument counts ten ticks, so a document takes 10 x 60000 = 600000 timer units for a new
  // reader and 300000 for a returning one.
  LongTickInterval = 60000;
  ShortTickInterval = 30000;
  // A document read before the gate ever refused must count too: the load
  // arms the reading interval from the record as a refusal would.
  ArmedTickInterval = ReturningReader(ReadReadingRecord(g)) ? ShortTickInterval : LongTickInterval;
}

// An entry of 0 means not read and the current revision means read now, so neither makes a
// returning reader. One other positive entry is enough.
bool TitleForm::ReturningReader(const ReadingRecord& record) {
  // A reader who read some document for an older revision of the program.
  for (int32_t value : record)
    if (value != ProgramRevisionNumber && value > 0) return true;
  return false;
}

void TitleForm::OnClick(forms::Control& control) {
  Game& g = game();
  const std::string& name = control.name;
  if (name == "Picture1") {
    // Both debug values, 1 and 2, open the card listing; NewGame starts the test duel only for 1.
    if (g.Session.DebugMode > 0)
      if (forms::Form* listing = FormByName(g, "CardListingForm")) forms::Show(g, *listing);
  } else if (name == "NewGameButton") {
    NewGame();
  } else if (name == "ContinueButton") {
    ContinueGame();
  } else if (name == "AboutButton") {
    forms::Show(g, g.windows.Get<AboutForm>(g), true);
  } else if (name == "cmdSetup") {
    forms::Show(g, g.windows.Get<frmSetup>(g), true);
  } else if (name == "ExitButton") {
    forms::EndProgram(g);
  } else if (name == "cmdReadme") {
    OpenDocument(1);
  } else if (name == "cmdHistory") {
    OpenDocument(2);
  } else if (name == "cmdFAQ") {
    OpenDocument(3);
  } else if (name == "mnuDebugDebug") {
    g.Session.DebugMode = 1;
    g.ui.MsgBox("DebugMode = 1", forms::OkOnly, "");
  }
}

void TitleForm::OnKeyDown(forms::Control* control, int keyCode, int shift) {
  (void)shift;
  // The keypad's decimal point on New Game switches an armed debug mode on.
  if (control == nullptr || control->name != "NewGameButton") return;
  // Mode 2 is only armed, and this key turns it into 1. A second press finds 1 and does nothing.
  if (keyCode == forms::keys::Decimal && game().Session.DebugMode == 2) {
    game().ui.MsgBox("DebugMode = 1", forms::OkOnly, "");
    game().Session.DebugMode = 1;
  }
}

void TitleForm::OnTimer(forms::Control& control) {
  if (control.name == "Timer1") ReadingTick();
}

bool TitleForm::OnQueryUnload(bool fromCode) {
  // NewGame and ContinueGame unload this window from code, and without this test they would end
  // the program.
  if (!fromCode) forms::EndProgram(game());
  return false;
}

void TitleForm::OnUnload() {
  for (const char* document : kDocuments) game().ui.CloseTextViewer(document);
}

// In both branches the next window is looked up before this one is hidden, so if it is not found
// the title screen stays open. After the unload only the game reference is used, not the form's
// own members.
void TitleForm::NewGame() {
  Game& g = game();
  if (g.Session.DebugMode == 1) {
    // The test duel: straight to who goes first, no gate.
    forms::Form* rps = FormByName(g, "RPSForm");
    if (rps == nullptr) return;
    // The test duel is played at this level, set before the default decks are made.
    g.Campaign.DuelistLevel = 11;
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    InitDefaultDecks(g);
    forms::Show(g, *rps);
    return;
  }
  // A refused gate has already shown its notice, so nothing more is said here.
  if (!CheckReadingGate()) return;
  // Past the gate the introduction takes over.
  forms::Form* intro = FormByName(g, "NewGameForm");
  if (intro == nullptr) return;
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  g.Session.PlayStartTime = TimeOfDayText(g.ui.Clock().secondsSinceMidnight);
  forms::Show(g, *intro);
}

void TitleForm::ContinueGame() {
  Game& g = game();
  if (!CheckReadingGate()) return;
  forms::Form* load = FormByName(g, "LoadForm");
  if (load == nullptr) return;
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  // Set before the load window is shown, so the flag is in place when that window starts.
  g.Session.LoadOpenedFromTitle = 1;
  forms::Show(g, *load);
}

// One document is timed at a time. Opening another, or the same one again, before the tenth tick
// starts the count afresh and the earlier document is not marked.
void TitleForm::OpenDocument(int16_t document) {
  Game& g = game();
  // The document opens in the read-only viewer beside the title screen; the
  // game goes on at once.
  forms::OpenDocument(g, kDocuments[document - 1]);
  DocumentBeingRead = document;
  C("Timer1").interval = ArmedTickInterval;
  TicksLeft = 10;
}

void TitleForm::ReadingTick() {
  Game& g = game();
  TicksLeft = static_cast<int16_t>(TicksLeft - 1);
  // Ten ticks take the count from 10 to 0, and the ticks before the last leave the record alone.
  if (TicksLeft != 0) return;
  ReadingRecord record = ReadReadingRecord(g);
  for (int k = 0; k < 3; ++k) {
    // An entry is kept only if it holds this revision or belongs to the document just read. With
    // HISTORY being read, a record of current, older, older becomes current, current, 0.
    bool read = record[k] == ProgramRevisionNumber || DocumentBeingRead == k + 1;
    record[k] = read ? ProgramRevisionNumber : 0;
  }
  WriteReadingRecord(g, record);
  // The timer stops before the notice, so no tick arrives while it is open.
  C("Timer1").interval = 0;
  // No document is being timed from here on, until OpenDocument is called again.
  DocumentBeingRead = 0;
  g.ui.MsgBox("Done.", forms::OkOnly, "");
}

// The record is read afresh on each call, so documents marked since the last refusal count at
// once.
bool TitleForm::CheckReadingGate() {
  Game& g = game();
  // A missing record is first written as three zeros, so the gate then treats all three documents
  // as unread.
  if (!OwnFileExists(g, ReadCheckFileName)) WriteReadingRecord(g, {0, 0, 0});
  ReadingRecord record = ReadReadingRecord(g);
  int firstUnread = -1;
  // The loop stops at the first unread document, so the notice names README before HISTORY and
  // HISTORY before FAQ.
  for (int k = 0; k < 3 && firstUnread < 0; ++k)
    if (record[k] != ProgramRevisionNumber) firstUnread = k;
  if (firstUnread < 0) return true;
  const bool returning = ReturningReader(record);
  // This only chooses the interval. The timer itself starts when a document is opened.
  ArmedTickInterval = returning ? ShortTickInterval : LongTickInterval;
  g.ui.MsgBox(ReadingGateNotice(firstUnread, returning), forms::OkOnly, "");
  return false;
}

}  // namespace morvask::campaign
