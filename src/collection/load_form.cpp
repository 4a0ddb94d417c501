/*
 * Shows the save slots as buttons and loads the one clicked, or goes back to the screen the player
 * came from. Captions, enabled states and the click all rely on the session's slot list.
 */
#include "collection/load_form.h"

#include "collection/save_form.h"
#include "collection/save_game.h"
#include "collection/save_slots.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::collection {

void LoadForm::Design() {
  DesignSlotScreen(*this, "Load A Previously Saved Game", "LoadPanel");
}

void LoadForm::OnLoad() {
  Game& g = game();
  // Has to run before the loop, which takes each slot's comment from the session.
  ReadSaveList(g);
  for (int16_t slot = 1; slot <= SaveSlotCount; ++slot) {
    // Slots count from 1 but the button array from 0, so slot 1 is index 0; OnClick adds the 1
    // back.
    forms::Control& button = C("LoadPanel", slot - 1);
    button.caption = SlotCaption(g, slot);
    button.enabled = g.Session.SaveSlotList[static_cast<size_t>(slot)].Comment != EmptySlotComment;
  }
}

void LoadForm::OnClick(forms::Control& control) {
  Game& g = game();
  if (control.name == "LoadPanel") {
    int16_t slot = static_cast<int16_t>(control.index + 1);
    // LoadGame closes this screen and opens the map.
    if (g.Session.SaveSlotList[static_cast<size_t>(slot)].Comment != EmptySlotComment) LoadGame(g, slot);
  } else if (control.name == "CancelButton") {
    forms::Hide(g, *this);
    forms::Unload(g, *this);
    // Only the value 1 leads back to the title; anything else leads to the status screen.
    forms::Form* back = FormByName(g, g.Session.LoadOpenedFromTitle == 1 ? "TitleForm" : "StatusForm");
    if (back != nullptr) forms::Show(g, *back);
  }
}

}  // namespace morvask::collection
