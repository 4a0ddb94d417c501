/*
 * Checks which card and character pictures are on disk and records the result in the two index
 * files. Each check restores the full list of picture names, empties the names whose file is
 * absent, and writes what is left as ones and zeros. Those names sit in the shared card table and
 * session, so a check changes what the running game uses at once. The OK button closes the window
 * once both index files are initialised, and a further button writes the picture names to a text
 * file.
 */
#include "campaign/setup_form.h"

#include <string>
#include <vector>

#include "base/files.h"
#include "campaign/settings.h"
#include "cards/card_library.h"
#include "forms/windows.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

using cards::CardCount;
using forms::ControlKind;

// Used for the text box as well as the reports, because the missing-picture reports are the text
// box's contents written out unchanged.
constexpr const char* kLineEnd = "\r\n";

// Writes a report beside the program; one that cannot be written says so,
// and where.
bool WriteReport(Game& g, const std::string& fileName, const std::string& text) {
  // An empty path means there is no place to write to. The write is then not tried, and the
  // message falls back to the bare file name.
  std::filesystem::path path = ResolveForWriting(g, fileName);
  base::Written written;
  // The assignment sits inside the condition so that the outcome is still at hand for Reason()
  // when the write fails.
  if (!path.empty() && (written = base::WriteFileReplacing(path, text))) return true;
  SayNotWritten(g, path.empty() ? fileName : path.string(), written.Reason());
  return false;
}

std::string ProgramFolderText(Game& g) { return g.programFolder.string(); }

}  // namespace

void frmSetup::Design() {
  caption = "Qel Tavrin PC Game Setup";
  width = 6840;
  height = 6300;
  borderStyle = 3;
  // Without a control box the window offers no close button of its own, so leaving goes through
  // cmdOK and its test in checkPics.
  controlBox = false;
  minButton = false;
  maxButton = false;
  centered = true;

  auto& card = Add(ControlKind::Button, "cmdCardCheck");
  card.caption = "Check Card Pictures";
  card.left = 240, card.top = 180, card.width = 6240, card.height = 495;

  auto& chars = Add(ControlKind::Button, "cmdCharCheck");
  chars.caption = "Check Character Pictures";
  chars.left = 240, chars.top = 780, chars.width = 6240, chars.height = 495;

  auto& display = Add(ControlKind::TextBox, "txtDisplay");
  display.left = 240, display.top = 1380, display.width = 6240, display.height = 2775;
  display.multiLine = true;
  display.scrollBars = forms::ScrollVertical;

  auto& check = Add(ControlKind::Label, "lblCheck");
  check.left = 240, check.top = 4260, check.width = 6240, check.height = 495;
  check.alignment = forms::AlignCenter;

  auto& progress = Add(ControlKind::ProgressBar, "prgProgress");
  progress.left = 240, progress.top = 4860, progress.width = 6240, progress.height = 300;

  auto& ok = Add(ControlKind::Button, "cmdOK");
  ok.caption = "&OK";
  ok.left = 240, ok.top = 5280, ok.width = 2400, ok.height = 495;
  // Enter and Escape ask to leave, as OK does (it tells what is left to check).
  ok.isDefault = true;
  ok.isCancel = true;

  auto& dump = Add(ControlKind::Button, "cmdDumpPictures");
  dump.caption = "&Dump Picture Data";
  dump.left = 4080, dump.top = 5280, dump.width = 2400, dump.height = 495;
}

void frmSetup::OnLoad() {
  C("prgProgress").value = 0;
  C("lblCheck").caption.clear();
  C("txtDisplay").text.clear();
  // Counts 2, 1, 0, so the notice appears three times and the last one says 0 times are left.
  for (int left = 2; left >= 0; --left)
    game().ui.MsgBox("*PLEASE* remember that pictures are *NOT* included with the basic download "
                     "of this game, so they will *NOT* show up.  Pictures are *NOT* needed to play this game, so "
                     "do *NOT* e-mail me about pictures that you do not have. (" +
                         std::to_string(left) + " time(s) left to read.)",
                     forms::OkOnly | forms::Exclamation, "READ IT!");
}

