/*
 * Supplies the steps that card effects are built from: asking the player, moving cards out of
 * piles, putting monsters into play, and spending or attaching a card that waits for its target. A
 * played card is either refused or armed, which leaves its code and place in g.Targeting; once a
 * target is chosen, another function reads them back, acts, and clears the wait. Picks return an
 * index counted from 1, with 0 for no pick. Many steps test for the end of the duel first, because
 * an earlier step of the same effect may have ended it.
 */
#include "duel/effects/effect_helpers.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/control_change.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/played_effects.h"
#include "duel/effects/waiting_card.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

// Returns a reference to one of its arguments. When a literal is passed, the string behind it
// lives only to the end of the full expression, so use the result in the same call and don't keep
// the reference.
const std::string& Mirror(int16_t side, const std::string& player, const std::string& opponent) {
  return side == core::PlayerSide ? player : opponent;
}

void AnnounceEffect(Game& g, int16_t card, const std::string& text, const std::string& title) {
  if (core::DuelOver(g)) return;
  core::Announce(g, card, text, title);
}

void AnnounceMonsterEffect(Game& g, int16_t side, int16_t card, const std::string& title) {
  AnnounceEffect(g, card, Mirror(side, "Your Monster's effect is activated!", "Your opponent's Monster's effect is activated!"),
                 title);
}

void TellEffect(Game& g, const std::string& text, const std::string& title) {
  if (core::DuelOver(g)) return;
  core::Say(g, text, title);
}

bool AskEffect(Game& g, int16_t card, const std::string& text, const std::string& title) {
  // Once the duel is over the answer is No, so a caller neither pays nor picks after the end.
  if (core::DuelOver(g)) return false;
  return core::AskAbout(g, card, text, title);
}

bool AskPlain(Game& g, const std::string& text, const std::string& title) {
  if (core::DuelOver(g)) return false;
  return core::AskYesNo(g, text, title);
}

void RefuseEffect(Game& g, const std::string& text, const std::string& title) { TellEffect(g, text, title); }

void GainLifeByEffect(Game& g, int16_t side, int64_t amount) {
  if (core::DuelOver(g)) return;
  // The amount arrives in 64 bits and goes through StoreClamped instead of a bare cast, which
  // could turn a large amount into a wrong or negative one.
  core::GainLifePoints(g, side, core::StoreClamped(amount));
}

void PayLifeByEffect(Game& g, int16_t side, int64_t amount, int16_t damageKind, int16_t noReflect) {
  if (core::DuelOver(g)) return;
  core::LoseLifePoints(g, side, core::StoreClamped(amount), damageKind, noReflect);
}

// Asks about the qualifying entries in order and returns the first that gets a Yes. After a full
// round of Noes, DeclineOnNoes gives 0, while the other ending starts again at 1: with entries 1
// and 3 qualifying, the questions go 1, 3, 1, 3 until one is taken.
int16_t OfferLoop(Game& g, int16_t count, const std::function<bool(int16_t)>& qualifies,
                  const std::function<bool(int16_t)>& ask, OfferEnd end) {
  for (;;) {
    // Found anew in each round. Without it, a list with no qualifying entry would loop forever
    // when Noes don't end the offer.
    bool anyCandidate = false;
    for (int16_t i = 1; i <= count; ++i) {
      // Needed inside the round as well: after the duel ends AskEffect answers No at once, so the
      // loop would never get its Yes.
      if (core::DuelOver(g)) return 0;
      if (!qualifies(i)) continue;
      anyCandidate = true;
      if (ask(i)) return i;
    }
    if (!anyCandidate || end == OfferEnd::DeclineOnNoes || core::DuelOver(g)) return 0;
  }
}

// The silent counterpart of OfferLoop: the lowest qualifying index, with no question asked.
int16_t FirstCandidate(int16_t count, const std::function<bool(int16_t)>& qualifies) {
  for (int16_t i = 1; i <= count; ++i)
    if (qualifies(i)) return i;
  return 0;
}

