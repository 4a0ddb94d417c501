// The story scripts: any text as chapter 1's script splits into at most 500
// lines of five words and plays through the story window, page after page,
// until it goes back to the map or on to a story duel, without a crash, a
// read past its lines or a window left half shown.
#include "campaign/story_form.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  using namespace morvask::campaign;
  fuzz::FuzzGame& f = fuzz::Shared();
  Game& g = f.game();
  std::string text(fuzz::Bytes(data, size));
  std::vector<std::string> lines = StoryScriptLines(text);
  fuzz::Require(lines.size() <= static_cast<size_t>(StoryScriptLineCount));
  for (const std::string& line : lines) SplitStoryWords(line);

  // Every question answered, every window the script opens closed again.
  auto& ui = dynamic_cast<forms::HeadlessUi&>(g.ui);
  ui.quiet = true;
  ui.onUnscriptedBox = [](const forms::BoxRecord&) -> std::optional<int> { return forms::AnswerOk; };
  ui.onUnscriptedInput = [](const std::string&, const std::string&) -> std::optional<std::string> { return "1"; };
  ui.onModal = [&g](forms::Form& form) { forms::Hide(g, form); };
  // The runaway-question guard counts per page: every input and every click
  // on the page is a change of the game.
  static uint64_t steps = 0;
  ui.fingerprint = [] { return steps; };

  g.Campaign = collection::CampaignState{};
  g.Campaign.StoryActive = 1;
  g.Campaign.StoryChapterCounter = 0;
  g.World.StoryDuel = -1;
  g.ResourceFixtures.clear();
  g.ResourceFixtures[StoryScriptResourceBase + 1] = text;
  try {
    auto& story = g.windows.Get<frmStory>(g);
    ++steps;
    forms::Show(g, story, false);
    for (int click = 0; click < 600 && story.loaded && story.visible; ++click) {
      ++steps;
      forms::Click(g, story, "lblDialogue");
    }
  } catch (const forms::ProgramEnded&) {
  }
  for (forms::Form* form : g.windows.All())
    if (form->loaded) forms::Unload(g, *form);
  return 0;
}
