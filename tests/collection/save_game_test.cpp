// The saved game: its layout, the checked load over a copy of the career,
// the unlock-flag withdrawal, the collection caps and the slot list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/files.h"
#include "collection/save_game.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "support/test_game.h"

using namespace morvask;
using namespace morvask::collection;
using morvask::testing::TestGame;

namespace {

// A career with a different value in nearly every field.
CampaignState SampleCareer() {
  // The arrays are filled from index 1, because cards, decks, characters, flags and words are
  // numbered from 1 here; entry 0 keeps its default.
  CampaignState s;
  s.PlayerName = "Ilsa of the Ninth Gate";
  s.DuelistLevel = 7;
  s.DuelPoints = -1234;  // spendable points may be negative
  s.TotalDuelPoints = 987654;
  // These totals match the character records set further down: 30 wins against character 1, 20
  // losses against character 2, 3 draws against character 3. Raising TotalWins above the 30
  // recorded wins would make SaveGame refuse this career, and with it the tests that save it.
  s.TotalWins = 30;
  s.TotalLosses = 20;
  s.TotalDraws = 3;
  for (int c = 1; c <= cards::CardCount; ++c) {
    // The remainders keep the counts at 0 to 2 and 0 to 4. Negative counts are refused, and
    // neighbouring cards differ, so a table shifted by one entry shows up.
    s.PasswordBuyCount[c] = static_cast<int16_t>(c % 3);
    s.OwnedCount[c] = static_cast<int16_t>(c % 5);
  }
  // Nothing a load would take away: no card held that is handed out once or
  // never, and no storyline card before its time.
  for (int c : {254, 255, 256, 903}) s.OwnedCount[c] = 1;
  // The loop above gave 1087 two copies and 1088 three. CapOwnedCards takes these down to 0, so
  // leaving them would make a loaded career differ from the saved one.
  for (int c : {1087, 1088}) s.OwnedCount[c] = 0;
  for (int c = 1151; c <= 1160; ++c) s.OwnedCount[c] = 0;
  for (int d = 1; d <= 3; ++d) {
    // Deck 2 is marked as not saved but still gets a name and cards. The file stores its contents
    // whatever the mark says, and the round trip compares them too.
    s.DeckSaved[d] = d == 2 ? 0 : 1;
    s.DeckName[d] = "Deck " + std::to_string(d);
    // Deck and position can be read off the number: deck 2, position 7 holds 207. The highest
    // value, 340, stays inside the card table, as the loader demands.
    for (int p = 1; p <= DeckSize; ++p) s.DeckCards[d][p] = static_cast<int16_t>(d * 100 + p);
    for (int e = 1; e <= DeckExtraSize; ++e) s.DeckExtraList[d][e] = static_cast<int16_t>(d * 10 + e);
  }
  for (int c = 1; c <= CharacterCount; ++c) {
    s.CharacterWins[c] = c == 1 ? 30 : 0;
    s.CharacterLosses[c] = c == 2 ? 20 : 0;
    s.CharacterDraws[c] = c == 3 ? 3 : 0;
  }
  // Flags 10 and 11 survive the withdrawal because their conditions are met: TotalLosses is 20,
  // and companion word 1 holds Flag11Marker. Changing either would break the field-for-field
  // comparison after a load.
  s.UnlockFlags[1] = 1;
  s.UnlockFlags[2] = 1;
  s.UnlockFlags[10] = 1;
  s.UnlockFlags[11] = 1;
  s.FlagCompanionValues[1] = Flag11Marker;
  // Words 1 to 7 go with flags 11 to 18, so plain values start at word 8, which holds 56.
  for (int i = 8; i <= CompanionWordCount; ++i) s.FlagCompanionValues[i] = static_cast<int16_t>(i * 7);
  for (int i = 1; i <= StoryProgressCount; ++i) s.StoryProgress[i] = static_cast<int16_t>(i + 500);
  s.StoryActive = 1;
  s.StoryChapterCounter = 42;
  return s;
}

// The names of the fields in which two careers differ, for readable failures.
std::string Differences(const CampaignState& a, const CampaignState& b) {
  // An empty result means equal careers, which is why callers compare it with "". Most fields are
  // compared as whole arrays and reported under one name.
  std::string out;
  auto check = [&out](bool same, const char* name) {
    if (!same) out += std::string(out.empty() ? "" : ", ") + name;
  };
  check(a.PlayerName == b.PlayerName, "PlayerName");
  check(a.DuelistLevel == b.DuelistLevel, "DuelistLevel");
  check(a.DuelPoints == b.DuelPoints, "DuelPoints");
  check(a.TotalDuelPoints == b.TotalDuelPoints, "TotalDuelPoints");
  check(a.TotalWins == b.TotalWins && a.TotalLosses == b.TotalLosses && a.TotalDraws == b.TotalDraws, "totals");
  check(a.PasswordBuyCount == b.PasswordBuyCount, "PasswordBuyCount");
  // Owned counts are compared card by card, so a failure names the card whose count a load
  // changed.
  for (int c = 1; c <= cards::CardCount; ++c)
    if (a.OwnedCount[c] != b.OwnedCount[c]) out += " OwnedCount[" + std::to_string(c) + "]";
  check(a.DeckSaved == b.DeckSaved, "DeckSaved");
  check(a.DeckName == b.DeckName, "DeckName");
  check(a.DeckCards == b.DeckCards, "DeckCards");
  check(a.DeckExtraList == b.DeckExtraList, "DeckExtraList");
  check(a.CharacterWins == b.CharacterWins && a.CharacterLosses == b.CharacterLosses &&
            a.CharacterDraws == b.CharacterDraws,
        "character records");
  check(a.UnlockFlags == b.UnlockFlags, "UnlockFlags");
  check(a.FlagCompanionValues == b.FlagCompanionValues, "FlagCompanionValues");
  check(a.StoryProgress == b.StoryProgress && a.StoryActive == b.StoryActive &&
            a.StoryChapterCounter == b.StoryChapterCounter,
        "story fields");
  return out;
}

// Reads a signed 16-bit word, low byte first. The casts to uint8_t come before the shift and the
// OR because char may be signed: a low byte of 0x9A would otherwise be sign-extended and overwrite
// the high byte. The bytes FE FF give -2. Both offset and offset + 1 must lie inside the string.
int16_t Word(const std::string& bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | (static_cast<uint8_t>(bytes[offset + 1]) << 8));
}

