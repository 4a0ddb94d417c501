// Saving under faults: a save completes, slot file and list, or leaves both
// as they were; the list always describes the slot files the load screen
// will load; saved games and lists are read bounded and never through a link
// out of the program folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files.h"
#include "collection/save_game.h"
#include "collection/save_slots.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/own_files.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::collection;
using morvask::testing::TestGame;
namespace fs = std::filesystem;

namespace {

CampaignState Career(const std::string& name, int16_t points) {
  CampaignState c;
  c.PlayerName = name;
  c.DuelistLevel = 1;
  c.DuelPoints = points;
  return c;
}

std::string Read(const fs::path& file) { return base::ReadWholeFile(file).value_or("<none>"); }

// A folder with an old save in slot 1 and another in slot 3, and their list.
void SaveOldCareers(Game& g) {
  g.Campaign = Career("Old", 100);
  g.Session.SaveSlotList[1] = {"Old", "01-01-2004, 10:00:00"};
  ASSERT_TRUE(SaveGame(g, 1));
  g.Campaign = Career("Third", 300);
  g.Session.SaveSlotList[3] = {"Third", "01-02-2004, 11:00:00"};
  ASSERT_TRUE(SaveGame(g, 3));
}

// What the load screen of a program started afresh on the folder shows:
// per slot its caption, or "" for a disabled button.
std::vector<std::string> LoadScreenAfterRestart(const fs::path& folder) {
  forms::HeadlessUi ui;
  Game g(ui, folder);
  forms::Form* load = FormByName(g, "LoadForm");
  EXPECT_NE(load, nullptr);
  std::vector<std::string> shown;
  if (load == nullptr) return shown;
  forms::Show(g, *load);
  for (int index = 0; index < SaveSlotCount; ++index) {
    const forms::Control& button = load->C("LoadPanel", index);
    shown.push_back(button.enabled ? button.caption : "");
  }
  return shown;
}

// The player's name in a slot's saved game, "" when it does not load.
std::string NameInSlot(const fs::path& folder, int16_t slot) {
  std::optional<std::string> bytes = base::ReadRegularFile(folder / SaveGameFileName(slot), SaveFileSize);
  if (!bytes) return "";
  std::optional<DecodedSave> decoded = DecodeSaveGame(*bytes, CampaignState{});
  return decoded ? decoded->state.PlayerName : "";
}

bool IsLink(const fs::path& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(path, ec));
}

// The names of the files in the folder that end so.
std::vector<std::string> NamesEnding(const fs::path& folder, const std::string& end) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(SaveUnderFaults, AFailedSaveLeavesTheSlotFileAndTheListAsTheyWere) {
  // The new save's line file, named by its saved game.
  const std::string newLine =
      SlotLineFile("SAVE0001.DAT", EncodeSaveGame(Career("New", 999))).string();
  struct Case {
    const char* what;
    std::string folderInTheWay;
    bool saved;
  } cases[] = {
      {"the list itself is a folder", "SAVELIST.DAT", false},
      {"the new saved game's line file is a folder", newLine, false},
      // The older game's fixed temporary names are no longer written to.
      {"the older game's temporary list is a folder", "SAVELIST.DAT.tmp", true},
      {"the older game's temporary slot file is a folder", "SAVE0001.DAT.tmp", true},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game();
    SaveOldCareers(g);
    if (c.folderInTheWay == "SAVELIST.DAT") fs::remove(t.folder() / "SAVELIST.DAT");
    std::string slot = Read(t.folder() / "SAVE0001.DAT");
    std::string list = Read(t.folder() / "SAVELIST.DAT");
    fs::create_directories(t.folder() / c.folderInTheWay / "inside");

    g.Campaign = Career("New", 999);
    g.Session.SaveSlotList[1] = {"New", "05-05-2005, 12:00:00"};
    SaveFailure failure;
    EXPECT_EQ(SaveGame(g, 1, &failure), c.saved) << c.what;
    EXPECT_TRUE(fs::is_directory(t.folder() / c.folderInTheWay / "inside")) << c.what;
    EXPECT_EQ(NamesEnding(t.folder(), ".tmp"), std::vector<std::string>{}) << c.what;
    if (c.saved) {
      EXPECT_EQ(NameInSlot(t.folder(), 1), "New") << c.what;
      continue;
    }
    EXPECT_EQ(Read(t.folder() / "SAVE0001.DAT"), slot) << c.what;
    EXPECT_EQ(Read(t.folder() / "SAVELIST.DAT"), list) << c.what;
    // Which file, and why.
    EXPECT_EQ(failure.file, (t.folder() / c.folderInTheWay).string()) << c.what;
    EXPECT_EQ(failure.reason, "Is a directory") << c.what;
  }
}

