#pragma once
// The shapes every monster effect, reverse effect and turn-boundary step is
// built from: the announcement with the card in the viewer, the plain box,
// the player's question, the refusal, the mirrored "Your ..." / "Your
// opponent's ..." wording, the offer loop over candidates, the random index
// into a pile, and taking an entry out of a pile.
//
// Once the duel has ended the steps still running stay silent: an
// announcement shows nothing, a question counts as No, an offer loop stops
// and a gain or payment is not made, so a finished duel is told and paid once.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/duel_services.h"
#include "core/duel_state.h"
#include "core/entering_play.h"
#include "core/piles.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The player's wording for side 1, the opponent's for any other side.
const std::string& Mirror(int16_t side, const std::string& player, const std::string& opponent);

// Announce: the card in the viewer (-1 a face-down card), an OK box, the viewer closed.
void AnnounceEffect(Game& g, int16_t card, const std::string& text, const std::string& title);
// "Your Monster's effect is activated!" / "Your opponent's Monster's effect
// is activated!" for the side's monster, announced on the card.
void AnnounceMonsterEffect(Game& g, int16_t side, int16_t card, const std::string& title);
// Tell: the same box without the card viewer.
void TellEffect(Game& g, const std::string& text, const std::string& title);
// Ask: the card in the viewer, a Yes/No box, the viewer closed; true only on Yes.
bool AskEffect(Game& g, int16_t card, const std::string& text, const std::string& title = "Confirmation");
// A Yes/No box without the card viewer.
bool AskPlain(Game& g, const std::string& text, const std::string& title = "Confirmation");
// Refuse: an OK box titled "Can't" after which nothing has changed.
void RefuseEffect(Game& g, const std::string& text, const std::string& title = "Can't");

// Life points gained or paid by an effect; nothing once the duel has ended.
void GainLifeByEffect(Game& g, int16_t side, int64_t amount);
void PayLifeByEffect(Game& g, int16_t side, int64_t amount, int16_t damageKind, int16_t noReflect);

// How an offer loop ends when a whole pass over the candidates got No.
enum class OfferEnd {
  UntilChosen,    // the pass starts again from the first candidate
  DeclineOnNoes,  // the player has declined: nothing is chosen
};
// Offers the entries 1 to `count` that `qualifies` one by one with `ask`; the
// first Yes chooses. Returns the chosen entry, or 0 when there is no
// candidate (then nothing is asked), when a pass of No ends a DeclineOnNoes
// loop, or when the duel ends meanwhile.
int16_t OfferLoop(Game& g, int16_t count, const std::function<bool(int16_t)>& qualifies,
                  const std::function<bool(int16_t)>& ask, OfferEnd end = OfferEnd::UntilChosen);
// The first entry 1 to `count` that qualifies; 0 when none.
int16_t FirstCandidate(int16_t count, const std::function<bool(int16_t)>& qualifies);

// A random entry of a pile of n: Int(Rnd x n) + 1, 1 to n. An empty pile has
// no entry: 0, and nothing is drawn from the generator.
int16_t RandomIndex(Game& g, int16_t n);

// The piles an effect takes a card out of, their counts and entries
// (core/piles.h).
using core::Pile;
using core::PileCard;
using core::PileCount;
// Takes the entry out of the pile (entry := 0, the gap closed, the count
// lowered; the player's hand selection goes back to the first card); the
// card goes nowhere. An entry outside the pile changes nothing.
void TakeFromPile(Game& g, int16_t side, Pile pile, int16_t index);
// Takes the entry out of the pile and its card out of the game.
void RemoveFromGameOutOfPile(Game& g, int16_t side, Pile pile, int16_t index);
// The first and the last entry of the pile holding the card, 0 when none.
int16_t FirstIndexInPile(const Game& g, int16_t side, Pile pile, int16_t card);
int16_t LastIndexInPile(const Game& g, int16_t side, Pile pile, int16_t card);
// The player is offered every copy of `target` in the hand's first
// `handCount` entries, then in the deck's first `deckCount`, each asked
// "Special Summon this card from your hand?" / "Special Summon this card from
// your deck?" (`end` says whether a pass of No declines); the copy accepted
// is special-summoned in the position the player then chooses, taken out of
// its pile after that choice. Nothing when no copy is accepted.
void OfferSummonFromHandOrDeck(Game& g, int16_t target, int16_t handCount, int16_t deckCount, OfferEnd end);
// The computer sacrifices its monster in `slot` and summons a copy of
// `target` in its place: the copy is looked up after the sacrifice (whose
// leave effects may move the hand or the deck), first in the hand, then in
// the deck, announced with the words for that pile (title "Effect"), taken
// out of it and summoned face up in attack position with `summonKind`.
// Nothing more after the sacrifice when no copy is left.
void OpponentSacrificesForCopy(Game& g, int16_t slot, int16_t target, const char* fromHand, const char* fromDeck,
                               int16_t summonKind);