// Hand and deck are offered as one run of numbers, hand first. With handCount at 5, choice 7 is
// deck entry 2. The caller's counts must match the piles, since the split between them rests on
// handCount.
void OfferSummonFromHandOrDeck(Game& g, int16_t target, int16_t handCount, int16_t deckCount, OfferEnd end) {
  const int16_t choice = OfferLoop(
      g, static_cast<int16_t>(handCount + deckCount),
      [&](int16_t i) {
        return i <= handCount ? PileCard(g, core::PlayerSide, Pile::Hand, i) == target
                              : PileCard(g, core::PlayerSide, Pile::Deck, static_cast<int16_t>(i - handCount)) == target;
      },
      [&](int16_t i) {
        return AskEffect(g, target, i <= handCount ? "Special Summon this card from your hand?"
                                                   : "Special Summon this card from your deck?");
      },
      end);
  if (choice == 0) return;
  // The position is asked for while the card is still in its pile; then the card leaves the pile
  // and enters play.
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  if (choice <= handCount)
    TakeFromPile(g, core::PlayerSide, Pile::Hand, choice);
  else
    TakeFromPile(g, core::PlayerSide, Pile::Deck, static_cast<int16_t>(choice - handCount));
  core::PutMonsterIntoPlay(g, core::PlayerSide, target, position, 0, 1, 1, 6);
}

int16_t RandomIndex(Game& g, int16_t n) {
  // An empty range gives 0, which is no valid entry, and draws no random number.
  if (n <= 0) return 0;
  // Floor plus 1 turns the fraction into an index from 1: with n = 5, a Rnd of 0.5 gives 2.5, then
  // 2, then 3.
  return static_cast<int16_t>(base::Floor(g.random.Rnd() * n) + 1);
}

namespace {

// Gives the raw array, whose entries count from 1 like everywhere else. The callers keep their
// index within PileCount, as nothing is checked here.
const int16_t* Entries(const Game& g, int16_t side, Pile pile) {
  const core::DuelState& d = g.Duel;
  switch (pile) {
    case Pile::Hand: return d.Hand[side].data();
    case Pile::Deck: return d.Deck[side].data();
    case Pile::Cemetery: return d.Cemetery[side].data();
  }
  return nullptr;
}

}  // namespace

void TakeFromPile(Game& g, int16_t side, Pile pile, int16_t index) {
  // An index outside the pile is ignored, so passing on a 0 for "not found" does no harm. Removal
  // goes by index alone, so a caller that needs the card's number must read it first.
  if (index < 1 || index > PileCount(g, side, pile)) return;
  switch (pile) {
    case Pile::Hand: core::RemoveFromHand(g, side, index, 0); break;
    case Pile::Deck: core::RemoveFromDeck(g, side, index, 0); break;
    case Pile::Cemetery: core::RemoveFromCemetery(g, side, index); break;
  }
}

void OpponentSacrificesForCopy(Game& g, int16_t slot, int16_t target, const char* fromHand, const char* fromDeck,
                               int16_t summonKind) {
  constexpr int16_t Opponent = core::OpponentSide;
  // The sacrifice comes before the search, so it is made even when no copy turns up, and the piles
  // are searched as they stand afterwards.
  SacrificeMonster(g, Opponent, slot, 2);
  const int16_t handCopy = FirstIndexInPile(g, Opponent, Pile::Hand, target);
  // The deck is searched only when the hand has no copy, so at most one of the two indexes is
  // above 0.
  const int16_t deckCopy = handCopy != 0 ? int16_t{0} : FirstIndexInPile(g, Opponent, Pile::Deck, target);
  if (handCopy == 0 && deckCopy == 0) return;
  AnnounceEffect(g, target, handCopy != 0 ? fromHand : fromDeck, "Effect");
  TakeFromPile(g, Opponent, handCopy != 0 ? Pile::Hand : Pile::Deck, handCopy != 0 ? handCopy : deckCopy);
  core::PutMonsterIntoPlay(g, Opponent, target, 0, 0, 1, 1, summonKind);
}

void RemoveFromGameOutOfPile(Game& g, int16_t side, Pile pile, int16_t index) {
  // Read before the removal, because afterwards the index no longer stands for this card.
  const int16_t card = PileCard(g, side, pile, index);
  if (card == 0) return;
  TakeFromPile(g, side, pile, index);
  core::RemoveFromGame(g, side, card);
}

int16_t FirstIndexInPile(const Game& g, int16_t side, Pile pile, int16_t card) {
  const int16_t n = PileCount(g, side, pile);
  for (int16_t i = 1; i <= n; ++i)
    if (Entries(g, side, pile)[i] == card) return i;
  return 0;
}

// Differs from FirstIndexInPile only for duplicates: in a pile of 7, 9, 7 the card 7 is found at 3
// here and at 1 there.
int16_t LastIndexInPile(const Game& g, int16_t side, Pile pile, int16_t card) {
  for (int16_t i = PileCount(g, side, pile); i >= 1; --i)
    if (Entries(g, side, pile)[i] == card) return i;
  return 0;
}

