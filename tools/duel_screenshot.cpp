// Shows the duel window in a real Qt window with a duel under way and saves a
// picture of it, for the documentation. Run under a display (Xvfb will do):
//
//   xvfb-run -s "-screen 0 1280x1024x24" ./game/duel_screenshot docs/duel_window.png [WINDOW]
//
// WINDOW names another duel window to picture over the same duel instead of
// the duel window: DisplayForm, ShowDiscardForm, DiscardForm, DuelStatsForm,
// DeckListForm, RPSForm, SelectDeckForm, OppHandForm, ShowDeckForm,
// frmChooseType, WinCardForm.
//
// The duel starts as the player would start it (the who-goes-first dialog's
// OK), with both decks made of the game's own cards; a few cards are then put
// into the zones so that every kind of zone picture shows.

#include <QApplication>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cards/card_library.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "duel/effects/board_settling.h"
#include "duel/screen/battle_form.h"
#include "duel/screen/win_card_form.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"
#include "qt/form_window.h"
#include "qt/qt_ui.h"
#include "screenshot_grab.h"

using namespace morvask;

namespace {

// The first card of a kind and sub-kind in the table, from `from` on (past
// the five piece cards, 7 to 11).
int16_t FirstCard(const Game& g, int16_t kind, int16_t subKind, int16_t from = 12) {
  for (int16_t c = from; c <= cards::CardCount; ++c)
    if (g.CardLibrary[c].Kind == kind && g.CardLibrary[c].SubKind == subKind) return c;
  return 1;
}

void PutMonster(Game& g, int16_t side, int16_t slot, int16_t card, int16_t position, int16_t faceDown) {
  core::MonsterSlot& m = g.Duel.MonsterSlots[side][slot];
  const cards::CardRecord& c = g.CardLibrary[card];
  m = core::MonsterSlot{};
  m.CardNumber = card;
  m.Kind = c.Kind;
  m.SubKind = c.SubKind;
  m.Level = c.Level;
  m.MainType = c.MainType;
  m.SubType = c.SubType;
  m.Owner = 1;
  m.Position = position;
  m.FaceDown = faceDown;
  m.BaseAttack = m.Attack = c.Attack;
  m.BaseDefense = m.Defense = c.Defense;
  m.TurnsInPlay = 1;
}

void PutMagicTrap(Game& g, int16_t side, int16_t slot, int16_t card, int16_t faceDown) {
  core::MagicTrapSlot& t = g.Duel.MagicTrapSlots[side][slot];
  t = core::MagicTrapSlot{};
  t.CardNumber = card;
  t.FaceDown = faceDown;
  t.Owner = 1;
  t.TurnsInPlay = 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: duel_screenshot OUTPUT.png [WINDOW]\n");
    return 2;
  }
  std::string output = argv[1];
  std::string windowName = argc == 3 ? argv[2] : "BattleForm";
  qt::QtUi ui;
  Game game(ui, std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
  ui.Attach(game);
  cards::BuildCardLibrary(game);
  // As at start-up: cards whose pictures are absent show their placeholders.
  for (int16_t c = 1; c <= cards::CardCount; ++c) {
    const cards::CardRecord& r = game.CardLibrary[c];
    if (!r.PictureFile.empty() && !ui.PictureLoads(game.Resolve(game.Session.CardPicFolder + r.PictureFile)))
      cards::EmptyCardPictureNames(game, c);
  }
  game.Session.MusicOn = 0;

  int16_t normal = FirstCard(game, 1, 0);
  int16_t effect = FirstCard(game, 1, 1);
  int16_t fusion = FirstCard(game, 1, 2);
  int16_t magic = FirstCard(game, 2, 4);
  int16_t equipment = FirstCard(game, 2, 5);
  int16_t trap = FirstCard(game, 3, 0);
  int16_t field = FirstCard(game, 2, 11);
  for (int i = 1; i <= 40; ++i) {
    const int16_t mix[] = {normal, effect, magic, trap, FirstCard(game, 1, 0, static_cast<int16_t>(normal + 1))};
    game.Duel.NextDuelDeck[1][i] = mix[i % 5];
    game.Duel.NextDuelDeck[2][i] = mix[(i + 2) % 5];
  }
  game.Duel.StartingPlayer = 1;

  auto& battle = game.windows.Get<duel::BattleForm>(game);
  ui.Guard([&] {
    game.Duel.DuelStarted = 0;
    forms::Show(game, battle, false);
    forms::EventScope scope(game);
    PutMonster(game, 1, 1, effect, 0, 0);
    PutMonster(game, 1, 2, normal, 1, 1);
    PutMonster(game, 1, 3, fusion, 0, 0);
    PutMagicTrap(game, 1, 1, equipment, 0);
    game.Duel.MagicTrapSlots[1][1].AttachedTo = 1;
    PutMagicTrap(game, 1, 2, trap, 1);
    PutMonster(game, 2, 2, normal, 0, 0);
    PutMonster(game, 2, 4, effect, 1, 1);
    PutMagicTrap(game, 2, 3, magic, 1);
    PutMagicTrap(game, 2, 5, magic, 0);
    game.Duel.FieldCardSlot.CardNumber = field;
    game.Duel.FieldCardSlot.Owner = 1;
    core::SendToCemetery(game, 2, magic);
    game.Duel.LifePoints[2] = 5400;
    duel::SettleBoard(game, 1, 1);
  });

  // Another window over the duel, filled as its opener would fill it.
  forms::Form* pictured = &battle;
  if (windowName != "BattleForm") {
    pictured = FormByName(game, windowName);
    if (pictured == nullptr) {
      std::fprintf(stderr, "no window named %s\n", windowName.c_str());
      return 2;
    }
    ui.Guard([&] {
      core::SendToCemetery(game, 1, effect);
      core::SendToCemetery(game, 1, trap);
      game.Duel.DisplayCard = game.Duel.Hand[1][1];
      game.Targeting.DisplaySide = 0;
      game.Targeting.DisplaySlot = 0;
      game.Targeting.CemeteryViewSide = 1;
      game.Duel.DiscardsRemaining = 1;
      game.Targeting.EffectChoice = 2;
      game.Campaign.DeckSaved = {0, 1, 1, 0};
      auto& reward = game.windows.Get<duel::WinCardForm>(game);
      reward.RewardCards = {0, fusion, effect, magic, trap, normal};
      forms::Show(game, *pictured, false);
    });
  }

  return tools::GrabWhenDrawn(app, ui, *pictured, output);
}
