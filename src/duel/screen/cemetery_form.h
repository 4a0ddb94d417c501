#pragma once
// The cemetery dialog (ShowDiscardForm): one cemetery shown card by card with
// a list of all its cards. It serves as a plain viewer, as the picker through
// which a waiting effect takes a card (several by clicks on the picture), and
// as the chooser of a revive (CemeteryViewMode 1: the button reads "Choose").
// What its clicks do for each waiting code is in duel/effects/cemetery_picks.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "duel/screen/card_picker.h"
#include "forms/form.h"

namespace morvask::duel {

class ShowDiscardForm : public forms::Form, public CardPicker {
 public:
  explicit ShowDiscardForm(Game& g) : Form(g, "ShowDiscardForm") {}

  // The entries a revive or a waiting effect would take (cemetery_picks.h);
  // empty for a plain viewing, which its button closes.
  std::vector<int16_t> AcceptedEntries() override;
  int16_t ShownEntry() override;
  std::string NextButton() override { return "Command3D3"; }
  std::string ChooseControl() override;

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnClick(forms::Control& control) override;
  void OnMouseDown(forms::Control& control, int button, int shift) override;

  // Hides and unloads the dialog.
  void Close();
  // The viewer left open beside the board takes a changed cemetery again:
  // its list, its count and the card shown (the same place where the pile
  // still holds it); an emptied cemetery closes it. Asked to show the other
  // side's cemetery, it shows that one from its first card.
  void FollowCemetery();
  // Still wanted by the two-card Light-and-Dark picks (codes 482, 483, 622):
  // non-zero while a Light, resp. Dark, monster may still be picked.
  int16_t NeedLight = 0;
  int16_t NeedDark = 0;

 private:
  void ShowCardAtView();
  std::vector<std::string> CemeteryNames();
  // Whether the list holds the names of the cemetery shown, in its order.
  bool ListsCemetery();
  std::string_view ShownCaption();
  void FillFromCemetery();
  // Shows the card at a 1-based entry: number, highlighted row, card, chooser.
  void ShowEntry(int16_t entry);
  void EnableChooser();
  bool checkPending_ = false;
};

// Shows the viewer on the cemetery CemeteryViewSide names, without blocking;
// one already open turns to that cemetery.
void ShowCemeteryViewer(Game& g);

// The cemetery the dialog shows (CemeteryViewSide 1 or 2), or 0 for any
// other value, which shows an empty list.
int16_t ShownCemeterySide(const Game& g);
// The card at a 1-based entry of a side's cemetery; 0 outside the pile.
int16_t CemeteryCard(const Game& g, int16_t side, int16_t entry);

}  // namespace morvask::duel
