// The player's played magic and trap effects, codes 299 to 408, and 606.

#include "duel/battle/battle_helpers.h"
#include "duel/effects/played_effects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/card_names.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The attack value past which code 309 no longer doubles but caps.
constexpr int64_t DoublingCeiling = 35000;

// Equipment that takes control of an opponent's monster: 300, 359 and 606.
void ControlAttachment(Game& g, PlayedCard& played) {
  // The new card needs a free slot of its own, and only the opponent's monsters can be targets.
  // This step does no more than arm the choice: 300 and 606 finish in TakeControlWithCard, 359 in
  // AttachToOpponentMonster, and the face-down test waits until that click.
  ArmUnlessRefused(g, played,
                   {{core::CountMagicTraps(g, Player) >= 5, "You already have five Magic/Trap cards on the Field."},
                    {core::CountMonsters(g, Opponent) == 0, "Your opponent has no monsters on the Field."}},
                   "Choose a target for the attachment.", "Effect");
}

void DoubleAttack(Game& g, PlayedCard&) {
  if (!MagicCardStands(g)) return;
  for (int16_t s = 1; s <= 5; ++s) {
    core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
    // The attack is read once into 64 bits, so doubling it below cannot overflow before it is
    // compared with the ceiling.
    const int64_t a = m.Attack;
    // An attack of 17500 doubles to exactly 35000 and still takes the adding branch. With 20000
    // the double would be 40000, so the modifier becomes 35000 - 20000 = 15000.
    if (2 * a > DoublingCeiling)
      m.TurnAttackModifier = core::StoreClamped(DoublingCeiling - a);
    else
      m.TurnAttackModifier = core::StoreClamped(m.TurnAttackModifier + a);
    // Each monster that was doubled is also marked for the end of the turn. Face-down monsters
    // were skipped above, so they are neither doubled nor marked.
    m.DestroyAtTurnEnd = -1;
  }
}

// Only an empty side is refused here. Whether the clicked monster has the right number or Sub-Type
// is tested later, in StrikeWeakerOpponents, so a wrong click is answered there.
void NamedOrSubTypeTarget(Game& g, PlayedCard& played) {
  if (core::CountMonsters(g, Player) == 0) {
    RefusePlayed(g, played, "You have no monsters on the Field.");
    return;
  }
  // The lookup leaves the Sub-Type's name in g.ResultText, so it has to run before the message
  // below is put together.
  core::LookUpAttributeOrTypeName(g, 2, played.EffectParam2);
  ArmPlayed(g, played, played.code,
            "Choose one of your " + core::CardName(g, played.EffectParam1) + " or " + g.ResultText +
                " Sub-Type monster on the Field.",
            "Effect");
}

void ExchangeHandCards(Game& g, PlayedCard& played) {
  if (PileCount(g, Player, Pile::Hand) <= 1) {
    RefusePlayed(g, played, "You wouldn't have any other cards in your hand.");
    return;
  }
  if (PileCount(g, Opponent, Pile::Hand) <= 1) {
    RefusePlayed(g, played, "Your opponent doesn't have any other cards in hand.");
    return;
  }
  // The played card leaves before any choice is made. Otherwise the random pick from the player's
  // hand could land on the card being played, and a position taken earlier would shift when it
  // left.
  PlayedCardLeavesNow(g, played, true);
  const int16_t theirs = ChooseInPasses(
      g, PileCount(g, Opponent, Pile::Hand), [](int16_t) { return true; },
      [&](int16_t i) { return PileCard(g, Opponent, Pile::Hand, i); }, "Choose this card?");
  // The hand is counted again because the played card has just left it, and a random index needs
  // at least one card to choose from. Nothing is exchanged when no card was chosen.
  if (theirs == 0 || PileCount(g, Player, Pile::Hand) == 0) return;
  const int16_t r = RandomIndex(g, PileCount(g, Player, Pile::Hand));
  const int16_t mine = PileCard(g, Player, Pile::Hand, r);
  // Both card numbers are read before either hand changes, because after the first move a position
  // may no longer name the same card.
  const int16_t taken = PileCard(g, Opponent, Pile::Hand, theirs);
  AnnounceEffect(g, mine, "Your opponent chooses this card.", "Effect");
  // Both cards are added before either is removed. The removals use the positions chosen earlier,
  // so this order relies on an added card leaving the earlier positions where they were.
  core::AddCardToHand(g, Player, taken);
  core::AddCardToHand(g, Opponent, mine);
  core::RemoveHandCard(g, Opponent, theirs);
  core::RemoveHandCard(g, Player, r);
}