// The inverse of Word: it overwrites two bytes in place and does not lengthen the string, so the
// offset must already exist. A value of -1 is written as FF FF.
void PutWord(std::string& bytes, size_t offset, int16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// The substitute text keeps a missing file distinct from an empty one when contents are compared.
std::string SlotFile(TestGame& t, int slot) {
  return base::ReadWholeFile(t.folder() / SaveGameFileName(static_cast<int16_t>(slot))).value_or("<missing>");
}

}  // namespace

// The offsets are written out as numbers on purpose. A layout change made in both the encoder and
// the decoder would still pass a round trip, but would make existing saves unreadable; it fails
// here.
TEST(SaveGame, TheFileHoldsEveryFieldAtItsOffset) {
  std::string bytes = EncodeSaveGame(SampleCareer());
  // This must stop the test on failure, since the reads below index the string without checking
  // its length.
  ASSERT_EQ(bytes.size(), SaveFileSize);
  EXPECT_EQ(bytes.substr(0, 40), "20041025" + std::string(32, ' '));
  // The first four words are the lengths of the tables that follow: cards, deck positions, extra
  // entries and characters. The word at offset 48, here 17, is the flag revision, which decides
  // how many unlock flags the file holds.
  const int16_t header[] = {1434, 40, 15, 64, 17, 42};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Word(bytes, 40 + 2 * i), header[i]);
  EXPECT_EQ(bytes.substr(52, 40), "Ilsa of the Ninth Gate" + std::string(18, ' '));
  EXPECT_EQ(Word(bytes, 92), 7);
  // The number takes four bytes, low byte first: 2E FB FF FF at offsets 94 to 97. Checking the
  // first and the last shows both the byte order and the sign.
  EXPECT_EQ(static_cast<uint8_t>(bytes[94]), 0x2E);  // -1234 = 0xFFFFFB2E
  EXPECT_EQ(static_cast<uint8_t>(bytes[97]), 0xFF);
  EXPECT_EQ(Word(bytes, 102), 30);
  EXPECT_EQ(Word(bytes, 106), 3);
  EXPECT_EQ(Word(bytes, 108), 1);           // password count of card 1
  // Card c sits at 108 + 2 * (c - 1), so card 1434 is at 2974, directly before the owned counts
  // begin at 2976.
  EXPECT_EQ(Word(bytes, 108 + 2 * 1433), 1434 % 3);
  EXPECT_EQ(Word(bytes, 2976), 1);          // owned copies of card 1
  EXPECT_EQ(Word(bytes, 2976 + 2 * 1433), 1434 % 5);
  // A deck record takes 152 bytes: a 2-byte saved mark, a 40-byte name, 40 cards in 80 bytes and
  // 15 extra entries in 30. Deck 2 therefore starts at 5996, and the three records end at 6300.
  EXPECT_EQ(Word(bytes, 5844), 1);          // deck 1 saved
  EXPECT_EQ(bytes.substr(5846, 6), "Deck 1");
  EXPECT_EQ(Word(bytes, 5886), 101);        // deck 1, position 1
  EXPECT_EQ(Word(bytes, 5886 + 80), 11);    // deck 1, extra entry 1
  EXPECT_EQ(Word(bytes, 5844 + 152), 0);    // deck 2 not saved
  // Wins, losses and draws are three separate tables of 64 words, 128 bytes each, rather than one
  // record per character.
  EXPECT_EQ(Word(bytes, 6300), 30);         // wins against character 1
  EXPECT_EQ(Word(bytes, 6428 + 2), 20);     // losses against character 2
  EXPECT_EQ(Word(bytes, 6556 + 4), 3);      // draws against character 3
  // Eighteen flags take 36 bytes, so the companion words start at 6720. Fifty of those take 100
  // bytes, which puts the story fields at 6820.
  EXPECT_EQ(Word(bytes, 6684), 1);          // flag 1
  EXPECT_EQ(Word(bytes, 6684 + 20), 1);     // flag 11
  EXPECT_EQ(Word(bytes, 6720), Flag11Marker);
  EXPECT_EQ(Word(bytes, 6820), 501);
  EXPECT_EQ(Word(bytes, 6920), 1);
  EXPECT_EQ(Word(bytes, 6922), 42);
}

