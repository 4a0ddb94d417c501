// The dialogue files the player names in the dialogue editor: any bytes load
// as text or as a fixed record, or are refused with a message and the
// editor's text unchanged; what the editor loaded, saved as binary, loads
// back line for line; and the converter puts the record over the file's
// beginning or leaves the file as it was.
#include <algorithm>

#include "base/files.h"
#include "campaign/dia_edit_form.h"
#include "campaign/dialogue_files.h"
#include "forms/windows.h"
#include "fuzz_game.h"

namespace {

using morvask::Game;
using morvask::campaign::frmDIAEdit;

constexpr const char* kUntouched = "untouched";

// The editor opened afresh on a file, in text or binary mode, and loaded.
frmDIAEdit& LoadInFreshEditor(Game& g, const std::string& name, bool text) {
  frmDIAEdit& editor = g.windows.Get<frmDIAEdit>(g);
  if (editor.loaded) morvask::forms::Unload(g, editor);
  editor.DialogueText = morvask::campaign::BlankDialogueBuffer();
  morvask::forms::Show(g, editor);
  morvask::forms::TypeText(g, editor, "txtFile", -1, name);
  morvask::forms::SetValue(g, editor, text ? "optText" : "optBinary", -1, 1);
  morvask::forms::TypeText(g, editor, "txtDIAText", -1, kUntouched);
  morvask::forms::Click(g, editor, "cmdLoad");
  return editor;
}

// A record may hold line breaks of its own; the editor then shows them as
// breaks, and its text no longer has one line per dialogue line.
bool HoldsLineBreaks(const morvask::campaign::DialogueBuffer& buffer) {
  for (int i = 0; i < morvask::campaign::DialogueFileLines; ++i)
    if (buffer[i].find_first_of("\r\n") != std::string::npos) return true;
  return false;
}

bool EveryLineFixed(const morvask::campaign::DialogueBuffer& buffer) {
  for (int i = 0; i < morvask::campaign::DialogueFileLines; ++i)
    if (buffer[i].size() != morvask::campaign::DialogueTextWidth) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  using namespace morvask::campaign;
  fuzz::FuzzGame& f = fuzz::Shared();
  Game& g = f.game();
  f.Quiet();
  const std::string input(fuzz::Bytes(data, size));
  f.Put("CHAR_DAT/FUZZ.DIA", input);

  for (bool text : {true, false}) {
    frmDIAEdit& editor = LoadInFreshEditor(g, "FUZZ.DIA", text);
    if (editor.C("txtDIAText").text == kUntouched) continue;  // refused
    fuzz::Require(EveryLineFixed(editor.DialogueText));
    const DialogueBuffer loaded = editor.DialogueText;
    if (HoldsLineBreaks(loaded)) continue;

    // Saved as binary and loaded back as binary: each line as loaded, its
    // blanks at both ends aside (the binary load trims them).
    forms::TypeText(g, editor, "txtFile", -1, "BACK.DIA");
    forms::SetValue(g, editor, "optBinary", -1, 1);
    forms::Click(g, editor, "cmdSave");
    frmDIAEdit& back = LoadInFreshEditor(g, "BACK.DIA", false);
    fuzz::Require(back.C("txtDIAText").text != kUntouched);
    for (int i = 0; i < DialogueFileLines; ++i)
      fuzz::Require(back.DialogueText[i] == FixedDialogueText(base::Trim(loaded[i])));
  }

  // The converter: the record over the beginning, the rest kept, or nothing.
  if (ConvertDialogueFile(g, "FUZZ.DIA")) {
    std::optional<std::string> converted = ReadCharacterDataFile(f.folder() / "CHAR_DAT" / "FUZZ.DIA");
    fuzz::Require(converted.has_value() && converted->size() == std::max(input.size(), DialogueRecordBytes));
    fuzz::Require(converted->compare(0, DialogueRecordBytes, DialogueRecord(SharedDialogueBuffer(g))) == 0);
    if (input.size() > DialogueRecordBytes)
      fuzz::Require(converted->compare(DialogueRecordBytes, std::string::npos, input, DialogueRecordBytes) == 0);
  } else {
    fuzz::Require(ReadCharacterDataFile(f.folder() / "CHAR_DAT" / "FUZZ.DIA") == input);
  }
  // The next input starts as this one did: the editor closed, no names
  // remembered. An input that ends holding more memory than it found is run
  // again by the fuzzer, looking for a leak.
  frmDIAEdit& editor = g.windows.Get<frmDIAEdit>(g);
  if (editor.loaded) forms::Unload(g, editor);
  g.ForgetFolderListings();
  return 0;
}