// A monster slot (1 to 5) of either side that holds a card.
bool MonsterOccupied(Game& g, int16_t side, int16_t slot);

// The player discards one hand card through the discard dialog (shown once,
// modal). Nothing once the duel has ended.
void ShowDiscardDialog(Game& g);
// The computer opponent discards `count` cards of its choice from its hand,
// each announced. Nothing once the duel has ended.
void OpponentDiscards(Game& g, int16_t count);
// Opens `answeringSide`'s reaction window for an activation of that card
// kind; true when the activation stands (not negated). Once the duel has
// ended no window opens and the activation stands.
bool ActivationStands(Game& g, int16_t answeringSide, int16_t kind);

// ---- Steps shared by the played magic and trap cards ----

struct PlayedCard;

// The reaction window the opponent gets against the played card, by the
// played card's own kind (2 magic, 3 trap); true when it stands.
bool PlayedCardStands(Game& g, const PlayedCard& played);
// The player's hand cards besides the played card.
int16_t OtherHandCards(const Game& g, const PlayedCard& played);

// The player's pick over a pile of the player's: each entry whose card
// qualifies is shown and asked `question`; the first Yes chooses. Returns
// the entry, 0 when there is none (or a declined DeclineOnNoes walk).
int16_t PickFromPile(Game& g, Pile pile, const std::function<bool(int16_t card)>& qualifies,
                     const std::string& question, OfferEnd end = OfferEnd::UntilChosen);
// The same over a side's monster slots 1 to 5 that hold a card; a
// face-down monster is shown as the card back.
int16_t PickMonsterSlot(Game& g, int16_t side, const std::function<bool(const core::MonsterSlot&)>& qualifies,
                        const std::string& question, OfferEnd end = OfferEnd::UntilChosen);
// The first of the side's monster slots 1 to 5 holding a card that
// satisfies the test; 0 when none.
int16_t FirstMonsterSlot(Game& g, int16_t side, const std::function<bool(const core::MonsterSlot&)>& qualifies);
// Whether the player has a face-up monster of that card number.
bool HasFaceUpCard(Game& g, int16_t side, int16_t card);
// A card special-summoned for the player by an effect: the position asked,
// face-up, owned by the player, the normal summon kept, summon kind 3.
void SpecialSummonForPlayer(Game& g, int16_t card, const core::EntryContext& entry = {});
// A card of the player's hand, deck or cemetery at `index`, offered and
// accepted for a special summon: the position is asked, the card leaves its
// pile before it enters play (so that it is never in two places; a deck or
// cemetery entry that no longer holds it stays), and it enters play for the
// player, face-up, owned by the player, summon kind 3.
void SummonOfferedCard(Game& g, Pile pile, int16_t index, int16_t card);
// One discard through the discard dialog; true when a card was discarded
// (false when the dialog was closed without a choice).
bool DiscardOneThroughDialog(Game& g);
// Shows one of the duel's dialogs modally.
void ShowModalWindow(Game& g, core::DuelDialog dialog);
// Whether the player's deck holds a card that `legal` accepts.
bool DeckHolds(Game& g, const std::function<bool(int16_t card)>& legal);
// A deck monster picked with `question` among those `legal` accepts is
// special-summoned for the player; with none, `noneText` is told ("Can't").
// True when a monster was summoned.
bool SummonPickedDeckCard(Game& g, const std::function<bool(int16_t card)>& legal, const std::string& question,
                          const std::string& noneText);
// An equipment card attached as its own code whose full zone is a refusal
// titled "Can't".
void ArmOwnAttachmentRefusedWhenFull(Game& g, PlayedCard& played);

}  // namespace morvask::duel

