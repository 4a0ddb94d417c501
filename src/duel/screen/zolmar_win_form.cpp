#include "duel/screen/zolmar_win_form.h"

#include <string>

#include "campaign/duel_outcome.h"
#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "duel/screen/win_form.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The five piece cards and the picture box each shows in.
struct Piece {
  const char* box;
  int16_t card;
  int left;
  int top;
};
constexpr Piece kPieces[] = {
    {"PictureBox1", 11, 2160, 120},   // top centre
    {"PictureBox2", 8, 240, 1320},    // upper left
    {"PictureBox3", 7, 4080, 1320},   // upper right
    {"PictureBox4", 10, 240, 4080},   // lower left
    {"PictureBox5", 9, 4080, 4080},   // lower right
};

}  // namespace

void ZolmarWinForm::Design() {
  kit::StyleDuelWindow(*this, "Zolmar Has Been Summoned!", 6255, 7815);
  for (const Piece& p : kPieces) kit::AddPicture(*this, p.box, p.left, p.top, 1815, 2625);
  forms::Control& closing = kit::AddButton(*this, "Command1", 2280, 6840, 1575, 495, "&OK");
  // Enter and Escape press it, the window's one way on.
  closing.isDefault = true;
  closing.isCancel = true;
}

void ZolmarWinForm::OnLoad() {
  Game& g = game();
  if (forms::Form* battle = g.windows.Find("BattleForm")) forms::Unload(g, *battle);
  for (const Piece& p : kPieces) {
    const std::string& file = core::CardOf(g, p.card).PictureFile;
    if (!file.empty()) C(p.box).picture = kit::CardPicturePath(g, file);
  }
}

void ZolmarWinForm::OnClick(forms::Control& control) {
  if (control.name != "Command1") return;
  Game& g = game();
  forms::Hide(g, *this);
  forms::Unload(g, *this);
  if (g.Session.DebugMode == 1) forms::Show(g, g.windows.Get<WinForm>(g), false);
  else campaign::EndDuel(g);
}

}  // namespace morvask::duel