bool MonsterOccupied(Game& g, int16_t side, int16_t slot) {
  // The side and slot tests come first, so that the slot is not read with an index outside the
  // zone.
  return core::IsSide(side) && slot >= 1 && slot <= 5 && core::Mon(g, side, slot).CardNumber > 0;
}

void ShowDiscardDialog(Game& g) {
  if (core::DuelOver(g)) return;
  g.Duel.DiscardsRemaining = 1;
  g.Services.ShowDuelDialog(g, core::DuelDialog::Discard);
}

void OpponentDiscards(Game& g, int16_t count) {
  if (core::DuelOver(g)) return;
  // The computer counts its argument down, so it is handed a copy.
  int16_t copy = count;
  ChooseDiscards(g, copy);
}

bool ActivationStands(Game& g, int16_t answeringSide, int16_t kind) {
  // With the duel over nothing is negated and no window opens. The caller goes on as if the card
  // stood and relies on the checks in its later steps.
  if (core::DuelOver(g)) return true;
  // Cleared before the window opens, or a negation left from an earlier card would count against
  // this one.
  g.Duel.NegatedFlag = 0;
  ReactionWindow(g, answeringSide, kind, 0);
  return g.Duel.NegatedFlag == 0;
}

bool PlayedCardStands(Game& g, const PlayedCard& played) {
  return ActivationStands(g, core::OpponentSide, core::CardOf(g, played.card).Kind);
}

int16_t OtherHandCards(const Game& g, const PlayedCard& played) {
  const int16_t count = PileCount(g, core::PlayerSide, Pile::Hand);
  // A card played from the hand still lies there at this point, so it is taken off: 5 cards in
  // hand leave 4 others. A handIndex of 0 means it was not played from the hand, and all count.
  return played.handIndex > 0 && count > 0 ? static_cast<int16_t>(count - 1) : count;
}

int16_t PickFromPile(Game& g, Pile pile, const std::function<bool(int16_t card)>& qualifies,
                     const std::string& question, OfferEnd end) {
  const int16_t side = core::PlayerSide;
  return OfferLoop(
      g, PileCount(g, side, pile), [&](int16_t i) { return qualifies(PileCard(g, side, pile, i)); },
      [&](int16_t i) { return AskEffect(g, PileCard(g, side, pile, i), question); }, end);
}

int16_t PickMonsterSlot(Game& g, int16_t side, const std::function<bool(const core::MonsterSlot&)>& qualifies,
                        const std::string& question, OfferEnd end) {
  return OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return MonsterOccupied(g, side, s) && qualifies(core::Mon(g, side, s)); },
      [&](int16_t s) {
        const core::MonsterSlot& m = core::Mon(g, side, s);
        // A face-down monster is asked about with -1 in place of its number, so the question isn't
        // given the card's identity.
        return AskEffect(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber, question);
      },
      end);
}

int16_t FirstMonsterSlot(Game& g, int16_t side, const std::function<bool(const core::MonsterSlot&)>& qualifies) {
  return FirstCandidate(core::ZoneSlots,
                        [&](int16_t s) { return MonsterOccupied(g, side, s) && qualifies(core::Mon(g, side, s)); });
}

bool HasFaceUpCard(Game& g, int16_t side, int16_t card) {
  return FirstMonsterSlot(g, side, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.CardNumber == card; }) > 0;
}

// Takes the card out of no pile. The caller must have removed it already, or it would be both
// there and on the field.
void SpecialSummonForPlayer(Game& g, int16_t card, const core::EntryContext& entry) {
  if (core::DuelOver(g)) return;
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, 1, 3, entry);
}

void SummonOfferedCard(Game& g, Pile pile, int16_t index, int16_t card) {
  const int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, 0);
  core::DuelState& d = g.Duel;
  switch (pile) {
    case Pile::Hand: core::TakeFromHand(g, card, index); break;
    case Pile::Deck:
      // The entry is removed only if it still holds the offered card, so a pile that has shifted
      // doesn't lose a different one. The cemetery case below keeps the same rule.
      if (d.Deck[core::PlayerSide][index] == card) core::RemoveFromDeck(g, core::PlayerSide, index, 0);
      break;
    case Pile::Cemetery:
      if (d.Cemetery[core::PlayerSide][index] == card) core::RemoveFromCemetery(g, core::PlayerSide, index);
      break;
  }
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, 1, 3);
}