// Despite the name, nothing is destroyed by code 325: the chosen card goes back to its owner's
// hand in ReturnOpponentMagicTrapToHand.
void DestroyOpponentMagicTrap(Game& g, PlayedCard& played) {
  ArmUnlessRefused(g, played,
                   {{core::CountMagicTraps(g, Opponent) == 0, "Your opponent has no Magic/Trap cards on the Field."}},
                   "Choose a target.", "Effect");
}

// Besides refusing the card early, this test guards the random search in SacrificesMillOpponent,
// which would never end on a deck without the kind.
bool OpponentDeckHoldsKind(Game& g, int16_t kind) {
  for (int16_t i = 1; i <= PileCount(g, Opponent, Pile::Deck); ++i)
    if (core::CardOf(g, PileCard(g, Opponent, Pile::Deck, i)).Kind == kind) return true;
  return false;
}

void SacrificesMillOpponent(Game& g, PlayedCard& played) {
  // The test reads the live board, so a slot emptied by a sacrifice stops being legal at once and
  // the same lambda serves every later pass.
  auto legal = [&](int16_t s) {
    return MonsterOccupied(g, Player, s) && !core::IsNotCollectable(g, core::Mon(g, Player, s).CardNumber);
  };
  if (FirstCandidate(5, legal) == 0) {
    RefusePlayed(g, played, "You can't activate that card.");
    return;
  }
  // No monster is sacrificed for a deck that holds nothing to send.
  if (!OpponentDeckHoldsKind(g, played.EffectParam1)) {
    RefusePlayed(g, played, "Your opponent has no legal targets in his or her deck.");
    return;
  }
  // Both refusals come before the opponent may answer, and the sacrifices come after, so a card
  // that is stopped here costs no monster.
  if (!ActivationStands(g, Opponent, 3)) return;
  int16_t sacrificed = 0;
  // Each pass offers every legal monster once. Passes repeat until no legal monster is left, the
  // duel ends, or the player declines more after at least one sacrifice; declining with none made
  // leads to another pass.
  while (FirstCandidate(5, legal) != 0 && !core::DuelOver(g)) {
    for (int16_t s = 1; s <= 5; ++s) {
      if (!legal(s) || !AskEffect(g, core::Mon(g, Player, s).CardNumber, "Sacrifice this card?")) continue;
      SacrificeMonster(g, Player, s, 2);
      ++sacrificed;
    }
    if (FirstCandidate(5, legal) == 0 || core::DuelOver(g)) break;
    if (AskPlain(g, "Would you like to sacrifice any more Monsters?")) continue;
    if (sacrificed > 0) break;
    TellEffect(g, "You must sacrifice at least one legal Monster.", "Can't");
  }
  const int16_t kind = played.EffectParam1;
  // The deck is looked at again because the sacrifices in between may have changed it since the
  // first check.
  if (!OpponentDeckHoldsKind(g, kind)) TellEffect(g, "Your opponent has no legal targets in his or her deck.", "Can't");
  // One card is sent for each sacrifice, as far as the deck allows: three sacrifices against a
  // deck with two cards of the kind send two.
  for (int16_t i = 0; i < sacrificed && OpponentDeckHoldsKind(g, kind) && !core::DuelOver(g); ++i) {
    // Random positions are drawn until one holds the kind. Starting at 0 forces the first draw
    // before any card is looked up, and the loop condition above guarantees that a match exists.
    int16_t p = 0;
    while (p == 0 || core::CardOf(g, PileCard(g, Opponent, Pile::Deck, p)).Kind != kind)
      p = RandomIndex(g, PileCount(g, Opponent, Pile::Deck));
    AnnounceEffect(g, PileCard(g, Opponent, Pile::Deck, p), "Your opponent puts this card into the Cemetery.", "Effect");
    core::RemoveFromDeck(g, Opponent, p, -1);
  }
  core::ShuffleDeck(g, Opponent);
}