void frmSetup::OnClick(forms::Control& control) {
  if (control.name == "cmdCardCheck") {
    C("txtDisplay").text.clear();
    runCardCheck();
    // The bar is fetched anew after the check, which may have shown a message box, and is reset
    // only if a control comes back.
    if (forms::Control* bar = forms::PaintTarget(*this, "prgProgress")) bar->value = 0;
  } else if (control.name == "cmdCharCheck") {
    C("txtDisplay").text.clear();
    runCharCheck();
    if (forms::Control* bar = forms::PaintTarget(*this, "prgProgress")) bar->value = 0;
  } else if (control.name == "cmdOK") {
    checkPics();
  } else if (control.name == "cmdDumpPictures") {
    DumpPictures();
  }
}

// Looks for each named card picture, then writes CARDPIC.DAT from the names that survive. The
// order matters: names are restored, files are tested, and the index is written last.
void frmSetup::runCardCheck() {
  Game& g = game();
  forms::Control& bar = C("prgProgress");
  forms::Control& display = C("txtDisplay");
  forms::Control& label = C("lblCheck");
  bar.min = 0;
  bar.max = CardCount;
  bar.value = 0;
  // An earlier check or the index file may have emptied names in the table. Without the rebuild
  // those cards would be skipped below, and a picture added since would not be noticed.
  cards::BuildCardLibrary(g);
  g.ForgetFolderListings();  // pictures may have been added or removed since
  int found = 0;
  display.text.clear();
  label.caption = "Checking Card Pictures...";
  // The folder ends with its separator, so joining is plain concatenation: "\CARD_PIC\" and
  // "A.JPG" give "\CARD_PIC\A.JPG".
  const std::string& folder = g.Session.CardPicFolder;
  for (int16_t card = 1; card <= CardCount; ++card) {
    const std::string& picture = g.CardLibrary[card].PictureFile;
    label.caption = "Checking for " + picture;
    // A card without a picture name has nothing to look for. It counts as neither found nor
    // missing, leaves the bar where it is, and gets a 0 in the index.
    if (picture.empty()) continue;
    if (!base::FileExists(g.Resolve(folder + picture))) {
      // The report line must be built before the names are emptied, since picture refers to the
      // table's own string.
      display.text += base::ToUpper(folder + picture) + " not found." + kLineEnd;
      cards::EmptyCardPictureNames(g, card);
    } else {
      ++found;
    }
    bar.value = card;
  }
  label.caption = std::to_string(found) + " of " + "1434" + " pictures found.  (Some may not have pictures at this time.)";

  std::vector<int32_t> entries;
  entries.reserve(CardCount);
  for (int16_t card = 1; card <= CardCount; ++card) entries.push_back(g.CardLibrary[card].PictureFile.empty() ? 0 : 1);
  // A file that cannot be written says so and is held for this run: the
  // check's results count until the program ends.
  WriteIndexFile(g, CardIndexFileName, found, entries);

  // The text box doubles as the list of missing pictures, so empty text means that no named
  // picture was missing.
  if (display.text.empty()) {
    display.text = "You have all of the Card Pictures that are currently available.";
  } else if (g.ui.MsgBox("You are missing some card pictures.  Would you like to dump the results to " +
                             ProgramFolderText(g) + "\\MISSING_CARDS.TXT, for future reference?",
                         forms::YesNo, "Confirmation") == forms::AnswerYes) {
    // Each entry already ends its line, so the extra line end leaves a blank line at the close of
    // the report.
    WriteReport(g, "MISSING_CARDS.TXT", display.text + kLineEnd);
  }
}