TEST(SaveGame, ACareerSavedAndLoadedComesBackFieldForField) {
  TestGame t;
  Game& g = t.game();
  CampaignState saved = SampleCareer();
  // Names are stored in a field padded with blanks, so the blanks around a name cannot be told
  // from padding and are gone after a load.
  saved.PlayerName = "  Padded Name  ";
  saved.DeckName[3] = "A deck name that is far longer than the forty bytes a field holds";
  g.Campaign = saved;
  // The clock is set to 15:04:05, given as 54245 seconds since midnight. LoadGame takes the start
  // of play from it, checked below as "3:04:05 PM".
  t.ui().SetClock(15 * 3600 + 4 * 60 + 5);
  ASSERT_TRUE(SaveGame(g, 4));
  // Clearing the career makes the load supply each value; otherwise a field the loader skipped
  // would still hold the right one.
  g.Campaign = CampaignState{};
  LoadGame(g, 4);
  CampaignState expected = saved;
  expected.PlayerName = "Padded Name";
  // Cut to 40 characters, the cut's trailing blank trimmed.
  expected.DeckName[3] = "A deck name that is far longer than the";
  EXPECT_EQ(Differences(g.Campaign, expected), "");
  EXPECT_EQ(g.Session.PlayStartTime, "3:04:05 PM");
}

TEST(SaveGame, ALoadClosesTheLoadScreenAndOpensTheMapAfresh) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = SampleCareer();
  // The save must come before the level is lowered below, so that the file holds level 7 while the
  // map is first shown for level 1.
  ASSERT_TRUE(SaveGame(g, 1));
  forms::Form* map = FormByName(g, "GameMapForm");
  forms::Form* load = FormByName(g, "LoadForm");
  ASSERT_NE(map, nullptr);
  ASSERT_NE(load, nullptr);
  // The map shows a career of level 1 (no second shop), the load screen over it.
  g.Campaign.DuelistLevel = 1;
  forms::Show(g, *map);
  // Without this check the last expectation would prove nothing, as the button might have been
  // visible from the start.
  ASSERT_FALSE(map->C("Shop2Button").visible);
  forms::Show(g, *load);
  LoadGame(g, 1);
  EXPECT_FALSE(load->loaded);
  EXPECT_TRUE(map->visible);
  EXPECT_EQ(g.Campaign.DuelistLevel, 7);
  EXPECT_TRUE(map->C("Shop2Button").visible) << "the map was loaded anew for the loaded career";
}

TEST(SaveGame, TheTotalsMustBeCoveredByTheCharactersRecords) {
  // Coverage works in one direction: the total may be equal to or below the sum of the characters'
  // wins, but not above it. With 11 recorded wins, 12 is refused while 11 and 10 load.
  struct Case {
    int16_t totalWins;
    bool loads;
  } cases[] = {{12, false}, {11, true}, {10, true}};
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game();
    CampaignState career = SampleCareer();
    career.TotalWins = c.totalWins;
    // The sample's 30 wins against character 1 have to go first, or they would cover all three
    // totals.
    career.CharacterWins.fill(0);
    career.CharacterWins[5] = 6;
    // Character 64 is the last one, so a sum that stopped early would find 6 wins and refuse the
    // totals of 11 and 10.
    career.CharacterWins[64] = 5;  // 11 in all
    g.Campaign = career;
    if (c.loads) {
      ASSERT_TRUE(SaveGame(g, 1));
    } else {
      // The game never saves such a career; a file edited by hand holds one.
      EXPECT_FALSE(SaveGame(g, 1));
      // EncodeSaveGame does not check what it writes, which lets the test put a career on disk
      // that SaveGame has just refused.
      t.WriteFile(SaveGameFileName(1), EncodeSaveGame(career));
    }
    CampaignState before = SampleCareer();
    // The changed name tells this career from the one in the file, so a load that copied fields
    // before refusing would be noticed.
    before.PlayerName = "Before";
    g.Campaign = before;
    if (c.loads) {
      LoadGame(g, 1);
      EXPECT_EQ(g.Campaign.TotalWins, c.totalWins);
      EXPECT_FALSE(t.ui().ProgramEnded());
    } else {
      // A refused load shows its message box first and then leaves by exception, so the box can
      // still be inspected after the throw.
      EXPECT_THROW(LoadGame(g, 1), forms::ProgramEnded);
      ASSERT_EQ(t.ui().Boxes().size(), 1u);
      EXPECT_EQ(t.ui().Boxes()[0].title, "ERROR");
      EXPECT_EQ(t.ui().Boxes()[0].text, "Error Loading This File!");
      EXPECT_EQ(t.ui().Boxes()[0].style, forms::Critical);
      EXPECT_TRUE(t.ui().ProgramEnded());
      EXPECT_EQ(Differences(g.Campaign, before), "") << "the career in memory is left as it was";
    }
  }
}