namespace morvask::duel {

// ---- More steps of the player's played magic and trap cards ----

// The played card leaves play before its effect changes the hand or the
// slot row: from the hand to the cemetery with the gap closed (the
// selection back on hand entry 1 when `resetSelection`), from its slot
// through the removal. The tail then leaves it alone.
void PlayedCardLeavesNow(Game& g, PlayedCard& played, bool resetSelection);
// The played card is refused and stays where it lies.
void RefusePlayed(Game& g, PlayedCard& played, const std::string& text, const std::string& title = "Can't");
// The played card waits for the click that completes `code`, after its prompt.
void ArmPlayed(Game& g, PlayedCard& played, int16_t code, const std::string& prompt, const std::string& title);
// The first stage of an equipment card: with five magic/trap cards in play
// the card is refused (the box titled `fullTitle`), else `code` is armed for
// the click on the monster it is attached to.
void ArmAttachment(Game& g, PlayedCard& played, int16_t code, const std::string& fullTitle = "Effect");
// Table row of the equipment cards attached as their own code.
void ArmOwnAttachment(Game& g, PlayedCard& played);
// The first stage of a two-click effect on monsters: the carried values
// start at 0 and the played code waits for its first target.
void ArmTwoClickTargets(Game& g, PlayedCard& played);
// The played code waits for a click on the magic card it destroys.
void ArmMagicCardToDestroy(Game& g, PlayedCard& played);
// The waiting card's first two parameters: its slot's when it waits placed
// in the player's magic/trap zone, else its card record's.
void WaitingCardParams(Game& g, int16_t& p1, int16_t& p2);
// Says `text` and returns true when the player's monster in `slot` is face down.
bool RefusesFaceDownOwnMonster(Game& g, int16_t slot, const char* text);
// The field card clicked for a played card that destroys a magic or trap
// card: the field card is destroyed, the waiting card spent and the wait ends.
void DestroyFieldCardSpendingCard(Game& g, int16_t& slot);
// One refusal of a first stage: when it applies, its box is shown and the
// card stays, with nothing armed.
struct FirstStageRefusal {
  bool applies = false;
  const char* text = "";
  const char* title = "Can't";
};
// A first stage that waits for a click: the first refusal that applies is
// shown, else the played code waits behind its prompt. True when armed.
bool ArmUnlessRefused(Game& g, PlayedCard& played, std::initializer_list<FirstStageRefusal> refusals,
                      const std::string& prompt, const std::string& title);
// The player is asked to pay the price; No leaves the card where it lies,
// Yes pays it (a cost, damage kind 0). True when paid.
bool PaysOnYes(Game& g, PlayedCard& played, const std::string& question, int64_t price);
// The player picks one of the entries that qualify, card by card with
// `question`, in passes until a Yes; 0 when none qualifies.
int16_t ChooseInPasses(Game& g, int16_t count, const std::function<bool(int16_t)>& qualifies,
                       const std::function<int16_t(int16_t)>& cardAt, const std::string& question);
// The monster cards in a side's pile.
int16_t CountMonsterCards(const Game& g, int16_t side, Pile pile);
// The opponent's reaction window for the played magic card, then its hand
// cards that negate the card of that code; true when the card stands.
bool PlayedCardStandsHandNegation(Game& g, int16_t code);
// The opponent's reaction window for the played magic card; true when it stands.
bool MagicCardStands(Game& g);
// The same window, then the face-up check of the played code; true when
// neither stops the card.
bool MagicCardStandsUnchecked(Game& g, int16_t code);
// The side draws, then the other side's draw answers (effect 94) may fire.
void DrawWithAnswer(Game& g, int16_t side, int16_t count);
// The side's whole hand goes to its cemetery, first card first.
void DiscardWholeHand(Game& g, int16_t side);

}  // namespace morvask::duel

