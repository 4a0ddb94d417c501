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

  // The controls the board refresh paints, taken each time the window is
  // designed (every load designs it afresh), so a refresh never looks them up
  // by name. Sides 1 and 2, slots 1 to 5; index 0 is unused.
  struct Board {
    forms::Control* monsterPicture[3][6] = {};
    forms::Control* monsterStats[3][6] = {};
    forms::Control* magicTrapPicture[3][6] = {};
    forms::Control* deck[3] = {};
    forms::Control* cemetery[3] = {};
    forms::Control* lifePoints[3] = {};
    forms::Control* fieldCard = nullptr;
    forms::Control* handText = nullptr;
    forms::Control* dialogueBox = nullptr;
    forms::Control* playButton = nullptr;
    forms::Control* placeButton = nullptr;
    forms::Control* debugCount = nullptr;
  };
  Board& board() { return board_; }
  // A window's board controls by name, null for those it lacks.
  static void TakeBoard(forms::Form& form, Board& board);

 private:
  Board board_;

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

// The duel window's board controls for painting, or null when the window does
// not exist or is not loaded (as BattleControl). A stand-in window of that
// name has its controls looked up into `scratch`.
BattleForm::Board* LoadedBoard(Game& g, BattleForm::Board& scratch);

}  // namespace morvask::duel
