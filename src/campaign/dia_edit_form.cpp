/*
 * Edits a dialogue file in one text box, with two option buttons choosing the form in which it is
 * read and written. Loading goes from the file into DialogueText and from there, through
 * ShowBuffer, into the box. Saving starts from the box instead: its text is written to the file
 * first, and for binary ConvertDialogueFile then reads that file back and puts the record in its
 * place.
 */
#include "campaign/dia_edit_form.h"

#include <optional>
#include <vector>

#include "base/files.h"
#include "forms/windows.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

forms::Control& Place(forms::Control& control, int left, int top, int width, int height) {
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  return control;
}

forms::Control& WhiteOnBlack(forms::Control& control) {
  // Returns the control so that it can wrap Place and still take a caption.
  control.foreColor = forms::colors::White;
  control.backColor = forms::colors::Black;
  return control;
}

// Whether the text holds at least the dialogue's 72 lines (it is not split
// past them).
bool HoldsDialogueLines(std::string_view text) {
  // Reading stops at the 72nd line, so text beyond that does not matter to the answer.
  base::LineReader lines(text);
  for (int i = 0; i < DialogueFileLines; ++i)
    if (!lines.Next()) return false;
  return true;
}

}  // namespace

void frmDIAEdit::Design() {
  caption = "DIA Edit";
  width = 11655;
  height = 6450;
  backColor = forms::colors::Black;
  foreColor = forms::colors::White;
  centered = true;

  Place(Add(forms::ControlKind::TextBox, "txtFile"), 120, 120, 4455, 315);
  WhiteOnBlack(Place(Add(forms::ControlKind::OptionButton, "optText"), 4800, 120, 1095, 315)).caption = "Text";
  WhiteOnBlack(Place(Add(forms::ControlKind::OptionButton, "optBinary"), 6000, 120, 1095, 315)).caption = "Binary";
  Place(Add(forms::ControlKind::Button, "cmdLoad"), 7320, 120, 1215, 375).caption = "Load";
  Place(Add(forms::ControlKind::Button, "cmdSave"), 8640, 120, 1215, 375).caption = "Save";
  forms::Control& text = Place(Add(forms::ControlKind::TextBox, "txtDIAText"), 120, 600, 11295, 5295);
  text.multiLine = true;
  text.scrollBars = forms::ScrollVertical;
  text.font.name = "Courier New";
  text.font.size = 8.25;
}

void frmDIAEdit::OnLoad() {
  // The form opens in binary mode; exactly one of the two options is set.
  C("optBinary").value = 1;
  C("optText").value = 0;
}

void frmDIAEdit::OnClick(forms::Control& control) {
  const std::string& name = control.name;
  if (name == "optText" || name == "optBinary") {
    // Both values are written on each click, so choosing one option clears the other and clicking
    // the chosen one again keeps it.
    C("optText").value = name == "optText" ? 1 : 0;
    C("optBinary").value = name == "optBinary" ? 1 : 0;
  } else if (name == "cmdLoad") {
    LoadFile();
  } else if (name == "cmdSave") {
    SaveFile();
  }
}

void frmDIAEdit::ShowBuffer() {
  std::string shown;
  for (int i = 0; i < DialogueFileLines; ++i) {
    if (i > 0) shown += "\r\n";
    // Each line is brought to full width, so short texts appear in the box with trailing blanks,
    // which a later save as text also writes.
    shown += FixedDialogueText(DialogueText[i]);
  }
  C("txtDIAText").text = shown;
}

void frmDIAEdit::LoadFile() {
  Game& g = game();
  std::optional<std::filesystem::path> file = CharacterDataFile(g, g.Session.CharDatFolder, C("txtFile").text);
  if (!file) return;
  if (C("optText").value == 1) {
    // ReadDialogueText shows its own message and leaves the buffer unchanged when it fails.
    if (!ReadDialogueText(g, *file, DialogueText)) return;
  } else {
    std::optional<std::string> bytes = ReadCharacterDataFile(*file);
    // The size is checked before the record is cut up, because substr throws when its start lies
    // past the end of the bytes.
    if (!bytes || bytes->size() < DialogueRecordBytes) {
      g.ui.MsgBox("The file " + file->filename().string() + " holds no whole dialogue record.", forms::Exclamation,
                  "Can't");
      return;
    }
    // Texts have no separators in the record; entry i starts at i times the width, so at 80
    // characters entry 2 starts at byte 160.
    for (int i = 0; i < DialogueBufferSize; ++i)
      DialogueText[i] = bytes->substr(static_cast<size_t>(i) * DialogueTextWidth, DialogueTextWidth);
    // Only the dialogue's own lines are trimmed and padded again; buffer entries after them keep
    // their bytes as read.
    for (int i = 0; i < DialogueFileLines; ++i) DialogueText[i] = FixedDialogueText(base::Trim(DialogueText[i]));
  }
  ShowBuffer();
}

void frmDIAEdit::SaveFile() {
  Game& g = game();
  const std::string name = C("txtFile").text;
  std::optional<std::filesystem::path> file = CharacterDataFile(g, g.Session.CharDatFolder, name, FileUse::Write);
  if (!file) return;
  const std::string& text = C("txtDIAText").text;
  const bool binary = C("optBinary").value == 1;
  // Checked before anything is written: the conversion needs 72 lines and would otherwise fail
  // only after the old file had been replaced by the text.
  if (binary && !HoldsDialogueLines(text)) {
    g.ui.MsgBox("The text holds fewer than 72 lines, so it cannot be saved as binary.", forms::Exclamation, "Can't");
    return;
  }
  if (base::Written written = base::WriteFileReplacing(*file, text + "\r\n"); !written) {
    SayNotWritten(g, file->filename().string(), written.Reason());
    return;
  }
  if (binary) {
    // Works on the file just written, so it has to follow the text save. It reports its own
    // failures, and the success message is then skipped.
    if (!ConvertDialogueFile(g, name)) return;
    g.ui.MsgBox("Saved as binary to " + g.Session.CharDatFolder + name, forms::OkOnly, "");
  } else {
    g.ui.MsgBox("Saved as text to " + g.Session.CharDatFolder + name, forms::OkOnly, "");
  }
}

}  // namespace morvask::campaign