bool DiscardOneThroughDialog(Game& g) {
  // Success is judged by the hand getting smaller, not by the dialog's answer. Closing it without
  // a discard, or a duel already over, therefore gives false.
  const int16_t before = PileCount(g, core::PlayerSide, Pile::Hand);
  ShowDiscardDialog(g);
  return PileCount(g, core::PlayerSide, Pile::Hand) < before;
}

void ShowModalWindow(Game& g, core::DuelDialog dialog) { g.Services.ShowDuelDialog(g, dialog); }

bool DeckHolds(Game& g, const std::function<bool(int16_t card)>& legal) {
  return FirstCandidate(PileCount(g, core::PlayerSide, Pile::Deck),
                        [&](int16_t i) { return legal(PileCard(g, core::PlayerSide, Pile::Deck, i)); }) > 0;
}

bool SummonPickedDeckCard(Game& g, const std::function<bool(int16_t card)>& legal, const std::string& question,
                          const std::string& noneText) {
  // A card that can't be special summoned is never offered.
  const auto summonable = [&](int16_t card) { return core::CanBeSpecialSummoned(g, card) && legal(card); };
  const int16_t entry = PickFromPile(g, Pile::Deck, summonable, question);
  const int16_t card = PileCard(g, core::PlayerSide, Pile::Deck, entry);
  // Covers both an empty offer and an offer the player declined: no pick comes back as entry 0,
  // which is read as card 0. The deck is untouched at this point.
  if (card == 0) {
    TellEffect(g, noneText, "Can't");
    return false;
  }
  TakeFromPile(g, core::PlayerSide, Pile::Deck, entry);
  SpecialSummonForPlayer(g, card);
  return true;
}

void ArmOwnAttachmentRefusedWhenFull(Game& g, PlayedCard& played) { ArmAttachment(g, played, played.code, "Can't"); }

}  // namespace morvask::duel

namespace morvask::duel {

void PlayedCardLeavesNow(Game& g, PlayedCard& played, bool resetSelection) {
  // Success is set to 0 for a card that leaves, one that is refused and one that waits for a
  // target alike, so 0 alone doesn't tell them apart.
  played.success = 0;
  core::DuelState& d = g.Duel;
  const int16_t index = played.handIndex;
  // The card is looked for where it was played from: first its hand entry, then its magic/trap
  // slot. Each must still hold the same card, otherwise nothing is removed. The range is tested
  // before the hand array is read.
  if (index >= 1 && index <= PileCount(g, core::PlayerSide, Pile::Hand) && d.Hand[core::PlayerSide][index] == played.card) {
    core::SendToCemetery(g, core::PlayerSide, played.card);
    core::RemoveHandCard(g, core::PlayerSide, index);
    if (resetSelection) g.Targeting.SelectedHandIndex = 1;
  } else if (played.slot >= 1 && played.slot <= core::ZoneSlots &&
             core::MagicTrap(g, core::PlayerSide, played.slot).CardNumber == played.card) {
    RemoveMagicTrap(g, core::PlayerSide, played.slot);
  }
}

void RefusePlayed(Game& g, PlayedCard& played, const std::string& text, const std::string& title) {
  played.success = 0;
  RefuseEffect(g, text, title);
}

void ArmPlayed(Game& g, PlayedCard& played, int16_t code, const std::string& prompt, const std::string& title) {
  played.success = 0;
  ArmWait(g, code, prompt, title);
}

void ArmAttachment(Game& g, PlayedCard& played, int16_t code, const std::string& fullTitle) {
  played.success = 0;
  // The magic/trap zone has five slots, and with all of them taken no wait is armed. fullTitle
  // heads this refusal only; the prompt for the target has its own title.
  if (core::CountMagicTraps(g, core::PlayerSide) >= 5) {
    TellEffect(g, "You already have five Magic/Trap cards on the Field.", fullTitle);
    return;
  }
  ArmWait(g, code, "Choose a target for the attachment.", "Effect");
}

void ArmOwnAttachment(Game& g, PlayedCard& played) { ArmAttachment(g, played, played.code); }

void ArmTwoClickTargets(Game& g, PlayedCard& played) {
  // Both choice fields are emptied before the wait starts, so that nothing left by an earlier
  // effect is taken for the first of the two targets.
  g.Targeting.EffectChoice = 0;
  g.Targeting.EffectChoiceValue = 0;
  ArmPlayed(g, played, played.code, "Choose the first target.", "Choose");
}

void ArmMagicCardToDestroy(Game& g, PlayedCard& played) {
  ArmPlayed(g, played, played.code, "Choose a Magic card to destroy.", "Choose");
}

void WaitingCardParams(Game& g, int16_t& p1, int16_t& p2) {
  const core::TargetingState& t = g.Targeting;
  // A placed card is read from its slot, whose parameters belong to that one copy. In every other
  // case the waiting card's record is used, where ParamsOfWaitingCard instead returns empty
  // parameters if there is neither a hand card nor a valid slot.
  if (t.PendingFromHand != 1 && t.PendingMagicTrapSlot >= 1 && t.PendingMagicTrapSlot <= core::ZoneSlots) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    p1 = c.EffectParam1;
    p2 = c.EffectParam2;
    return;
  }
  const cards::CardRecord& c = core::CardOf(g, WaitingCard(g));
  p1 = c.EffectParam1;
  p2 = c.EffectParam2;
}

