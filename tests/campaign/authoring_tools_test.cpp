/*
 * Drives the dialogue editor, the deck maker and the debug window's dialogue converter the way a
 * player would: a test types a file name, picks text or binary, clicks a button, then looks at the
 * text box, the last message box and the bytes on disk. The helpers build one sample dialogue and
 * one sample deck, and the same dialogue travels through text files, fixed records and the
 * converter so that the tools are checked against each other. The later tests hand the same
 * buttons bad names, odd files and a linked folder, and check that files and text stay as they
 * were.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "campaign/deck_make_form.h"
#include "campaign/dia_edit_form.h"
#include "collection/debug_form.h"
#include "forms/windows.h"
#include "support/test_game.h"

namespace morvask::campaign {
namespace {

// 72 dialogue lines: short ones, one with blanks around it, one longer
// than 80 characters.
std::vector<std::string> DialogueLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= DialogueFileLines; ++i) lines.push_back("Line " + std::to_string(i));
  // Index 3 is the fourth line, so in a binary record it starts at byte 3 * 80 = 240.
  lines[3] = "  Hello there.  ";
  lines[4] = std::string(95, 'x');
  lines[5] = "";
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, bool padded) {
  // Line breaks go between the lines only, as in the editor's text box; a caller that wants a file
  // ending in a break adds it.
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += padded ? FixedDialogueText(lines[i]) : lines[i];
  }
  return text;
}

// An opponent deck file of cards 1 to 40.
std::string DeckText() {
  // The two comment lines are not counted as cards: loading this text gives a deck count of 40.
  std::string text = "// A deck\r\n//\r\n";
  for (int card = 1; card <= 40; ++card) text += std::to_string(card) + "\r\n";
  return text;
}

class AuthoringTools : public ::testing::Test {
 protected:
  // The binary save test writes no file of its own first, so this placeholder is what puts the
  // folder there.
  void SetUp() override { t.WriteFile("CHAR_DAT/.keep", ""); }
  std::string File(const std::string& name) {
    // A missing file reads as a marker, so that it cannot be taken for an empty one.
    return base::ReadWholeFile(t.folder() / "CHAR_DAT" / name).value_or("<none>");
  }
  // Puts the editor in a known state before a click: shown, file name typed, one of the two
  // formats chosen. The first test checks that choosing Text also clears Binary.
  void Editor(const std::string& name, bool text) {
    forms::Show(g, editor);
    forms::TypeText(g, editor, "txtFile", -1, name);
    forms::SetValue(g, editor, text ? "optText" : "optBinary", -1, 1);
  }
  void DeckMaker(const std::string& name) {
    forms::Show(g, maker);
    forms::TypeText(g, maker, "txtDeckFileName", -1, name);
  }
  // Gives an empty string when no box has come up, since calling back() on an empty list is
  // undefined.
  std::string LastBox() { return t.ui().Boxes().empty() ? "" : t.ui().Boxes().back().text; }
  // Members are initialised in the order they are declared: g needs t, and both windows need g, so
  // this order must stay.
  testing::TestGame t;
  Game& g = t.game();
  frmDIAEdit& editor = g.windows.Get<frmDIAEdit>(g);
  frmDeckMake& maker = g.windows.Get<frmDeckMake>(g);
};

TEST_F(AuthoringTools, TextLoadAndSavePadEveryLineToEighty) {
  t.WriteFile("CHAR_DAT/T.DIA", Joined(DialogueLines(), false) + "\r\n");
  Editor("T.DIA", true);
  EXPECT_EQ(editor.C("optText").value, 1);
  EXPECT_EQ(editor.C("optBinary").value, 0);
  forms::Click(g, editor, "cmdLoad");
  EXPECT_EQ(editor.C("txtDIAText").text, Joined(DialogueLines(), true));
  forms::Click(g, editor, "cmdSave");
  EXPECT_EQ(LastBox(), "Saved as text to \\CHAR_DAT\\T.DIA");
  // The file ends with a line break that the text box does not show.
  EXPECT_EQ(File("T.DIA"), Joined(DialogueLines(), true) + "\r\n");
}

// The binary form is the fixed record of 5840 bytes: the binary save writes
// it, the binary load reads it back line for line, trimmed and padded.
TEST_F(AuthoringTools, BinarySaveLoadsBackLineForLine) {
  // Opened without the Editor helper, which would set the format and hide the default checked
  // next.
  forms::Show(g, editor);
  EXPECT_EQ(editor.C("optBinary").value, 1);  // the window opens on Binary
  forms::TypeText(g, editor, "txtFile", -1, "B.DIA");
  forms::TypeText(g, editor, "txtDIAText", -1, Joined(DialogueLines(), false));
  forms::Click(g, editor, "cmdSave");
  EXPECT_EQ(LastBox(), "Saved as binary to \\CHAR_DAT\\B.DIA");
  const std::string saved = File("B.DIA");
  // 5840 bytes are 73 slots of 80, one more than the 72 dialogue lines. The size is checked first
  // so that the substr calls below stay within the file.
  ASSERT_GE(saved.size(), DialogueRecordBytes);
  EXPECT_EQ(saved.substr(0, DialogueRecordBytes).find('\n'), std::string::npos);
  EXPECT_EQ(saved.substr(3 * 80, 80), FixedDialogueText("  Hello there.  "));

  // Emptied so that the text compared below can only come from the file.
  forms::TypeText(g, editor, "txtDIAText", -1, "");
  forms::Click(g, editor, "cmdLoad");
  std::vector<std::string> expected = DialogueLines();
  // The cut comes before the trim: the 95 x's become 80, and the greeting loses the blanks on both
  // sides before Joined pads it again.
  for (std::string& line : expected) line = base::Trim(line.substr(0, 80));
  EXPECT_EQ(editor.C("txtDIAText").text, Joined(expected, true));
}

TEST_F(AuthoringTools, DiaConvertWritesTheRecordTheBinaryLoadReads) {
  // The extra line after the 72 must not turn up in the record; the expected bytes below have a
  // blank slot in its place.
  const std::string text = Joined(DialogueLines(), false) + "\r\n// a line past the dialogue\r\n";
  t.WriteFile("CHAR_DAT/C.DIA", text);
  forms::Show(g, g.windows.Get<collection::DebugForm>(g));
  t.ui().QueueInput("C.DIA");
  forms::Click(g, g.windows.Get<collection::DebugForm>(g), "cmdDIAConvert");
  EXPECT_TRUE(t.ui().Boxes().empty());
  const std::string converted = File("C.DIA");
  std::vector<std::string> buffer = DialogueLines();
  // The blank 73rd slot brings the expected record to 73 * 80 = 5840 bytes.
  buffer.push_back("");
  EXPECT_EQ(converted.substr(0, DialogueRecordBytes), [&] {
    std::string record;
    for (const std::string& line : buffer) record += FixedDialogueText(line);
    return record;
  }());
  // The record goes over the beginning; the old text beyond it stays.
  EXPECT_EQ(converted.size(), std::max(text.size(), DialogueRecordBytes));

  Editor("C.DIA", false);
  forms::Click(g, editor, "cmdLoad");
  std::vector<std::string> expected = DialogueLines();
  for (std::string& line : expected) line = base::Trim(line.substr(0, 80));
  EXPECT_EQ(editor.C("txtDIAText").text, Joined(expected, true));
}

// A missing file, a short one, a short record, a short text saved in binary
// and a name that leaves the folder each give a message and change nothing.
TEST_F(AuthoringTools, BadFilesAndNamesChangeNothing) {
  // Lies one level above the character data folder, just where the names with two dots below would
  // lead.
  t.WriteFile("SAVE0001.DAT", "career");
  t.WriteFile("CHAR_DAT/SHORT.DIA", "one\r\ntwo\r\n");
  struct Case {
    std::string name;
    bool text;
    const char* button;
    std::string message;
  };
  // Both slash styles, a subfolder and a bare ".." are covered, for loading as well as saving. The
  // same two-line file gets a different message as text, where lines are counted, than as binary,
  // where a whole record is needed.
  const Case cases[] = {
      {"NONE.DIA", true, "cmdLoad", "The file NONE.DIA could not be read."},
      {"SHORT.DIA", true, "cmdLoad", "The file SHORT.DIA holds fewer than 72 lines."},
      {"SHORT.DIA", false, "cmdLoad", "The file SHORT.DIA holds no whole dialogue record."},
      {"SHORT.DIA", false, "cmdSave", "The text holds fewer than 72 lines, so it cannot be saved as binary."},
      {"..\\SAVE0001.DAT", true, "cmdSave", "Only the name of a file in the character data folder can be used."},
      {"../SAVE0001.DAT", false, "cmdLoad", "Only the name of a file in the character data folder can be used."},
      {"SUB/X.DIA", true, "cmdSave", "Only the name of a file in the character data folder can be used."},
      {"..", true, "cmdSave", "Only the name of a file in the character data folder can be used."},
  };
  for (const Case& c : cases) {
    Editor(c.name, c.text);
    // Serves twice: a refused load must leave it standing, and for the binary save it is a text of
    // one line, too short for a record.
    forms::TypeText(g, editor, "txtDIAText", -1, "kept");
    forms::Click(g, editor, c.button);
    EXPECT_EQ(LastBox(), c.message) << c.name << " " << c.button;
    EXPECT_EQ(t.ui().Boxes().back().title, "Can't");
    EXPECT_EQ(editor.C("txtDIAText").text, "kept") << c.name;
  }
  // This file was also the target of the refused binary save, so the refusal has to come before
  // anything is written.
  EXPECT_EQ(File("SHORT.DIA"), "one\r\ntwo\r\n");
  EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVE0001.DAT").value_or(""), "career");

  forms::Show(g, g.windows.Get<collection::DebugForm>(g));
  // The converter takes its name from an input prompt instead of the editor's box, so its name
  // check needs a case of its own.
  t.ui().QueueInput("..\\SAVE0001.DAT");
  forms::Click(g, g.windows.Get<collection::DebugForm>(g), "cmdDIAConvert");
  EXPECT_EQ(LastBox(), "Only the name of a file in the character data folder can be used.");
  EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVE0001.DAT").value_or(""), "career");
}

// Files the player names that are no regular file, or far larger than any
// deck or dialogue, are refused at once, like a damaged file.
TEST_F(AuthoringTools, FilesThatAreNoFileOrFarTooLargeAreRefusedAtOnce) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      // Sparse: nothing is really written.
      {"a 60 MiB file",
       [](const fs::path& f) {
         { std::ofstream(f, std::ios::binary) << DeckText(); }
         // The inner braces close the stream first, so the deck is on disk before the file grows.
         // With valid cards at its start, only the size can be the reason for refusal.
         fs::resize_file(f, 60u << 20);
       }},
      {"a deck one byte past the limit",
       [](const fs::path& f) {
         { std::ofstream(f, std::ios::binary) << DeckText(); }
         fs::resize_file(f, CharacterDataFileMaxBytes + 1);
       }},
      {"a FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
      {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
  };
  for (const Case& c : cases) {
    const fs::path file = t.folder() / "CHAR_DAT" / "BIG.DAT";
    // Needed before each case: the stream would otherwise write into the FIFO or through the link
    // left by the case before. Removing a link leaves its target alone.
    fs::remove(file);
    // Opening a FIFO that has no writer normally blocks, and /dev/zero never ends, so a tool that
    // simply read them would hang here.
    c.make(file);
    DeckMaker("BIG.DAT");
    forms::Click(g, maker, "cmdLoad");
    EXPECT_EQ(LastBox(), "The file BIG.DAT could not be read.") << c.what << ", deck maker";
    EXPECT_EQ(maker.MakerDeckCount, 0) << c.what;
    for (bool text : {true, false}) {
      Editor("BIG.DAT", text);
      forms::TypeText(g, editor, "txtDIAText", -1, "kept");
      forms::Click(g, editor, "cmdLoad");
      // In binary mode an unreadable file gets the same message as one too short for a record.
      EXPECT_EQ(LastBox(), text ? "The file BIG.DAT could not be read." : "The file BIG.DAT holds no whole dialogue record.")
          << c.what << (text ? ", text" : ", binary");
      EXPECT_EQ(editor.C("txtDIAText").text, "kept") << c.what;
    }
    forms::Show(g, g.windows.Get<collection::DebugForm>(g));
    t.ui().QueueInput("BIG.DAT");
    forms::Click(g, g.windows.Get<collection::DebugForm>(g), "cmdDIAConvert");
    EXPECT_EQ(LastBox(), "The file BIG.DAT could not be read.") << c.what << ", converter";
  }
}

// The character data folder may be a link a player made: its files are read
// through it, but nothing is written through a link that leaves the game's
// folder.
TEST_F(AuthoringTools, NothingIsWrittenThroughACharacterFolderLinkedOutOfTheGame) {
  namespace fs = std::filesystem;
  // A sibling of the game's folder, so the link really leads out of it.
  const fs::path outside = t.folder().string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "OLD.DC1", std::ios::binary) << DeckText();
  const std::string dialogue = Joined(DialogueLines(), false) + "\r\n";
  std::ofstream(outside / "X.DIA", std::ios::binary) << dialogue;
  // The link takes the name of the folder made in SetUp, so that folder has to go first.
  fs::remove_all(t.folder() / "CHAR_DAT");
  fs::create_directory_symlink(outside, t.folder() / "CHAR_DAT");
  const std::string refused = " cannot be written: the character data folder leads out of the game's folder.";

  DeckMaker("OLD.DC1");
  forms::Click(g, maker, "cmdLoad");
  EXPECT_EQ(maker.MakerDeckCount, 40);
  // One name exists and the other does not, so both overwriting and creating are tried.
  for (const char* name : {"OLD.DC1", "NEW.DC1"}) {
    forms::TypeText(g, maker, "txtDeckFileName", -1, name);
    forms::Click(g, maker, "cmdSave");
    EXPECT_EQ(LastBox(), std::string("The file ") + name + refused);
  }

  Editor("X.DIA", true);
  forms::Click(g, editor, "cmdLoad");
  EXPECT_EQ(editor.C("txtDIAText").text, Joined(DialogueLines(), true));
  for (bool text : {true, false}) {
    for (const char* name : {"X.DIA", "NEW.DIA"}) {
      Editor(name, text);
      forms::Click(g, editor, "cmdSave");
      EXPECT_EQ(LastBox(), std::string("The file ") + name + refused) << name << (text ? " as text" : " as binary");
    }
  }
  forms::Show(g, g.windows.Get<collection::DebugForm>(g));
  t.ui().QueueInput("X.DIA");
  forms::Click(g, g.windows.Get<collection::DebugForm>(g), "cmdDIAConvert");
  EXPECT_EQ(LastBox(), "The file X.DIA" + refused);

  // Compares the files behind the link byte for byte, since a message alone would not prove that
  // nothing was written.
  EXPECT_EQ(base::ReadWholeFile(outside / "OLD.DC1"), DeckText());
  EXPECT_EQ(base::ReadWholeFile(outside / "X.DIA"), dialogue);
  EXPECT_FALSE(fs::exists(outside / "NEW.DC1"));
  EXPECT_FALSE(fs::exists(outside / "NEW.DIA"));
  // The folder lies outside the game's folder, so the test removes it itself.
  fs::remove_all(outside);
}

}  // namespace
}  // namespace morvask::campaign
