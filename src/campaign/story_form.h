#pragma once
// The story window: plays the chapter that is due, page by page over a
// background picture with up to three portraits, gives Duel Points and
// cards, and starts the story duels against the fixed story decks. A won
// story duel lets the chapter go on; a lost one, and every way the script
// cannot go on, leads back to the map with the chapter still due.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace morvask::campaign {

inline constexpr int StoryScriptLineCount = 500;
inline constexpr int StoryScriptResourceBase = 3000;  // + chapter 1 to 10
inline constexpr int StoryDeckResourceBase = 4000;    // + story deck 1 to 10

// The chapter due (1 to 10) while the storyline runs and the counter stands
// on a multiple of ten up to 90; 0 when none is due.
int16_t StoryChapterDue(int16_t storyActive, int16_t counter);

// A script line split at blanks into its first five words: each blank ends a
// word, so two blanks in a row give an empty word; the rest is ignored.
std::array<std::string, 5> SplitStoryWords(std::string_view line);

// The lines of a chapter script: up to 500, ending after the line
// "[end script]" in any letter case.
std::vector<std::string> StoryScriptLines(std::string_view text);

class frmStory : public forms::Form {
 public:
  explicit frmStory(Game& g) : Form(g, "frmStory") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  bool OnQueryUnload(bool fromCode) override;
  void OnClick(forms::Control& control) override;
  void OnFormClick() override;

  // The story deck number of a "[battle]" argument: 1 to 9 for
  // "horseman.dk1" to "horseman.dk9", 10 for "horseman.d10" (exact letter
  // case), 0 for any other name or while the storyline is not running.
  int16_t getDeckResource(const std::string& intDeckName);

 private:
  void LoadStoryScript();
  void StoryScriptPlayer();
  // One line; true when the player goes on with the next line at once.
  bool PlayLine();
  void PageEnd();
  void ShowPicture(const std::string& control, const std::string& file);
  bool StartStoryDuel(const std::string& deckName);
  void ChapterEnd();
  // Unloads the story window and shows the map.
  void BackToMap();
  void PageClicked();

  std::array<std::string, StoryScriptLineCount + 1> scriptLines_{};
  int16_t lineCount_ = 0;
  int16_t position_ = 1;
  int16_t waiting_ = 0;  // -1 while a page end waits for a click
  int16_t chapter_ = 0;
  int32_t openings_ = 0;  // loads so far, so a stale first play is dropped
};

}  // namespace morvask::campaign
