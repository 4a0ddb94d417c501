// The player's played magic and trap effects, codes 206 to 288.

#include "duel/effects/played_effects.h"

#include <algorithm>
#include <cstdint>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Opens the cemetery dialog modally on a side's cemetery for the waiting code.
void ShowCemeteryChooser(Game& g, int16_t code, int16_t side, int16_t mode) {
  if (core::DuelOver(g)) return;
  ArmWait(g, code);
  g.Targeting.CemeteryViewSide = side;
  if (mode != 0) g.Duel.CemeteryViewMode = mode;
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

void DestroyMagicOrTraps(Game& g, PlayedCard&) {
  if (!MagicCardStands(g)) return;
  const int16_t kind =
      AskPlain(g, "Would you like to destroy all Magic Cards? (If no, all Trap cards will be destroyed).") ? 2 : 3;
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent}) {
      core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
      if (t.CardNumber <= 0) continue;
      if (core::CardOf(g, t.CardNumber).Kind == kind && t.FaceDown == 0) RemoveMagicTrap(g, side, i);
      // The field card falls beside the first face-up card met (an emptied slot counts as face-up).
      const int16_t field = g.Duel.FieldCardSlot.CardNumber;
      if (field > 0 && core::CardOf(g, field).Kind == kind && core::MagicTrap(g, side, i).FaceDown == 0)
        RemoveMagicTrap(g, side, core::FieldSlot);
    }
}

void RevealOpponentMonsters(Game& g, PlayedCard&) {
  if (!MagicCardStands(g)) return;
  for (int16_t s = 1; s <= 5; ++s) {
    core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.FaceDown == 0) continue;
    m.FaceDown = 0;
    ResolveReverseEffect(g, Opponent, m.CardNumber, m.EffectCode, 0, s);
  }
}

void SwapAttackAndDefence(Game& g, PlayedCard&) {
  if (!MagicCardStands(g)) return;
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent}) {
      core::MonsterSlot& m = core::Mon(g, side, i);
      if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
      const int64_t a = m.Attack;
      const int64_t d = m.Defense;
      m.TurnAttackModifier = core::StoreClamped(m.TurnAttackModifier + d - a);
      m.TurnDefenseModifier = core::StoreClamped(m.TurnDefenseModifier + a - d);
    }
}

void PayHalfForRandomDiscards(Game& g, PlayedCard& played) {
  // The price is paid before the opponent may answer, and stays paid.
  PayLifeByEffect(g, Player, core::HalfToEven(g.Duel.LifePoints[Player]), 0, 0);
  if (!PlayedCardStandsHandNegation(g, 244)) return;
  for (int16_t i = 0; i < played.EffectParam1 && PileCount(g, Opponent, Pile::Hand) > 0 && !core::DuelOver(g); ++i) {
    const int16_t r = RandomIndex(g, PileCount(g, Opponent, Pile::Hand));
    const int16_t c = PileCard(g, Opponent, Pile::Hand, r);
    AnnounceEffect(g, c, "Your opponent's " + core::CardName(g, c) + " is discarded!", "Effect");
    core::SendToCemetery(g, Opponent, c);
    TakeFromPile(g, Opponent, Pile::Hand, r);
  }
}

void TradeMonsterForStrongCards(Game& g, PlayedCard& played) {
  played.success = 0;
  auto legal = [&](int16_t s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    return m.CardNumber > 0 && m.MainType == played.EffectParam1 && m.Attack <= played.EffectParam2;
  };
  if (core::CountMonsters(g, Player) == 0 || FirstCandidate(5, legal) == 0) {
    RefusePlayed(g, played, "You don't have a legal target on the Field.");
    return;
  }
  const int16_t chosen = ChooseInPasses(g, 5, legal, [&](int16_t s) { return core::Mon(g, Player, s).CardNumber; },
                                        "Would you like to sacrifice this Monster?");
  if (chosen > 0) DestroyMonster(g, Player, chosen, 0);
  const int16_t threshold = played.EffectParam3;
  if (ActivationStands(g, Opponent, 3)) {
    for (int16_t s = 1; s <= 5; ++s) {
      const core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber <= 0) continue;
      AnnounceEffect(g, m.CardNumber, "This card is revealed.", "Effect");
      if (core::Mon(g, Opponent, s).CardNumber > 0 && core::Mon(g, Opponent, s).Attack >= threshold)
        DestroyMonster(g, Opponent, s, 0);
    }
    // Every position of the opponent's hand is looked at, the last one too.
    int16_t i = 1;
    while (i <= PileCount(g, Opponent, Pile::Hand) && !core::DuelOver(g)) {
      const int16_t c = PileCard(g, Opponent, Pile::Hand, i);
      if (core::CardOf(g, c).Attack < threshold) {
        ++i;
        continue;
      }
      AnnounceEffect(g, c, "Your opponent discards this card.", "Discard");
      core::SendToCemetery(g, Opponent, c);
      TakeFromPile(g, Opponent, Pile::Hand, i);
    }
  }
  g.Duel.DrawDiscardEffect.Threshold = threshold;
  g.Duel.DrawDiscardEffect.TurnsLeft = 3;
  PlayedCardLeavesNow(g, played, true);
  SettleBoard(g, 1, 1);
}

