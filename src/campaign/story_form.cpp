/*
 * Reads the script of the due chapter into scriptLines_ and plays it one line at a time. OnLoad
 * picks the chapter and defers the first run of StoryScriptPlayer, which calls PlayLine until a
 * line returns false. It then rests until PageClicked or OnActivate starts it again: the first
 * after a click at a page end, the second after a won duel. These methods share position_, the
 * 1-based number of the line to play, so code that stops the player must leave it on the right
 * line. The campaign's chapter counter moves only in ChapterEnd.
 */
#include "campaign/story_form.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "base/files.h"
#include "base/numbers.h"
#include "base/resources.h"
#include "campaign/character_data.h"
#include "campaign/character_pictures.h"
#include "campaign/duel_outcome.h"
#include "collection/campaign_state.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// The three portraits and imgCopy share this size.
constexpr int kPortraitWidth = 3255;
constexpr int kPortraitHeight = 3135;

forms::Control& AddPortrait(forms::Form& form, const std::string& name, int left, int top) {
  forms::Control& image = form.Add(forms::ControlKind::Image, name);
  image.left = left;
  image.top = top;
  image.width = kPortraitWidth;
  image.height = kPortraitHeight;
  image.stretch = true;
  return image;
}

// A script number: the leading number of the word, rounded to a whole number.
int64_t ScriptNumber(const std::string& word) {
  const double value = base::LeadingNumber(word);
  // An infinite or not-a-number value has no whole number to round to, so it counts as 0.
  if (!std::isfinite(value)) return 0;
  return base::RoundHalfEven(value);
}

}  // namespace

// Counter 30 passes the tests and gives 30 / 10 + 1 = chapter 4, while 35 fails the remainder test
// and gives 0.
int16_t StoryChapterDue(int16_t storyActive, int16_t counter) {
  if (storyActive != 1 || counter < 0 || counter > 90 || counter % 10 != 0) return 0;
  return static_cast<int16_t>(counter / 10 + 1);
}

// "[points] 500" gives "[points]", "500" and three empty words, so a caller can read words[1] even
// when the line has no argument.
std::array<std::string, 5> SplitStoryWords(std::string_view line) {
  std::array<std::string, 5> words{};
  size_t word = 0;
  for (char ch : line) {
    if (ch == ' ') {
      // The fifth blank moves the index to 5, past the array, so the loop must end before the next
      // letter is stored.
      if (++word >= words.size()) break;
      continue;
    }
    words[word] += ch;
  }
  return words;
}

std::vector<std::string> StoryScriptLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string& line : base::SplitLines(text)) {
    // The limit is tested before the line is added, so at most 500 lines come back and they fit
    // slots 1 to 500 of scriptLines_.
    if (static_cast<int>(lines.size()) >= StoryScriptLineCount) break;
    // Tested before the move on the next line, which leaves the string without a known content.
    // The end line itself is kept, because PlayLine needs it to finish the chapter.
    const bool last = base::ToLower(line) == "[end script]";
    lines.push_back(std::move(line));
    if (last) break;
  }
  return lines;
}

void frmStory::Design() {
  caption.clear();
  width = 9225;
  height = 5325;
  backColor = forms::colors::Black;
  borderStyle = 1;
  minButton = false;
  maxButton = false;
  centered = true;

  forms::Control& background = Add(forms::ControlKind::PictureBox, "picStoryBackground");
  background.left = 120;
  background.top = 120;
  background.width = 9015;
  background.height = 3735;
  background.backColor = forms::colors::Black;
  background.stretch = true;
  // From left to right the portraits stand 1, 3, 2 and overlap: the first reaches 720 + 3255 =
  // 3975, while the third starts at 2880.
  AddPortrait(*this, "imgCharacter1", 720, 480).container = "picStoryBackground";
  AddPortrait(*this, "imgCharacter3", 2880, 480).container = "picStoryBackground";
  AddPortrait(*this, "imgCharacter2", 5400, 480).container = "picStoryBackground";
  // The portraits are loaded through this image, which lies outside the window.
  forms::Control& copy = AddPortrait(*this, "imgCopy", 9600, 120);
  copy.visible = false;

  forms::Control& dialogue = Add(forms::ControlKind::Label, "lblDialogue");
  dialogue.left = 120;
  dialogue.top = 4080;
  dialogue.width = 9015;
  dialogue.height = 1095;
  dialogue.backColor = 0xE0E0E0;
  dialogue.borderStyle = 1;
  dialogue.font.name = "MS Sans Serif";
  dialogue.font.size = 12;
}

