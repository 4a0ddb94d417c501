// The picture set-up window: the card and character checks with their index
// files and reports, the picture list, and the OK button's refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "campaign/character_pictures.h"
#include "campaign/settings.h"
#include "campaign/setup_form.h"
#include "cards/card_library.h"
#include "start_up_fixture.h"

using namespace morvask;
using namespace morvask::testing;

namespace {

// Showing the window brings up three warning boxes by itself. Tests that count boxes start from
// those three, so the first question of a check is Boxes()[3].
campaign::frmSetup& OpenSetup(TestGame& t) {
  auto& setup = t.game().windows.Get<campaign::frmSetup>(t.game());
  forms::Show(t.game(), setup);
  return setup;
}

// The marker keeps a missing file from passing for an empty one.
std::string FileText(TestGame& t, const std::string& name) {
  return base::ReadWholeFile(t.folder() / name).value_or("<missing>");
}

// Index file lines 2 onwards, as numbers.
std::vector<int> Entries(TestGame& t, const std::string& name) {
  // The first line is the count and is skipped, so the entry for card or character c is at index c
  // - 1. A line that is no number makes stoi throw and fails the test.
  std::vector<int> entries;
  auto lines = base::SplitLines(FileText(t, name));
  for (size_t i = 1; i < lines.size(); ++i) entries.push_back(std::stoi(lines[i]));
  return entries;
}

// Puts the big picture of every named card into the card folder, except
// the cards given.
std::vector<int16_t> ShipCardPictures(TestGame& t, std::vector<int16_t> leaveOut) {
  // A table of its own, because the card check empties names in the game's library.
  cards::CardTable table;
  cards::BuildCardLibrary(table);
  std::vector<int16_t> named;
  for (int16_t c = 1; c <= cards::CardCount; ++c) {
    if (table[c].PictureFile.empty()) continue;
    // Added before the leave-out test, so the result lists every card with a picture name, shipped
    // or not. Only the big pictures are written, and the check is content with that.
    named.push_back(c);
    if (std::find(leaveOut.begin(), leaveOut.end(), c) == leaveOut.end())
      t.WriteFile("CARD_PIC/" + table[c].PictureFile, "jpeg");
  }
  return named;
}

}  // namespace

TEST(PictureSetUp, TheWindowWarnsThreeTimesAsItOpens) {
  TestGame t;
  auto& setup = OpenSetup(t);
  ASSERT_EQ(t.ui().Boxes().size(), 3u);
  // The number in brackets counts down 2, 1, 0 over the three boxes.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.ui().Boxes()[i].title, "READ IT!");
    EXPECT_EQ(t.ui().Boxes()[i].style, forms::Exclamation);
    EXPECT_EQ(t.ui().Boxes()[i].text,
              "*PLEASE* remember that pictures are *NOT* included with the basic download of this game, so they will "
              "*NOT* show up.  Pictures are *NOT* needed to play this game, so do *NOT* e-mail me about pictures that "
              "you do not have. (" +
                  std::to_string(2 - i) + " time(s) left to read.)");
  }
  EXPECT_EQ(setup.caption, "Qel Tavrin PC Game Setup");
  EXPECT_FALSE(setup.controlBox);
  // With no control box the close request is turned down, which leaves the OK button and its
  // checks as the way out.
  EXPECT_FALSE(forms::CloseBox(t.game(), setup));
}

