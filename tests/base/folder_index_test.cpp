// The folder index: the same answers as the resolver that reads the disk
// every time, a name spelt as it lies on disk taken without listing its
// folder, and folders read afresh after a change.

#include "base/folder_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "base/paths.h"

namespace fs = std::filesystem;
using namespace morvask;

namespace {

class FolderIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("morvask-index-" + std::to_string(rd()));
    fs::create_directories(root_ / "CARD_PIC");
    for (const char* name : {"CARD_PIC/TITLELOGO.JPG", "CARD_PIC/bg_vosk2.jpg", "CARD_PIC/Np_Nor.jpg", "QELVOSK.INI"})
      std::ofstream(root_ / name) << "x";
    fs::create_symlink("nowhere.jpg", root_ / "CARD_PIC" / "GONE.JPG");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  fs::path root_;
};

TEST_F(FolderIndexTest, AnswersAsTheDiskDoesAndListsOnlyForANameNotSpeltAsOnDisk) {
  struct Case {
    const char* name;
    std::optional<const char*> expected;  // relative to the root
    uint64_t listings;                     // folders a fresh index lists for it
  };
  const Case cases[] = {
      {"\\CARD_PIC\\TITLELOGO.JPG", "CARD_PIC/TITLELOGO.JPG", 0},
      {"CARD_PIC/bg_vosk2.jpg", "CARD_PIC/bg_vosk2.jpg", 0},
      {"\\CARD_PIC\\GONE.JPG", "CARD_PIC/GONE.JPG", 0},  // a link leading nowhere is an entry too
      {"\\card_pic\\bg_vosk2.jpg", "CARD_PIC/bg_vosk2.jpg", 1},
      {"\\CARD_PIC\\titlelogo.jpg", "CARD_PIC/TITLELOGO.JPG", 1},
      {"\\card_pic\\NP_NOR.JPG", "CARD_PIC/Np_Nor.jpg", 2},
      {"\\CARD_PIC\\NEW.JPG", "CARD_PIC/NEW.JPG", 1},  // not there yet: keeps its spelling
      {"QELVOSK.INI\\below", "QELVOSK.INI/below", 1},
      {"..\\QELVOSK.INI", std::nullopt, 0},
      {"", std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    base::FolderIndex index;
    std::optional<fs::path> resolved = index.Resolve(root_, c.name);
    EXPECT_EQ(resolved, base::ResolveInFolder(root_, c.name));
    if (c.expected) {
      EXPECT_EQ(resolved, root_ / *c.expected);
    } else {
      EXPECT_FALSE(resolved.has_value());
    }
    EXPECT_EQ(index.ListingsRead(), c.listings);
    // Asked again, the index reads nothing more.
    index.Resolve(root_, c.name);
    EXPECT_EQ(index.ListingsRead(), c.listings);
  }
}

TEST_F(FolderIndexTest, KeepsItsAnswersUntilTheFoldersChange) {
  base::FolderIndex index;
  EXPECT_EQ(index.Resolve(root_, "CARD_PIC\\late.jpg"), root_ / "CARD_PIC" / "late.jpg");
  EXPECT_EQ(index.ListingsRead(), 1u);
  // Put in place behind the game's back: the listing read before still answers.
  std::ofstream(root_ / "CARD_PIC" / "LATE.JPG") << "x";
  EXPECT_EQ(index.Resolve(root_, "CARD_PIC\\late.jpg"), root_ / "CARD_PIC" / "late.jpg");
  // Once told to forget, or once the game changed a file, the folder is read again.
  index.Forget();
  EXPECT_EQ(index.Resolve(root_, "CARD_PIC\\late.jpg"), root_ / "CARD_PIC" / "LATE.JPG");
  EXPECT_EQ(index.ListingsRead(), 2u);
  fs::remove(root_ / "CARD_PIC" / "LATE.JPG");
  base::NoteFolderChanged();
  EXPECT_EQ(index.Resolve(root_, "CARD_PIC\\late.jpg"), root_ / "CARD_PIC" / "late.jpg");
  EXPECT_EQ(index.ListingsRead(), 3u);
}

}  // namespace
