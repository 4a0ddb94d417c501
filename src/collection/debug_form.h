#pragma once
// The debug screen: a developer's window that edits the career directly
// (name, level, points, unlocks, owned cards), writes lists of the card
// table into the program folder, and opens the code finder, the authoring
// tools and the credits.

#include <string>
#include <vector>

#include "forms/form.h"

namespace morvask::collection {

class DebugForm : public forms::Form {
 public:
  explicit DebugForm(Game& g) : Form(g, "DebugForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;

 private:
  void SetChanges();
  void UnlockHiddenCharacters();
  void SpecificCard();
  void ReduceCard();
  void OneOfEveryCard();
  void DiaConvert();
};

// The developer lists, each as the lines it holds (every line is written
// with a CR LF after it).
std::vector<std::string> SpoilerLines(Game& g);
std::vector<std::string> NoEffectLines(Game& g);
std::vector<std::string> SetListLines(const Game& g);
std::vector<std::string> CardCodeLines(const Game& g);
std::vector<std::string> CardDataLines(const Game& g);
std::vector<std::string> NoPictureLines(const Game& g);
std::vector<std::string> RarityLines(const Game& g, int16_t rarity);
std::vector<std::string> SetTotalLines(const Game& g);
std::vector<std::string> CardListLines(const Game& g);

// A number as a printed number: a blank (or the minus sign) before it and a
// blank after it (" 4 ", "-3 ").
std::string PrintedNumber(int64_t value);

}  // namespace morvask::collection