// The deck and the cemetery of one side change places, position by
// position (the deck's top becomes the cemetery's oldest card). A deck holds
// 40 cards: the cemetery's first 40 become the deck and any later ones stay
// in the cemetery after the former deck's cards.
void ExchangeDeckAndCemetery(Game& g, int16_t side) {
  core::DuelState& d = g.Duel;
  const int16_t deckCount = PileCount(g, side, Pile::Deck);
  const int16_t cemeteryCount = PileCount(g, side, Pile::Cemetery);
  // Piles count from position 1, hence the + 1. Both are copied whole before anything is written,
  // since each one is the source for the other.
  const std::vector<int16_t> deck(d.Deck[side].begin() + 1, d.Deck[side].begin() + 1 + deckCount);
  const std::vector<int16_t> cemetery(d.Cemetery[side].begin() + 1, d.Cemetery[side].begin() + 1 + cemeteryCount);
  // With 30 cards in the deck and 45 in the cemetery, 40 go into the deck, and the new cemetery
  // holds the 30 former deck cards followed by the remaining 5.
  const size_t intoDeck = std::min<size_t>(cemetery.size(), core::DeckCapacity);
  std::vector<int16_t> newCemetery = deck;
  newCemetery.insert(newCemetery.end(), cemetery.begin() + static_cast<std::ptrdiff_t>(intoDeck), cemetery.end());
  // Both arrays are zeroed first, so that a pile which becomes shorter keeps no old card numbers
  // beyond its new count.
  d.Deck[side].fill(0);
  d.Cemetery[side].fill(0);
  std::copy(cemetery.begin(), cemetery.begin() + static_cast<std::ptrdiff_t>(intoDeck), d.Deck[side].begin() + 1);
  std::copy(newCemetery.begin(), newCemetery.end(), d.Cemetery[side].begin() + 1);
  d.DeckCount[side] = static_cast<int16_t>(intoDeck);
  d.CemeteryCount[side] = static_cast<int16_t>(newCemetery.size());
}

// The first parameter is the smallest cemetery the player needs and the second is the life paid.
// The size is tested first, so a refusal costs nothing; the opponent's cemetery may be of any
// size.
void DeckAndCemeteryChangePlaces(Game& g, PlayedCard& played) {
  if (PileCount(g, Player, Pile::Cemetery) < played.EffectParam1) {
    RefusePlayed(g, played, "You can't activate that card yet.");
    return;
  }
  PayLifeByEffect(g, Player, played.EffectParam2, 0, 0);
  ExchangeDeckAndCemetery(g, Player);
  ExchangeDeckAndCemetery(g, Opponent);
}

void ShuffleItselfIntoDeck(Game& g, PlayedCard& played) {
  played.success = 0;
  // A full deck has no room: the card goes to the cemetery instead.
  core::PutCardAtDeckBottom(g, Player, played.card);
  // The card has already been placed elsewhere, so its old entry must go or it would exist twice.
  // The hand position is trusted only if it still holds this card.
  if (played.handIndex > 0 && PileCard(g, Player, Pile::Hand, played.handIndex) == played.card) {
    core::RemoveHandCard(g, Player, played.handIndex);
    g.Targeting.SelectedHandIndex = 1;
  } else if (played.slot > 0) {
    // The slot is only cleared, not destroyed through RemoveMagicTrap, because the card has
    // already been given its new place above.
    core::ClearMagicTrapSlot(g, Player, played.slot);
    SettleBoard(g, 0, 1);
  }
  core::ShuffleDeck(g, Player);
}

void CemeteryCardOfSubType(Game& g, PlayedCard& played) {
  auto legal = [&](int16_t i) {
    return core::CardOf(g, PileCard(g, Player, Pile::Cemetery, i)).SubType == played.EffectParam1;
  };
  const int16_t count = PileCount(g, Player, Pile::Cemetery);
  if (FirstCandidate(count, legal) == 0) {
    RefusePlayed(g, played, "You don't have any legal cards in your Cemetery.");
    return;
  }
  // The player chooses before the opponent may answer, so a card that is stopped has already shown
  // its target, but nothing has moved yet.
  const int16_t chosen = ChooseInPasses(
      g, count, legal, [&](int16_t i) { return PileCard(g, Player, Pile::Cemetery, i); }, "Choose this card?");
  const int16_t card = PileCard(g, Player, Pile::Cemetery, chosen);
  if (!MagicCardStandsUnchecked(g, 393) || card == 0) return;
  core::AddCardToHand(g, Player, card);
  // Adding the card to the hand may have shifted the cemetery. If the chosen position no longer
  // holds the card, its last copy there is removed instead, so a different card is never taken
  // out.
  const int16_t index = PileCard(g, Player, Pile::Cemetery, chosen) == card
                            ? chosen
                            : LastIndexInPile(g, Player, Pile::Cemetery, card);
  TakeFromPile(g, Player, Pile::Cemetery, index);
}

