#pragma once
// The deck editor: the player builds a working deck of up to 40 cards out of
// the collection and stores it as saved deck 1, 2 or 3, under the copy limit
// of the duelist level lowered by the restricted list.

#include <array>
#include <cstdint>
#include <string>

#include "collection/campaign_state.h"
#include "forms/form.h"

namespace morvask::collection {

class DeckForm : public forms::Form {
 public:
  explicit DeckForm(Game& g) : Form(g, "DeckForm") {}

  void Design() override;
  void OnLoad() override;
  void OnClick(forms::Control& control) override;
  void OnMouseDown(forms::Control& control, int button, int shift) override;

  // The working deck, positions 1 to 40, cards 1 to WorkingDeckCount in list
  // order without gaps.
  std::array<int16_t, DeckSize + 1> WorkingDeck{};
  int16_t WorkingDeckCount = 0;
  int16_t EditorDeckSlot = 1;
  int16_t BrowsedCard = 0;

  void OpenDeckEditor();
  void LoadDeckSlot(int16_t deck);
  void SaveDeckSlot(int16_t deck);
  void RefreshDeckList();
  void GroupDeckList();
  void CompactWorkingDeck();
  void CountDeckKinds();
  void ShowBrowsedCard(int16_t card);

 private:
  void AddCard();
  void RemoveCard();
  void SaveDeck(int16_t deck);
  void NewDeck();
  void ExitEditor();
  void ShowCount();
  void EnableLoadButtons();

  std::string lastSearch_;
};

}  // namespace morvask::collection