bool RefusesFaceDownOwnMonster(Game& g, int16_t slot, const char* text) {
  if (core::Mon(g, core::PlayerSide, slot).FaceDown != 1) return false;
  core::Say(g, text, "Can't");
  return true;
}

void DestroyFieldCardSpendingCard(Game& g, int16_t& slot) {
  RemoveMagicTrap(g, core::PlayerSide, slot);
  SpendWaitingCard(g, StraightToCemetery);
  SettleBoard(g, 0, 0);
  g.Targeting.PendingEffect = 0;
}

bool ArmUnlessRefused(Game& g, PlayedCard& played, std::initializer_list<FirstStageRefusal> refusals,
                      const std::string& prompt, const std::string& title) {
  // The first refusal that applies wins and the rest are passed over, so the order of the list
  // decides which message the player sees.
  for (const FirstStageRefusal& r : refusals) {
    if (!r.applies) continue;
    RefusePlayed(g, played, r.text, r.title);
    return false;
  }
  ArmPlayed(g, played, played.code, prompt, title);
  return true;
}

bool PaysOnYes(Game& g, PlayedCard& played, const std::string& question, int64_t price) {
  // A No also covers a duel that is already over, so nothing is paid then.
  if (!AskPlain(g, question)) {
    played.success = 0;
    return false;
  }
  PayLifeByEffect(g, core::PlayerSide, price, 0, 0);
  return true;
}

int16_t ChooseInPasses(Game& g, int16_t count, const std::function<bool(int16_t)>& qualifies,
                       const std::function<int16_t(int16_t)>& cardAt, const std::string& question) {
  return OfferLoop(g, count, qualifies, [&](int16_t i) { return AskEffect(g, cardAt(i), question); });
}

int16_t CountMonsterCards(const Game& g, int16_t side, Pile pile) {
  int16_t n = 0;
  for (int16_t i = 1; i <= PileCount(g, side, pile); ++i)
    if (core::CardOf(g, PileCard(g, side, pile, i)).Kind == cards::KindMonster) ++n;
  return n;
}

bool PlayedCardStandsHandNegation(Game& g, int16_t code) {
  const bool stands = ActivationStands(g, core::OpponentSide, 2);
  if (core::DuelOver(g)) return stands;
  // Asked even when the window has already negated the card, because the first result is kept in a
  // variable instead of being joined with && straight away. Either negation is enough to stop the
  // card.
  const bool negatedByHand = HandCardNegation(g, core::OpponentSide, code);
  return stands && !negatedByHand;
}

bool MagicCardStands(Game& g) { return ActivationStands(g, core::OpponentSide, 2); }

bool MagicCardStandsUnchecked(Game& g, int16_t code) {
  // The reaction window must run first and in every case. Written directly into the && below, it
  // would be skipped whenever FaceUpMonsterCheck is true.
  const bool stands = MagicCardStands(g);
  return !core::FaceUpMonsterCheck(g, core::PlayerSide, code) && stands;
}

void DrawWithAnswer(Game& g, int16_t side, int16_t count) {
  if (core::DuelOver(g)) return;
  core::DrawCards(g, side, count);
  // The window goes to the side that did not draw, and only after the cards are in hand.
  TrapWindowByCode(g, core::OtherSide(side), 94, 0, 1);
}

void DiscardWholeHand(Game& g, int16_t side) {
  // Entry 1 goes each time and the count is read again, so no index needs adjusting as the hand
  // shrinks. The loop ends only because each discard makes the hand smaller.
  while (PileCount(g, side, Pile::Hand) > 0) {
    core::DiscardFromHand(g, side, 1);
  }
}

}  // namespace morvask::duel

