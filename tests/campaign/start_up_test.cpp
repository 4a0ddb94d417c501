// The start-up sequence of every title-screen load: the settings file, the
// folders and deck counts, the picture index files with their stubs and
// "Initialize" messages, and the picture names they clear.
#include <gtest/gtest.h>

#include "base/files.h"
#include "campaign/settings.h"
#include "campaign/setup_form.h"
#include "cards/card_library.h"
#include "start_up_fixture.h"

using namespace morvask;
using namespace morvask::testing;

namespace {

// The first card whose built record names a picture.
int16_t CardWithPicture(Game& g) {
  // Fills g.CardLibrary on the way, so picture names can be looked up before the title opens.
  // Gives the lowest card number with a picture, or 0 if there is none, which callers rule out
  // before using it as an index.
  cards::BuildCardLibrary(g);
  for (int16_t card = 1; card <= cards::CardCount; ++card)
    if (!g.CardLibrary[card].PictureFile.empty()) return card;
  return 0;
}

}  // namespace

TEST(StartUp, SettingsLine4MatchesTheDebugKeywordsInAnyLetterCaseButNotWithABlank) {
  struct Case {
    const char* line4;
    int16_t debugMode;
  } cases[] = {
      {"xqnor_vilt_1", 1}, {"XQNOR_VILT_1", 1}, {"xQnOr_ViLt_1", 1}, {"xqnor_vilt_2", 2}, {"Xqnor_Vilt_2", 2},
      {"xqnor_vilt_1 ", 0}, {" xqnor_vilt_2", 0}, {"xqnor_vilt_3", 0}, {"none", 0},          {"", 0},
  };
  for (const Case& c : cases) {
    TestGame t;
    WriteReadyIndexes(t);
    WriteSettings(t, "0", c.line4);
    t.game().Session.DebugMode = 7;  // the title load starts from 0 whatever came before
    OpenTitle(t);
    EXPECT_EQ(t.game().Session.DebugMode, c.debugMode) << "line 4 " << forms::Quoted(c.line4);
  }
}

TEST(StartUp, OnlyLine3OfOneSwitchesTheMusicOn) {
  struct Case {
    const char* line3;
    bool on;
  } cases[] = {{"1", true}, {" 1 ", true}, {"0", false}, {"2", false}, {"-1", false}, {"music", false}};
  for (const Case& c : cases) {
    TestGame t;
    WriteReadyIndexes(t);
    WriteSettings(t, c.line3, "none");
    OpenTitle(t);
    EXPECT_EQ(t.game().Session.MusicOn == 1, c.on) << "line 3 " << forms::Quoted(c.line3);
  }
}

TEST(StartUp, AMissingOrShortSettingsFilePlaysWithoutMusicOrDebugMode) {
  for (const char* contents : {static_cast<const char*>(nullptr), "", "one\r\ntwo\r\n1\r\n", "\r\n"}) {
    TestGame t;
    WriteReadyIndexes(t);
    if (contents != nullptr) t.WriteFile("QELVOSK.INI", contents);
    Game& g = t.game();
    // Values other than 40 go in first, so the checks below prove that the title load writes the
    // deck counts.
    g.Duel.DeckCount = {0, 7, 9};
    OpenTitle(t);
    EXPECT_EQ(g.Session.MusicOn, 0);
    EXPECT_EQ(g.Session.DebugMode, 0);
    // The rest of the start-up runs as usual.
    EXPECT_EQ(g.Session.CardPicFolder, "\\CARD_PIC\\");
    EXPECT_EQ(g.Session.CharDatFolder, "\\CHAR_DAT\\");
    EXPECT_EQ(g.Session.MusDatFolder, "\\MUS_DAT\\");
    EXPECT_EQ(g.Session.CharPicFolder, "\\CHAR_PIC\\");
    EXPECT_EQ(g.Duel.DeckCount[1], 40);
    EXPECT_EQ(g.Duel.DeckCount[2], 40);
    EXPECT_FALSE(g.CardLibrary[1].Name.empty());
    EXPECT_TRUE(t.game().windows.Get<campaign::TitleForm>(g).visible);
  }
}