TEST(SaveUnderFaults, EveryStepOfASaveStoppedOrFailedLeavesAListThatDescribesTheSlotFiles) {
  // The steps of one save, as the file layer reports them.
  std::vector<std::pair<base::FileStep, std::string>> steps;
  {
    TestGame t;
    SaveOldCareers(t.game());
    base::ScopedFileFaults record([&](base::FileStep step, const fs::path& file) {
      steps.emplace_back(step, file.filename().string());
      return base::FaultAction::Proceed;
    });
    t.game().Campaign = Career("New", 999);
    t.game().Session.SaveSlotList[1] = {"New", "05-05-2005, 12:00:00"};
    ASSERT_TRUE(SaveGame(t.game(), 1));
  }
  // Both files are written and synced, then the slot file is renamed, then
  // the list: every kind of step is there.
  ASSERT_GE(steps.size(), 9u);

  const std::vector<std::string> before = {"Old, 01-01-2004, 10:00:00", "", "Third, 01-02-2004, 11:00:00", "", "", ""};
  const std::vector<std::string> after = {"New, 05-05-2005, 12:00:00", "", "Third, 01-02-2004, 11:00:00", "", "", ""};
  for (size_t at = 0; at < steps.size(); ++at) {
    for (base::FaultAction action : {base::FaultAction::Fail, base::FaultAction::Stop}) {
      const std::string row = std::string(action == base::FaultAction::Fail ? "fail at " : "stop after ") +
                              base::FileStepName(steps[at].first) + " " + steps[at].second + " (step " +
                              std::to_string(at + 1) + ")";
      TestGame t;
      Game& g = t.game();
      SaveOldCareers(g);
      g.Campaign = Career("New", 999);
      g.Session.SaveSlotList[1] = {"New", "05-05-2005, 12:00:00"};
      std::optional<bool> saved;
      {
        size_t seen = 0;
        base::ScopedFileFaults faults([&](base::FileStep, const fs::path&) {
          return seen++ == at ? action : base::FaultAction::Proceed;
        });
        try {
          saved = SaveGame(g, 1);
        } catch (const base::FileFaultStop&) {
        }
      }
      // A save that answered says truly whether it happened; a stopped one
      // may have happened or not, but the next start sees one or the other.
      std::vector<std::string> shown = LoadScreenAfterRestart(t.folder());
      const std::string name = NameInSlot(t.folder(), 1);
      if (saved.has_value()) {
        EXPECT_EQ(name, *saved ? "New" : "Old") << row;
      }
      EXPECT_TRUE(name == "New" || name == "Old") << row;
      EXPECT_EQ(shown, name == "New" ? after : before) << row;
      EXPECT_EQ(NameInSlot(t.folder(), 3), "Third") << row;
      // Nothing is left waiting once the list was read, no line of a saved
      // game no slot holds, and the list on disk now says what the screen
      // showed.
      EXPECT_EQ(NamesEnding(t.folder(), ".tmp"), std::vector<std::string>{}) << row;
      EXPECT_EQ(NamesEnding(t.folder(), ".LIN").size(), 2u) << row;
      ParsedSaveList onDisk = ParseSaveList(Read(t.folder() / "SAVELIST.DAT"));
      for (const auto& entry : onDisk) ASSERT_TRUE(entry.has_value()) << row;
      EXPECT_EQ(onDisk[0]->Comment, name) << row;
    }
  }
}

