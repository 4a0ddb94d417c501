/*
 * Checks the story code from its parts to the whole: splitting a line into words, cutting a script
 * at its end, finding the chapter that is due, and then playing chapters through the game's
 * windows. The last test alternates between clicking the dialogue and winning a duel. Control
 * passes from the story form to RPSForm and back through EndDuel, with the state kept in
 * g.Campaign, g.World and g.Duel.
 */
#include "campaign/story_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/duel_outcome.h"
#include "cards/card_library.h"
#include "forms/windows.h"
#include "support/test_game.h"

namespace morvask::campaign {
namespace {

// Each blank ends a word, so a doubled or leading blank yields an empty one: "[points]  100" puts
// 100 in third place. Words past the fifth are dropped.
TEST(StoryWords, BlanksSeparateAndFiveWordsAreKept) {
  struct Case {
    const char* line;
    std::array<std::string, 5> words;
  };
  const Case cases[] = {
      {"[Battle] horseman.dk1", {"[Battle]", "horseman.dk1", "", "", ""}},
      {"[points]  100", {"[points]", "", "100", "", ""}},
      {" leading", {"", "leading", "", "", ""}},
      {"a b c d e f g", {"a", "b", "c", "d", "e"}},
      {"", {"", "", "", "", ""}},
      {"[end script]", {"[end", "script]", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitStoryWords(c.line), c.words) << c.line;
}

TEST(StoryScript, StopsAfterItsEndLineOrFiveHundredLines) {
  EXPECT_EQ(StoryScriptLines("one\r\n[END Script]\r\nafter\r\n"), (std::vector<std::string>{"one", "[END Script]"}));
  // "[end script]" with more after it on the line is no end line.
  EXPECT_EQ(StoryScriptLines("[end script] now\r\nnext").size(), 2u);
  std::string many;
  for (int i = 0; i < 600; ++i) many += "line\r\n";
  EXPECT_EQ(StoryScriptLines(many).size(), 500u);
}

// A counter of 90 gives 90 / 10 + 1 = chapter 10. At 100 no chapter is left, so the result is 0,
// as it is for 15 or for a story that is not active.
TEST(StoryScript, ChapterDueOnlyOnMultiplesOfTenWhileRunning) {
  EXPECT_EQ(StoryChapterDue(1, 0), 1);
  EXPECT_EQ(StoryChapterDue(1, 90), 10);
  EXPECT_EQ(StoryChapterDue(1, 15), 0);
  EXPECT_EQ(StoryChapterDue(1, 100), 0);
  EXPECT_EQ(StoryChapterDue(0, 10), 0);
}

// Every shipped chapter plays from its first page to its end, each story
// duel won as it comes, and leaves the schedule where the next chapter
// follows nine wins later; the last one finishes the storyline.
TEST(StoryChapters, EveryShippedChapterPlaysToItsEnd) {
  testing::TestGame t;
  Game& g = t.game();
  cards::BuildCardLibrary(g);
  g.Campaign.PlayerName = "Ada";
  g.Campaign.DuelistLevel = 10;
  for (int p = 1; p <= 40; ++p) g.Campaign.DeckCards[1][p] = static_cast<int16_t>(p);
  for (int chapter = 1; chapter <= 10; ++chapter) {
    g.Campaign.StoryActive = 1;
    g.Campaign.StoryChapterCounter = static_cast<int16_t>(10 * (chapter - 1));
    g.World.StoryDuel = -1;
    frmStory& story = g.windows.Get<frmStory>(g);
    forms::Show(g, story);
    EXPECT_FALSE(story.caption.empty()) << "chapter " << chapter;
    int duels = 0;
    // The step limit keeps a chapter that never ends from hanging the test.
    for (int step = 0; step < 500 && story.loaded; ++step) {
      forms::Form* rps = g.windows.Find("RPSForm");
      if (rps != nullptr && rps->visible) {
        EXPECT_FALSE(story.visible);
        EXPECT_NE(g.Duel.NextDuelDeck[core::OpponentSide][40], 0);
        // Closing the window and setting DuelResult before EndDuel takes the place of playing the
        // duel and winning it.
        forms::Unload(g, *rps);
        g.Duel.DuelResult = 1;
        EndDuel(g);
        ++duels;
        continue;
      }
      ASSERT_TRUE(story.visible) << "chapter " << chapter;
      forms::Click(g, story, "lblDialogue");
    }
    EXPECT_FALSE(story.loaded) << "chapter " << chapter << " did not end";
    EXPECT_GE(duels, 1) << "chapter " << chapter;
    if (chapter < 10) {
      // Chapter 3 starts at 20 and leaves 21; nine more wins make 30, where chapter 4 is due.
      EXPECT_EQ(g.Campaign.StoryChapterCounter, 10 * (chapter - 1) + 1);
    }
    if (forms::Form* map = g.windows.Find("GameMapForm")) forms::Unload(g, *map);
  }
  EXPECT_EQ(g.Campaign.StoryActive, 0);
  EXPECT_EQ(g.Campaign.StoryProgress[1], collection::StoryFinishedMarker);
}

}  // namespace
}  // namespace morvask::campaign