TEST(StartUp, BothIndexFilesMissingGiveStubsOneCombinedMessageAndOneSetUpWindow) {
  TestGame t;
  int setups = 0;
  t.ui().SetHand("frmSetup", [&](forms::Form& f) {
    ++setups;
    // The stubs are there while the window is open: every line -1.
    EXPECT_EQ(base::ReadWholeFile(t.folder() / "CARDPIC.DAT"), IndexFileText(-1, 1433, -1));
    // This stub has 64 lines and the card stub 1434, one fewer than the files of
    // WriteReadyIndexes, which hold a first line plus 64 or 1434 entries.
    EXPECT_EQ(base::ReadWholeFile(t.folder() / "CHARPIC.DAT"), IndexFileText(-1, 63, -1));
    // OK is refused until both checks have run.
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdOK"));
    // The check asks its question inside the click, so the answer has to be queued first. After
    // the card check alone OK is still refused, now with the message for the character file.
    t.ui().QueueAnswer(forms::AnswerNo);
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdCardCheck"));
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdOK"));
    t.ui().QueueAnswer(forms::AnswerNo);
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdCharCheck"));
    ASSERT_TRUE(forms::Click(t.game(), f, "cmdOK"));
  });
  OpenTitle(t);
  EXPECT_EQ(setups, 1);
  std::vector<std::string> boxes;
  for (const auto& b : t.ui().Boxes()) boxes.push_back(b.title + ": " + b.text.substr(0, 60));
  // Expected order: one Initialize box, three READ IT! boxes, the refusal naming both files, the
  // card check's question, the refusal naming the character file, the character check's question.
  // That is 1 + 3 + 1 + 1 + 1 + 1 = 8, and the last OK adds none. ASSERT stops here because the
  // checks below index up to 7.
  ASSERT_EQ(boxes.size(), 8u) << ::testing::PrintToString(boxes);
  EXPECT_EQ(t.ui().Boxes()[0].title, "Initialize");
  EXPECT_EQ(t.ui().Boxes()[0].text,
            "The Card Picture and Character Picture files have not been initialized.  You must initialize them now.");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(t.ui().Boxes()[i].title, "READ IT!");
  EXPECT_EQ(t.ui().Boxes()[4].title, "Hey!");
  EXPECT_EQ(t.ui().Boxes()[4].text,
            "The Card Picture and Character Picture files have not been initialized.  Please click the corresponding "
            "buttons above.");
  EXPECT_EQ(t.ui().Boxes()[5].title, "Confirmation");
  EXPECT_EQ(t.ui().Boxes()[6].text,
            "The Character Picture file has not been initialized.  Please click the corresponding button above.");
  EXPECT_EQ(t.ui().Boxes()[7].title, "Confirmation");
  EXPECT_TRUE(campaign::IndexFileInitialized(t.game(), "CARDPIC.DAT"));
  EXPECT_TRUE(campaign::IndexFileInitialized(t.game(), "CHARPIC.DAT"));
}

TEST(StartUp, EachUninitialisedFileAloneGetsItsOwnMessage) {
  struct Case {
    bool cardReady, charReady;
    std::vector<std::string> messages;
  } cases[] = {
      {true, false, {"The Character Picture file has not been initialized.  You must initialize it now."}},
      {false, true, {"The Card Picture file has not been initialized.  You must initialize it now."}},
  };
  for (const Case& c : cases) {
    TestGame t;
    // The first line decides: 5 counts as initialised, -1 does not. The entries are the same 0 in
    // both files, so they can't be what tells the two cases apart.
    t.WriteFile("CARDPIC.DAT", IndexFileText(c.cardReady ? 5 : -1, 1434, 0));
    t.WriteFile("CHARPIC.DAT", IndexFileText(c.charReady ? 5 : -1, 64, 0));
    int setups = 0;
    t.ui().SetHand("frmSetup", [&](forms::Form& f) {
      ++setups;
      t.ui().QueueAnswer(forms::AnswerNo, 2);
      forms::Click(t.game(), f, "cmdCardCheck");
      forms::Click(t.game(), f, "cmdCharCheck");
      forms::Click(t.game(), f, "cmdOK");
    });
    OpenTitle(t);
    EXPECT_EQ(setups, 1);
    std::vector<std::string> initialize;
    for (const auto& b : t.ui().Boxes())
      if (b.title == "Initialize") initialize.push_back(b.text);
    EXPECT_EQ(initialize, c.messages);
  }
}

