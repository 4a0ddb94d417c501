/*
 * Carries out a choice made in the deck picker, the discard window or the opponent's hand for the
 * waiting effect. ChoosePileEntry passes the entry to its pile's handler, which asks PickOf for
 * the waiting code's pick and runs that pick's finish; a hand choice without a finish is a plain
 * discard. A deck wait is given up by clearing PendingEffect, a forced discard by setting
 * DiscardsRemaining to 0. The test for whether an entry can be picked uses the same rules as the
 * deck and hand handlers.
 */
#include "duel/effects/pile_picks.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "duel/effects/pending_completion.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

core::DuelDialog PickerOf(PickedPile pile) {
  switch (pile) {
    case PickedPile::Deck: return core::DuelDialog::DeckPicker;
    case PickedPile::Hand: return core::DuelDialog::Discard;
    case PickedPile::OpponentHand: return core::DuelDialog::OpponentHand;
  }
  return core::DuelDialog::DeckPicker;
}

int16_t SideOf(PickedPile pile) { return pile == PickedPile::OpponentHand ? core::OpponentSide : core::PlayerSide; }

core::Pile PileOf(PickedPile pile) { return pile == PickedPile::Deck ? core::Pile::Deck : core::Pile::Hand; }

int16_t CardAt(const Game& g, PickedPile pile, int16_t index) {
  return core::PileCard(g, SideOf(pile), PileOf(pile), index);
}

// The waiting code's pick in that picker; nullptr when it has none there.
const PilePick* PickOf(const Game& g, PickedPile pile) {
  // The pile must match too, so a code waiting for a hand card has no pick in the deck picker.
  const CompletionRow* row = FindCompletion(g.Targeting.PendingEffect);
  if (row == nullptr || row->inPile == nullptr || row->inPile->pile != pile) return nullptr;
  return row->inPile;
}

// Card 0 is an empty entry and is refused before the pick's own test runs; a pick without a test
// takes any other card.
bool Takes(const Game& g, const PilePick& pick, int16_t card) {
  return card != 0 && (pick.takes == nullptr || pick.takes(g, card));
}

// The discard window's choice: the card goes from the hand to the cemetery
// and one discard fewer is owed.
void DiscardChosenCard(Game& g, int16_t index) {
  core::DuelState& d = g.Duel;
  core::RemoveFromHand(g, core::PlayerSide, index, -1);
  g.Services.ShowHandText(g);
  d.DiscardsRemaining = static_cast<int16_t>(d.DiscardsRemaining - 1);
  g.Targeting.SelectedHandIndex = 1;
  // Read after the removal, so the preview shows what entry 1 holds now and not the discarded
  // card.
  core::ShowCardPreview(g, d.Hand[core::PlayerSide][1]);
  ClosePilePicker(g, PickedPile::Hand);
}

void ChooseInDeck(Game& g, int16_t index) {
  const PilePick* pick = PickOf(g, PickedPile::Deck);
  if (pick == nullptr) {
    ClosePilePicker(g, PickedPile::Deck);
    return;
  }
  const int16_t card = CardAt(g, PickedPile::Deck, index);
  if (Takes(g, *pick, card)) {
    // Called without a null check, unlike in the hand, so a deck pick must supply a finish.
    pick->finish(g, index, card);
  } else if (pick->refusal != nullptr) {
    // The picker stays open after a refusal, so another card can be tried; a pick without refusal
    // text closes it instead.
    core::Say(g, pick->refusal, "Can't");
  } else {
    ClosePilePicker(g, PickedPile::Deck);
  }
}

void ChooseInHand(Game& g, int16_t index) {
  const int16_t card = CardAt(g, PickedPile::Hand, index);
  if (card == 0) return;
  const PilePick* pick = PickOf(g, PickedPile::Hand);
  if (pick != nullptr && !Takes(g, *pick, card)) {
    g.ui.MsgBox("That card is invalid.", forms::OkOnly, "Can't");
    return;
  }
  // A pick may only restrict which cards can go: with no finish of its own, the accepted card is
  // discarded the usual way.
  if (pick != nullptr && pick->finish != nullptr)
    pick->finish(g, index, card);
  else
    DiscardChosenCard(g, index);
}

void ChooseInOpponentHand(Game& g, int16_t index) {
  const PilePick* pick = PickOf(g, PickedPile::OpponentHand);
  if (pick == nullptr) return;
  const int16_t card = CardAt(g, PickedPile::OpponentHand, index);
  if (card == 0 && pick->endsWhenEmpty) {
    // An empty hand has nothing to take: the effect ends.
    ClosePilePicker(g, PickedPile::OpponentHand);
    g.Targeting.PendingEffect = 0;
    return;
  }
  // The pick's card test is not applied here, and without endsWhenEmpty the finish may be handed
  // card 0.
  pick->finish(g, index, card);
}

}  // namespace

bool PilePickTakes(const Game& g, PickedPile pile, int16_t index) {
  const PilePick* pick = PickOf(g, pile);
  // With no pick waiting, any real card in either hand counts, while every deck entry does, even
  // an empty one.
  if (pick == nullptr) return pile != PickedPile::Deck ? CardAt(g, pile, index) != 0 : true;
  return Takes(g, *pick, CardAt(g, pile, index));
}

bool PileHoldsPickableCard(const Game& g, PickedPile pile) {
  for (int16_t i = 1; i <= core::PileCount(g, SideOf(pile), PileOf(pile)); ++i)
    if (CardAt(g, pile, i) != 0 && PilePickTakes(g, pile, i)) return true;
  return false;
}

// True means the picker was closed here and there is nothing left to choose. The opponent's hand
// is left to ChooseInOpponentHand, which deals with an empty one.
bool EndPilePickWithoutLegalCard(Game& g, PickedPile pile) {
  if (pile == PickedPile::OpponentHand || PileHoldsPickableCard(g, pile)) return false;
  if (pile == PickedPile::Deck) {
    // The deck picker has no other way out than a card it takes.
    g.ui.MsgBox("There is no card in your deck that you can choose.", forms::OkOnly, "Can't");
    g.Targeting.PendingEffect = 0;
  } else {
    // A forced discard never leaves the player stuck.
    g.ui.MsgBox("You have no card in your hand that you can discard.", forms::OkOnly, "Can't");
    // Drops every discard still owed, so 2 owed with no card that qualifies becomes 0.
    g.Duel.DiscardsRemaining = 0;
  }
  ClosePilePicker(g, pile);
  return true;
}

void ChoosePileEntry(Game& g, PickedPile pile, int16_t index) {
  switch (pile) {
    case PickedPile::Deck: ChooseInDeck(g, index); return;
    case PickedPile::Hand: ChooseInHand(g, index); return;
    case PickedPile::OpponentHand: ChooseInOpponentHand(g, index); return;
  }
}

// The opponent's hand cannot be given up this way; the call does nothing there.
void GiveUpPilePick(Game& g, PickedPile pile) {
  if (pile == PickedPile::Deck) {
    ClosePilePicker(g, pile);
    g.Targeting.PendingEffect = 0;
  } else if (pile == PickedPile::Hand) {
    g.Duel.DiscardsRemaining = 0;
    ClosePilePicker(g, pile);
  }
}

void FinishDeckPick(Game& g) { ChoosePileEntry(g, PickedPile::Deck, g.Targeting.ViewIndex); }

void ClosePilePicker(Game& g, PickedPile pile) { g.Services.CloseDuelDialog(g, PickerOf(pile)); }

}  // namespace morvask::duel
