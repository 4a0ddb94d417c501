#pragma once
// The duel window: the board on which one duel is shown and played. It holds
// no rules: every control calls one routine, the board refresh paints it, and
// the duel's state lives on the Game.

#include <cstddef>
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

  // What the board was last painted from. Between two loads of the window
  // only its painters write the controls they paint (every load designs the
  // window afresh and starts from nothing kept), so while a zone's inputs read
  // as they did its controls still show what was painted, and the painter
  // neither builds its texts nor touches them. `ForgetPainted` drops all of
  // it, for anything that writes those controls past the painters.
  enum class Painted : uint8_t { Nothing, Empty, Card };
  struct MonsterSlotShown {
    Painted painted = Painted::Nothing;
    int16_t card = 0;
    int16_t faceDown = 0;
    int16_t position = 0;
    int16_t attack = 0;
    int16_t defense = 0;
    int16_t turnsInPlay = 0;
    int16_t magicCounterLimit = 0;
    int16_t magicCounters = 0;
    std::string name;  // the card's name
    std::string file;  // the picture file chosen for the slot
  };
  // The same for a magic/trap slot, whose tooltip names the monster it is
  // attached to, and for the field card.
  struct MagicTrapSlotShown {
    Painted painted = Painted::Nothing;
    int16_t card = 0;
    int16_t faceDown = 0;
    int16_t turnsInPlay = 0;
    int16_t attachedTo = 0;
    std::string name;        // the card's name
    std::string holderName;  // the name of the monster it is attached to
    std::string file;
  };
  // A few numbers a panel or tooltip was last written from.
  template <size_t N>
  struct NumbersShown {
    bool set = false;
    int16_t values[N] = {};
    // Whether the numbers read as last written; keeps them when they do not.
    bool Same(const int16_t (&now)[N]) {
      bool same = set;
      for (size_t i = 0; i < N && same; ++i) same = values[i] == now[i];
      if (same) return true;
      set = true;
      for (size_t i = 0; i < N; ++i) values[i] = now[i];
      return false;
    }
  };
  struct Shown {
    MonsterSlotShown monster[3][6];
    MagicTrapSlotShown magicTrap[3][6];
    MagicTrapSlotShown fieldCard;
    // Where the zones' pictures were looked for, and how the program's files
    // answered then: a picture that did not load is tried again once either
    // changed, so all zones are painted afresh.
    bool picturesKnown = false;
    std::string folder;
    std::pair<uint64_t, uint64_t> fileAnswers;
    NumbersShown<2> lifePoints;     // the player's, the opponent's
    NumbersShown<4> pileCounts;     // decks and cemeteries, the player's first
    NumbersShown<4> debugCounts;    // monsters, then magic/trap cards, of each side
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

    // What the board was last painted from; null for a stand-in window,
    // whose board is always painted.
    Shown* shown = nullptr;
  };
  Board& board() { return board_; }
  // Everything the board was last painted from is forgotten: the next
  // refresh paints every zone, panel and tooltip afresh.
  void ForgetPainted() { shown_ = Shown{}; }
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