// 406 summons from the hand, 408 from the cemetery, while card P1 is face-up.
void SummonSeveralBesideNamed(Game& g, PlayedCard& played) {
  // Both codes share all the steps; the code decides only the source pile, the wording, and the
  // extra check and trigger that belong to 408.
  const bool fromHand = played.code == 406;
  const Pile source = fromHand ? Pile::Hand : Pile::Cemetery;
  bool named = false;
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= 5; ++s) {
      const core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.CardNumber > 0 && m.FaceDown == 0 && m.CardNumber == played.EffectParam1) named = true;
    }
  // For 408 a positive check overrides a named card that was found, and the player then gets the
  // same refusal as if it were absent.
  if (!fromHand && core::FaceUpMonsterCheck(g, Player, 408)) named = false;
  if (!named) {
    RefusePlayed(g, played, "There isn't a face-up [" + core::CardName(g, played.EffectParam1) + "] on the Field.");
    return;
  }
  // Positions are tested against the pile as it is now, so the lambda stays valid while cards
  // leave it during the summons.
  auto legal = [&](int16_t i) {
    const int16_t c = PileCard(g, Player, source, i);
    if (c == 0 || core::CardOf(g, c).SubType != played.EffectParam3) return false;
    return core::CanBeSpecialSummoned(g, c);
  };
  int16_t legalCount = 0;
  for (int16_t i = 1; i <= PileCount(g, Player, source); ++i)
    if (legal(i)) ++legalCount;
  if (legalCount == 0) {
    RefusePlayed(g, played,
                 fromHand ? "You don't have any legal Monsters in your hand." : "You don't have any legal Monsters in your Cemetery.");
    return;
  }
  if (!MagicCardStands(g)) return;
  // The limit is the smaller of the two numbers: four legal monsters with a parameter of 2 allow
  // two summons, one legal monster with a parameter of 3 allows one.
  int16_t n = std::min(legalCount, played.EffectParam2);
  const int16_t subKind = core::CardOf(g, played.card).SubKind;
  if (subKind == 0 || subKind == 4) PowerUpOnMagic(g);
  // The card leaves before the pile is walked, so that its departure cannot shift positions in the
  // middle of a pass.
  PlayedCardLeavesNow(g, played, true);
  // Cancel is offered only once a monster has been summoned. Until then the player can only say
  // Yes or No, and a pass of refusals simply starts over.
  bool summoned = false;
  // The passes stop once the zone is full: a sixth monster has no slot.
  while (n > 0 && core::CountMonsters(g, Player) < 5 && !core::DuelOver(g)) {
    // A trigger may have removed the last legal card. Without this test the outer loop would go
    // round forever, asking nothing and never lowering n.
    if (FirstCandidate(PileCount(g, Player, source), legal) == 0) break;
    // The header does not advance i: a skipped or refused card moves it on, a summoned one does
    // not. After a Yes at position 2, the card from position 3 is at 2 and is examined next.
    for (int16_t i = 1; i <= PileCount(g, Player, source) && n > 0 && core::CountMonsters(g, Player) < 5;) {
      if (!legal(i)) {
        ++i;
        continue;
      }
      const int16_t card = PileCard(g, Player, source, i);
      core::ShowCard(g, card);
      // Once the duel is over no question is shown; the answer counts as No, the pass runs out,
      // and the outer loop stops.
      const int answer = core::DuelOver(g) ? forms::AnswerNo
                                           : g.ui.MsgBox("Special Summon this Monster?",
                                                         summoned ? forms::YesNoCancel : forms::YesNo, "Confirmation");
      core::ShowCard(g, 0);
      if (answer == forms::AnswerCancel) {
        // Setting n to 0 ends the outer loop too; the break alone would only leave this pass.
        n = 0;
        break;
      }
      if (answer != forms::AnswerYes) {
        ++i;
        continue;
      }
      // Out of its pile first, so that a trigger of its entry cannot move
      // the pile under it; the card that slides into the freed entry is
      // looked at next.
      TakeFromPile(g, Player, source, i);
      core::PutMonsterIntoPlay(g, Player, card, 0, 0, 1, 0, 3);
      summoned = true;
      --n;
      // For 408 this runs after each single summon, not once for the whole card.
      if (!fromHand) TriggerDrawCards(g, Opponent, 215);
    }
  }
}