TEST(SaveGame, ACareerTheLoaderWouldRefuseIsNeverWritten) {
  // Each change breaks one rule of an otherwise valid career, so a refusal can be traced to that
  // rule.
  struct Case {
    const char* what;
    void (*change)(CampaignState&);
  } cases[] = {
      {"a count wrapped past 32,767", [](CampaignState& c) { c.OwnedCount[300] = -32768; }},
      {"a negative count of cards bought", [](CampaignState& c) { c.PasswordBuyCount[12] = -1; }},
      {"a level of 0", [](CampaignState& c) { c.DuelistLevel = 0; }},
      {"the test duel's level 11", [](CampaignState& c) { c.DuelistLevel = 11; }},
      {"a deck position past the last card", [](CampaignState& c) { c.DeckCards[2][7] = cards::CardCount + 1; }},
      {"a negative character record", [](CampaignState& c) { c.CharacterLosses[9] = -2; }},
      {"total wins the characters' records do not cover", [](CampaignState& c) { c.TotalWins = 32000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t;
    Game& g = t.game();
    g.Campaign = SampleCareer();
    g.Session.SaveSlotList[2] = {"Kept", "01-01-2004, 10:00:00"};
    // A good save comes first, so there is a slot file and a list that the refused save could
    // damage.
    ASSERT_TRUE(SaveGame(g, 2));
    const std::string slot = base::ReadWholeFile(t.folder() / "SAVE0002.DAT").value_or("");
    const std::string list = base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or("");
    c.change(g.Campaign);
    // CareerLoadsBack is asked directly and SaveGame right after it: both must turn the career
    // down.
    EXPECT_FALSE(CareerLoadsBack(g.Campaign));
    // The entry in memory is changed as well. Had the refused save rewritten the list, it would
    // now say "Refused" and differ from the copy taken above.
    g.Session.SaveSlotList[2] = {"Refused", "01-02-2004, 10:00:00"};
    EXPECT_FALSE(SaveGame(g, 2));
    EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVE0002.DAT").value_or(""), slot);
    EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or(""), list);
    EXPECT_FALSE(std::filesystem::exists(t.folder() / "SAVE0002.DAT.tmp"));
  }
}

TEST(SaveGame, ADamagedOrTruncatedFileIsRefusedWithoutTouchingTheCareerOrAnotherSlot) {
  std::string good = EncodeSaveGame(SampleCareer());
  // Copies the good file and changes a single word, leaving the length right, so the refusal comes
  // from that value and not from the size check. For example, with(92, 0) gives a file whose only
  // defect is level 0.
  auto with = [&](size_t offset, int16_t value) {
    std::string bytes = good;
    PutWord(bytes, offset, value);
    return bytes;
  };
  // Several offsets aim at the last entry of a table, where a check that stops one short would
  // miss them: 2976 + 2 * 1433 is card 1434, 5886 + 2 * 39 is position 40 of deck 1, and 6300 + 2
  // * 63 is character 64.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut inside the header", good.substr(0, 45)},
      {"cut inside the collection", good.substr(0, 3000)},
      {"cut inside the story fields", good.substr(0, 6900)},
      {"one byte short", good.substr(0, good.size() - 1)},
      {"card count above the table", with(40, 1435)},
      {"negative card count", with(40, -1)},
      {"deck size above 40", with(42, 41)},
      {"negative deck size", with(42, -3)},
      {"extra list above 15", with(44, 16)},
      {"character count above 64", with(46, 65)},
      {"negative character count", with(46, -64)},
      {"level 0", with(92, 0)},
      {"level 11", with(92, 11)},
      {"negative total wins", with(102, -1)},
      {"negative total losses", with(104, -5)},
      {"negative password count", with(108 + 2 * 99, -1)},
      {"negative owned count", with(2976 + 2 * 1433, -2)},
      {"deck card past the table", with(5886 + 2 * 39, 1435)},
      {"negative deck card", with(5844 + 152 + 42, -1)},
      {"negative character wins", with(6300 + 2 * 63, -1)},
      {"negative character draws", with(6556, INT16_MIN)},
  };
  for (const Case& c : cases) {
    // A new game is needed per case, because a refused load ends the program and leaves a box
    // behind that would upset the count of one.
    TestGame t;
    Game& g = t.game();
    g.Campaign = SampleCareer();
    ASSERT_TRUE(SaveGame(g, 2));
    std::string other = SlotFile(t, 2);
    std::string list = base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or("");
    t.WriteFile("SAVE0005.DAT", c.bytes);
    // The name is changed after slot 2 was saved, so the career in memory matches neither file.
    CampaignState before = g.Campaign;
    before.PlayerName = "Before the load";
    g.Campaign = before;
    EXPECT_THROW(LoadGame(g, 5), forms::ProgramEnded) << c.what;
    ASSERT_EQ(t.ui().Boxes().size(), 1u) << c.what;
    EXPECT_EQ(t.ui().Boxes()[0].text, "Error Loading This File!") << c.what;
    EXPECT_EQ(Differences(g.Campaign, before), "") << c.what;
    // The damaged file itself stays byte for byte as it was: a refused load neither repairs nor
    // deletes it.
    EXPECT_EQ(SlotFile(t, 5), c.bytes) << c.what;
    EXPECT_EQ(SlotFile(t, 2), other) << c.what;
    EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or(""), list) << c.what;
  }
}

TEST(SaveGame, AMissingSlotFileIsRefusedLikeADamagedOne) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = SampleCareer();
  EXPECT_THROW(LoadGame(g, 3), forms::ProgramEnded);
  // The checked access fails with an exception if no box was shown, instead of reading past the
  // end.
  EXPECT_EQ(t.ui().Boxes().at(0).text, "Error Loading This File!");
  EXPECT_EQ(Differences(g.Campaign, SampleCareer()), "");
}