void frmStory::OnLoad() {
  Game& g = game();
  scriptLines_.fill(std::string());
  lineCount_ = 0;
  position_ = 1;
  waiting_ = 0;
  chapter_ = StoryChapterDue(g.Campaign.StoryActive, g.Campaign.StoryChapterCounter);
  if (chapter_ == 0) {
    // Nothing is due: the window has nothing to play, so the player goes
    // back to the map.
    BackToMap();
    return;
  }
  // A result left from an earlier duel would be taken by OnActivate for the result of this
  // chapter's duel.
  g.Duel.DuelResult = 0;
  LoadStoryScript();
  position_ = 1;
  // The first lines play once the window is up, so that a duel or the way
  // back to the map they start is not undone by the showing of the window.
  const int32_t opening = ++openings_;
  // If the window is unloaded and loaded again before this runs, openings_ has moved past the
  // captured number and the older call does nothing, so the script is not played twice.
  forms::Defer(g, [this, opening] {
    if (loaded && opening == openings_) StoryScriptPlayer();
  });
}

// Chapter 3 reads resource 3003. When there is no such text, lineCount_ stays 0 and the player
// goes back to the map at its first step.
void frmStory::LoadStoryScript() {
  Game& g = game();
  scriptLines_.fill(std::string());
  lineCount_ = 0;
  std::optional<std::string_view> text = base::GetTextResource(g.ResourceFixtures, StoryScriptResourceBase + chapter_);
  if (!text) return;
  for (std::string& line : StoryScriptLines(*text)) scriptLines_[++lineCount_] = std::move(line);
}

void frmStory::StoryScriptPlayer() {
  while (loaded && waiting_ == 0) {
    if (position_ < 1 || position_ > lineCount_) {
      // The script ran out without its end line: the chapter stays due.
      BackToMap();
      return;
    }
    if (!PlayLine()) return;
  }
}

// Lines that return true fall through to the step at the bottom. Those that return false set
// position_ themselves or leave it, as a duel does.
bool frmStory::PlayLine() {
  Game& g = game();
  const std::string& line = scriptLines_[position_];
  const std::array<std::string, 5> words = SplitStoryWords(line);
  // Only the command ignores letter case; the argument keeps its own, which matters for deck names
  // and for "clear".
  const std::string command = base::ToLower(words[0]);
  const std::string& argument = words[1];
  forms::Control& dialogue = C("lblDialogue");

  // The split at blanks cuts "[start script]" down to "[start", and "[end script]" to "[end" in
  // the same way.
  if (command == "//" || command == "[start") {
  } else if (command == "[title]") {
    // The title is the whole next line, blanks included. The extra step keeps it from being played
    // as dialogue.
    caption = position_ < lineCount_ ? scriptLines_[position_ + 1] : std::string();
    ++position_;
  } else if (command == "[background]") {
    ShowPicture("picStoryBackground", argument);
  } else if (command == "[character1]") {
    ShowPicture("imgCharacter1", argument);
  } else if (command == "[character2]") {
    ShowPicture("imgCharacter2", argument);
  } else if (command == "[character3]") {
    ShowPicture("imgCharacter3", argument);
  } else if (command == "[battle]") {
    if (!StartStoryDuel(argument)) BackToMap();
    return false;
  } else if (command == "[points]") {
    collection::CampaignState& c = g.Campaign;
    // Within the 32-bit range the points are kept in, so the sums below stay exact.
    const int64_t points = std::clamp<int64_t>(ScriptNumber(argument), INT32_MIN, INT32_MAX);
    dialogue.caption = "(You have gained " + argument + " Duel Points.)";
    c.TotalDuelPoints = base::Saturate32(int64_t{c.TotalDuelPoints} + points);
    c.DuelPoints = base::Saturate32(int64_t{c.DuelPoints} + points);
    CheckLevelUp(g);
    PageEnd();
    return false;
  } else if (command == "[card]") {
    const int64_t card = ScriptNumber(argument);
    // A number that names no card gives nothing.
    if (card >= 1 && card <= cards::CardCount) {
      int16_t& owned = g.Campaign.OwnedCount[card];
      if (owned == 0) {
        dialogue.caption = "(You have received the [" + g.CardLibrary[card].Name + "] card.)";
        owned = 1;
        PageEnd();
        return false;
      }
      // An owned card gives nothing and passes over the line after it too.
      ++position_;
    }
  } else if (command == "[cleartext]") {
    dialogue.caption.clear();
  } else if (command == "[break]") {
    dialogue.caption += "\r\n";
  } else if (command == "[align]") {
    // Any other word leaves the alignment as it is, and a page change does not reset it.
    const std::string how = base::ToLower(argument);
    if (how == "center") dialogue.alignment = forms::AlignCenter;
    else if (how == "default") dialogue.alignment = forms::AlignLeft;
  } else if (command == "[player]") {
    // No blank follows the name, so a next line of ", welcome" joins straight on to it.
    dialogue.caption += g.Campaign.PlayerName;
  } else if (command == "###") {
    PageEnd();
    return false;
  } else if (command == "[end") {
    ChapterEnd();
    return false;
  } else {
    // Any line with no known command is dialogue. The added blank keeps it apart from the line
    // that follows.
    dialogue.caption += line + " ";
  }
  ++position_;
  return true;
}

