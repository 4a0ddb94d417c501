/*
 * Supplies the file handling shared by the dialogue editor and the deck maker, and converts a
 * dialogue from text lines to a fixed-width record. A typed name first goes through
 * CharacterDataFile, which yields a path or tells the user why not; the read functions then take
 * that path. Conversion passes the file's lines through the editor's shared buffer and writes the
 * record back to the same file.
 */
#include "campaign/dialogue_files.h"

#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "campaign/dia_edit_form.h"
#include "forms/ui.h"
#include "game/game.h"
#include "game/own_files.h"

namespace morvask::campaign {

namespace {

void CantMessage(Game& g, const std::string& text) { g.ui.MsgBox(text, forms::Exclamation, "Can't"); }

}  // namespace

std::string FixedDialogueText(std::string_view text) {
  // Longer text is cut and shorter text padded: at a width of 80, "Hello" gains 75 blanks.
  std::string fixed(text.substr(0, DialogueTextWidth));
  fixed.resize(DialogueTextWidth, ' ');
  return fixed;
}

DialogueBuffer BlankDialogueBuffer() {
  DialogueBuffer buffer;
  buffer.fill(std::string(DialogueTextWidth, ' '));
  return buffer;
}

// The buffer belongs to the editor form, so whatever is read into it here also replaces the
// editor's texts.
DialogueBuffer& SharedDialogueBuffer(Game& g) { return g.windows.Get<frmDIAEdit>(g).DialogueText; }

std::optional<std::filesystem::path> CharacterDataFile(Game& g, std::string_view folder, std::string_view name,
                                                       FileUse use) {
  const bool separator = name.find_first_of("\\/:") != std::string_view::npos;
  // These two contain no separator but name folders, so they need a test of their own.
  const bool parent = name == "." || name == "..";
  if (name.empty() || separator || parent) {
    CantMessage(g, "Only the name of a file in the character data folder can be used.");
    return std::nullopt;
  }
  const std::string gameName = base::JoinGamePath(folder, name);
  std::filesystem::path path = g.Resolve(gameName);
  if (path.empty()) {
    CantMessage(g, "Only the name of a file in the character data folder can be used.");
    return std::nullopt;
  }
  // This further check applies only to writing, so a file that may be read can still be refused
  // here.
  if (use == FileUse::Write && ResolveForWriting(g, gameName).empty()) {
    CantMessage(g, "The file " + path.filename().string() +
                       " cannot be written: the character data folder leads out of the game's folder.");
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> ReadCharacterDataFile(const std::filesystem::path& file) {
  return base::ReadRegularFile(file, CharacterDataFileMaxBytes, base::FinalLink::Follow);
}

bool ReadDialogueText(Game& g, const std::filesystem::path& file, DialogueBuffer& buffer) {
  std::optional<std::string> bytes = ReadCharacterDataFile(file);
  if (!bytes) {
    CantMessage(g, "The file " + file.filename().string() + " could not be read.");
    return false;
  }
  // Only the dialogue's lines are read; whatever follows them stays unread.
  std::vector<std::string_view> lines;
  // The lines are views into bytes, which must stay alive and unchanged until they are copied into
  // the buffer below.
  base::LineReader reader(*bytes);
  while (lines.size() < DialogueFileLines) {
    std::optional<std::string_view> line = reader.Next();
    if (!line) break;
    lines.push_back(*line);
  }
  if (lines.size() < DialogueFileLines) {
    CantMessage(g, "The file " + file.filename().string() + " holds fewer than 72 lines.");
    return false;
  }
  // Reached only once all 72 lines are there, so a short file leaves the buffer as it was.
  for (int i = 0; i < DialogueFileLines; ++i) buffer[i] = FixedDialogueText(lines[i]);
  return true;
}

std::string DialogueRecord(const DialogueBuffer& buffer) {
  std::string record;
  record.reserve(DialogueRecordBytes);
  // Each entry is fixed again, since an edited or short entry would shift all the texts behind it.
  for (const std::string& text : buffer) record += FixedDialogueText(text);
  return record;
}

bool ConvertDialogueFile(Game& g, std::string_view name) {
  // Asking for write use at the start refuses an unwritable target before the shared buffer is
  // overwritten.
  std::optional<std::filesystem::path> file = CharacterDataFile(g, g.Session.CharDatFolder, name, FileUse::Write);
  if (!file) return false;
  DialogueBuffer& buffer = SharedDialogueBuffer(g);
  if (!ReadDialogueText(g, *file, buffer)) return false;
  // The record goes over the beginning of the file; what lies beyond it stays.
  std::string bytes = ReadCharacterDataFile(*file).value_or(std::string());
  const std::string record = DialogueRecord(buffer);
  if (bytes.size() < record.size()) bytes.resize(record.size());
  bytes.replace(0, record.size(), record);
  if (base::Written written = base::WriteFileReplacing(*file, bytes); !written) {
    SayNotWritten(g, file->filename().string(), written.Reason());
    return false;
  }
  return true;
}

}  // namespace morvask::campaign