// ---- Steps shared by the reverse effects ----

namespace morvask::duel {

bool SlotHoldsCard(Game& g, int16_t side, int16_t slot, int16_t card) {
  // Compares by card number, so another copy in the same slot passes too. The test for above 0
  // keeps an unset number from matching.
  return card > 0 && MonsterOccupied(g, side, slot) && core::Mon(g, side, slot).CardNumber == card;
}

int16_t StrongestMonsterSlot(Game& g, int16_t side, const std::function<bool(int16_t slot)>& qualifies) {
  int16_t taken = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!MonsterOccupied(g, side, s) || !qualifies(s)) continue;
    if (taken == 0) {
      taken = s;
      continue;
    }
    const core::MonsterSlot& m = core::Mon(g, side, s);
    const core::MonsterSlot& best = core::Mon(g, side, taken);
    // Either value being higher is enough to take over, so slot order matters. After 2000/1000, a
    // 1500/1200 monster is taken for its defence, and then an 1800/1100 one for its attack. Equal
    // values keep the earlier slot.
    if (m.Attack > best.Attack || m.Defense > best.Defense) taken = s;
  }
  return taken;
}

void DestroyMonsterAs(Game& g, int16_t actingSide, int16_t side, int16_t slot) {
  g.Duel.ActingSide = actingSide;
  DestroyMonster(g, side, slot, 0);
  // Goes back to the side whose turn it is, not to the value found on entry. A caller that had set
  // another acting side must set it again.
  g.Duel.ActingSide = g.Duel.WhoseTurn;
}

bool ShowDiscardDialogWithDone(Game& g) {
  if (core::DuelOver(g)) return false;
  // Noted before the dialog opens, since a discard made in it may leave the hand empty. The result
  // is true only if there was something to discard and the dialog was also completed.
  const bool canDiscard = PileHoldsPickableCard(g, PickedPile::Hand);
  g.Duel.DiscardsRemaining = 1;
  if (!g.Services.ShowDuelDialog(g, core::DuelDialog::DiscardWithDone)) return false;
  return canDiscard;
}

void ReverseDrawP1(Game& g, const ReverseEffectCall& c) {
  AnnounceEffect(g, c.card,
                 Mirror(c.side, "Your card's effect is activated!",
                        "Your opponent's " + c.name + "'s reverse effect is activated!"),
                 "Reverse Effect");
  DrawWithAnswer(g, c.side, c.p1);
}

