/*
 * Fills a list once, on load, from the win, loss and draw counts of the campaign, which it only
 * reads. Each character passes two tests before getting a row: haveFought asks for at least one
 * recorded duel, and Listed holds back those whose unlock flag or storyline is still open. The
 * order comes from a fixed table for characters 1 to 28 and from plain counting after that.
 */
#include "collection/rating_form.h"

#include <string>

#include "campaign/cast.h"
#include "collection/status_form.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

namespace {

// The characters in the order the ratings list them: the campaign's own
// order first, then the hidden opponents 29 to 64.
constexpr int16_t kFirstInOrder[] = {1,  2,  5,  24, 7, 8,  11, 23, 4,  6,  15, 21, 22, 9,
                                     10, 12, 13, 14, 16, 3, 17, 18, 19, 20, 26, 27, 28, 25};

// Whether a fought character's row is listed: some wait for their unlock
// flag, five for the finished storyline.
bool Listed(const CampaignState& career, int16_t character) {
  if (character == 25) return career.UnlockFlags[2] == 1;
  // Characters 29 to 39 map onto flags 3 to 13: 29 - 26 = 3 and 39 - 26 = 13.
  if (character >= 29 && character <= 39) return career.UnlockFlags[static_cast<size_t>(character - 26)] == 1;
  if (character >= 40 && character <= 44) return StorylineFinished(career.StoryProgress[1]);
  if (character == 45) return career.UnlockFlags[14] == 1;
  if (character == 46) return career.UnlockFlags[15] == 1;
  return true;
}

}  // namespace

void RatingForm::Design() {
  kit::StyleDuelWindow(*this, "Battle Ratings", 6360, 6210, true);
  forms::Control& list = Add(forms::ControlKind::ListView, "ListView1");
  list.left = 120;
  list.top = 120;
  list.width = 6015;
  list.height = 4935;
  list.backColor = forms::colors::Window;
  forms::Control& closing = kit::AddButton(*this, "Command1", 2280, 5205, 1695, 435, "&Close");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

bool RatingForm::haveFought(int16_t character) {
  // Checked before the cast below, since a negative number would turn into a huge index.
  if (character < 1 || character > CharacterCount) return false;
  const CampaignState& career = game().Campaign;
  size_t c = static_cast<size_t>(character);
  return int32_t{career.CharacterWins[c]} + career.CharacterLosses[c] + career.CharacterDraws[c] > 0;
}

void RatingForm::OnLoad() {
  const CampaignState& career = game().Campaign;
  forms::Control& list = C("ListView1");
  list.columns = {{"Character"}, {"Wins"}, {"Losses"}, {"Draws"}};
  list.rows.clear();
  auto add = [&](int16_t character) {
    // A record alone is not enough: a character fought earlier drops out of the list if its flag
    // is withdrawn after a load.
    if (!haveFought(character) || !Listed(career, character)) return;
    size_t c = static_cast<size_t>(character);
    // The cells follow the order of the columns set above.
    list.rows.push_back({std::string(campaign::CharacterDisplayName(character)), std::to_string(career.CharacterWins[c]),
                         std::to_string(career.CharacterLosses[c]), std::to_string(career.CharacterDraws[c])});
  };
  for (int16_t character : kFirstInOrder) add(character);
  // Starts at 29 because the table holds each of 1 to 28 exactly once; a character in both loops
  // would be listed twice.
  for (int16_t character = 29; character <= CharacterCount; ++character) add(character);
}

void RatingForm::OnClick(forms::Control& control) {
  if (control.name != "Command1") return;
  forms::Hide(game(), *this);
  forms::Unload(game(), *this);
}

}  // namespace morvask::collection
