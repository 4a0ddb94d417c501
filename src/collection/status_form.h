#pragma once
// The player's career sheet: level and points towards the next level, Duel
// Points, the duel record, the perks of the level, the finished storyline
// with its replay, and the way to the decks, saving, loading, the record per
// opponent and, in debug mode, the debug screen.

#include <cstdint>
#include <string>

#include "forms/form.h"

namespace morvask::collection {

// The TotalDuelPoints the next level needs, as the level line shows it.
int32_t NextLevelThreshold(int16_t level);

// Perk line 1 to 6 of a duelist level; empty until the level fills it.
std::string PerkLine(int16_t level, int line);

// Whether StoryProgress entry 1 holds either story marker.
bool StorylineFinished(int16_t storyProgress);

class StatusForm : public forms::Form {
 public:
  explicit StatusForm(Game& g) : Form(g, "StatusForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
  void OnMouseDown(forms::Control& control, int button, int shift) override;

 private:
  void OfferReplay();
};

}  // namespace morvask::collection
