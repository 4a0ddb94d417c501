#include "campaign/dialogue.h"

#include <string>

#include "campaign/new_game.h"
#include "campaign/trades.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// Carries out an introduction tag; false when the line is no such tag.
// `stop` is set when the page ends here.
bool IntroductionTag(Game& g, forms::Form& intro, const std::string& line, bool& stop) {
  forms::Control& box = intro.C("ReferenceBox");
  forms::Control& yes = intro.C("YesButton");
  forms::Control& no = intro.C("NoButton");
  if (line == "(enable reference box)") {
    box.visible = true;
    box.text.clear();
    intro.SetFocus(box);
  } else if (line == "(disable reference box)") {
    box.visible = false;
  } else if (line == "(yes caption OK)") {
    yes.visible = true;
    yes.caption = "OK";
  } else if (line == "(yes caption yes)") {
    yes.visible = true;
    yes.caption = "Yes";
  } else if (line == "(disable yes button)") {
    yes.visible = false;
  } else if (line == "(no caption no)") {
    no.visible = true;
    no.caption = "No";
  } else if (line == "(disable no button)") {
    no.visible = false;
  } else if (line == "(make new deck)") {
    MakeStarterDeck(g);
  } else if (line == "(go to map)") {
    forms::Hide(g, intro);
    forms::Unload(g, intro);
    if (forms::Form* map = FormByName(g, "GameMapForm")) forms::Show(g, *map);
    stop = true;
  } else {
    return false;
  }
  return true;
}

// Carries out a greeting tag of the area screen; false when the line is no such tag.
bool AreaTag(Game& g, forms::Form& area, const std::string& line) {
  if (line == "(ask for duel)") {
    area.C("YesButton").caption = "Duel";
    area.C("NoButton").caption = "Decline";
    g.World.DialogueState = 1;
  } else if (line == "(trade)") {
    OfferTrade(g, g.World.TradeIndex);
  } else if (line == "(no trade)") {
    // a tag that shows nothing
  } else if (line == "(automatic duel)") {
    area.C("YesButton").enabled = false;
    area.C("NoButton").enabled = false;
    area.C("MiscButton").enabled = false;
    g.World.DialogueState = 5;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void ShowDialoguePage(Game& g, int16_t window) {
  const bool intro = window == IntroductionWindow;
  if (!intro && window != AreaWindow) return;
  forms::Form* form = g.windows.Find(intro ? "NewGameForm" : "AreaForm");
  if (form == nullptr || !form->loaded) return;
  form->C("DialogueBox").caption.clear();
  // The greeting is copied: a "(trade)" tag may load nothing, but the lines
  // must not change under the loop either way.
  const std::array<std::string, 6> lines = intro ? g.World.DialoguePage : g.World.Dialogue.GreetingLines;
  for (int i = 1; i <= 5; ++i) {
    bool stop = false;
    const bool tag = intro ? IntroductionTag(g, *form, lines[i], stop) : AreaTag(g, *form, lines[i]);
    if (stop) return;
    if (!tag) form->C("DialogueBox").caption += " " + lines[i];
  }
}

}  // namespace morvask::campaign
