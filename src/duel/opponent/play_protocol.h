#pragma once
// The shape every card the opponent plays from its hand follows: the scan
// with the bound read once, the magic lock, the announcement, the card
// leaving the hand, the player's reaction window and the close. The play
// steps of the main phases build on these pieces.

#include <cstdint>
#include <functional>
#include <string>

#include "cards/card_record.h"
#include "core/entering_play.h"
#include "duel/effects/effect_helpers.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Walks the opponent's hand from position 1 to the hand count read when the
// walk begins, calling `visit` with the position and the card found there
// (0 past the shrunken count). After a play the walk still moves on by one,
// so the card that slid into the played card's place waits for the next scan.
// The walk stops once the duel is decided.
void ScanOpponentHand(Game& g, const std::function<void(int16_t index, int16_t card)>& visit);

// The magic lock: a face-up effect-162 card in either magic/trap zone, or a
// face-up effect-434 card anywhere on the field. Tested for every hand card.
bool OpponentMagicLocked(Game& g);

// The card shown, "Your opponent plays this card!" under the step's title, the viewer closed.
void AnnounceOpponentPlay(Game& g, int16_t card, const std::string& title);

// The played card leaves the hand for the opponent's cemetery. The entry is
// looked up again when the hand moved meanwhile; a card no longer in the
// hand has left already and is not sent a second time.
void PlayedCardToCemetery(Game& g, int16_t index, int16_t card);
// Takes the played card out of the hand without sending it anywhere; true
// when it was still there.
bool TakePlayedCardFromHand(Game& g, int16_t index, int16_t card);

// Writes the card face up into the opponent's first free magic/trap slot
// from its card record (owner 1, no turns in play); the slot used, 0 when
// the zone is full.
int16_t PlaceOpponentMagicTrap(Game& g, int16_t card);

// The close of a play: the debug hand list, then the board refresh asked for.
void CloseOpponentPlay(Game& g, int16_t redrawMonsters, int16_t redrawMagicTraps);

// One hand card about to be played: its position and number, read before the
// card leaves the hand, and its record in the card table (an empty record for
// no card). The card table stays as it is for the whole duel, so the record
// is the card's whatever the play does to the hand.
struct OpponentPlay {
  int16_t index = 0;
  int16_t card = 0;
  const cards::CardRecord& rec;
};

// One pass of a family routine over the opponent's hand for one effect code:
// `sweeps` walks with the bound read at each walk's start, the magic lock per
// card, the card test (kind 2 and the code, or the code alone), then the
// row's own test; a play ends its walk when `endsWalk` says so. A null
// `qualifies` accepts every card.
struct HandPass {
  int16_t code;
  bool anyKind;
  int16_t sweeps;
  bool endsWalk;
  bool (*qualifies)(Game& g, const OpponentPlay& p);
  void (*play)(Game& g, const OpponentPlay& p);
};
// Runs the pass; the number of cards played.
int16_t RunHandPass(Game& g, const HandPass& pass);
// The card test and the row's test for the card at that hand position.
bool HandCardFitsPass(Game& g, const HandPass& pass, const OpponentPlay& p);
// The card at that hand position with its record.
OpponentPlay OpponentPlayAt(Game& g, int16_t index);

// The player's reaction window for the opponent's activation of a card of
// that kind; true when the activation stands (NegatedFlag 0 afterwards).
bool PlayerLetsPlayStand(Game& g, int16_t kind = 2);
// The reaction window, then the targeted monster's own answer (asked
// whatever the window said); true when the effect may go on.
bool PlayerLetsTargetStand(Game& g, int16_t slot, int16_t kind = 2);

// The played card goes to the cemetery at once (the card leaves the hand
// before the answer), or after the effect: both are the same steps.
inline void PlayedCardLeaves(Game& g, const OpponentPlay& p) { PlayedCardToCemetery(g, p.index, p.card); }

// A card the opponent summons from its hand leaves the hand first, so that
// nothing the summon sets off finds it there; false when it was gone.
bool TakeSummonedCardFromHand(Game& g, const OpponentPlay& p);

// A face-down effect-514 monster of the player answers a card aimed at it:
// it turns face-up and shows itself, and nothing else happens to it. True
// when it answered.
bool FaceDownMonsterAnswers(Game& g, int16_t slot);

// The strongest face-up monster of the player for the cards of effect 195:
// slot 1 is the starting candidate, with zero values unless it is a face-up
// monster a card of that kind may affect; a later face-up monster (one the
// card may affect, when `testLater`) beats it by attack, then defence. 0
// when the chosen slot is empty, so no card is spent on nothing.
int16_t StrongestFaceUpTarget(Game& g, int16_t kind, bool testLater);

// ---- Monsters the opponent brings in from its piles and zones ----

// The first or the last entry of the side's pile (1 to its count) whose card
// passes the test; 0 when none.
int16_t FirstPileEntryWhere(Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& test);
int16_t LastPileEntryWhere(Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& test);
// Takes the card out of the side's pile before it enters play, so that
// nothing its entry sets off finds it there or moves it: the entry at
// `index` when it still holds the card, else the card's first entry. False
// when the card is in that pile no more (it is then summoned from nowhere).
bool TakeCardOutOfPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t card);
// The opponent's monster enters its field face-up, owned by it, its normal
// summon kept, in the position and with the summon kind given.
void BringOpponentMonsterIn(Game& g, int16_t card, int16_t position, int16_t summonKind,
                            const core::EntryContext& entry = {});
// Position by printed values: defence when the Attack is below the Defense.
int16_t PositionByAttack(const Game& g, int16_t card);
// The opponent's face-up monster slot holding that card number (the first,
// or the last when `last`); 0 when none.
int16_t OpponentFaceUpSlotOf(Game& g, int16_t card, bool last = false);
// The played card becomes the field card, the opponent's (owner 0): a
// field card in play first goes to its owner's cemetery, without its
// leave-play effects.
void ReplaceFieldCardForOpponent(Game& g, const OpponentPlay& p);

}  // namespace morvask::duel
