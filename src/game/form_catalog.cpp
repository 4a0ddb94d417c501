#include "game/form_catalog.h"

#include <functional>
#include <utility>

#include "campaign/about_form.h"
#include "campaign/credits_form.h"
#include "campaign/setup_form.h"
#include "campaign/title_form.h"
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
};

}  // namespace

forms::Form* FormByName(Game& game, const std::string& name) {
  for (const auto& [form_name, factory] : kForms)
    if (factory != nullptr && name == form_name) return &factory(game);
  return game.windows.Find(name);
}

std::vector<std::string> FormNames() {
  std::vector<std::string> names;
  for (const auto& [form_name, factory] : kForms)
    if (factory != nullptr) names.push_back(form_name);
  return names;
}

}  // namespace morvask