TEST(SaveGame, NegativeDuelPointsLoad) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = SampleCareer();
  // The lowest 32-bit value shows that points have no lower bound, unlike the win, loss and card
  // counts, where anything negative is refused.
  g.Campaign.DuelPoints = INT32_MIN;
  g.Campaign.TotalDuelPoints = -5;
  ASSERT_TRUE(SaveGame(g, 6));
  g.Campaign = CampaignState{};
  LoadGame(g, 6);
  EXPECT_EQ(g.Campaign.DuelPoints, INT32_MIN);
  EXPECT_EQ(g.Campaign.TotalDuelPoints, -5);
}

TEST(SaveGame, AnOlderFlagRevisionKeepsTheFlagsItDoesNotHold) {
  // Revision 9 stores flags 1 to 10; the companion words follow at once.
  CampaignState file = SampleCareer();
  std::string full = EncodeSaveGame(file);
  // Keeps the 20 bytes of flags 1 to 10 and drops the 16 bytes of flags 11 to 18, from 6704 to
  // 6719. What follows moves up, so the decoder must derive the later offsets from the revision.
  std::string bytes = full.substr(0, 6684) + full.substr(6684, 20) + full.substr(6720);
  PutWord(bytes, 48, 9);
  ASSERT_EQ(bytes.size(), SaveFileSize - 16);

  CampaignState before;
  // DecodeSaveGame works on a copy of the career it is given, so flags the file does not store
  // should come through from here.
  for (int f = 11; f <= 18; ++f) before.UnlockFlags[f] = 1;
  before.FlagCompanionValues[1] = 5;  // overwritten by the file's words
  auto decoded = DecodeSaveGame(bytes, before);
  ASSERT_TRUE(decoded.has_value());
  for (int f = 1; f <= 10; ++f) EXPECT_EQ(decoded->state.UnlockFlags[f], file.UnlockFlags[f]) << "flag " << f;
  // Flags 12 to 18 stay set although the file's words hold no markers for them. Decoding does not
  // withdraw flags; that is the job of ValidateUnlockFlags.
  for (int f = 11; f <= 18; ++f) EXPECT_EQ(decoded->state.UnlockFlags[f], 1) << "flag " << f;
  EXPECT_EQ(decoded->state.FlagCompanionValues, file.FlagCompanionValues);
  EXPECT_EQ(decoded->state.StoryProgress, file.StoryProgress);
  EXPECT_EQ(decoded->state.StoryChapterCounter, 42);

  // In these rows a revision holds one flag more than its number, except for 1 and 2, which hold
  // one flag, and 16, which holds 15. The loader has to follow these exceptions, since a wrong
  // count shifts everything after the flags.
  struct Revision {
    int16_t revision;
    int flagsRead;
  } revisions[] = {{1, 1}, {2, 1}, {3, 4}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 15}, {17, 18}};
  for (const Revision& r : revisions) {
    // A file of that revision holding 2 in every flag it stores.
    CampaignState flagged = SampleCareer();
    std::string data = EncodeSaveGame(flagged);
    std::string cut = data.substr(0, 6684);
    // The length is passed explicitly because the text contains a zero byte, at which the plain
    // constructor would stop. The value 2 differs from the usual 0 and 1, so a flag read from the
    // wrong place stands out.
    for (int f = 1; f <= r.flagsRead; ++f) cut += std::string("\x02\x00", 2);
    cut += data.substr(6720);
    PutWord(cut, 48, r.revision);
    CampaignState zero;
    auto loaded = DecodeSaveGame(cut, zero);
    ASSERT_TRUE(loaded.has_value()) << "revision " << r.revision;
    for (int f = 1; f <= 18; ++f)
      EXPECT_EQ(loaded->state.UnlockFlags[f], f <= r.flagsRead ? 2 : 0) << "revision " << r.revision << " flag " << f;
  }
}

TEST(SaveGame, ShorterHeaderLengthsLeaveTheRestAsTheyWere) {
  CampaignState file = SampleCareer();
  std::string full = EncodeSaveGame(file);
  // A card count of 1000, a deck size of 30, an extra list of 10 and 50
  // characters: the file is rebuilt with only those entries.
  base::BinaryWriter w;
  // The header states the shorter lengths, and the pieces appended below must agree with it
  // exactly, because the decoder works out its offsets from these words.
  w.FixedText("20041025", 40);
  for (int16_t v : {1000, 30, 10, 50, 17, 42}) w.Int16(v);
  // The 56 bytes from 52 to 107 run from the player's name to the total draws and do not depend on
  // the table lengths.
  std::string bytes = w.Bytes() + full.substr(52, 56);
  bytes += full.substr(108, 2000);
  bytes += full.substr(2976, 2000);
  // From each deck the mark, the name and 30 cards are kept (42 + 60 bytes). The 10 unused card
  // positions are skipped to reach the extra list at 122, of which 10 entries (20 bytes) are kept.
  for (int d = 0; d < 3; ++d) {
    size_t deck = 5844 + 152 * d;
    bytes += full.substr(deck, 42 + 60);
    bytes += full.substr(deck + 42 + 80, 20);
  }
  for (size_t start : {6300, 6428, 6556}) bytes += full.substr(start, 100);
  bytes += full.substr(6684);

  CampaignState before;
  // The earlier career is filled with values the file does not use in these places, which shows
  // whether an entry past a shortened table was kept, cleared or read by mistake.
  before.OwnedCount.fill(9);
  before.PasswordBuyCount.fill(9);
  for (int d = 1; d <= 3; ++d) {
    before.DeckCards[d].fill(77);
    before.DeckExtraList[d].fill(66);
  }
  before.CharacterWins[64] = 8;
  auto decoded = DecodeSaveGame(bytes, before);
  ASSERT_TRUE(decoded.has_value());
  const CampaignState& s = decoded->state;
  EXPECT_EQ(s.OwnedCount[1000], file.OwnedCount[1000]);
  EXPECT_EQ(s.PasswordBuyCount[1000], file.PasswordBuyCount[1000]);
  // Cards past the file's count are set to 0, not kept at 9: the collection is replaced as a
  // whole. Deck positions, extra entries and character records past their counts keep the earlier
  // values, as the checks below show.
  for (int c = 1001; c <= 1434; ++c) {
    ASSERT_EQ(s.OwnedCount[c], 0) << c;
    ASSERT_EQ(s.PasswordBuyCount[c], 0) << c;
  }
  EXPECT_EQ(s.DeckCards[2][30], file.DeckCards[2][30]);
  EXPECT_EQ(s.DeckCards[2][31], 77);
  EXPECT_EQ(s.DeckExtraList[3][10], file.DeckExtraList[3][10]);
  EXPECT_EQ(s.DeckExtraList[3][11], 66);
  EXPECT_EQ(s.DeckName[3], "Deck 3");
  EXPECT_EQ(s.CharacterWins[1], 30);
  EXPECT_EQ(s.CharacterWins[64], 8);
  // Character 64's 8 wins are not counted against the total of 30.
  EXPECT_TRUE(decoded->totalsCovered);
  EXPECT_EQ(s.StoryChapterCounter, 42);
}