// The step is made here because callers return false and so miss the one at the end of PlayLine.
// The -1 stops the player's loop and lets PageClicked act.
void frmStory::PageEnd() {
  waiting_ = -1;
  ++position_;
}

// The background takes its picture directly, while a portrait is hidden as its picture changes and
// shown again even when the path is empty.
void frmStory::ShowPicture(const std::string& control, const std::string& file) {
  Game& g = game();
  const std::string path = file == "clear" ? std::string() : CharacterFolderPicture(g, file);
  if (control == "picStoryBackground") {
    C(control).picture = path;
    return;
  }
  forms::Control& portrait = C(control);
  forms::Control& copy = C("imgCopy");
  portrait.visible = false;
  copy.picture = path;
  portrait.picture = copy.picture;
  portrait.visible = true;
}

int16_t frmStory::getDeckResource(const std::string& intDeckName) {
  if (game().Campaign.StoryActive != 1) return 0;
  // Decks 1 to 9 are matched by building the name, and ten has its own spelling, so
  // "horseman.dk10" gives 0.
  for (int16_t deck = 1; deck <= 9; ++deck)
    if (intDeckName == "horseman.dk" + std::to_string(deck)) return deck;
  if (intDeckName == "horseman.d10") return 10;
  return 0;
}

// Every check comes before the decks are written, so a failed start leaves NextDuelDeck as it was.
// The window is hidden and not unloaded, which keeps the script and position_ for OnActivate.
bool frmStory::StartStoryDuel(const std::string& deckName) {
  Game& g = game();
  const int16_t deck = getDeckResource(deckName);
  if (deck == 0) return false;
  std::optional<std::string_view> text = base::GetTextResource(g.ResourceFixtures, StoryDeckResourceBase + deck);
  if (!text) return false;
  std::optional<std::array<int16_t, 41>> cards = ParseOpponentDeck(*text);
  if (!cards) return false;
  forms::Form* rps = FormByName(g, "RPSForm");
  if (rps == nullptr) return false;
  for (int position = 1; position <= collection::DeckSize; ++position) {
    g.Duel.NextDuelDeck[core::OpponentSide][position] = (*cards)[position];
    g.Duel.NextDuelDeck[core::PlayerSide][position] = g.Campaign.DeckCards[1][position];
  }
  // The position stays on the "[battle]" line until the duel comes back.
  forms::Hide(g, *this);
  forms::Show(g, *rps);
  return true;
}

// Chapter 4 ends by moving the counter from 30 to 31, and no chapter is due again until it reaches
// 40. The last chapter moves it from 90 to 91, which closes the storyline.
void frmStory::ChapterEnd() {
  collection::CampaignState& c = game().Campaign;
  const bool running = c.StoryActive == 1;
  c.StoryChapterCounter = base::Saturate16(int64_t{c.StoryChapterCounter} + 1);
  if (running && c.StoryChapterCounter > 90) {
    // A replayed story keeps its replay marker and sets the memorial value instead; otherwise the
    // story is marked finished.
    if (c.StoryProgress[1] == collection::StoryReplayMarker)
      c.FlagCompanionValues[4] = collection::MemorialStageMarker;
    else
      c.StoryProgress[1] = collection::StoryFinishedMarker;
    c.StoryActive = 0;
    c.StoryChapterCounter = 0;
  }
  BackToMap();
}

// A result of 0 means no duel has ended, so other activations change nothing. The result is
// cleared before the script goes on, so one win steps past the "[battle]" line only once.
void frmStory::OnActivate() {
  Game& g = game();
  const int16_t result = g.Duel.DuelResult;
  if (result == 1) {
    g.Duel.DuelResult = 0;
    ++position_;
    StoryScriptPlayer();
  } else if (result == 2 || result == 3) {
    // A lost or drawn story duel: the chapter is due again from its start.
    g.Duel.DuelResult = 0;
    BackToMap();
  }
}

bool frmStory::OnQueryUnload(bool fromCode) {
  // The close box leaves no window open: the map comes back once the story
  // window is gone.
  if (!fromCode) {
    Game& g = game();
    // The call holds the game and not the window, which may be gone by the time it runs.
    forms::Defer(g, [&g] {
      if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map);
    });
  }
  return false;
}

void frmStory::BackToMap() {
  Game& g = game();
  forms::Unload(g, *this);
  if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map);
}

// Clicks count only at a page end. waiting_ must be 0 before the player is called, or its loop
// would not start.
void frmStory::PageClicked() {
  if (waiting_ != -1) return;
  waiting_ = 0;
  C("lblDialogue").caption.clear();
  StoryScriptPlayer();
}

void frmStory::OnClick(forms::Control& control) {
  const std::string& name = control.name;
  if (name == "picStoryBackground" || name == "imgCharacter1" || name == "imgCharacter2" || name == "lblDialogue")
    PageClicked();
}

void frmStory::OnFormClick() { PageClicked(); }

}  // namespace morvask::campaign