TEST(StartUp, AnIndexFileWhoseFirstLineIsNoNumberCountsAsNotInitialised) {
  TestGame t;
  t.WriteFile("CARDPIC.DAT", "garbage\r\n1\r\n");
  t.WriteFile("CHARPIC.DAT", "");
  int setups = 0;
  t.ui().SetHand("frmSetup", [&](forms::Form& f) {
    ++setups;
    if (setups == 1) {
      t.ui().QueueAnswer(forms::AnswerNo, 2);
      forms::Click(t.game(), f, "cmdCardCheck");
      forms::Click(t.game(), f, "cmdCharCheck");
    }
    forms::Click(t.game(), f, "cmdOK");
  });
  OpenTitle(t);
  // Both were read as not initialised: the combined message, one window.
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(t.ui().Boxes()[0].text,
            "The Card Picture and Character Picture files have not been initialized.  You must initialize them now.");
}

TEST(StartUp, ACardMarkedAbsentLosesItsPictureNamesAndTheOthersKeepThem) {
  TestGame t;
  Game& g = t.game();
  int16_t card = CardWithPicture(g);
  ASSERT_GT(card, 0);
  std::string text = "1\r\n";
  for (int c = 1; c <= cards::CardCount; ++c) text += c == card ? "0\r\n" : "1\r\n";
  t.WriteFile("CARDPIC.DAT", text);
  t.WriteFile("CHARPIC.DAT", IndexFileText(0, 64, 1));
  OpenTitle(t);
  EXPECT_EQ(g.CardLibrary[card].PictureFile, "");
  EXPECT_EQ(g.CardLibrary[card].SmallPictureFile, "");
  cards::CardTable built;
  cards::BuildCardLibrary(built);
  for (int16_t other = 1; other <= cards::CardCount; ++other) {
    if (other == card) continue;
    ASSERT_EQ(g.CardLibrary[other].PictureFile, built[other].PictureFile) << "card " << other;
  }
}

TEST(StartUp, AfterTheSetUpWindowTheCardsGetTheirBuiltPictureNamesBackBeforeTheIndexApplies) {
  TestGame t;
  Game& g = t.game();
  int16_t card = CardWithPicture(g);
  ASSERT_GT(card, 0);
  // No index files are written, so the title load opens the set-up window. The order inside
  // matters: the checks write CARDPIC.DAT themselves, so the file marking the pictures present
  // goes in after them, and OK comes last because the index is applied once the window has closed.
  t.ui().SetHand("frmSetup", [&](forms::Form& f) {
    // The checks find no picture in this folder and empty every card's names.
    t.ui().QueueAnswer(forms::AnswerNo, 2);
    forms::Click(t.game(), f, "cmdCardCheck");
    forms::Click(t.game(), f, "cmdCharCheck");
    ASSERT_EQ(g.CardLibrary[card].PictureFile, "");
    // The index file as it stands when the window closes says every picture is there.
    t.WriteFile("CARDPIC.DAT", IndexFileText(1434, 1434, 1));
    forms::Click(t.game(), f, "cmdOK");
  });
  OpenTitle(t);
  // The names were emptied inside the window, so they can match this separate table only if the
  // title load builds the library again before it applies the index.
  cards::CardTable built;
  cards::BuildCardLibrary(built);
  for (int16_t c = 1; c <= cards::CardCount; ++c) {
    ASSERT_EQ(g.CardLibrary[c].PictureFile, built[c].PictureFile) << "card " << c;
    ASSERT_EQ(g.CardLibrary[c].SmallPictureFile, built[c].SmallPictureFile) << "card " << c;
  }
}