TEST(SaveUnderFaults, ASaveThatGivesUpAndStopsWhileRemovingItsFilesLeavesTheOldPair) {
  // The steps of one save, as the file layer reports them.
  size_t stepCount = 0;
  {
    TestGame t;
    SaveOldCareers(t.game());
    base::ScopedFileFaults count([&](base::FileStep, const fs::path&) {
      ++stepCount;
      return base::FaultAction::Proceed;
    });
    t.game().Campaign = Career("New", 999);
    t.game().Session.SaveSlotList[1] = {"New", "05-05-2005, 12:00:00"};
    ASSERT_TRUE(SaveGame(t.game(), 1));
  }
  const std::vector<std::string> before = {"Old, 01-01-2004, 10:00:00", "", "Third, 01-02-2004, 11:00:00", "", "", ""};
  const std::vector<std::string> after = {"New, 05-05-2005, 12:00:00", "", "Third, 01-02-2004, 11:00:00", "", "", ""};
  // A step fails, and the save gives up (or, failing after its slot file was
  // renamed, has happened and clears away what it left); the program then
  // stops after each removal of a waiting file in turn.
  for (size_t failAt = 0; failAt < stepCount; ++failAt) {
    for (int stopAtRemoval = 0;; ++stopAtRemoval) {
      TestGame t;
      Game& g = t.game();
      SaveOldCareers(g);
      g.Campaign = Career("New", 999);
      g.Session.SaveSlotList[1] = {"New", "05-05-2005, 12:00:00"};
      size_t seen = 0;
      int removals = 0;
      bool failed = false;
      bool stopped = false;
      bool happened = false;  // the slot file was renamed (a failed folder sync goes on)
      std::string removed;
      {
        base::ScopedFileFaults faults([&](base::FileStep step, const fs::path& file) {
          if (step == base::FileStep::RemoveStale && failed) {
            removed += file.filename().string() + " ";
            if (removals++ == stopAtRemoval) return base::FaultAction::Stop;
            return base::FaultAction::Proceed;
          }
          if (seen++ != failAt) {
            if (step == base::FileStep::Rename && file.filename() == "SAVE0001.DAT") happened = true;
            return base::FaultAction::Proceed;
          }
          failed = true;
          return base::FaultAction::Fail;
        });
        try {
          SaveGame(g, 1);
        } catch (const base::FileFaultStop&) {
          stopped = true;
        }
      }
      if (!stopped) break;  // no removal left to stop at
      const std::string row = "fail at step " + std::to_string(failAt + 1) + ", stop after removing " + removed;
      // A save that gave up did not happen, and the next start shows the old
      // pair; one that happened shows the new one.
      EXPECT_EQ(NameInSlot(t.folder(), 1), happened ? "New" : "Old") << row;
      EXPECT_EQ(LoadScreenAfterRestart(t.folder()), happened ? after : before) << row;
    }
  }
}

TEST(SaveUnderFaults, ASaveKeepsTheOtherSlotsOfTheListOnDisk) {
  TestGame t;
  SaveOldCareers(t.game());
  // A program started afresh has nothing of the list in memory.
  forms::HeadlessUi ui;
  Game g(ui, t.folder());
  g.Campaign = Career("Second", 200);
  g.Session.SaveSlotList[2] = {"Second", "02-02-2004, 12:00:00"};
  ASSERT_TRUE(SaveGame(g, 2));
  ParsedSaveList list = ParseSaveList(Read(t.folder() / "SAVELIST.DAT"));
  EXPECT_EQ(list[0], (campaign::SaveSlotEntry{"Old", "01-01-2004, 10:00:00"}));
  EXPECT_EQ(list[1], (campaign::SaveSlotEntry{"Second", "02-02-2004, 12:00:00"}));
  EXPECT_EQ(list[2], (campaign::SaveSlotEntry{"Third", "01-02-2004, 11:00:00"}));
  ASSERT_TRUE(list[3].has_value());
  EXPECT_EQ(list[3]->Comment, "(None)");

  // A save whose entry in memory was never given a comment is still listed.
  g.Session.SaveSlotList[5] = {};
  ASSERT_TRUE(SaveGame(g, 5));
  ReadSaveList(g);
  EXPECT_EQ(g.Session.SaveSlotList[5].Comment, "Save Game 5");
}