TEST(SaveGame, AStampThatDoesNotBeginWith20ClearsTheStoryFields) {
  // The stamp is judged after its leading blanks are dropped, so "  2003" counts as beginning with
  // 20, while a lone "2" and an empty stamp do not.
  struct Case {
    const char* stamp;
    bool storyRead;
  } cases[] = {{"20041025", true}, {"  2003", true}, {"19991231", false}, {"", false}, {"2", false}};
  for (const Case& c : cases) {
    std::string bytes = EncodeSaveGame(SampleCareer());
    std::string stamp = c.stamp;
    // Padding to 40 keeps the replacement the same size, so the fields behind the stamp do not
    // move.
    stamp.resize(40, ' ');
    bytes.replace(0, 40, stamp);
    if (!c.storyRead) bytes.resize(6820);  // such a file ends before the story fields
    CampaignState before;
    // Nonzero story values beforehand tell clearing from leaving alone: without a fitting stamp
    // the fields must become 0, not stay at 3, 1 and 9.
    before.StoryProgress.fill(3);
    before.StoryActive = 1;
    before.StoryChapterCounter = 9;
    auto decoded = DecodeSaveGame(bytes, before);
    ASSERT_TRUE(decoded.has_value()) << c.stamp;
    EXPECT_EQ(decoded->state.StoryProgress[1], c.storyRead ? 501 : 0) << c.stamp;
    EXPECT_EQ(decoded->state.StoryProgress[50], c.storyRead ? 550 : 0) << c.stamp;
    EXPECT_EQ(decoded->state.StoryActive, c.storyRead ? 1 : 0) << c.stamp;
    EXPECT_EQ(decoded->state.StoryChapterCounter, c.storyRead ? 42 : 0) << c.stamp;
  }
}