// Several codes share a handler. Codes 309, 322, 333, 334, 337, 393, 406 and 408 finish within
// their handler; the others wait for a click and need a row in kCompletions below as well.
constexpr PlayedEffectRow kRows[] = {
    {299, ArmOwnAttachmentRefusedWhenFull},
    {300, ControlAttachment},
    {306, ArmOwnAttachmentRefusedWhenFull},
    {309, DoubleAttack},
    {317, NamedOrSubTypeTarget},
    {322, ExchangeHandCards},
    {325, DestroyOpponentMagicTrap},
    {333, SacrificesMillOpponent},
    {334, DeckAndCemeteryChangePlaces},
    {337, ShuffleItselfIntoDeck},
    {359, ControlAttachment},
    {362, ArmOwnAttachment},
    {368, ArmMagicCardToDestroy},
    {393, CemeteryCardOfSubType},
    {406, SummonSeveralBesideNamed},
    {408, SummonSeveralBesideNamed},
    {606, ControlAttachment},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects299To408() { return kRows; }

namespace {

// 325: the card returns to its owner's hand.
void ReturnOpponentMagicTrapToHand(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::ReturnMagicTrapToHand(g, core::OpponentSide, slot);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
  SettleBoard(g, 0, 1);
}

// 368: the card is destroyed and the waiting card spent.
void DestroyMagicTrapSpendingCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
}

// 300, 606: the player takes control of the face-up monster, the card going with it.
void TakeControlWithCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  // The code is copied before control changes, since it tells the shared function whether 300 or
  // 606 is at work.
  const int16_t code = t.PendingEffect;
  const bool faceDown = m.FaceDown == 1;
  // Both refusals return with PendingEffect untouched, so the wait goes on and the player may
  // click another monster.
  if (faceDown) {
    core::Say(g, "That monster is face down.", "Effect");
    return;
  }
  if (!core::ControlMayChange(g, core::OpponentSide, slot)) {
    core::Say(g, "You can't gain control of that Monster.", "Can't");
    return;
  }
  // m refers to the opponent's slot, which the monster is about to leave, so its number is kept to
  // recognise it on the other side.
  const int16_t taken = m.CardNumber;
  // The field is cleared so that an old choice cannot pass for the monster's new slot, which is
  // read from it after the transfer.
  t.EffectChoice = 0;
  TakeControlOfOpponentMonster(g, slot, code, false);
  // The card goes with the monster only when it found a slot on the
  // player's side; a monster that found none leaves the card spent.
  if (IsInZone(t.EffectChoice) && core::Mon(g, core::PlayerSide, t.EffectChoice).CardNumber == taken) FinishAttachment(g, t.EffectChoice);
  else SpendWaitingCard(g, KeepSelection);
  SettleBoard(g, 1, 1);
  g.Targeting.PendingEffect = 0;
}

// 359: the card is attached to the face-up monster.
void AttachToOpponentMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    core::Say(g, "That monster is face down.", "Effect");
    return;
  }
  // An attachment stores one number for both sides: own monsters use their slot as it is, the
  // opponent's are moved up by 6. Slot 3 on the opponent's side becomes 9, which no own slot can
  // be.
  FinishAttachment(g, static_cast<int16_t>(slot + 6));
  SettleBoard(g, 0, 1);
  g.Targeting.PendingEffect = 0;
}

// 317: strike the weaker opponents.
void StrikeWeakerOpponents(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const cards::CardRecord& waiting = WaitingCardRecord(g);
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // Either match is enough, so the target is refused only when both the card number and the
  // Sub-Type differ. The wait then continues.
  if (m.CardNumber != waiting.EffectParam1 && m.SubType != waiting.EffectParam2) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  // The attack is copied because m refers to the live slot: spending the card or destroying
  // monsters could change it, and all opponents must be measured against the same value.
  const int16_t attack = m.Attack;
  SpendWaitingCard(g);
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    const core::MonsterSlot& target = core::Mon(g, core::OpponentSide, j);
    // The comparison is strict and uses defence even for monsters in attack. Against an attack of
    // 1800, a defence of 1700 falls and one of 1800 stays; face-down monsters are struck too.
    if (target.CardNumber > 0 && target.Defense < attack) DestroyMonster(g, core::OpponentSide, j, 0);
  }
  // The card is spent: the wait ends with it.
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {299, AttachToAnyMonster},
    {300, nullptr, TakeControlWithCard},
    {306, AttachToAnyMonster},
    {317, StrikeWeakerOpponents},
    {325, nullptr, nullptr, ReturnOpponentMagicTrapToHand},
    {359, nullptr, AttachToOpponentMonster},
    {362, AttachToSubTypeDroppedWhenRefused},
    {368, nullptr, nullptr, DestroyMagicTrapSpendingCard, nullptr, nullptr, DestroyFieldCardSpendingCard},
    {606, nullptr, TakeControlWithCard},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions299To408() { return kCompletions; }

}  // namespace morvask::duel
