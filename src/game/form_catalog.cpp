/*
 * Turns a window's name into the window itself. A constant table pairs names with captureless
 * functions, each of which asks game.windows for the one instance of a particular class, so a
 * window is built when its row is first called and not before. The table holds no per-game state
 * and serves every Game; the windows themselves belong to the Game passed in. Both functions here
 * walk the same rows and pass over a row whose function is null. A new window class needs its
 * include and a row here before it can be opened by name without something else having created it
 * first.
 */
#include "game/form_catalog.h"

#include <functional>
#include <utility>

#include "campaign/about_form.h"
#include "campaign/area_form.h"
#include "campaign/credits_form.h"
#include "campaign/deck_make_form.h"
#include "campaign/dia_edit_form.h"
#include "campaign/game_map_form.h"
#include "campaign/new_game_form.h"
#include "campaign/setup_form.h"
#include "campaign/story_form.h"
#include "campaign/title_form.h"
#include "collection/card_listing_form.h"
#include "collection/code_form.h"
#include "collection/debug_form.h"
#include "collection/deck_form.h"
#include "collection/load_form.h"
#include "collection/pack_forms.h"
#include "collection/password_form.h"
#include "collection/rating_form.h"
#include "collection/restricted_form.h"
#include "collection/save_form.h"
#include "collection/shop_card_forms.h"
#include "collection/shop_form.h"
#include "collection/status_form.h"
#include "duel/screen/battle_form.h"
#include "duel/screen/cemetery_form.h"
#include "duel/screen/choose_type_form.h"
#include "duel/screen/deck_list_form.h"
#include "duel/screen/discard_form.h"
#include "duel/screen/display_form.h"
#include "duel/screen/duel_stats_form.h"
#include "duel/screen/lose_form.h"
#include "duel/screen/opp_hand_form.h"
#include "duel/screen/rps_form.h"
#include "duel/screen/select_deck_form.h"
#include "duel/screen/show_deck_form.h"
#include "duel/screen/win_card_form.h"
#include "duel/screen/win_form.h"
#include "duel/screen/zolmar_win_form.h"
#include "game/game.h"

namespace morvask {

namespace {

using Factory = forms::Form& (*)(Game&);

// One line per window of the game.
const std::pair<const char*, Factory> kForms[] = {
    {"", nullptr},
    {"TitleForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::TitleForm>(g); }},
    {"frmSetup", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::frmSetup>(g); }},
    {"AboutForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::AboutForm>(g); }},
    {"CreditsForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::CreditsForm>(g); }},
    {"NewGameForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::NewGameForm>(g); }},
    {"GameMapForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::GameMapForm>(g); }},
    {"AreaForm", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::AreaForm>(g); }},
    {"BattleForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::BattleForm>(g); }},
    {"SelectDeckForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::SelectDeckForm>(g); }},
    {"RPSForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::RPSForm>(g); }},
    {"DisplayForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::DisplayForm>(g); }},
    {"DiscardForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::DiscardForm>(g); }},
    {"ShowDiscardForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::ShowDiscardForm>(g); }},
    {"OppHandForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::OppHandForm>(g); }},
    {"ShowDeckForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::ShowDeckForm>(g); }},
    {"frmChooseType", [](Game& g) -> forms::Form& { return g.windows.Get<duel::frmChooseType>(g); }},
    {"DuelStatsForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::DuelStatsForm>(g); }},
    {"DeckListForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::DeckListForm>(g); }},
    {"WinForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::WinForm>(g); }},
    {"LoseForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::LoseForm>(g); }},
    {"ZolmarWinForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::ZolmarWinForm>(g); }},
    {"WinCardForm", [](Game& g) -> forms::Form& { return g.windows.Get<duel::WinCardForm>(g); }},
    {"SaveForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::SaveForm>(g); }},
    {"LoadForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::LoadForm>(g); }},
    {"StatusForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::StatusForm>(g); }},
    {"RatingForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::RatingForm>(g); }},
    {"DeckForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::DeckForm>(g); }},
    {"frmRestricted", [](Game& g) -> forms::Form& { return g.windows.Get<collection::frmRestricted>(g); }},
    {"ShopForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::ShopForm>(g); }},
    {"BuyPackForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::BuyPackForm>(g); }},
    {"PackDisplayForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::PackDisplayForm>(g); }},
    {"BuySingleForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::BuySingleForm>(g); }},
    {"BuySpecialForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::BuySpecialForm>(g); }},
    {"SellSingleForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::SellSingleForm>(g); }},
    {"PasswordForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::PasswordForm>(g); }},
    {"frmStory", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::frmStory>(g); }},
    {"DebugForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::DebugForm>(g); }},
    {"CodeForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::CodeForm>(g); }},
    {"CardListingForm", [](Game& g) -> forms::Form& { return g.windows.Get<collection::CardListingForm>(g); }},
    {"frmDIAEdit", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::frmDIAEdit>(g); }},
    {"frmDeckMake", [](Game& g) -> forms::Form& { return g.windows.Get<campaign::frmDeckMake>(g); }},
};

}  // namespace

// Looking a name up has a side effect: a match in the table constructs the window if this game has
// none yet, though it neither loads nor shows it. Asking for "ShopForm" twice runs the same row
// twice; the first call may create the window, the second gets the same object back from
// Windows::Get. The pointer is borrowed from game.windows, which owns the form, and it dangles if
// a later window with the same Name() takes that one's place in the registry. Callers must not
// delete it.
forms::Form* FormByName(Game& game, const std::string& name) {
  // Rows are tried from the top and the first match wins, so of two rows with one name the lower
  // would never be reached. The null test comes before the call because a row without a function
  // would otherwise be called through a null pointer. The comparison is exact, including case:
  // "titleform" does not match the "TitleForm" row.
  for (const auto& [form_name, factory] : kForms)
    if (factory != nullptr && name == form_name) return &factory(game);
  // Reached when no usable row matched. This still finds a window that other code has already
  // created under a name the table lacks, but it never creates one, so the result is null when
  // there is no such window.
  return game.windows.Find(name);
}

// Gives the names in table order, from "TitleForm" to "frmDeckMake", without creating any window.
// Windows that only the registry knows are left out.
std::vector<std::string> FormNames() {
  std::vector<std::string> names;
  // The same null test as in FormByName keeps the two in step: each name listed here has a
  // function to run, so passing it to FormByName yields a window.
  for (const auto& [form_name, factory] : kForms)
    if (factory != nullptr) names.push_back(form_name);
  return names;
}

}  // namespace morvask