namespace morvask::duel {

// ---- Steps shared by the reverse effects ----

struct ReverseEffectCall;

// Whether the side's monster slot 1 to 5 still holds that card; the steps
// that act on a turned monster test it, as a battle may have removed it.
bool SlotHoldsCard(Game& g, int16_t side, int16_t slot, int16_t card);
// The side's strongest monster among the occupied slots `qualifies` lets
// through: the first in slot order, replaced by each later one whose Attack
// is above that of the one taken or, when its Attack is not above, whose
// Defense is. The effective values of the last refresh; 0 when none.
int16_t StrongestMonsterSlot(Game& g, int16_t side, const std::function<bool(int16_t slot)>& qualifies);
// Destroys a monster (by an effect) on behalf of `actingSide`: ActingSide
// names it for the one destruction and goes back to WhoseTurn after.
void DestroyMonsterAs(Game& g, int16_t actingSide, int16_t side, int16_t slot);
// The discard dialog once with its "Done" button shown, so the player may
// also close it without discarding. Nothing once the duel has ended.
// False when the hand held no card the dialog would take (the dialog says
// so and closes), so that a caller asking several discards stops there.
bool ShowDiscardDialogWithDone(Game& g);
// The turned monster's side draws P1 cards, after its announcement; the
// other side's draw answers follow (codes 100 and 838).
void ReverseDrawP1(Game& g, const ReverseEffectCall& c);

// ---- Steps the finishes on an opponent's monster share ----

// The waiting card's first parameter, read as WaitingCardParams reads it.
int16_t WaitingCardParam1(Game& g);
// The targeted opponent's monster answers first: a face-down effect-514
// monster reveals itself and stops the effect, otherwise its own answer may
// cancel the targeting. True when the effect goes ahead.
bool TargetedMonsterGoesAhead(Game& g, int16_t slot);
// The discard dialog for each discard still due in EffectChoiceValue, while
// the player's hand holds a card.
void DiscardsDue(Game& g);
// The player's monster in `slot` is given to the opponent (code 193), as the
// slot holds it now: a destruction just before may have moved it, and then
// nothing is given. It leaves the player's zone with its equipment before it
// enters the opponent's, so that it is never in two places.
void GiveOwnMonsterToOpponent(Game& g, int16_t slot);
// The player takes the opponent's monster in `slot` onto the own side, in
// its position and face (`keepFace`, codes 93 and 934), or face-up (codes
// 300 and 606, which leave the new slot in EffectChoice).
void TakeControlOfOpponentMonster(Game& g, int16_t slot, int16_t code, bool keepFace);
// Codes 256, 562, 902 and 934: the card and the discards are paid before
// the targeted monster answers (through TargetedMonsterGoesAhead when
// `revealGuard`, else its own answer only), so an answer that stops the
// effect still costs them; `action` runs when the monster is still there.
void PaidTargetedEffect(Game& g, int16_t slot, bool revealGuard, const std::function<void()>& action);
// Puts the waiting card into play attached to `target` (an own slot 1 to 5,
// or the opponent's slot plus 6): from the hand through the attachment play,
// placed by turning it face-up where it lies.
void FinishAttachment(Game& g, int16_t target);
// 195, 717: the monster is destroyed and the card spent.
void DestroyOpponentSpendingCard(Game& g, int16_t& slot);
// 542, 767: the monster is destroyed (542) or returned to the hand (767), and the placed card spent.
void DestroyOrReturnSpendingSlotCard(Game& g, int16_t& slot);

// ---- Attaching the waiting card to one of the player's own monsters ----
// Each code tests the clicked monster, refuses it (still waiting, or
// dropped) or finishes the attachment; the codes' rows name their finishes.

// What a refused monster leaves behind.
enum class AttachRefusal { None, FaceDownMessage, Ignored, NotValidCant, NotValidEffect, Invalid };
// The waiting card's parameters: its card record in the hand, its slot
// record placed; both 0 when neither holds it.
struct WaitingParams {
  int16_t p1 = 0;
  int16_t p2 = 0;
};
WaitingParams ParamsOfWaitingCard(Game& g);
// What an attachment's test leaves for the tail: whether the monster is
// accepted, what a refusal leaves behind, whether a face-down monster is
// told so, and the position chosen for the card.
struct AttachTest {
  bool ok = true;
  AttachRefusal refusal = AttachRefusal::None;
  bool messageWhenFaceDown = true;
  int16_t choice = 0;
};
// The tail every attachment shares: a face-down monster and a failed test
// are refused, anything else finishes the attachment.
void AttachAfterTest(Game& g, int16_t slot, const AttachTest& test);
// 13, 54, 88, 89, 96, 232, 233, 236, 249, 299, 306, 585 to 590, 684, 692,
// 699, 935: any face-up monster.
void AttachToAnyMonster(Game& g, int16_t& slot);
// 17, 545: a monster of the card named by either parameter (or its alias).
void AttachToNamedCard(Game& g, int16_t& slot);
// 183, 573: from the hand any monster, placed one of the first parameter's Sub-Type.
void AttachFromHandOrToSubType(Game& g, int16_t& slot);
// 362, 608: a monster of the first parameter's Sub-Type; a wrong one drops
// the wait, a face-down one is refused without a word.
void AttachToSubTypeDroppedWhenRefused(Game& g, int16_t& slot);

}  // namespace morvask::duel