TEST(SaveUnderFaults, AMissingOrDamagedListIsRebuiltFromTheSlotFilesThatLoad) {
  const std::string header = "// Save File Header Listing\r\n";
  struct Case {
    const char* what;
    std::string list;  // "-" for no list at all
    std::vector<std::string> comments;
  } cases[] = {
      {"no list", "-", {"Save Game 1", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      {"an empty list", "", {"Save Game 1", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      {"a list that ends after slot 1", header + "\"Kept\",\"01-01-2004, 10:00:00\"\r\n",
       {"Kept", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      {"a comment broken over two lines",
       header + "\"Kept\",\"x\"\r\n\"Broken\r\ncomment\",\"y\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n",
       {"Kept", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      {"a list of noise", header + "garbage\r\n,,,\r\n", {"Save Game 1", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      // Each line stands for its own slot alone.
      {"a damaged line before good ones",
       header + "\"Broken,\"x\"\r\n\"(None)\",\"\"\r\n\"Listed third\",\"y\"\r\n",
       {"Save Game 1", "(None)", "Listed third", "(None)", "(None)", "(None)"}},
      {"a slot file behind a \"(None)\" line",
       header + "\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n",
       {"Save Game 1", "(None)", "Save Game 3", "(None)", "(None)", "(None)"}},
      // Slot 2 has no file and slot 6's is a folder: nothing to load. Slot
      // 4's file is there, damaged: it keeps its line, and its load says so.
      {"lines for slots without a file",
       header + "\"Old\",\"a\"\r\n\"Ghost\",\"b\"\r\n\"Third\",\"c\"\r\n\"Damaged\",\"d\"\r\n\"Gone\",\"e\"\r\n"
                "\"Folder\",\"f\"\r\n",
       {"Old", "(None)", "Third", "Damaged", "(None)", "(None)"}},
  };
  for (const Case& c : cases) {
    TestGame t;
    SaveOldCareers(t.game());
    // Saved games without lines of their own (an older game's, or copied
    // without them).
    for (const std::string& name : NamesEnding(t.folder(), ".LIN")) fs::remove(t.folder() / name);
    // Slot 4's file is damaged and slot 6's is a folder: neither loads.
    t.WriteFile("SAVE0004.DAT", std::string(SaveFileSize, 'x'));
    fs::create_directories(t.folder() / "SAVE0006.DAT");
    fs::remove(t.folder() / "SAVELIST.DAT");
    if (c.list != "-") t.WriteFile("SAVELIST.DAT", c.list);
    ReadSaveList(t.game());
    for (int slot = 1; slot <= SaveSlotCount; ++slot) {
      const campaign::SaveSlotEntry& entry = t.game().Session.SaveSlotList[static_cast<size_t>(slot)];
      EXPECT_EQ(entry.Comment, c.comments[static_cast<size_t>(slot - 1)]) << c.what << ", slot " << slot;
      if (entry.Comment.rfind("Save Game", 0) == 0) {
        EXPECT_EQ(entry.Stamp.size(), std::string("01-01-2004, 10:00:00").size()) << c.what << ", slot " << slot;
      }
    }
  }
}

TEST(SaveUnderFaults, TheLinesOfTheSavedGamesMendAListThatLostOrChangedThem) {
  const std::string header = "// Save File Header Listing\r\n";
  struct Case {
    const char* what;
    std::string list;  // "-" for no list at all
  } cases[] = {
      {"no list", "-"},
      {"a list of noise", header + "garbage\r\n"},
      // Another copy's list, written from what it read before these saves.
      {"a list of other lines", header + "\"Someone else\",\"x\"\r\n\"(None)\",\"\"\r\n\"Gone\",\"y\"\r\n"},
  };
  const std::string mended = header + "\"Old\",\"01-01-2004, 10:00:00\"\r\n\"(None)\",\"\"\r\n"
                                      "\"Third\",\"01-02-2004, 11:00:00\"\r\n\"(None)\",\"\"\r\n\"(None)\",\"\"\r\n"
                                      "\"(None)\",\"\"\r\n";
  for (const Case& c : cases) {
    TestGame t;
    SaveOldCareers(t.game());
    fs::remove(t.folder() / "SAVELIST.DAT");
    if (c.list != "-") t.WriteFile("SAVELIST.DAT", c.list);
    EXPECT_EQ(LoadScreenAfterRestart(t.folder()),
              (std::vector<std::string>{"Old, 01-01-2004, 10:00:00", "", "Third, 01-02-2004, 11:00:00", "", "", ""}))
        << c.what;
    EXPECT_EQ(Read(t.folder() / "SAVELIST.DAT"), mended) << c.what;
  }
  // A line file belongs to its saved game alone: the same slot holding
  // another career shows the list's line for it.
  TestGame t;
  SaveOldCareers(t.game());
  const std::string old = Read(t.folder() / "SAVE0001.DAT");
  t.WriteFile("SAVE0001.DAT", EncodeSaveGame(Career("Copied in", 5)));
  t.WriteFile("SAVELIST.DAT", header + "\"Copied in\",\"z\"\r\n");
  ReadSaveList(t.game());
  EXPECT_EQ(t.game().Session.SaveSlotList[1].Comment, "Copied in");
  // Its own line file goes once no save that could still need it runs.
  EXPECT_FALSE(fs::exists(SlotLineFile(t.folder() / "SAVE0001.DAT", old)));
}

TEST(SaveUnderFaults, ASlotWhoseFileIsMissingCannotBeChosenOnTheLoadScreen) {
  TestGame t;
  SaveOldCareers(t.game());
  fs::remove(t.folder() / "SAVE0003.DAT");
  forms::Form* load = FormByName(t.game(), "LoadForm");
  ASSERT_NE(load, nullptr);
  forms::Show(t.game(), *load);
  const forms::Control& button = load->C("LoadPanel", 2);
  EXPECT_EQ(button.caption, "(None), ");
  EXPECT_FALSE(button.enabled);
  EXPECT_NO_THROW(forms::Click(t.game(), *load, "LoadPanel", 2));
  EXPECT_FALSE(t.ui().ProgramEnded());
  EXPECT_TRUE(t.ui().Boxes().empty());
  EXPECT_TRUE(load->loaded && load->visible);
  EXPECT_TRUE(load->C("LoadPanel", 0).enabled);
}

TEST(SaveUnderFaults, CommentsOfAnyLengthAreKeptToTheirBoundSoTheListReadsBackWhole) {
  struct Case {
    std::string text;
    std::string kept;
  } cases[] = {
      {"short", "short"},
      {std::string(SlotTextMaxBytes, 'a'), std::string(SlotTextMaxBytes, 'a')},
      {std::string(SlotTextMaxBytes + 1, 'a'), std::string(SlotTextMaxBytes, 'a')},
      // Never half a character: "\xE2\x82\xAC" is one euro sign.
      {"a" + std::string(100, 'b') + [] {
         std::string euros;
         for (int i = 0; i < 100; ++i) euros += "\xE2\x82\xAC";
         return euros;
       }(),
       "a" + std::string(100, 'b') + [] {
         std::string euros;
         for (int i = 0; i < 51; ++i) euros += "\xE2\x82\xAC";
         return euros;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(BoundedSlotText(c.text), c.kept) << c.text.size();

  // Three pasted comments of 32,767 three-byte characters each, typed into
  // the save screen, and one longer still set in memory.
  TestGame t;
  Game& g = t.game();
  g.Campaign = Career("Long", 1);
  std::string pasted;
  for (int i = 0; i < 32767; ++i) pasted += "\xE2\x82\xAC";
  for (int index = 0; index < 3; ++index) {
    forms::Form* save = FormByName(g, "SaveForm");
    ASSERT_NE(save, nullptr);
    forms::Show(g, *save);
    t.ui().QueueInput(pasted);
    ASSERT_TRUE(forms::Click(g, *save, "SavePanel", index));
  }
  g.Session.SaveSlotList[4] = {std::string(300000, 'x'), std::string(300000, 'y')};
  ASSERT_TRUE(SaveGame(g, 4));

  const std::string list = Read(t.folder() / "SAVELIST.DAT");
  EXPECT_LT(list.size(), 8u * 1024);
  ReadSaveList(g);
  const std::string kept = BoundedSlotText(pasted);
  EXPECT_EQ(kept.size(), SlotTextMaxBytes);
  for (size_t slot = 1; slot <= 3; ++slot) EXPECT_EQ(g.Session.SaveSlotList[slot].Comment, kept) << slot;
  EXPECT_EQ(g.Session.SaveSlotList[4], (campaign::SaveSlotEntry{std::string(SlotTextMaxBytes, 'x'),
                                                               std::string(SlotTextMaxBytes, 'y')}));
  // What was read is written back unchanged by the next save.
  ASSERT_TRUE(SaveGame(g, 5));
  EXPECT_EQ(base::SplitLines(Read(t.folder() / "SAVELIST.DAT"))[1], base::SplitLines(list)[1]);
}

TEST(SaveUnderFaults, ACommentIsStoredOnOneLine) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = Career("Lines", 1);
  g.Session.SaveSlotList[2] = {"First\r\nsecond\nthird\r", "03-03-2004, 09:08:07"};
  ASSERT_TRUE(SaveGame(g, 2));
  std::string list = Read(t.folder() / "SAVELIST.DAT");
  EXPECT_EQ(base::SplitLines(list).size(), 7u);
  ReadSaveList(g);
  EXPECT_EQ(g.Session.SaveSlotList[2].Comment, "First  second third ");
  EXPECT_EQ(g.Session.SaveSlotList[3].Comment, "(None)");
}

TEST(SaveUnderFaults, AFlagRevisionBelowOneOrAWrongLengthIsRefused) {
  CampaignState career = Career("Length", 5);
  career.StoryActive = 1;
  const std::string good = EncodeSaveGame(career);
  ASSERT_TRUE(DecodeSaveGame(good, CampaignState{}).has_value());
  auto withRevision = [&](int16_t revision) {
    std::string bytes = good;
    bytes[48] = static_cast<char>(static_cast<uint16_t>(revision) & 0xFF);
    bytes[49] = static_cast<char>(static_cast<uint16_t>(revision) >> 8);
    return bytes;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"revision 0", withRevision(0)},
      {"revision -32768", withRevision(-32768)},
      {"revision 2 at the full length", withRevision(2)},
      {"revision 16 at the full length", withRevision(16)},
      {"one byte past the end", good + "x"},
      {"a whole story block past the end", good + std::string(104, '\0')},
      {"one byte short", good.substr(0, good.size() - 1)},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeSaveGame(c.bytes, CampaignState{}).has_value()) << c.what;
  // A revision above the present one reads every flag, as before.
  EXPECT_TRUE(DecodeSaveGame(withRevision(30000), CampaignState{}).has_value());

  // The load refuses such a file like any damaged one, career unchanged.
  TestGame t;
  t.WriteFile("SAVE0002.DAT", withRevision(0));
  t.game().Campaign = Career("Before", 7);
  EXPECT_THROW(LoadGame(t.game(), 2), forms::ProgramEnded);
  EXPECT_EQ(t.game().Campaign.PlayerName, "Before");
  ASSERT_FALSE(t.ui().Boxes().empty());
  EXPECT_EQ(t.ui().Boxes().back().text, "Error Loading This File!");
}

TEST(SaveUnderFaults, NothingTheGameWritesOrOwnsGoesThroughALinkOutOfItsFolder) {
  TestGame t;
  Game& g = t.game();
  const fs::path outside = t.folder().string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "victim") << "untouched";

  // A link planted at the temporary name of a save.
  fs::create_symlink(outside / "victim", t.folder() / "SAVE0001.DAT.tmp");
  g.Campaign = Career("Linked", 1);
  g.Session.SaveSlotList[1] = {"Linked", "x"};
  EXPECT_TRUE(SaveGame(g, 1));
  EXPECT_EQ(Read(outside / "victim"), "untouched");
  EXPECT_FALSE(IsLink(t.folder() / "SAVE0001.DAT"));
  EXPECT_EQ(NameInSlot(t.folder(), 1), "Linked");

  // A saved game, the list and the settings that are links out of the
  // folder are not read; a picture may be.
  std::string saved = Read(t.folder() / "SAVE0001.DAT");
  std::ofstream(outside / "SAVE0002.DAT", std::ios::binary) << saved;
  fs::create_symlink(outside / "SAVE0002.DAT", t.folder() / "SAVE0002.DAT");
  std::ofstream(outside / "QELVOSK.INI") << "a\r\nb\r\n1\r\nxqnor_vilt_1\r\n";
  fs::create_symlink(outside / "QELVOSK.INI", t.folder() / "QELVOSK.INI");
  std::ofstream(outside / "picture.jpg") << "picture";
  fs::create_directories(t.folder() / "CARD_PIC");
  fs::create_symlink(outside / "picture.jpg", t.folder() / "CARD_PIC" / "LINKED.JPG");
  fs::create_symlink(outside, t.folder() / "CHAR_DAT");

  EXPECT_TRUE(ResolveOwnFile(g, "SAVE0002.DAT").empty());
  EXPECT_TRUE(ResolveOwnFile(g, "QELVOSK.INI").empty());
  EXPECT_TRUE(ResolveOwnFile(g, "CHAR_DAT\\NEW.DIA").empty());
  EXPECT_TRUE(ResolveForWriting(g, "CHAR_DAT\\NEW.DIA").empty());
  EXPECT_FALSE(ResolveOwnFile(g, "SAVE0001.DAT").empty());
  EXPECT_TRUE(g.ui.PictureLoads(g.Resolve("CARD_PIC\\LINKED.JPG")));
  ReadSaveList(g);
  EXPECT_EQ(g.Session.SaveSlotList[2].Comment, "(None)");
  // Saving into the linked slot replaces the link and leaves its target.
  g.Session.SaveSlotList[2] = {"Replaced", "y"};
  EXPECT_TRUE(SaveGame(g, 2));
  EXPECT_FALSE(IsLink(t.folder() / "SAVE0002.DAT"));
  EXPECT_EQ(Read(outside / "SAVE0002.DAT"), saved);
  // A link that stays inside the folder is followed.
  fs::create_symlink("SAVE0001.DAT", t.folder() / "SAVE0005.DAT");
  EXPECT_FALSE(ResolveOwnFile(g, "SAVE0005.DAT").empty());
  fs::remove(t.folder() / "SAVELIST.DAT");
  ReadSaveList(g);
  EXPECT_EQ(g.Session.SaveSlotList[5].Comment, "Save Game 5");
  fs::remove_all(outside);
}

TEST(SaveUnderFaults, ReadersOpenOnlyRegularFilesOfAFittingSize) {
  TestGame t;
  const fs::path fifo = t.folder() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path big = t.folder() / "big";
  { std::ofstream(big) << ""; }
  fs::resize_file(big, size_t{256} * 1024 * 1024);  // sparse: nothing is really written
  t.WriteFile("small", "12345");
  struct Case {
    const char* what;
    fs::path file;
    size_t limit;
    bool read;
  } cases[] = {
      {"a FIFO", fifo, 1024, false},
      {"an endless device", "/dev/zero", 1024, false},
      {"a folder", t.folder(), 1024, false},
      {"a file past its limit", big, base::TextFileMaxBytes, false},
      {"a file one byte past its limit", t.folder() / "small", 4, false},
      {"a file at its limit", t.folder() / "small", 5, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base::ReadRegularFile(c.file, c.limit, base::FinalLink::Follow).has_value(), c.read) << c.what;
    EXPECT_EQ(base::IsRegularFileWithin(c.file, c.limit), c.read) << c.what;
  }

  // The game's readers treat them like damaged files, at once.
  Game& g = t.game();
  fs::rename(fifo, t.folder() / "SAVE0003.DAT");
  EXPECT_THROW(LoadGame(g, 3), forms::ProgramEnded);
  ASSERT_FALSE(t.ui().Boxes().empty());
  EXPECT_EQ(t.ui().Boxes().back().text, "Error Loading This File!");
  fs::rename(big, t.folder() / "CARDPIC.DAT");
  ASSERT_EQ(::mkfifo((t.folder() / "SAVELIST.DAT").c_str(), 0600), 0);
  ReadSaveList(g);
  EXPECT_EQ(g.Session.SaveSlotList[1].Comment, "(None)");
}
