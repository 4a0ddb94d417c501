/*
 * Paints the duel window from the duel's state and never creates or loads it. PaintBoard is the
 * full refresh; ShowLifePoints, ShowHandText, UpdatePlayButtons and ShowDebugHandList each renew
 * one part. They get their controls from LoadedBoard, and null means there is nothing to paint on.
 * Several painters first compare their numbers with the board's `shown` record and return when
 * nothing changed, so code that writes those controls directly has to call ForgetPainted.
 */
#include "duel/screen/board_refresh.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/screen/battle_form.h"
#include "window_kit/card_pictures.h"
#include "duel/screen/cemetery_form.h"
#include "duel/screen/zone_pictures.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The last cemetery top each pile was painted with, kept for the whole run
// (a new duel starts with empty cemeteries, whose top 0 clears any picture
// still remembered).
int16_t& CemeteryTopShown(Game& g, int16_t side) { return g.Duel.DuelScratch[side]; }

// Steps 10 to 13 of the refresh: a cemetery pile shows the small picture of
// its top card, reloaded only when the top changed, and nothing when empty.
void PaintCemeteryTops(Game& g, BattleForm::Board* board) {
  const core::DuelState& d = g.Duel;
  int16_t tops[3] = {0, 0, 0};
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    int16_t count = d.CemeteryCount[side];
    // The top card is at index `count`, as cards are stored from 1. A count outside the array
    // counts as top 0 instead of being read.
    tops[side] = (count >= 0 && count <= core::CemeteryCapacity) ? d.Cemetery[side][count] : 0;
  }
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    if (tops[side] == CemeteryTopShown(g, side)) continue;
    forms::Control* pile = board != nullptr ? board->cemetery[side] : nullptr;
    if (pile == nullptr) continue;
    // Card 0 is looked up like any other; a record without a small picture file clears the pile.
    const std::string& file = core::CardOf(g, tops[side]).SmallPictureFile;
    if (file.empty()) pile->picture.clear();
    else pile->picture = kit::CardPicturePath(g, file);
  }
  // Remembered for both sides whether or not a window was there to paint.
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) CemeteryTopShown(g, side) = tops[side];
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    // The comparison above skips a side whose top is unchanged, including one already remembered
    // as 0. This pass clears the picture of an empty pile in that case too.
    if (d.CemeteryCount[side] != 0 || board == nullptr) continue;
    if (forms::Control* pile = board->cemetery[side]) pile->picture.clear();
  }
}

// The piles' tooltips, written again only when a count changed.
void WritePileTooltips(Game& g, BattleForm::Board& board) {
  const core::DuelState& d = g.Duel;
  const int16_t counts[4] = {d.DeckCount[core::PlayerSide], d.CemeteryCount[core::PlayerSide],
                             d.DeckCount[core::OpponentSide], d.CemeteryCount[core::OpponentSide]};
  if (board.shown != nullptr && board.shown->pileCounts.Same(counts)) return;
  auto tip = [&](forms::Control* c, std::string_view text, int16_t count) {
    if (c != nullptr) forms::SetText(c->toolTip, {text, forms::NumberText(count)});
  };
  tip(board.deck[core::PlayerSide], "Cards In Your Deck: ", counts[0]);
  tip(board.cemetery[core::PlayerSide], "Cards In Your Cemetery: ", counts[1]);
  tip(board.deck[core::OpponentSide], "Cards In Opponent's Deck: ", counts[2]);
  tip(board.cemetery[core::OpponentSide], "Cards In Opponent's Cemetery: ", counts[3]);
}