TEST(SaveGame, UnlockFlagsWhoseConditionsFailAreWithdrawn) {
  struct Case {
    const char* what;
    std::function<void(CampaignState&)> setUp;
    std::vector<int> kept;  // of the flags set up
    std::vector<std::pair<int, int16_t>> words;  // companion words after
  };
  // Sets flags 1, 6, 7 and 8 together with enough wins to keep them. The cases below call it and
  // then spoil one condition.
  auto allSix = [](CampaignState& s) {
    s.UnlockFlags[1] = 1;
    for (int c = 15; c <= 19; ++c) s.CharacterWins[c] = 20;
    s.CharacterWins[32] = 15;
    s.CharacterWins[33] = 30;
    s.CharacterWins[2] = 30;
    for (int f : {6, 7, 8}) s.UnlockFlags[f] = 1;
  };
  // Flags 6 to 8 form a chain: losing 6 takes 7 and 8 along, and losing 7 takes 8. Flags 11 to 18
  // depend instead on a marker in a companion word, where 14 and 15 share word 5, and 16 and 17
  // share word 6. An order of checks that judged a later flag of the chain first would break these
  // cases.
  Case cases[] = {
      {"flags 6 to 8 with every condition", allSix, {1, 6, 7, 8}, {}},
      {"character 17 one win short withdraws 6, 7 and 8",
       [&](CampaignState& s) {
         allSix(s);
         s.CharacterWins[17] = 19;
       },
       {1},
       {}},
      {"without flag 1, flags 5 and 6 go, and 7 and 8 with them",
       [&](CampaignState& s) {
         allSix(s);
         s.UnlockFlags[1] = 0;
         s.UnlockFlags[5] = 1;
       },
       {},
       {}},
      {"flag 7 needs 15 wins against character 32",
       [&](CampaignState& s) {
         allSix(s);
         s.CharacterWins[32] = 14;
       },
       {1, 6},
       {}},
      {"flags 2 and 3 always stay", [](CampaignState& s) { s.UnlockFlags[2] = s.UnlockFlags[3] = 1; }, {2, 3}, {}},
      {"flag 4 needs ten wins against character 2",
       [](CampaignState& s) {
         s.UnlockFlags[4] = 1;
         s.CharacterWins[2] = 9;
       },
       {},
       {}},
      {"flag 9 needs 100 cards bought by password",
       [](CampaignState& s) {
         s.UnlockFlags[9] = 1;
         // One card short of the limit; the next case buys 100 and keeps the flag.
         for (int c = 1; c <= 99; ++c) s.PasswordBuyCount[c] = 1;
       },
       {},
       {}},
      {"flag 9 with 100 cards",
       [](CampaignState& s) {
         s.UnlockFlags[9] = 1;
         for (int c = 1; c <= 100; ++c) s.PasswordBuyCount[c] = 1;
       },
       {9},
       {}},
      {"flag 10 needs 20 losses",
       [](CampaignState& s) {
         s.UnlockFlags[10] = 1;
         s.TotalLosses = 19;
       },
       {},
       {}},
      {"flags 11 to 13 with their markers",
       [](CampaignState& s) {
         s.UnlockFlags[11] = s.UnlockFlags[12] = s.UnlockFlags[13] = 1;
         s.FlagCompanionValues[1] = Flag11Marker;
         s.FlagCompanionValues[2] = Flag12Marker;
         s.FlagCompanionValues[3] = Flag13Marker;
       },
       {11, 12, 13},
       {{1, Flag11Marker}, {2, Flag12Marker}, {3, Flag13Marker}}},
      {"flag 12 with flag 11's marker loses flag and word",
       [](CampaignState& s) {
         s.UnlockFlags[12] = 1;
         // Word 2 must hold the marker of flag 12 itself. A marker copied from another flag's word
         // does not count, and the word is cleared along with the flag.
         s.FlagCompanionValues[2] = Flag11Marker;
       },
       {},
       {{2, 0}}},
      {"flag 14 with flag 15's marker stays",
       [](CampaignState& s) {
         s.UnlockFlags[14] = 1;
         s.FlagCompanionValues[5] = Flag15Marker;
       },
       {14},
       {{5, Flag15Marker}}},
      {"flag 15 with only flag 14's marker goes and clears the word",
       [](CampaignState& s) {
         // The shared word is not symmetrical: flag 14 accepts the marker of flag 15, but flag 15
         // does not accept that of flag 14. Flag 14 remains here even though the withdrawal of 15
         // sets their common word to 0.
         s.UnlockFlags[14] = s.UnlockFlags[15] = 1;
         s.FlagCompanionValues[5] = Flag14Marker;
       },
       {14},
       {{5, 0}}},
      {"flag 17 with flag 16's marker survives",
       [](CampaignState& s) {
         s.UnlockFlags[17] = 1;
         s.FlagCompanionValues[6] = Flag16Marker;
       },
       {17},
       {{6, Flag16Marker}}},
      {"flag 16 with a hand-written word goes",
       [](CampaignState& s) {
         s.UnlockFlags[16] = 1;
         s.FlagCompanionValues[6] = 1;
       },
       {},
       {{6, 0}}},
      {"flag 18 with anything but its marker goes",
       [](CampaignState& s) {
         s.UnlockFlags[18] = 1;
         s.FlagCompanionValues[7] = Flag17Marker;
       },
       {},
       {{7, 0}}},
      {"flag 18 with its marker stays",
       [](CampaignState& s) {
         s.UnlockFlags[18] = 1;
         s.FlagCompanionValues[7] = Flag18Marker;
       },
       {18},
       {{7, Flag18Marker}}},
      {"a word without its flag is left alone", [](CampaignState& s) { s.FlagCompanionValues[7] = 99; }, {}, {{7, 99}}},
  };
  for (const Case& c : cases) {
    CampaignState s;
    c.setUp(s);
    std::vector<int> set;
    for (int f = 1; f <= 18; ++f)
      if (s.UnlockFlags[f] == 1) set.push_back(f);
    ValidateUnlockFlags(s);
    std::vector<int> kept;
    for (int f = 1; f <= 18; ++f)
      if (s.UnlockFlags[f] == 1) kept.push_back(f);
    // Comparing whole lists catches both a flag wrongly withdrawn and one wrongly kept.
    EXPECT_EQ(kept, c.kept) << c.what;
    for (auto [word, value] : c.words) EXPECT_EQ(s.FlagCompanionValues[word], value) << c.what << " word " << word;
  }
}