void DiscardCostTarget(Game& g, PlayedCard& played) {
  played.success = 0;
  // The cards that can pay the cost are those besides the played card.
  if (OtherHandCards(g, played) < played.EffectParam1) {
    RefusePlayed(g, played, "You don't have enough cards in your hand.");
    return;
  }
  if (core::CountMonsters(g, Opponent) == 0) {
    TellEffect(g, "Your opponent has no monsters on the field.", "Effect");
    return;
  }
  g.Targeting.EffectChoiceValue = played.EffectParam1;
  ArmPlayed(g, played, played.code, "Choose a target.", "Effect");
}

void DiscardHandMonsters(Game& g, PlayedCard& played) {
  int16_t n = CountMonsterCards(g, Player, Pile::Hand);
  if (n == 0) {
    RefusePlayed(g, played, "You don't have any monster cards in your hand.");
    return;
  }
  n = std::min(n, played.EffectParam1);
  if (!MagicCardStands(g)) return;
  PlayedCardLeavesNow(g, played, true);
  ArmWait(g, 257);
  for (; n > 0 && PileCount(g, Player, Pile::Hand) > 0 && !core::DuelOver(g); --n) {
    g.Services.ShowDuelDialog(g, core::DuelDialog::DiscardWithDone);
  }
  g.Targeting.PendingEffect = 0;
}

void RemoveOpponentCemeteryMonsters(Game& g, PlayedCard& played) {
  if (!MagicCardStandsUnchecked(g, 262)) return;
  played.success = 0;
  const int16_t n = std::min(CountMonsterCards(g, Opponent, Pile::Cemetery), played.EffectParam1);
  if (n <= 0) {
    TellEffect(g, "Your opponent has no Monsters in his or her Cemetery.", "Can't");
    return;
  }
  for (int16_t i = 0; i < n; ++i) ShowCemeteryChooser(g, 262, Opponent, 0);
  played.success = 1;
}

void BothRevive(Game& g, PlayedCard&) {
  if (!MagicCardStandsUnchecked(g, 265)) return;
  if (CountMonsterCards(g, Player, Pile::Cemetery) > 0) ShowCemeteryChooser(g, 265, Player, 1);
  if (core::CountMonsters(g, Opponent) >= 5 || core::DuelOver(g)) return;
  int16_t p = PileCount(g, Opponent, Pile::Cemetery);
  auto summonable = [&](int16_t card) {
    return core::CardOf(g, card).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, card);
  };
  while (p > 0 && !summonable(PileCard(g, Opponent, Pile::Cemetery, p))) --p;
  if (p == 0) return;
  const int16_t c = PileCard(g, Opponent, Pile::Cemetery, p);
  AnnounceEffect(g, c, "Your opponent chooses this card.", "Effect");
  // Out of the cemetery first, so that a trigger of its entry cannot move the pile under it.
  TakeFromPile(g, Opponent, Pile::Cemetery, p);
  core::PutMonsterIntoPlay(g, Opponent, c, 1, 1, 1, 1, 3);
}

void PayAndReviveBeside(Game& g, PlayedCard& played) {
  if (!MagicCardStandsUnchecked(g, 266)) return;
  played.success = 0;
  if (core::CountMagicTraps(g, Player) >= 5) {
    RefuseEffect(g, "You already have five Magic/Trap cards on the Field.");
    return;
  }
  if (core::CountMonsters(g, Player) >= 5) {
    RefuseEffect(g, "You already have five Monsters on the Field.");
    return;
  }
  if (CountMonsterCards(g, Player, Pile::Cemetery) == 0) {
    RefuseEffect(g, "You don't have any monsters in your Cemetery.");
    return;
  }
  PayLifeByEffect(g, Player, played.EffectParam1, 0, 0);
  core::TargetingState& t = g.Targeting;
  ArmWait(g, 266);
  t.CemeteryViewSide = Player;
  g.Duel.CemeteryViewMode = 1;
  // The card stays face-up in play beside the monster it brings back.
  if (t.PendingFromHand > 0) {
    int16_t index = t.SelectedHandIndex;
    int16_t attachedTo = 0;
    int16_t choice = 0;
    PlayMagicCard(g, index, attachedTo, choice);
  } else if (played.slot > 0) {
    core::MagicTrap(g, Player, played.slot).FaceDown = 0;
  }
  ShowCemeteryChooser(g, 266, Player, 1);
}