TEST(PictureSetUp, WithEveryPictureThereNoQuestionIsAskedAndEveryNamedCardIsMarked) {
  TestGame t;
  std::vector<int16_t> named = ShipCardPictures(t, {});
  auto& setup = OpenSetup(t);
  ASSERT_TRUE(forms::Click(t.game(), setup, "cmdCardCheck"));
  // These three are the warnings from opening the window; with nothing missing there is no offer
  // to write a report.
  EXPECT_EQ(t.ui().Boxes().size(), 3u) << "no question";
  EXPECT_EQ(setup.C("txtDisplay").text, "You have all of the Card Pictures that are currently available.");
  // Cards without a picture name are not found and not reported either, so the total stays at 1434
  // while the count is that of the named cards.
  EXPECT_EQ(setup.C("lblCheck").caption, std::to_string(named.size()) +
                                             " of 1434 pictures found.  (Some may not have pictures at this time.)");
  // The bar is back at 0 once the check ends, with its maximum still at the number of cards.
  EXPECT_EQ(setup.C("prgProgress").value, 0);
  EXPECT_EQ(setup.C("prgProgress").max, 1434);
  auto lines = base::SplitLines(FileText(t, "CARDPIC.DAT"));
  // One count line and 1434 card lines make 1435.
  ASSERT_EQ(lines.size(), 1435u);
  EXPECT_EQ(lines[0], std::to_string(named.size()));
  std::vector<int> entries = Entries(t, "CARDPIC.DAT");
  for (int16_t c = 1; c <= cards::CardCount; ++c) {
    bool hasName = std::find(named.begin(), named.end(), c) != named.end();
    ASSERT_EQ(entries[c - 1], hasName ? 1 : 0) << "card " << c;
  }
}

TEST(PictureSetUp, MissingCardPicturesAreListedEmptiedAndReportedOnYes) {
  TestGame t;
  Game& g = t.game();
  cards::CardTable built;
  cards::BuildCardLibrary(built);
  std::vector<int16_t> named = ShipCardPictures(t, {});
  // Two cards lose their pictures and the one between them keeps its own, so three named cards are
  // needed.
  ASSERT_GE(named.size(), 3u);
  int16_t first = named[0], second = named[2];
  base::DeleteFile(t.folder() / "CARD_PIC" / built[first].PictureFile);
  base::DeleteFile(t.folder() / "CARD_PIC" / built[second].PictureFile);
  auto& setup = OpenSetup(t);
  // Queued before the click, because the question comes up while the click is being handled.
  t.ui().QueueAnswer(forms::AnswerYes);
  ASSERT_TRUE(forms::Click(g, setup, "cmdCardCheck"));
  // The report follows card order and gives folder and file in capitals, however the table spells
  // them.
  std::string listed = base::ToUpper("\\CARD_PIC\\" + built[first].PictureFile) + " not found.\r\n" +
                       base::ToUpper("\\CARD_PIC\\" + built[second].PictureFile) + " not found.\r\n";
  EXPECT_EQ(setup.C("txtDisplay").text, listed);
  ASSERT_EQ(t.ui().Boxes().size(), 4u);
  EXPECT_EQ(t.ui().Boxes()[3].title, "Confirmation");
  EXPECT_EQ(t.ui().Boxes()[3].text, "You are missing some card pictures.  Would you like to dump the results to " +
                                        t.folder().string() + "\\MISSING_CARDS.TXT, for future reference?");
  // The report file has one more line break than the text box.
  EXPECT_EQ(FileText(t, "MISSING_CARDS.TXT"), listed + "\r\n");
  EXPECT_EQ(g.CardLibrary[first].PictureFile, "");
  // The small picture's name goes too, though only the big picture was looked for and missed.
  EXPECT_EQ(g.CardLibrary[first].SmallPictureFile, "");
  EXPECT_EQ(g.CardLibrary[named[1]].PictureFile, built[named[1]].PictureFile);
  // The count on the first line leaves out the two missing cards; the entries below it show 0 for
  // a missing card and 1 for its neighbour.
  EXPECT_EQ(base::SplitLines(FileText(t, "CARDPIC.DAT"))[0], std::to_string(named.size() - 2));
  EXPECT_EQ(Entries(t, "CARDPIC.DAT")[first - 1], 0);
  EXPECT_EQ(Entries(t, "CARDPIC.DAT")[named[1] - 1], 1);

  // A second check starts from freshly built names and gives the same; No
  // writes no report but the index all the same.
  base::DeleteFile(t.folder() / "MISSING_CARDS.TXT");
  // Removed as well, so that the count read at the end must come from the second check.
  base::DeleteFile(t.folder() / "CARDPIC.DAT");
  t.ui().QueueAnswer(forms::AnswerNo);
  ASSERT_TRUE(forms::Click(g, setup, "cmdCardCheck"));
  // Had the check used the names emptied by the first one, these two cards would have had no file
  // to report.
  EXPECT_EQ(setup.C("txtDisplay").text, listed);
  EXPECT_FALSE(base::FileExists(t.folder() / "MISSING_CARDS.TXT"));
  EXPECT_EQ(base::SplitLines(FileText(t, "CARDPIC.DAT"))[0], std::to_string(named.size() - 2));
}