void DestroyOpponentSpendingCard(Game& g, int16_t& slot) {
  DestroyMonster(g, core::OpponentSide, slot, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

void DestroyOrReturnSpendingSlotCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  // One handler serves several codes: 542 destroys the monster, and any other code returns it to
  // the hand.
  if (code == 542) DestroyMonster(g, core::OpponentSide, slot, 0);
  else core::ReturnMonsterToHand(g, core::OpponentSide, slot);
  // A waiting card is removed only from a real slot that still holds one. A card waiting in the
  // hand is not spent here.
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  g.Targeting.PendingEffect = 0;
}

int16_t WaitingCardParam1(Game& g) {
  int16_t p1 = 0;
  int16_t p2 = 0;
  WaitingCardParams(g, p1, p2);
  return p1;
}

bool TargetedMonsterGoesAhead(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  // A face-down monster of effect 514 turns face-up and stops the effect, and false tells the
  // caller so. For any other monster the usual response decides, where a true response means that
  // the effect is stopped.
  if (m.EffectCode == 514 && m.FaceDown == 1) {
    m.FaceDown = 0;
    SettleBoard(g, 1, 0);
    core::Announce(g, m.CardNumber, "Your opponent's Monster's effect is activated!", "Can't");
    return false;
  }
  return !TargetedMonsterResponse(g, core::OpponentSide, slot);
}

void DiscardsDue(Game& g) {
  core::TargetingState& t = g.Targeting;
  // EffectChoiceValue holds the discards still owed and drops by one for each completed dialog. If
  // 2 are owed with 1 card in hand, the loop ends after one discard and 1 stays in the field.
  while (t.EffectChoiceValue > 0 && g.Duel.HandCount[core::PlayerSide] > 0 && !core::DuelOver(g)) {
    g.Duel.DiscardsRemaining = 1;
    if (!g.Services.ShowDuelDialog(g, core::DuelDialog::Discard)) break;
    t.EffectChoiceValue -= 1;
  }
}

void GiveOwnMonsterToOpponent(Game& g, int16_t slot) {
  if (slot < 1 || slot > core::ZoneSlots) return;
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // Card and position are copied now, because m refers to the slot itself and the slot is cleared
  // before the card enters play on the other side.
  const int16_t card = m.CardNumber;
  // Position 0 needs an attack strictly above the defence, so a 1500/1500 monster arrives in
  // position 1.
  const int16_t position = m.Attack > m.Defense ? 0 : 1;
  core::ClearMonsterSlot(g, core::PlayerSide, slot);
  core::DestroyEquipment(g, core::PlayerSide, slot);
  if (card > 0) core::PutMonsterIntoPlay(g, core::OpponentSide, card, position, 0, 0, 0, 0);
}

void TakeControlOfOpponentMonster(Game& g, int16_t slot, int16_t code, bool keepFace) {
  core::TargetingState& t = g.Targeting;
  const core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  t.PendingEffect = code;
  // Its turns in play are noted before the change of control, while the slot still belongs to the
  // opponent.
  t.EffectChoiceValue = m.TurnsInPlay;
  // Taken with its face until the end of the turn, or face up for as long as
  // the waiting card (300, 606) holds it, which is attached to the slot
  // handed back.
  core::ControlChange change;
  change.code = code;
  change.position = m.Position;
  if (keepFace) {
    change.faceDown = m.FaceDown;
    change.owner = -1;
  } else {
    change.summonKind = -1;
  }
  // The address of EffectChoice is handed over so that the new slot number can be written straight
  // into the targeting state. For other codes the field is left as it was.
  if (code == 300 || code == 606) change.takenSlot = &t.EffectChoice;
  core::ChangeControl(g, core::OpponentSide, slot, change);
}

void PaidTargetedEffect(Game& g, int16_t slot, bool revealGuard, const std::function<void()>& action) {
  core::TargetingState& t = g.Targeting;
  // The price comes first: the card is spent and the discards are made before the opponent can
  // respond, so an effect that is stopped has still been paid for.
  SpendWaitingCard(g, KeepSelection);
  DiscardsDue(g);
  // TargetedMonsterGoesAhead already includes the response, so just one of the two is called and
  // the opponent is never asked twice.
  const bool ahead = revealGuard ? TargetedMonsterGoesAhead(g, slot) : !TargetedMonsterResponse(g, core::OpponentSide, slot);
  // The slot is checked again because the response may have emptied it. The clean-up below runs
  // whether or not the action did.
  if (ahead && core::Mon(g, core::OpponentSide, slot).CardNumber > 0) action();
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  SettleBoard(g, 1, 1);
  t.PendingEffect = 0;
}

// Leaves PendingEffect as it is and doesn't settle the board; both are up to the caller.
// FinishOwnAttachment below does them itself.
void FinishAttachment(Game& g, int16_t target) {
  core::TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1) {
    // Index and choice are handed over as local variables, so the call can't change
    // SelectedHandIndex through its argument.
    int16_t index = t.SelectedHandIndex;
    int16_t choice = 0;
    PlayMagicCard(g, index, target, choice);
    return;
  }
  // The placed card is finished only while its slot still holds it.
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0) {
    core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    c.AttachedTo = target;
    c.FaceDown = 0;
  }
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
}

