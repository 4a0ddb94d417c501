#include "core/announcements.h"

#include "core/duel_access.h"
#include "forms/windows.h"
#include "game/form_catalog.h"

namespace morvask::core {

void ShowCard(Game& g, int16_t card) {
  if (card == 0) {
    if (forms::Form* viewer = g.windows.Find("DisplayForm"); viewer != nullptr && viewer->loaded)
      forms::Unload(g, *viewer);
    return;
  }
  g.Duel.DisplayCard = card;
  forms::Form* viewer = WindowNamed(g, "DisplayForm");
  if (viewer == nullptr) return;
  // The viewer fills itself when it loads: an open viewer is reloaded so
  // that it switches to the new card.
  if (viewer->loaded) forms::Unload(g, *viewer);
  forms::Show(g, *viewer, false);
}

namespace {

// The frame picture of a card without a picture of its own; "" when its
// kind and sub-kind have none.
std::string FramePicture(const cards::CardRecord& c) {
  switch (c.Kind) {
    case 1:
      switch (c.SubKind) {
        case 0: return "NP_NOR.JPG";
        case 1: return "NP_EFF.JPG";
        case 2:
        case 12: return "NP_FUS.JPG";
        case 3:
        case 10: return "NP_RIT.JPG";
        default: return "";
      }
    case 2: return "NP_MAG.JPG";
    case 3: return "NP_TRA.JPG";
    default: return "";
  }
}

}  // namespace

void ShowCardPreview(Game& g, int16_t card) {
  if (DuelOver(g)) return;
  if (g.Duel.HandCount[1] <= 0) {
    if (forms::Control* pic = DuelControl(g, "PictureBox"))
      pic->picture = g.Resolve(g.Session.CardPicFolder + "CARDBACK.JPG").string();
  } else {
    const cards::CardRecord& c = CardOf(g, card);
    if (forms::Control* name = DuelControl(g, "CardNamePanel")) name->caption = c.Name;
    std::string file;
    // A picture of its own that cannot be loaded falls back to the frame picture.
    if (!c.PictureFile.empty()) {
      auto own = g.Resolve(g.Session.CardPicFolder + c.PictureFile);
      if (!own.empty() && g.PictureLoads(own.string())) file = own.string();
    }
    if (file.empty()) {
      std::string frame = FramePicture(c);
      if (!frame.empty()) file = g.Resolve(g.Session.CardPicFolder + frame).string();
    }
    if (!file.empty())
      if (forms::Control* pic = DuelControl(g, "PictureBox")) pic->picture = file;
  }
  g.Services.ShowHandText(g);
}

void Announce(Game& g, int16_t card, const std::string& text, const std::string& title) {
  ShowCard(g, card);
  Say(g, text, title);
  ShowCard(g, 0);
}

bool AskAbout(Game& g, int16_t card, const std::string& text, const std::string& title, bool defaultNo) {
  ShowCard(g, card);
  bool yes = AskYesNo(g, text, title, defaultNo);
  ShowCard(g, 0);
  return yes;
}

}  // namespace morvask::core