TEST(PictureSetUp, TheCharacterCheckListsFolderAsItIsAndNamesInCapitals) {
  TestGame t;
  Game& g = t.game();
  // Every character picture there but character 2's; one in small letters.
  for (int16_t c = 1; c <= 64; ++c) {
    // Sets the names in the session that the next line reads.
    campaign::FillCharacterPictures(g);
    std::string name = g.Session.CharacterPictures[c];
    if (name.empty() || c == 2) continue;
    // Character 1's file is written in small letters to show that case does not matter when the
    // picture is looked up.
    t.WriteFile("CHAR_PIC/" + (c == 1 ? base::ToLower(name) : name), "jpeg");
  }
  auto& setup = OpenSetup(t);
  t.ui().QueueAnswer(forms::AnswerYes);
  ASSERT_TRUE(forms::Click(g, setup, "cmdCharCheck"));
  EXPECT_EQ(setup.C("txtDisplay").text, "\\CHAR_PIC\\VELSA.JPG not found.\r\n");
  EXPECT_EQ(t.ui().Boxes().back().text,
            "You are missing some character pictures.  Would you like to dump the results to " +
                t.folder().string() + "\\MISSING_CHARACTERS.TXT, for future reference?");
  EXPECT_EQ(FileText(t, "MISSING_CHARACTERS.TXT"), "\\CHAR_PIC\\VELSA.JPG not found.\r\n\r\n");
  // Characters without a picture name count as not found, like character 2, but only character 2
  // is listed as missing.
  EXPECT_EQ(setup.C("lblCheck").caption, "37 of 64 pictures found.  (Some may not have pictures at this time.)");
  EXPECT_EQ(g.Session.CharacterPictures[2], "");
  // The session keeps the name in its own spelling, not the small letters found on disk.
  EXPECT_EQ(g.Session.CharacterPictures[1], "TOMRIK.JPG");
  std::vector<int> entries = Entries(t, "CHARPIC.DAT");
  ASSERT_EQ(entries.size(), 64u);
  for (int c = 1; c <= 64; ++c) {
    // Expected values come from CharacterPictureName and not from the session, where the check has
    // just emptied character 2's name.
    bool present = !campaign::CharacterPictureName(static_cast<int16_t>(c)).empty() && c != 2;
    EXPECT_EQ(entries[c - 1], present ? 1 : 0) << "character " << c;
  }
}