namespace {

// The placed waiting card, only while its slot is a real slot that still holds a card.
core::MagicTrapSlot* PlacedWaitingCard(Game& g) {
  const int16_t s = g.Targeting.PendingMagicTrapSlot;
  // The pointer leads into the live slot, so use it before anything can remove the card. The zone
  // test comes first to keep the index valid.
  if (!IsInZone(s) || core::MagicTrap(g, core::PlayerSide, s).CardNumber <= 0) return nullptr;
  return &core::MagicTrap(g, core::PlayerSide, s);
}

// Refuses the monster as the refusal says.
void RefuseAttachment(Game& g, AttachRefusal r) {
  // The two NotValid refusals also drop the wait, so the card must be played again. The face-down
  // and Invalid ones keep it, and the player may choose another monster.
  switch (r) {
    case AttachRefusal::FaceDownMessage: core::Say(g, "That Monster is face-down.", "Can't"); break;
    case AttachRefusal::NotValidCant:
      core::Say(g, "That target is not valid.", "Can't");
      g.Targeting.PendingEffect = 0;
      break;
    case AttachRefusal::NotValidEffect:
      core::Say(g, "That target is not valid.", "Effect");
      g.Targeting.PendingEffect = 0;
      break;
    case AttachRefusal::Invalid: core::Say(g, "That target is invalid.", "Can't"); break;
    default: break;
  }
}

// The attachment finish for the code; a placed card whose slot no longer
// holds it drops the wait instead of writing into an empty or unknown slot.
void FinishOwnAttachment(Game& g, int16_t slot, int16_t code, int16_t choice) {
  core::TargetingState& t = g.Targeting;
  // A card from the hand is attached by PlayMagicCard. Code 54 is kept out of this branch and is
  // always finished as a placed card.
  if (t.PendingFromHand == 1 && code != 54) {
    int16_t index = t.SelectedHandIndex;
    int16_t target = slot;
    PlayMagicCard(g, index, target, choice);
    SettleBoard(g, 1, 1);
    t.PendingEffect = 0;
    return;
  }
  core::MagicTrapSlot* card = PlacedWaitingCard(g);
  if (!card) {
    t.PendingEffect = 0;
    t.PendingMagicTrapSlot = 0;
    return;
  }
  // A placed card turns face-up as it attaches: only face-up equipment
  // gives its monster a bonus.
  card->AttachedTo = slot;
  card->FaceDown = 0;
  // Code 54 ends its wait before the board settles, where the other codes do so afterwards, and it
  // leaves the noted hand flag and slot unchanged.
  if (code == 54) {
    t.PendingEffect = 0;
    SettleBoard(g, 1, 1);
    return;
  }
  t.PendingFromHand = 0;
  t.PendingMagicTrapSlot = 0;
  SettleBoard(g, 1, 1);
  t.PendingEffect = 0;
}

}  // namespace

WaitingParams ParamsOfWaitingCard(Game& g) {
  const core::TargetingState& t = g.Targeting;
  if (t.PendingFromHand == 1) {
    const cards::CardRecord& c = core::CardOf(g, WaitingCard(g));
    return {c.EffectParam1, c.EffectParam2};
  }
  if (IsInZone(t.PendingMagicTrapSlot)) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    return {c.EffectParam1, c.EffectParam2};
  }
  return {};
}

void AttachAfterTest(Game& g, int16_t slot, const AttachTest& test) {
  // Copied now because FinishOwnAttachment clears PendingEffect, and the discard test at the end
  // still needs the code.
  const int16_t code = g.Targeting.PendingEffect;
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // A face-down monster is turned away before the caller's own test counts, with or without a
  // message. The wait stays armed either way.
  if (m.FaceDown == 1) {
    if (test.messageWhenFaceDown) RefuseAttachment(g, AttachRefusal::FaceDownMessage);
    return;
  }
  if (!test.ok) {
    RefuseAttachment(g, test.refusal);
    return;
  }
  FinishOwnAttachment(g, slot, code, test.choice);
  // These two codes also cost a discard, which is asked for only after the attachment step has
  // run.
  if (code == 588 || code == 590) {
    g.Duel.DiscardsRemaining = 1;
    g.Services.ShowDuelDialog(g, core::DuelDialog::Discard);
  }
}

void AttachToAnyMonster(Game& g, int16_t& slot) { AttachAfterTest(g, slot, {}); }

void AttachToNamedCard(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  const int16_t alias = core::CardOf(g, m.CardNumber).NameAlias;
  // An alias of 0 means the card has none. Without that test, an unused parameter of 0 would match
  // every card that has no alias.
  const bool ok = m.CardNumber == p.p1 || m.CardNumber == p.p2 || (alias != 0 && (alias == p.p1 || alias == p.p2));
  AttachAfterTest(g, slot, {ok, AttachRefusal::NotValidCant});
}

void AttachFromHandOrToSubType(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const bool fromHand = g.Targeting.PendingFromHand == 1;
  // A card from the hand passes here whatever the monster's Sub-Type; the comparison is made only
  // for a card already placed.
  const bool ok = fromHand || m.SubType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, AttachRefusal::NotValidCant});
}

void AttachToSubTypeDroppedWhenRefused(Game& g, int16_t& slot) {
  const bool ok = core::Mon(g, core::PlayerSide, slot).SubType == ParamsOfWaitingCard(g).p1;
  const AttachRefusal refusal =
      g.Targeting.PendingFromHand == 1 ? AttachRefusal::NotValidEffect : AttachRefusal::NotValidCant;
  // Both refusals drop the wait and differ only in their title. The last argument keeps a
  // face-down monster from getting a message.
  AttachAfterTest(g, slot, {ok, refusal, false});
}

}  // namespace morvask::duel