void TrapRevive(Game& g, PlayedCard& played) {
  // What the game can tell before the card is answered refuses it where it lies.
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five Monsters on the Field.", "Effect");
    return;
  }
  if (CountMonsterCards(g, Player, Pile::Cemetery) == 0) {
    RefusePlayed(g, played, "You don't have any Monsters in your Cemetery.", "Effect");
    return;
  }
  played.success = 0;
  const bool stands = ActivationStands(g, Opponent, 3);
  if (core::FaceUpMonsterCheck(g, Player, 267) || !stands) {
    PlayedCardLeavesNow(g, played, true);
    return;
  }
  // Played from the hand, the card first goes face-up into play, as the 266
  // card does: the monster it brings back is attached to it in its slot, not
  // to whichever card the slot last activated held, and it leaves the hand.
  core::TargetingState& t = g.Targeting;
  if (t.PendingFromHand > 0) {
    if (core::CountMagicTraps(g, Player) >= 5) {
      RefuseEffect(g, "You already have five Magic/Trap cards on the Field.");
      return;
    }
    t.PendingEffect = 267;
    int16_t index = t.SelectedHandIndex;
    int16_t attachedTo = 0;
    int16_t choice = 0;
    PlayMagicCard(g, index, attachedTo, choice);
  }
  TellEffect(g, "Choose a target.", "Effect");
  ShowCemeteryChooser(g, 267, Player, 1);
}

void TargetAfterAnswer(Game& g, PlayedCard& played) {
  played.success = 0;
  if (!MagicCardStands(g)) {
    played.success = 1;
    return;
  }
  if (core::CountMagicTraps(g, Player) >= 5) {
    TellEffect(g, "You already have five Magic/Trap cards on the Field.", "Effect");
    return;
  }
  ArmPlayed(g, played, played.code, "Choose a target.", "Effect");
}

void NamedCardFromDeck(Game& g, PlayedCard& played) {
  // A deck without the card is known before the opponent answers: the card stays.
  if (played.EffectParam1 <= 0 || LastIndexInPile(g, Player, Pile::Deck, played.EffectParam1) == 0) {
    RefusePlayed(g, played, "You don't have any of the cards in your deck.");
    return;
  }
  if (!MagicCardStands(g)) return;
  const int16_t p = LastIndexInPile(g, Player, Pile::Deck, played.EffectParam1);
  const int16_t card = PileCard(g, Player, Pile::Deck, p);
  core::AddCardToHand(g, Player, card);
  if (PileCard(g, Player, Pile::Deck, p) == card) TakeFromPile(g, Player, Pile::Deck, p);
  core::ShuffleDeck(g, Player);
}

void MutualSacrifice(Game& g, PlayedCard& played) {
  // Zones blocked by the other side's monsters are counted as monsters, so an
  // occupied slot is looked for on each side.
  auto occupied = [&](int16_t side) {
    return core::CountMonsters(g, side) > 0 &&
           FirstCandidate(5, [&](int16_t s) { return MonsterOccupied(g, side, s); }) > 0;
  };
  if (!occupied(Opponent)) {
    RefusePlayed(g, played, "Your opponent does not have any monsters on the Field.");
    return;
  }
  if (!occupied(Player)) {
    RefusePlayed(g, played, "You do not have any monsters on the Field.");
    return;
  }
  const int16_t own = ChooseInPasses(
      g, 5, [&](int16_t s) { return MonsterOccupied(g, Player, s); },
      [&](int16_t s) { return core::Mon(g, Player, s).CardNumber; }, "Choose this card?");
  if (own > 0) DestroyMonster(g, Player, own, 0);
  int16_t weakest = 0;
  for (int16_t s = 1; s <= 5; ++s)
    if (MonsterOccupied(g, Opponent, s) &&
        (weakest == 0 || core::Mon(g, Opponent, s).Attack < core::Mon(g, Opponent, weakest).Attack))
      weakest = s;
  if (weakest == 0 || core::DuelOver(g)) return;
  core::ShowCard(g, core::Mon(g, Opponent, weakest).CardNumber);
  core::Say(g, "Your opponent sacrifices this card.", "Effect");
  DestroyMonster(g, Opponent, weakest, 0);
  core::ShowCard(g, 0);
}