// The character counterpart of runCardCheck, working on the session's list of names instead of the
// card table.
void frmSetup::runCharCheck() {
  Game& g = game();
  forms::Control& bar = C("prgProgress");
  forms::Control& display = C("txtDisplay");
  forms::Control& label = C("lblCheck");
  bar.min = 0;
  bar.max = CharacterPictureCount;
  bar.value = 0;
  // Puts back names that an earlier check or the index file cleared, so every character in the
  // fixed table is looked for again.
  FillCharacterPictures(g);
  g.ForgetFolderListings();  // pictures may have been added or removed since
  int found = 0;
  display.text.clear();
  label.caption = "Checking Character Pictures...";
  const std::string& folder = g.Session.CharPicFolder;
  // A reference, so clearing a name below changes the list the game itself uses. Entry 0 is left
  // alone, as the characters are numbered from 1.
  auto& pictures = g.Session.CharacterPictures;
  for (int character = 1; character <= CharacterPictureCount; ++character) {
    label.caption = "Checking for " + pictures[character];
    if (pictures[character].empty()) continue;
    if (!base::FileExists(g.Resolve(folder + pictures[character]))) {
      // Written before the clear on the next line, which wipes the name it quotes.
      display.text += folder + base::ToUpper(pictures[character]) + " not found." + kLineEnd;
      pictures[character].clear();
    } else {
      ++found;
    }
    bar.value = character;
  }
  label.caption = std::to_string(found) + " of " + "64" + " pictures found.  (Some may not have pictures at this time.)";

  std::vector<int32_t> entries;
  entries.reserve(CharacterPictureCount);
  for (int character = 1; character <= CharacterPictureCount; ++character)
    entries.push_back(pictures[character].empty() ? 0 : 1);
  // As for the cards: held for this run when it cannot be written.
  WriteIndexFile(g, CharacterIndexFileName, found, entries);

  if (display.text.empty()) {
    display.text = "You have all of the Character Pictures that are currently available.";
  } else if (g.ui.MsgBox("You are missing some character pictures.  Would you like to dump the results to " +
                             ProgramFolderText(g) + "\\MISSING_CHARACTERS.TXT, for future reference?",
                         forms::YesNo, "Confirmation") == forms::AnswerYes) {
    WriteReport(g, "MISSING_CHARACTERS.TXT", display.text + kLineEnd);
  }
}

// Decides whether the window may close. It asks the index files and not a flag in the form, so a
// file initialised in an earlier run counts too.
void frmSetup::checkPics() {
  Game& g = game();
  bool cards = IndexFileInitialized(g, CardIndexFileName);
  bool characters = IndexFileInitialized(g, CharacterIndexFileName);
  if (cards && characters) {
    // The form is not touched after the unload; the method returns at once.
    forms::Unload(g, *this);
    return;
  }
  // At least one file is not initialised here. The case of both is tested first, so the second
  // test means the cards alone and what remains means the characters alone.
  const char* text =
      !cards && !characters
          ? "The Card Picture and Character Picture files have not been initialized.  Please click the corresponding buttons above."
      : !cards ? "The Card Picture file has not been initialized.  Please click the corresponding button above."
               : "The Character Picture file has not been initialized.  Please click the corresponding button above.";
  g.ui.MsgBox(text, forms::OkOnly | forms::Exclamation, "Hey!");
}

// Builds the whole list in memory and writes it in one go, after the player has agreed.
void frmSetup::DumpPictures() {
  Game& g = game();
  std::string folder = ProgramFolderText(g);
  int answer = g.ui.MsgBox(std::string("This will dump the picture filenames necessary for each card in ") +
                               "the game that CURRENTLY has a picture.  There is no way to add " +
                               "pictures for those that are not programmed in. " +
                               "The picture data list will be dumped to the folder where " +
                               "this game is located, which will be " + folder + "\\PICTURE_LIST.TXT. " +
                               "Would you like to do this?",
                           forms::YesNo | forms::Question, "Confirmation");
  if (answer != forms::AnswerYes) return;

  const std::string hyphens(60, '-');
  std::string text;
  auto line = [&text](const std::string& content) { text += content + kLineEnd; };
  line("This is a dump of the picture data for each card in the game. ");
  line("Create the card pictures as per the HISTORY.TXT file, and put ");
  line("them into the CARD_PIC folder.  Make sure to run the ");
  line("Setup menu again to check for any new pictures.");
  line("");
  line(hyphens);
  // Takes the names from the card table as it stands, without looking at the disk, so a card whose
  // names were emptied gets the short line instead of the two file names.
  for (int16_t card = 1; card <= CardCount; ++card) {
    const cards::CardRecord& record = g.CardLibrary[card];
    line("");
    line(base::ToUpper(record.Name));
    if (record.PictureFile.empty()) {
      line("Card picture not yet programmed.");
    } else {
      line("Large Picture: " + record.PictureFile);
      line("Small Picture: " + record.SmallPictureFile);
    }
  }
  line("");
  line(hyphens);
  line("");
  line("End of list.");
  // WriteReport has already told the player about a failure, so the closing message is left out
  // then.
  if (!WriteReport(g, "PICTURE_LIST.TXT", text)) return;
  g.ui.MsgBox("List completed and dumped to " + folder + "\\PICTURE_LIST.TXT", forms::OkOnly, "Done");
}

}  // namespace morvask::campaign
