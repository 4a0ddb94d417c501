/*
 * Offers the save slots as a row of indexed buttons and hands the chosen one to SaveToSlot; the
 * layout is shared with other screens through DesignSlotScreen.
 */
#include "collection/save_form.h"

#include "collection/save_game.h"
#include "collection/save_slots.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

void DesignSlotScreen(forms::Form& form, const char* caption, const char* panel) {
  kit::StyleDuelWindow(form, caption, 6420, 5160);
  // Button indexes run from 0 and slots from 1. The last button, index 5, starts at 120 + 5 * 660
  // = 3420 and ends at 3975, above Cancel at 4200.
  for (int index = 0; index < SaveSlotCount; ++index)
    kit::AddButton(form, panel, 120, 120 + index * 660, 6060, 555, "", index);
  kit::AddButton(form, "CancelButton", 2280, 4200, 1740, 435, "&Cancel").isCancel = true;  // Escape leaves, as the button does
}

void SaveForm::Design() { DesignSlotScreen(*this, "Save Your Progress", "SavePanel"); }

void SaveForm::OnLoad() {
  // Read before the captions are made, so they are built after the list is refreshed.
  ReadSaveList(game());
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) C("SavePanel", slot - 1).caption = SlotCaption(game(), slot);
}

void SaveForm::OnClick(forms::Control& control) {
  Game& g = game();
  if (control.name == "SavePanel") {
    // An occupied slot is overwritten without a question.
    int16_t slot = static_cast<int16_t>(control.index + 1);
    // When nothing was saved the window stays open for another choice.
    if (!SaveToSlot(g, slot)) return;
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  } else if (control.name == "CancelButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
  }
}

}  // namespace morvask::collection