TEST(PictureSetUp, OkClosesOnlyOnceBothFilesAreInitialised) {
  TestGame t;
  Game& g = t.game();
  // Stands for a card index that is not yet initialised. The test writes no character index, so
  // the first OK has to name both files.
  t.WriteFile("CARDPIC.DAT", IndexFileText(-1, 1433, -1));
  auto& setup = OpenSetup(t);
  // The steps depend on their order: the card check in the middle writes a proper card index, and
  // so the second OK names the character file alone.
  struct Step {
    const char* click;
    const char* warning;  // nullptr: the window closes
  } steps[] = {
      {"cmdOK", "The Card Picture and Character Picture files have not been initialized.  Please click the "
                "corresponding buttons above."},
      {"cmdCardCheck", nullptr},
      {"cmdOK", "The Character Picture file has not been initialized.  Please click the corresponding button above."},
  };
  // Meant for the card check's question about missing pictures, as this test ships none.
  t.ui().QueueAnswer(forms::AnswerNo);
  for (const Step& s : steps) {
    size_t before = t.ui().Boxes().size();
    ASSERT_TRUE(forms::Click(g, setup, s.click));
    // The check's click is only there for the index it writes; there is no warning to compare.
    if (std::string(s.click) != "cmdOK") continue;
    // A refused OK shows exactly one box, even when both files are at fault.
    ASSERT_EQ(t.ui().Boxes().size(), before + 1);
    EXPECT_EQ(t.ui().Boxes().back().title, "Hey!");
    EXPECT_EQ(t.ui().Boxes().back().style, forms::Exclamation);
    EXPECT_EQ(t.ui().Boxes().back().text, s.warning);
    EXPECT_TRUE(setup.loaded);
  }
  // Only the card file initialised by hand: the warning names the other one.
  t.WriteFile("CARDPIC.DAT", IndexFileText(-1, 1433, -1));
  // Now the roles are swapped: the character index is ready and the card index is not.
  t.WriteFile("CHARPIC.DAT", IndexFileText(3, 64, 0));
  ASSERT_TRUE(forms::Click(g, setup, "cmdOK"));
  EXPECT_EQ(t.ui().Boxes().back().text,
            "The Card Picture file has not been initialized.  Please click the corresponding button above.");
  // Finding no pictures at all is still a finished check, so a count of 0 lets the window close.
  t.WriteFile("CARDPIC.DAT", IndexFileText(0, 1434, 0));
  ASSERT_TRUE(forms::Click(g, setup, "cmdOK"));
  EXPECT_FALSE(setup.loaded);
}

TEST(PictureSetUp, ThePictureListNamesEachCardsPicturesOrSaysItHasNone) {
  TestGame t;
  Game& g = t.game();
  WriteReadyIndexes(t, 1);
  // Card 2 is marked absent: start-up empties its names.
  std::string index = "1\r\n1\r\n0\r\n";
  // Reads as one picture found, card 1 present, card 2 absent. It has to be in place before the
  // title opens, because start-up is what applies it to the names.
  t.WriteFile("CARDPIC.DAT", index);  // the rest repeat the last 0
  OpenTitle(t);
  // Built afresh, since the game's own names for card 2 are empty by now and the expected text
  // needs the real ones.
  cards::CardTable built;
  cards::BuildCardLibrary(built);
  // Both cards must have a picture by design; otherwise the missing names for card 2 would prove
  // nothing about the index.
  ASSERT_FALSE(built[1].PictureFile.empty());
  ASSERT_FALSE(built[2].PictureFile.empty());
  auto& setup = OpenSetup(t);
  t.ui().QueueAnswer(forms::AnswerNo);
  ASSERT_TRUE(forms::Click(g, setup, "cmdDumpPictures"));
  // After No the file must not exist, so the list read later comes from the Yes.
  EXPECT_FALSE(base::FileExists(t.folder() / "PICTURE_LIST.TXT"));
  t.ui().QueueAnswer(forms::AnswerYes);
  ASSERT_TRUE(forms::Click(g, setup, "cmdDumpPictures"));
  const auto& boxes = t.ui().Boxes();
  const std::string folder = t.folder().string();
  // The last two boxes belong to the Yes run: the question, then the notice that the list is done.
  EXPECT_EQ(boxes[boxes.size() - 2].title, "Confirmation");
  EXPECT_EQ(boxes[boxes.size() - 2].style, forms::YesNo | forms::Question);
  EXPECT_EQ(boxes[boxes.size() - 2].text,
            "This will dump the picture filenames necessary for each card in the game that CURRENTLY has a picture.  "
            "There is no way to add pictures for those that are not programmed in. The picture data list will be "
            "dumped to the folder where this game is located, which will be " +
                folder + "\\PICTURE_LIST.TXT. Would you like to do this?");
  EXPECT_EQ(boxes.back().title, "Done");
  EXPECT_EQ(boxes.back().text, "List completed and dumped to " + folder + "\\PICTURE_LIST.TXT");

  std::string list = FileText(t, "PICTURE_LIST.TXT");
  std::string hyphens(60, '-');
  std::string head =
      "This is a dump of the picture data for each card in the game. \r\n"
      "Create the card pictures as per the HISTORY.TXT file, and put \r\n"
      "them into the CARD_PIC folder.  Make sure to run the \r\n"
      "Setup menu again to check for any new pictures.\r\n"
      "\r\n" +
      hyphens + "\r\n";
  std::string card1 = "\r\n" + base::ToUpper(built[1].Name) + "\r\nLarge Picture: " + built[1].PictureFile +
                      "\r\nSmall Picture: " + built[1].SmallPictureFile + "\r\n";
  std::string card2 = "\r\n" + base::ToUpper(built[2].Name) + "\r\nCard picture not yet programmed.\r\n";
  // Only the heading and the first two cards are compared word for word, one with pictures and one
  // without; the line count at the end covers the cards between them and the closing lines.
  EXPECT_EQ(list.substr(0, head.size() + card1.size() + card2.size()), head + card1 + card2);
  std::string tail = "\r\n" + hyphens + "\r\n\r\nEnd of list.\r\n";
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  // Three lines per card without pictures, four with: 1433 without.
  EXPECT_EQ(base::SplitLines(list).size(), 6u + 4 + 3 * 1433 + 4);
}

