#include "sim/scripted_player.h"

#include <algorithm>
#include <vector>

#include "core/duel_access.h"
#include "duel/screen/card_picker.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::sim {

namespace {

// Presses a control as a person would: a button is clicked; a picture is
// pressed with the left button (which picks the card it shows) and clicked.
void Press(Game& g, forms::Form& f, const std::string& name, int index) {
  const forms::Control* c = f.Find(name, index);
  if (c != nullptr && c->kind != forms::ControlKind::Button) {
    forms::MouseDown(g, f, name, index, forms::LeftButton, 0);
    if (!f.loaded || !f.visible) return;
  }
  forms::Click(g, f, name, index);
}

// One seeded click of the window's enabled, visible buttons and pictures,
// with a seeded entry chosen in its lists now and then; false when the
// window has nothing to click.
bool RandomStep(Game& g, Dice& dice, forms::Form& f) {
  std::vector<const forms::Control*> buttons;
  for (const forms::Control& c : f.Controls()) {
    if ((c.kind == forms::ControlKind::ListBox || c.kind == forms::ControlKind::ComboBox) && !c.items.empty() &&
        c.visible && c.enabled && dice.Chance(50))
      forms::ChooseItem(g, f, c.name, c.index, dice.Below(static_cast<int>(c.items.size())));
    bool picture = c.kind == forms::ControlKind::PictureBox || c.kind == forms::ControlKind::Image;
    if ((c.kind == forms::ControlKind::Button || picture) && c.visible && c.enabled) buttons.push_back(&c);
  }
  if (buttons.empty()) return false;
  const forms::Control* pick = buttons[dice.Below(static_cast<int>(buttons.size()))];
  Press(g, f, std::string(pick->name), pick->index);
  return true;
}

// The type chooser asking for a Sub-Type: a player picks, by the dice, one
// of the Sub-Types the face-up monsters on the field show (the effect asks
// again for any other, and the list offers no more). False when the window
// is another or the field shows none of its Sub-Types.
bool ChooseSubTypeOnField(Game& g, Dice& dice, forms::Form& f) {
  if (f.Name() != "frmChooseType" || g.Targeting.EffectChoice != 2) return false;
  const forms::Control* list = f.Find("lstType");
  if (list == nullptr) return false;
  const int offered = static_cast<int>(list->items.size());
  std::vector<int> shown;
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const core::MonsterSlot& m = g.Duel.MonsterSlots[s][i];
      if (m.CardNumber > 0 && m.FaceDown == 0 && m.SubType >= 1 && m.SubType <= offered) shown.push_back(m.SubType - 1);
    }
  if (shown.empty()) return false;
  forms::ChooseItem(g, f, "lstType", -1, shown[dice.Below(static_cast<int>(shown.size()))]);
  forms::Click(g, f, "cmdChoose");
  return true;
}

}  // namespace

// The type chooser asking for a Sub-Type is answered with one on the field.
// Any other window: seeded clicks first, as a person trying the window; a
// card picker that only an accepted card closes is then asked which entries
// it takes, and the player browses to a seeded one of them and chooses it,
// pick by pick. A window still open at last is closed by its box.
void AnswerModal(Game& g, Dice& dice, forms::Form& f, std::string& failure) {
  auto* picker = dynamic_cast<duel::CardPicker*>(&f);
  constexpr int kTriedClicks = 20;
  constexpr int kRandomClicks = 200;
  int randomClicks = 0;
  int16_t wanted = 0;
  if (ChooseSubTypeOnField(g, dice, f)) return;
  for (int tries = 0; tries < 1000 && f.loaded && f.visible; ++tries) {
    if (picker != nullptr && tries >= kTriedClicks) {
      const std::vector<int16_t> accepted = picker->AcceptedEntries();
      if (!accepted.empty()) {
        if (std::find(accepted.begin(), accepted.end(), wanted) == accepted.end())
          wanted = accepted[dice.Below(static_cast<int>(accepted.size()))];
        if (picker->ShownEntry() != wanted) forms::Click(g, f, picker->NextButton());
        else Press(g, f, picker->ChooseControl(), -1);
        continue;
      }
    }
    if (randomClicks++ >= kRandomClicks || !RandomStep(g, dice, f)) break;
  }
  if (f.loaded && f.visible) forms::CloseBox(g, f);
  if (f.loaded && f.visible) {
    if (failure.empty()) failure = "the modal window " + f.Name() + " could not be closed";
    forms::Hide(g, f);
  }
}

// One seeded action of the player through the duel window's controls, with
// the odds a person's habits would give each phase.
void PlayerAction(Game& g, Dice& dice, forms::Form& battle) {
  const core::DuelState& d = g.Duel;
  int slot = dice.Below(core::ZoneSlots);
  auto own = [&] {
    forms::MouseDown(g, battle, "YourMonPic", slot, forms::LeftButton, 0);
    forms::Click(g, battle, "YourMonPic", slot);
  };
  auto theirs = [&] {
    forms::MouseDown(g, battle, "OppMonPic", slot, forms::LeftButton, 0);
    forms::Click(g, battle, "OppMonPic", slot);
  };
  auto other = [&] {
    switch (dice.Below(7)) {
      case 0: forms::MouseDown(g, battle, "YourMTPic", slot, forms::LeftButton, 0); break;
      case 1: forms::MouseDown(g, battle, "OppMTPic", slot, forms::LeftButton, 0); break;
      case 2: forms::MouseDown(g, battle, "FieldCardPic", -1, forms::LeftButton, 0); break;
      case 3:
        if (d.MonsterSlots[core::PlayerSide][slot + 1].CardNumber != 0)
          forms::MouseDown(g, battle, "YourMonPic", slot, forms::RightButton, 0);
        break;
      case 4: forms::MouseDown(g, battle, "OppMonPic", slot, forms::RightButton, 0); break;
      case 5: forms::MouseDown(g, battle, "picYourCemetery", -1, dice.Chance(50) ? forms::LeftButton : forms::RightButton, 0); break;
      default: forms::MouseDown(g, battle, "picOppCemetery", -1, dice.Chance(50) ? forms::LeftButton : forms::RightButton, 0); break;
    }
  };
  int roll = dice.Below(100);
  if (g.Targeting.PendingEffect != 0 || g.Targeting.PendingFromHand != 0) {
    // An effect waits for a click on the board.
    if (roll < 35) own();
    else if (roll < 70) theirs();
    else if (roll < 90) other();
    else forms::Click(g, battle, "DoneButton");
    return;
  }
  switch (d.PlayerPhase) {
    case 3:
    case 5:  // the main phases
      if (roll < 12) forms::Click(g, battle, "DoneButton");
      else if (roll < 27) forms::Click(g, battle, dice.Chance(50) ? "LeftCardButton" : "RightCardButton");
      else if (roll < 57) forms::Click(g, battle, "PlayButton");
      else if (roll < 77) forms::Click(g, battle, "PlayButton2");
      else if (roll < 87) own();
      else other();
      break;
    case 4:  // the battle phase: pick an own monster, then a target
      if (roll < 20) forms::Click(g, battle, "DoneButton");
      else if (roll < 60) own();
      else if (roll < 95) theirs();
      else other();
      break;
    default:
      if (roll < 90) forms::Click(g, battle, "DoneButton");
      else other();
      break;
  }
}

}  // namespace morvask::sim
