/*
 * Carries out two effects that move a card from one pile to another place. Revival runs in two
 * halves: StartRevive asks which cemetery to use and opens the dialog as a chooser, and
 * FinishRevive later takes the chosen position, moves that monster into the player's zone and
 * spends the waiting card. The halves meet in the shared duel and targeting state, where
 * CemeteryViewMode is 1 while a choice is open and goes back to 0 at the finish. SearchDeckToHand
 * needs no second half: it offers matching cards one by one, moves the accepted one and shuffles.
 */
#include "duel/effects/revive_and_search.h"

#include <algorithm>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

int CountMonsterCards(const Game& g, int16_t side) {
  const core::DuelState& d = g.Duel;
  int n = 0;
  // Piles count from 1, and the loop is held by the capacity as well as the stored count, so a
  // count that is too large cannot carry it past the last place.
  for (int16_t i = 1; i <= d.CemeteryCount[side] && i <= core::CemeteryCapacity; ++i)
    n += core::CardOf(g, d.Cemetery[side][i]).Kind == cards::KindMonster;
  return n;
}

void OpenChooser(Game& g, int16_t side) {
  // Side and mode must be set before the dialog opens: the call passes only the game and the
  // dialog's kind, so the side can reach it only through this state.
  g.Targeting.CemeteryViewSide = side;
  g.Duel.CemeteryViewMode = 1;
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

}  // namespace

void StartRevive(Game& g) {
  const int own = CountMonsterCards(g, core::PlayerSide);
  const int theirs = CountMonsterCards(g, core::OpponentSide);
  if (own == 0 && theirs == 0) {
    core::Say(g, "There are no monsters in either cemetery.", "Can't");
    return;
  }
  // With no monster in the own cemetery the question is skipped, and a Yes returns at once. The
  // opponent's cemetery is therefore offered only after a No or when the own one has nothing to
  // raise.
  if (own > 0 && core::AskYesNo(g, "Would you like to raise from your Cemetery?", "Confirmation")) {
    OpenChooser(g, core::PlayerSide);
    return;
  }
  if (theirs == 0) return;
  if (core::AskYesNo(g, "Would you like to raise from your opponent's Cemetery?", "Confirmation"))
    OpenChooser(g, core::OpponentSide);
}

void FinishRevive(Game& g, int16_t& side, int16_t& index, int16_t& reserved) {
  (void)reserved;
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  d.CemeteryViewMode = 0;
  // The view mode is already back to 0 here, so a choice that is turned away does not leave the
  // viewer a chooser. Nothing is moved or spent on this path.
  if (!core::IsSide(side) || index < 1 || index > d.CemeteryCount[side] || index > core::CemeteryCapacity) return;
  const int16_t card = d.Cemetery[side][index];
  if (card <= 0) return;
  // Remembered before the position question and the summon, so that spending the card below does
  // not depend on what those calls leave in the shared state.
  const int16_t reviveCard = WaitingCard(g);
  const bool fromHand = t.PendingFromHand == 1;
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  // The monster leaves the cemetery before it enters play, so that it is
  // never in two places; a negated entry sends it back to its owner's cemetery.
  core::RemoveFromCemetery(g, side, index);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, side == core::PlayerSide ? 1 : 2, 1, 3);
  core::ShowCardPreview(g, core::SelectedHandCard(g));
  SpendRememberedWaitingCard(g, reviveCard, fromHand);
  t.SelectedHandIndex = 1;
  if (side == core::OpponentSide) {
    core::ShowCardPreview(g, core::HandCardAt(g, 1));
    SettleBoard(g, 1, 0);
  }
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
  SettleBoard(g, 0, 0);
}

void SearchDeckToHand(Game& g, int16_t& side, int16_t& kind) {
  if (side != core::PlayerSide) return;
  core::DuelState& d = g.Duel;
  const char* word = kind == cards::KindMonster ? "Monster" : kind == cards::KindMagic ? "Magic" : kind == cards::KindTrap ? "Trap" : "";
  if (!core::AskYesNo(g, std::string("Would you like to put a ") + word + " from your deck into your hand?",
                      "Confirmation"))
    return;
  auto ofKind = [&](int16_t j) { return core::CardOf(g, d.Deck[core::PlayerSide][j]).Kind == kind; };
  const int16_t count = std::min<int16_t>(d.DeckCount[core::PlayerSide], core::DeckCapacity);
  bool any = false;
  for (int16_t j = 1; j <= count; ++j) any = any || ofKind(j);
  // Without this return the loop below would never end when no card matches, since it repeats
  // until something is taken.
  if (!any) return;
  int16_t taken = 0;
  // A No to every match starts the round again, so after the first Yes there is no backing out.
  // With matches at 3 and 7 the questions go 3, 7, 3, 7 until one is accepted.
  while (taken == 0) {
    for (int16_t j = 1; j <= count && taken == 0; ++j) {
      if (!ofKind(j)) continue;
      if (core::AskAbout(g, d.Deck[core::PlayerSide][j], "Would you like to put this card into your hand?",
                         "Confirmation"))
        taken = j;
    }
  }
  const int16_t card = d.Deck[core::PlayerSide][taken];
  core::RemoveFromDeck(g, core::PlayerSide, taken, 0);
  core::AddCardToHand(g, core::PlayerSide, card);
  core::ShuffleDeck(g, core::PlayerSide);
}

}  // namespace morvask::duel
