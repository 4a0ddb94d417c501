#pragma once
// The duel window: the board on which one duel is shown and played. It holds
// no rules: every control calls one routine, the board refresh paints it, and
// the duel's state lives on the Game.

#include <cstdint>
#include <string_view>

#include "forms/form.h"

namespace morvask::duel {

class BattleForm : public forms::Form {
 public:
  explicit BattleForm(Game& g) : Form(g, "BattleForm") {}

  void Design() override;
  void OnLoad() override;
  void OnActivate() override;
  void OnUnload() override;
  void OnClick(forms::Control& control) override;
  void OnMouseDown(forms::Control& control, int button, int shift) override;

 private:
  void BrowseHand(int step);
  void HandPictureDown(int button);
  void FieldCardDown(int button);
  void CemeteryDown(int16_t side, int button);
  void ZoneMenu(const char* menu, int16_t side, int16_t displaySlot);
};

// The music track of the duel window by area and opponent; "" for none.
std::string_view DuelMusicTrack(int16_t area, int16_t opponentCharacter);

// A control of the duel window for painting, or null when the window does
// not exist or is not loaded: painting never creates, loads or shows it.
forms::Control* BattleControl(Game& g, std::string_view name, int index = -1);

}  // namespace morvask::duel