void SacrificeTarget(Game& g, PlayedCard& played) {
  played.success = 0;
  if (core::CountMonsters(g, Player) == 0) {
    RefusePlayed(g, played, "You have no monsters on the field.");
    return;
  }
  if (!MagicCardStands(g)) {
    played.success = 1;
    return;
  }
  // The played card's own parameter, wherever it was played from.
  g.Targeting.EffectChoice = played.EffectParam1;
  ArmPlayed(g, played, played.code, "Choose a monster to sacrifice.", "Select");
}

void CoinPerMonster(Game& g, PlayedCard&) {
  if (!MagicCardStands(g)) return;
  for (int16_t side : {Opponent, Player})
    for (int16_t s = 1; s <= 5; ++s) {
      if (core::DuelOver(g)) return;
      const core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.CardNumber <= 0) continue;
      core::ShowCard(g, side == Opponent && m.FaceDown != 0 ? int16_t{-1} : m.CardNumber);
      if (core::CoinToss(g, Player) == 1) {
        core::Say(g, Mirror(side, "Your Monster is destroyed!", "Your opponent's Monster is destroyed!"), "Effect");
        DestroyMonster(g, side, s, 0);
      }
      core::ShowCard(g, 0);
    }
}

constexpr PlayedEffectRow kRows[] = {
    {206, DestroyMagicOrTraps},
    {228, RevealOpponentMonsters},
    {231, ArmOwnAttachment},
    {232, ArmOwnAttachment},
    {233, ArmOwnAttachment},
    {236, ArmOwnAttachment},
    {237, SwapAttackAndDefence},
    {244, PayHalfForRandomDiscards},
    {248, TradeMonsterForStrongCards},
    {256, DiscardCostTarget},
    {257, DiscardHandMonsters},
    {262, RemoveOpponentCemeteryMonsters},
    {265, BothRevive},
    {266, PayAndReviveBeside},
    {267, TrapRevive},
    {269, TargetAfterAnswer},
    {274, NamedCardFromDeck},
    {275, MutualSacrifice},
    {276, SacrificeTarget},
    {279, CoinPerMonster},
    {288, ArmTwoClickTargets},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects206To288() { return kRows; }

namespace {

// The second step of code 288 (switching the attacks of a player's and an
// opponent's monster) remembers on which side its first click fell:
// EffectChoiceValue is this value after a first click on an own monster,
// and the other one after a first click on an opponent's monster.
constexpr int16_t SwitchFirstOnOwn = 1;
constexpr int16_t SwitchFirstOnOpponent = 2;

// 257: only monsters are discarded.
bool HandMonster(const Game& g, int16_t card) { return core::CardOf(g, card).Kind == cards::KindMonster; }

const PilePick kDiscardMonster{PickedPile::Hand, HandMonster};

// 269: every attachment on the monster is destroyed.
void DestroyOwnAttachments(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const bool fromHand = t.PendingFromHand == 1;
  core::DestroyEquipment(g, core::PlayerSide, slot);
  if (fromHand) {
    SettleBoard(g, 1, 1);
    g.Targeting.PendingEffect = 0;
    SpendWaitingCard(g);
  } else {
    SpendWaitingCard(g);
    SettleBoard(g, 1, 1);
    g.Targeting.PendingEffect = 0;
    t.PendingFromHand = 0;
    t.PendingMagicTrapSlot = 0;
  }
  core::Say(g, "All attachments on that monster are destroyed!", "Effect");
}

// 288: the own half of switching the attacks of two monsters.
void SwitchAttacksFromOwn(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = slot;
    t.EffectChoiceValue = SwitchFirstOnOwn;
    core::Say(g, "Choose the next target.", "Effect");
    SpendWaitingCard(g);
    return;
  }
  // The second monster must be on the other side from the first.
  if (t.EffectChoiceValue == SwitchFirstOnOwn || !IsInZone(t.EffectChoice)) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  core::Say(g, "The statistics have been switched!", "Effect");
  core::MonsterSlot& o = core::Mon(g, core::OpponentSide, t.EffectChoice);
  const int64_t d = int64_t{o.Attack} - m.Attack;
  AddClamped(m.TurnAttackModifier, d);
  AddClamped(o.TurnAttackModifier, -d);
  g.Targeting.PendingEffect = 0;
  t.EffectChoiceValue = 0;
}

// 256: the card and its discards are paid, then the monster is destroyed.
void PaidDestroyOpponent(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { DestroyMonster(g, core::OpponentSide, slot, 0); });
}

