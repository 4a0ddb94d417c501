/*
 * Offers the Main-Types or the Sub-Types as a list and returns the picked row as a type code.
 * EffectChoice carries both the request and the answer: OnLoad reads it as the mode and OnClick
 * overwrites it, so an opener has to set it again before each opening.
 */
#include "duel/screen/choose_type_form.h"

#include "core/card_names.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

void frmChooseType::Design() {
  kit::StyleDuelWindow(*this, "Choose A Type", 3375, 5055);
  forms::Control& list = Add(forms::ControlKind::ListBox, "lstType");
  list.left = 240;
  list.top = 240;
  list.width = 2775;
  list.height = 3675;
  list.backColor = forms::colors::Window;
  list.foreColor = forms::colors::WindowText;
  list.font = kit::BoldFont();
  kit::AddButton(*this, "cmdChoose", 720, 4080, 1815, 495, "&Choose").isDefault = true;
}

void frmChooseType::OnLoad() {
  forms::Control& list = C("lstType");
  list.items.clear();
  int16_t mode = game().Targeting.EffectChoice;
  // Main-Types 1 to 6 (Earth to Dark; God is not offered), or Sub-Types 1 to 20.
  if (mode == 1)
    for (int16_t code = 1; code <= 6; ++code) list.items.push_back(core::AttributeOrTypeName(1, code));
  else if (mode == 2)
    for (int16_t code = 1; code <= 20; ++code) list.items.push_back(core::AttributeOrTypeName(2, code));
}

void frmChooseType::OnActivate() {
  // Opened without a list to offer, it has nothing to choose: it closes.
  if (loaded && C("lstType").items.empty()) forms::Unload(game(), *this);
}

void frmChooseType::OnClick(forms::Control& control) {
  if (control.name != "cmdChoose") return;
  // listIndex counts from 0 and is negative while no row is selected, which leaves the window
  // open. Type codes start at 1, so the fourth row, index 3, goes back as 4.
  int index = C("lstType").listIndex;
  if (index < 0) return;
  game().Targeting.EffectChoice = static_cast<int16_t>(index + 1);
  forms::Unload(game(), *this);
}

}  // namespace morvask::duel