// Both life point panels, painted again only when a total changed.
void PaintLifePoints(Game& g, BattleForm::Board& board) {
  const int16_t points[2] = {g.Duel.LifePoints[core::PlayerSide], g.Duel.LifePoints[core::OpponentSide]};
  if (board.shown != nullptr && board.shown->lifePoints.Same(points)) return;
  auto paint = [&](forms::Control* panel, int16_t lifePoints) {
    if (panel == nullptr) return;
    uint32_t colour = forms::colors::Black;
    // The tests run from high to low and the last match wins: 6001 stays black, 6000 is blue, 3500
    // turns blue and then magenta, 2000 ends red. Reversing their order would leave low totals
    // blue.
    if (lifePoints <= 6000) colour = forms::colors::Blue;
    if (lifePoints <= 4000) colour = forms::colors::Magenta;
    if (lifePoints <= 2000) colour = forms::colors::Red;
    panel->foreColor = colour;
    forms::SetText(panel->caption, {forms::NumberText(lifePoints)});
  };
  paint(board.lifePoints[core::PlayerSide], points[0]);
  paint(board.lifePoints[core::OpponentSide], points[1]);
}

// The hand's names joined with ", ": compared piece by piece with what the
// text box holds, and written only when they differ.
void PaintHandText(Game& g, BattleForm::Board& board) {
  // Compares with the text box itself and not with the `shown` record, so a text written by other
  // code is noticed and replaced.
  forms::Control* text = board.handText;
  if (text == nullptr) return;
  const core::DuelState& d = g.Duel;
  const int16_t count = std::min<int16_t>(d.HandCount[core::PlayerSide], core::HandCapacity);
  const std::string* names[core::HandCapacity + 1] = {};
  size_t size = 0;
  for (int16_t i = 1; i <= count; ++i) {
    names[i] = &core::CardOf(g, d.Hand[core::PlayerSide][i]).Name;
    // The length of the joined text, with two characters for the separator before each name but
    // the first. Names of 4, 6 and 3 characters give 4 + 8 + 5 = 17.
    size += names[i]->size() + (i > 1 ? 2 : 0);
  }
  std::string& shown = text->text;
  // With equal lengths, matching each piece in turn proves the whole text equal, so no test for
  // leftover characters is needed. An empty hand matches an empty box at once.
  if (shown.size() == size) {
    std::string_view rest = shown;
    bool same = true;
    for (int16_t i = 1; i <= count && same; ++i) {
      if (i > 1) {
        same = rest.starts_with(", ");
        if (same) rest.remove_prefix(2);
      }
      same = same && rest.starts_with(*names[i]);
      if (same) rest.remove_prefix(names[i]->size());
    }
    if (same) return;
  }
  shown.clear();
  for (int16_t i = 1; i <= count; ++i) {
    if (i > 1) shown += ", ";
    shown += *names[i];
  }
}

void PaintDebugCounts(Game& g, BattleForm::Board& board) {
  forms::Control* label = board.debugCount;
  if (label == nullptr) return;
  // Own count before the opponent's in each pair, as the caption shows them: two monsters against
  // three read "Mon 2 / 3".
  const int16_t counts[4] = {core::CountMonsters(g, core::PlayerSide), core::CountMonsters(g, core::OpponentSide),
                             core::CountMagicTraps(g, core::PlayerSide), core::CountMagicTraps(g, core::OpponentSide)};
  if (board.shown != nullptr && board.shown->debugCounts.Same(counts)) return;
  forms::SetText(label->caption, {"Mon ", forms::NumberText(counts[0]), " / ", forms::NumberText(counts[1]),
                                  "\r\nM/T ", forms::NumberText(counts[2]), " / ", forms::NumberText(counts[3])});
}

}  // namespace