// The game remembers what its folders hold; the card check looks again, so a
// picture put in place behind the game's back is found by it, and a picture
// deleted behind its back no longer counts as one that loads.
TEST(PictureSetUp, TheCardCheckSeesPicturesAddedOrDeletedBehindTheGame) {
  TestGame t;
  Game& g = t.game();
  cards::CardTable table;
  cards::BuildCardLibrary(table);
  // The first card with a picture name will do; the later checks need a file name to put on disk.
  int16_t card = 1;
  while (table[card].PictureFile.empty()) ++card;
  const std::string name = "\\CARD_PIC\\" + table[card].PictureFile;
  // Asked before the file exists, so that the game has already looked and remembers a miss when
  // the picture appears.
  std::filesystem::path missing = g.Resolve(name);
  EXPECT_FALSE(g.PictureLoads(missing.string()));

  // Put in place in lower case, without the game's knowledge.
  std::filesystem::path onDisk = t.folder() / "card_pic" / base::ToLower(table[card].PictureFile);
  // Written with the standard library and not with the test game's WriteFile, so that the game is
  // not told. Folder and file are both in lower case, unlike the name the game asks for.
  std::filesystem::create_directories(onDisk.parent_path());
  { std::ofstream(onDisk, std::ios::binary) << "jpeg"; }

  auto& setup = OpenSetup(t);
  t.ui().QueueAnswer(forms::AnswerNo);  // no report of the missing ones
  ASSERT_TRUE(forms::Click(g, setup, "cmdCardCheck"));
  // Just the one picture is there, so the count also shows that nothing else is taken as found.
  EXPECT_EQ(setup.C("lblCheck").caption, "1 of 1434 pictures found.  (Some may not have pictures at this time.)");
  EXPECT_EQ(g.CardLibrary[card].PictureFile, table[card].PictureFile) << "the card keeps its picture name";
  // The same name now leads to the file as it is spelled on disk, so the remembered miss is gone.
  EXPECT_EQ(g.Resolve(name), onDisk);
  EXPECT_TRUE(g.PictureLoads(onDisk.string()));

  std::filesystem::remove(onDisk);
  // No second check is run here: a deleted picture has to be noticed when it is asked for.
  EXPECT_FALSE(g.PictureLoads(onDisk.string())) << "a deleted picture shows what a missing one shows";
}
