#pragma once
// The duel window: the board on which one duel is shown and played. It holds
// no rules: every control calls one routine, the board refresh paints it, and
// the duel's state lives on the Game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

  // The picture file a zone picture was last painted from, where it was
  // looked for, and what the picture control showed afterwards. A picture
  // that did not load is tried again once the program's files may have
  // changed.
  struct PictureShown {
    std::string file;     // the picture file chosen for the slot
    std::string folder;   // the card picture folder it was taken from
    std::pair<uint64_t, uint64_t> fileAnswers;  // Game::FileAnswersAge() then
    std::string picture;  // the picture and tooltip then shown
    std::string toolTip;
  };
  // What a monster slot was last painted from and what its two controls
  // showed afterwards: while all of it is unchanged the slot is not painted
  // again.
  struct MonsterSlotShown {
    bool set = false;
    int16_t card = 0;
    int16_t faceDown = 0;
    int16_t position = 0;
    int16_t attack = 0;
    int16_t defense = 0;
    int16_t turnsInPlay = 0;
    int16_t magicCounterLimit = 0;
    int16_t magicCounters = 0;
    std::string name;  // the card's name
    PictureShown picture;
    std::string caption;
  };
  // The same for a magic/trap slot, whose tooltip names the monster it is
  // attached to, and for the field card.
  struct MagicTrapSlotShown {
    bool set = false;
    int16_t card = 0;
    int16_t faceDown = 0;
    int16_t turnsInPlay = 0;
    int16_t attachedTo = 0;
    std::string name;        // the card's name
    std::string holderName;  // the name of the monster it is attached to
    PictureShown picture;
  };
  struct Shown {
    MonsterSlotShown monster[3][6];
    MagicTrapSlotShown magicTrap[3][6];
    MagicTrapSlotShown fieldCard;
  };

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

    // What the zones were last painted from; null for a stand-in window,
    // whose zones are always painted.
    Shown* shown = nullptr;
  };
  Board& board() { return board_; }
  // A window's board controls by name, null for those it lacks.
  static void TakeBoard(forms::Form& form, Board& board);

 private:
  Board board_;
  Shown shown_;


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
// name has its controls looked up into `scratch`. The controls go with the
// window: a painter takes the board afresh after anything that may have
// unloaded it.
BattleForm::Board* LoadedBoard(Game& g, std::optional<BattleForm::Board>& scratch);

}  // namespace morvask::duel