// The monster zones are drawn whatever the first argument says; the magic/trap zones only when
// magicTraps is exactly 1. `scratch` lives to the end because the board may point into it.
void PaintBoard(Game& g, int /*monsters*/, int magicTraps) {
  std::optional<BattleForm::Board> scratch;
  BattleForm::Board* board = LoadedBoard(g, scratch);
  if (board != nullptr) {
    if (magicTraps == 1) DrawMagicTrapZones(g, *board);
    DrawMonsterZones(g, *board);
    PaintLifePoints(g, *board);
    PaintHandText(g, *board);
    if (g.Session.DebugMode > 0) PaintDebugCounts(g, *board);
  }
  // Runs without a window as well, since the remembered cemetery tops are kept on the game and not
  // on the form.
  PaintCemeteryTops(g, board);
  if (board != nullptr) WritePileTooltips(g, *board);
  // Only a loaded viewer follows its cemetery; its exact class is told apart
  // without a cast's walk of the class tree, as the duel window's is.
  if (forms::Form* viewer = g.windows.Find("ShowDiscardForm"); viewer != nullptr && viewer->loaded) {
    auto* cemetery = typeid(*viewer) == typeid(ShowDiscardForm) ? static_cast<ShowDiscardForm*>(viewer)
                                                                 : dynamic_cast<ShowDiscardForm*>(viewer);
    if (cemetery != nullptr) cemetery->FollowCemetery();
  }
}

void ShowLifePoints(Game& g) {
  std::optional<BattleForm::Board> scratch;
  // Uses the same record as the full refresh, so a following PaintBoard doesn't write unchanged
  // totals again.
  if (BattleForm::Board* board = LoadedBoard(g, scratch)) PaintLifePoints(g, *board);
}

void ShowHandText(Game& g) {
  std::optional<BattleForm::Board> scratch;
  if (BattleForm::Board* board = LoadedBoard(g, scratch)) PaintHandText(g, *board);
}

// Three steps in a fixed order: the card's kind sets both buttons, the sub-kind may take placing
// away, and an empty hand disables both. Without a selected card the kind and sub-kind steps are
// skipped and the buttons keep their state.
void UpdatePlayButtons(Game& g) {
  std::optional<BattleForm::Board> scratch;
  BattleForm::Board* board = LoadedBoard(g, scratch);
  if (board == nullptr) return;
  forms::Control* play = board->playButton;
  forms::Control* place = board->placeButton;
  if (play == nullptr || place == nullptr) return;
  const core::DuelState& d = g.Duel;
  int16_t index = g.Targeting.SelectedHandIndex;
  int16_t card = (index >= 1 && index <= core::HandCapacity) ? d.Hand[core::PlayerSide][index] : 0;
  const cards::CardRecord& record = core::CardOf(g, card);
  if (card >= 1) {
    switch (record.Kind) {
      case cards::KindMonster:
        play->enabled = true;
        play->caption = "Summon In Attack Mode";
        place->enabled = true;
        place->caption = "Set In Defense Mode";
        break;
      case cards::KindMagic:
        play->enabled = true;
        play->caption = "Activate Card";
        place->enabled = true;
        place->caption = "Set Card";
        break;
      case cards::KindTrap:
        // A trap can only be set from the hand, so just the second button works.
        play->enabled = false;
        play->caption = "Activate Card";
        place->enabled = true;
        place->caption = "Set Card";
        break;
      default:
        break;
    }
    // Must follow the switch, whose cases enable the place button.
    if (record.SubKind == 11) place->enabled = false;
  }
  // Has the last word, because the selected index may still point at an entry of the array after
  // the hand has run empty.
  if (d.HandCount[core::PlayerSide] == 0) {
    play->enabled = false;
    place->enabled = false;
  }
}

void ShowDebugHandList(Game& g) {
  std::optional<BattleForm::Board> scratch;
  BattleForm::Board* board = LoadedBoard(g, scratch);
  forms::Control* box = board != nullptr ? board->dialogueBox : nullptr;
  if (box == nullptr) return;
  // Emptied before the mode is checked, so a list written in debug mode doesn't stay in sight once
  // the mode is off.
  box->text.clear();
  if (g.Session.DebugMode <= 0) return;
  const core::DuelState& d = g.Duel;
  int16_t count = std::min<int16_t>(d.HandCount[core::OpponentSide], core::HandCapacity);
  // Writes card numbers, not names, with a separator after the last one too: cards 12 and 45 give
  // "12, 45, ".
  for (int16_t i = 1; i <= count; ++i) box->text += std::to_string(d.Hand[core::OpponentSide][i]) + ", ";
}

}  // namespace morvask::duel
