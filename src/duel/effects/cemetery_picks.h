#pragma once
// The rules of a pick in the cemetery dialog. The dialog is a plain viewer,
// the chooser of a revive (CemeteryViewMode 1) or the picker through which a
// waiting code takes cards (one by its button, several by left clicks on the
// picture). What each waiting code takes, and what the button then does, is
// the code's `CemeteryPick`, named by the code's completion row
// (pending_completion.h); the dialog only hands its clicks here.

#include <cstdint>
#include <vector>

namespace morvask {
struct Game;
}

namespace morvask::duel {

class ShowDiscardForm;

// How one waiting code takes cards in the cemetery dialog.
struct CemeteryPick {
  // ---- The picker (CemeteryViewMode 0) ----
  // The cemetery a one-card code takes its card from: 1 the player's, 2 the
  // opponent's.
  int16_t side = 1;
  // A one-card code: whether the button takes the card at `entry` (never 0).
  bool (*takes)(const Game& g, int16_t entry, int16_t card) = nullptr;
  // A multi-pick code: its picks are left clicks on the picture.
  bool multiPick = false;
  // The test of one pick: the text of its refusal, nullptr when the card may
  // be picked; `take` spends the one Light and one Dark monster the
  // Light-and-Dark codes allow. nullptr: every card may be picked.
  const char* (*pickTest)(Game& g, ShowDiscardForm& dialog, int16_t card, bool take) = nullptr;
  // The picks allow one Light and one Dark monster.
  bool lightAndDark = false;
  // The choice ends at once when the cemetery cannot give all the picks.
  bool needsAllPicks = false;
  // The button on the shown entry and its card (0 when the pile is empty:
  // one-card codes then end at once). nullptr: the effect ends.
  void (*button)(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) = nullptr;
  // What a choice without a legal card empties besides the code.
  void (*noLegalCard)(Game& g) = nullptr;

  // ---- The chooser of a revive (CemeteryViewMode 1) ----
  // Whether the monster may be chosen (after the chooser's own gate);
  // nullptr: any.
  bool (*chooserTakes)(const Game& g, int16_t card) = nullptr;
  // The revive of the chosen monster; false when it was refused. nullptr:
  // the revive routine of effect 6.
  bool (*revive)(Game& g, ShowDiscardForm& dialog, int16_t card) = nullptr;
};

// The picks of the codes; the codes' rows name them.
extern const CemeteryPick kPickToHand;               // 136
extern const CemeteryPick kPickedMonstersToHand;     // 180
extern const CemeteryPick kPickedForSubTypeSummon;   // 184
extern const CemeteryPick kOpponentMonsterOut;       // 262
extern const CemeteryPick kReviveFaceDown;           // 265
extern const CemeteryPick kReviveInAttack;           // 266
extern const CemeteryPick kReviveInAttackOrPicks;    // 267
extern const CemeteryPick kPickedForMainTypeSummon;  // 338
extern const CemeteryPick kOpponentCardToDeck;       // 449
extern const CemeteryPick kOwnCardToDeck;            // 452
extern const CemeteryPick kReviveOfChosenSubType;    // 459
extern const CemeteryPick kPickedLightAndDark;       // 482, 483, 622
extern const CemeteryPick kOpponentCardOutOrRevive;  // 521
extern const CemeteryPick kReviveByName;             // 541
extern const CemeteryPick kReviveNormalMonster;      // 548
extern const CemeteryPick kOwnCardOfMainTypeOut;     // 620
extern const CemeteryPick kOwnEquipmentCardOut;      // 683, 684
extern const CemeteryPick kOwnCardOfSubTypeOut;      // 713 to 716
extern const CemeteryPick kNormalMonsterToHand;      // 853
extern const CemeteryPick kMonsterToSummon;          // 880
extern const CemeteryPick kCardOfKind;               // 903

// Resets the picks when the dialog opens.
void StartCemeteryPicks(Game& g, ShowDiscardForm& dialog);

// Whether the waiting code collects its picks by left clicks on the picture.
bool IsMultiPickCode(int16_t code);

// The dialog's button: the chooser's revive or the waiting code's pick; a
// plain viewing just closes. The second stage's entry point for the dialog.
void CompletePendingEffect(Game& g, ShowDiscardForm& dialog);

// A left click on the picture of a multi-pick code: the shown card is
// picked when it passes the code's test, and the last pick presses the button.
void PickShownCard(Game& g, ShowDiscardForm& dialog);

// When the waiting code needs a card that no entry of the shown cemetery can
// give (or more picks than it can give), says so, ends the effect without
// effect and closes the dialog; returns whether it did.
bool EndChoiceWithoutLegalCard(Game& g, ShowDiscardForm& dialog);

// The entries of the shown cemetery the dialog would take now: the monsters
// the revive may bring back (the chooser), the cards the waiting effect may
// take, or the picks still open to a multi-pick code; empty for a plain
// viewing and for codes whose button closes whatever is shown.
std::vector<int16_t> AcceptedCemeteryEntries(Game& g, ShowDiscardForm& dialog);

}  // namespace morvask::duel