// 269: every attachment on the monster is destroyed.
void DestroyOpponentAttachments(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const bool placed = t.PendingFromHand != 1;
  core::DestroyEquipment(g, core::OpponentSide, slot);
  SettleBoard(g, 1, 1);
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
  if (placed) {
    t.PendingFromHand = 0;
    t.PendingMagicTrapSlot = 0;
  }
}

// 288: the opponent's half of switching the attacks of two monsters.
void SwitchAttacksFromOpponent(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = slot;
    t.EffectChoiceValue = SwitchFirstOnOpponent;
    core::Say(g, "Choose the next target.", "Effect");
    SpendWaitingCard(g);
    return;
  }
  // The second monster must be on the other side from the first.
  if (t.EffectChoiceValue == SwitchFirstOnOpponent || !IsInZone(t.EffectChoice)) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  core::MonsterSlot& own = core::Mon(g, core::PlayerSide, t.EffectChoice);
  core::Say(g, "That statistics have been switched!", "Effect");
  const int64_t d = int64_t{m.Attack} - own.Attack;
  AddClamped(own.TurnAttackModifier, d);
  AddClamped(m.TurnAttackModifier, -d);
  g.Targeting.PendingEffect = 0;
  t.EffectChoiceValue = 0;
}

// 231: a monster of the first parameter's Sub-Type (another is ignored).
void AttachToSubTypeOrIgnored(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  AttachAfterTest(g, slot, {m.SubType == ParamsOfWaitingCard(g).p1, AttachRefusal::Ignored});
}

// 276: destroy, then summon by type and level from the deck.
void DestroyThenSummonFromDeck(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  t.EffectChoiceValue = core::StoreClamped(int32_t{core::CardOf(g, core::Mon(g, core::PlayerSide, slot).CardNumber).Level} + 1);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  auto fits = [&](int16_t j) {
    const int16_t card = d.Deck[core::PlayerSide][j];
    const cards::CardRecord& c = core::CardOf(g, card);
    return c.SubType == t.EffectChoice && c.Level <= t.EffectChoiceValue && core::CanBeSpecialSummoned(g, card);
  };
  bool any = false;
  for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide]; ++j) any = any || fits(j);
  if (!any) {
    core::Say(g, "You have none in your deck.", "Can't");
    return;
  }
  int16_t chosen = 0;
  bool cancelled = false;
  while (chosen == 0 && !cancelled) {
    for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && chosen == 0; ++j) {
      if (!fits(j)) continue;
      core::ShowCard(g, d.Deck[core::PlayerSide][j]);
      const int answer = g.ui.MsgBox("Would you like to play this monster to the field?", forms::YesNoCancel, "Confirmation");
      core::ShowCard(g, 0);
      if (answer == forms::AnswerYes) chosen = j;
      if (answer == forms::AnswerCancel) cancelled = true;
    }
  }
  if (chosen == 0) return;
  const int16_t card = d.Deck[core::PlayerSide][chosen];
  core::RemoveFromDeck(g, core::PlayerSide, chosen, 0);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, 0, 0, 1, 0, 3);
  // The played card is spent once, from where it lies, and the wait ends.
  SpendWaitingCard(g, KeepSelection);
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {231, AttachToSubTypeOrIgnored},
    {232, AttachToAnyMonster},
    {233, AttachToAnyMonster},
    {236, AttachToAnyMonster},
    {256, nullptr, PaidDestroyOpponent},
    {257, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kDiscardMonster},
    {262, nullptr, nullptr, nullptr, &kOpponentMonsterOut},
    {265, nullptr, nullptr, nullptr, &kReviveFaceDown},
    {266, nullptr, nullptr, nullptr, &kReviveInAttack},
    {267, nullptr, nullptr, nullptr, &kReviveInAttackOrPicks},
    {269, DestroyOwnAttachments, DestroyOpponentAttachments},
    {276, DestroyThenSummonFromDeck},
    {288, SwitchAttacksFromOwn, SwitchAttacksFromOpponent},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions206To288() { return kCompletions; }

}  // namespace morvask::duel