TEST(SaveGame, TheLoadCapsTheCollection) {
  cards::CardTable table{};
  // The ban goes by the card's effect code in the table, not its number, so two otherwise ordinary
  // cards are given such codes here.
  table[500].EffectCode = 480;  // a card no collection may hold
  table[501].EffectCode = 731;
  // While the storyline runs, the chapter decides: at 10 none of these cards is kept, at 30 and 70
  // only 1154, and from 71 also 1155. When it is neither running nor finished, both stay. The
  // finished and replay markers allow all eight, whatever the chapter.
  struct Case {
    const char* what;
    int16_t story;
    int16_t active;
    int16_t chapter;
    std::vector<int> keptStoryCards;  // of 1153 to 1160, each owned twice before
  } cases[] = {
      {"storyline running at chapter 30", 0, 1, 30, {1154}},
      {"storyline running at chapter 70", 0, 1, 70, {1154}},
      {"storyline running at chapter 71", 0, 1, 71, {1154, 1155}},
      {"storyline running at chapter 10", 0, 1, 10, {}},
      {"storyline neither finished nor running", 0, 0, 0, {1154, 1155}},
      {"storyline finished", StoryFinishedMarker, 0, 100, {1153, 1154, 1155, 1156, 1157, 1158, 1159, 1160}},
      {"storyline replayed", StoryReplayMarker, 1, 5, {1153, 1154, 1155, 1156, 1157, 1158, 1159, 1160}},
  };
  for (const Case& c : cases) {
    CampaignState s;
    // Starting with three copies of every card separates the possible outcomes: 3 is untouched, 1
    // is capped and 0 is taken away.
    s.OwnedCount.fill(3);
    s.StoryProgress[1] = c.story;
    s.StoryActive = c.active;
    s.StoryChapterCounter = c.chapter;
    CapOwnedCards(table, s);
    for (int card : {254, 255, 256, 903}) EXPECT_EQ(s.OwnedCount[card], 1) << c.what << " card " << card;
    // These stay at 0 in each case, even with the storyline finished, unlike cards 1153 to 1160.
    for (int card : {1151, 1152, 1087, 1088, 500, 501}) EXPECT_EQ(s.OwnedCount[card], 0) << c.what << " card " << card;
    for (int card = 1153; card <= 1160; ++card) {
      bool kept = std::find(c.keptStoryCards.begin(), c.keptStoryCards.end(), card) != c.keptStoryCards.end();
      EXPECT_EQ(s.OwnedCount[card], kept ? 1 : 0) << c.what << " card " << card;
    }
    EXPECT_EQ(s.OwnedCount[1], 3);
    EXPECT_EQ(s.OwnedCount[1434], 3);
  }
}

TEST(SaveGame, SavingRewritesTheSlotList) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = SampleCareer();
  // Double quotes delimit the fields of a list line, so those inside a comment are stored as
  // single quotes. The comma can stay, since it stands inside the delimiters.
  g.Session.SaveSlotList[2] = {"After the \"big\" duel, at last", "10-25-2004, 13:05:09"};
  ASSERT_TRUE(SaveGame(g, 2));
  // The whole text is compared, header and line ends included. Slot n is found by its position, so
  // the empty slots need their "(None)" lines to keep slot 2 on the second line after the header.
  EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVELIST.DAT"),
            "// Save File Header Listing\r\n"
            "\"(None)\",\"\"\r\n"
            "\"After the 'big' duel, at last\",\"10-25-2004, 13:05:09\"\r\n"
            "\"(None)\",\"\"\r\n"
            "\"(None)\",\"\"\r\n"
            "\"(None)\",\"\"\r\n"
            "\"(None)\",\"\"\r\n");
  EXPECT_EQ(SlotFile(t, 2).size(), SaveFileSize);
}

TEST(SaveGame, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  TestGame t;
  Game& g = t.game();
  g.Campaign = SampleCareer();
  ASSERT_TRUE(SaveGame(g, 1));
  std::string previous = SlotFile(t, 1);
  std::string list = base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or("");
  g.Campaign.PlayerName = "Someone else";
  {
    // The disk fills up while the new file is written beside the old one.
    base::ScopedFileFaults full([](base::FileStep step, const std::filesystem::path&) {
      // Only the writing of the temporary file fails; other steps proceed, so the clearing up
      // after the failure runs as usual.
      return step == base::FileStep::WriteTemp ? base::FaultAction::Fail : base::FaultAction::Proceed;
    });
    g.Session.SaveSlotList[1].Comment = "New comment";
    SaveFailure failure;
    EXPECT_FALSE(SaveGame(g, 1, &failure));
    // The failure names the slot file the player knows, not the temporary file on which the write
    // actually failed.
    EXPECT_EQ(failure.file, (t.folder() / "SAVE0001.DAT").string());
    EXPECT_EQ(failure.reason, "No space left on device");
    // The save screen says which file and why, and keeps the slot's entry.
    forms::Form* save = FormByName(g, "SaveForm");
    ASSERT_NE(save, nullptr);
    forms::Show(g, *save);
    // The text must be queued before the click, which asks for the comment and takes the waiting
    // answer.
    t.ui().QueueInput("New comment");
    forms::Click(g, *save, "SavePanel", 0);
    ASSERT_FALSE(t.ui().Boxes().empty());
    EXPECT_EQ(t.ui().Boxes().back().text, "The game could not be saved.  The file " +
                                              (t.folder() / "SAVE0001.DAT").string() +
                                              " could not be written.  No space left on device.");
    EXPECT_EQ(t.ui().Boxes().back().title, "Can't");
    // The first save had no comment and was listed as "Save Game 1". The entry shows that text
    // again, not the "New comment" set in memory above, so the screen agrees with the list on
    // disk.
    EXPECT_EQ(g.Session.SaveSlotList[1].Comment, "Save Game 1");
  }
  EXPECT_EQ(SlotFile(t, 1), previous);
  EXPECT_EQ(base::ReadWholeFile(t.folder() / "SAVELIST.DAT").value_or(""), list);
  // Slots run from 1 to 6. The numbers just outside are refused, and no file is created for them.
  EXPECT_FALSE(SaveGame(g, 0));
  EXPECT_FALSE(SaveGame(g, 7));
  EXPECT_FALSE(base::FileExists(t.folder() / "SAVE0007.DAT"));
}
