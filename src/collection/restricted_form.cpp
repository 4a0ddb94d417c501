/*
 * Shows the restricted list read-only: OnLoad reads it afresh and turns each entry into a row of
 * card name and limit, and the one button unloads the window.
 */
#include "collection/restricted_form.h"

#include "collection/collection_browse.h"
#include "collection/deck_rules.h"
#include "core/duel_access.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::collection {

void frmRestricted::Design() {
  kit::StyleDuelWindow(*this, "Restricted Cards", 4065, 5655);
  forms::Control& list = Add(forms::ControlKind::ListView, "ListView1");
  list.left = 120;
  list.top = 120;
  list.width = 3735;
  list.height = 4455;
  list.backColor = forms::colors::Window;
  forms::Control& closing = kit::AddButton(*this, "cmdClose", 1320, 4740, 1335, 375, "&Close");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void frmRestricted::OnLoad() {
  forms::Control& list = C("ListView1");
  list.columns = {{"Card Name", 2000}, {"Number Per Deck", 1450}};
  // Emptied first, so that loading the window again does not list the cards twice.
  list.rows.clear();
  // The window leaves LIMIT.DAT in the program folder.
  for (const LimitEntry& row : ReadRestrictedList(game(), true))
    list.rows.push_back({core::CardName(game(), row.card), std::to_string(row.limit)});
}

void frmRestricted::OnClick(forms::Control& control) {
  // Unloading is enough here, as the window keeps no state of its own and changes none of the
  // campaign's.
  if (control.name == "cmdClose") forms::Unload(game(), *this);
}

}  // namespace morvask::collection