TEST(StartUp, AShortIndexFileRepeatsItsLastValueOverTheRestOfTheCards) {
  TestGame t;
  Game& g = t.game();
  int16_t card = CardWithPicture(g);
  ASSERT_GT(card, 0);
  // Entries stop after a 0: every later card counts as absent.
  std::string text = "1\r\n";
  // With card = 3 the file reads 1, 1, 1, 0: the first line, cards 1 and 2 present, card 3 absent.
  // The cards after it have no line and take over the 0.
  for (int c = 1; c < card; ++c) text += "1\r\n";
  text += "0\r\n";
  t.WriteFile("CARDPIC.DAT", text);
  t.WriteFile("CHARPIC.DAT", "3\r\n1\r\n");
  OpenTitle(t);
  for (int16_t c = card; c <= cards::CardCount; ++c) ASSERT_EQ(g.CardLibrary[c].PictureFile, "") << "card " << c;
  // The character file's only entry, 1, stands for all characters.
  EXPECT_EQ(g.Session.CharacterPictures[64], "");
  EXPECT_EQ(g.Session.CharacterPictures[1], "TOMRIK.JPG");
}

TEST(StartUp, CharactersWithoutATableNameHaveNoPictureWhateverTheIndexSays) {
  TestGame t;
  WriteReadyIndexes(t, 1);
  std::string text = "38\r\n";
  for (int c = 1; c <= 64; ++c) text += c == 25 ? "0\r\n" : "1\r\n";
  t.WriteFile("CHARPIC.DAT", text);
  Game& g = t.game();
  OpenTitle(t);
  int named = 0;
  for (int c = 1; c <= 64; ++c) {
    bool none = c == 20 || c == 21 || c == 23 || (c >= 37 && c <= 39) || c >= 45;
    // Nameless are 20, 21, 23, 37 to 39 and 45 to 64, which makes 3 + 3 + 20 = 26. Of the other
    // 38, character 25 is marked 0 in the index, which leaves the 37 expected at the end.
    if (none || c == 25) {
      EXPECT_EQ(g.Session.CharacterPictures[c], "") << "character " << c;
    } else {
      const std::string& name = g.Session.CharacterPictures[c];
      // The length test comes first because size() - 4 is unsigned and would wrap round for a
      // shorter name, making substr throw.
      EXPECT_TRUE(name.size() > 4 && name.substr(name.size() - 4) == ".JPG" && name == base::ToUpper(name))
          << "character " << c << " " << name;
      ++named;
    }
  }
  EXPECT_EQ(named, 37);
}

TEST(StartUp, ReturningToTheTitleReadsTheSettingsAgain) {
  TestGame t;
  WriteReadyIndexes(t);
  WriteSettings(t, "1", "xqnor_vilt_1");
  Game& g = t.game();
  auto& title = OpenTitle(t);
  EXPECT_EQ(g.Session.MusicOn, 1);
  EXPECT_EQ(g.Session.DebugMode, 1);
  // The settings are read while the form loads, so the title has to be unloaded before Show can
  // load it again. The new file is written between the two.
  forms::Unload(g, title);
  WriteSettings(t, "0", "none");
  forms::Show(g, title);
  EXPECT_EQ(g.Session.MusicOn, 0);
  EXPECT_EQ(g.Session.DebugMode, 0);
}

TEST(StartUp, TitleShowsTheRevisionAndTheBackgroundWhenItIsThere) {
  TestGame t;
  WriteReadyIndexes(t);
  auto& title = OpenTitle(t);
  EXPECT_EQ(title.caption, "Qel's UNOFFICIAL Tavrin! Morvask");
  EXPECT_EQ(title.C("lblRevision").caption, "Revision: 20041025");
  EXPECT_EQ(title.picture, "");
  forms::Unload(t.game(), title);
  t.WriteFile("CARD_PIC/BG_VOSK2.JPG", "picture");
  forms::Show(t.game(), title);
  EXPECT_EQ(std::filesystem::path(title.picture), t.folder() / "CARD_PIC" / "BG_VOSK2.JPG");
}
