// The player's played magic and trap effects, codes 684 to 741: costs in
// life points or cards followed by a strong effect, damage and draws,
// summons from the deck, the two-effect cards and first stages that wait
// for a click.

#include "core/life_points.h"
#include "duel/effects/played_effects.h"

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/card_names.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool LacksLifePoints(Game& g, PlayedCard& p) {
  if (g.Duel.LifePoints[Player] >= p.EffectParam1) return false;
  RefusePlayed(g, p, "You don't have enough Life Points.");
  return true;
}

// A copy of the card shown while it is summoned for the player.
void SummonShown(Game& g, int16_t card) {
  core::ShowCard(g, card);
  core::MakeCard(g, Player, card);
  SpecialSummonForPlayer(g, card);
  core::ShowCard(g, 0);
}

// The first effect of the two-effect cards: the named card from the deck
// to the hand (the last copy), then the deck shuffled.
bool FirstEffectChosen(Game& g, PlayedCard& p) {
  if (!AskEffect(g, p.card, "Choose this card's first effect?  (If not, the second effect will be chosen)")) return false;
  const int16_t entry = LastIndexInPile(g, Player, Pile::Deck, p.EffectParam1);
  if (entry == 0 || p.EffectParam1 == 0) {
    TellEffect(g, "You have no legal cards in your deck.", "Can't");
  } else if (PlayedCardStands(g, p)) {
    // Looked up again: the opponent's answer may have moved the deck.
    const int16_t now = LastIndexInPile(g, Player, Pile::Deck, p.EffectParam1);
    if (now > 0) {
      TakeFromPile(g, Player, Pile::Deck, now);
      core::AddCardToHand(g, Player, p.EffectParam1);
    }
  }
  core::ShuffleDeck(g, Player);
  return true;
}

bool NamedCardInCemetery(Game& g, const PlayedCard& p) {
  return p.EffectParam1 != 0 && LastIndexInPile(g, Player, Pile::Cemetery, p.EffectParam1) > 0;
}

// ---- The cases ----

// Waits for an opponent's monster while the player shows face-up monsters of two main types.
void ArmByTwoMainTypes(Game& g, PlayedCard& p) {
  auto ofType = [&](int16_t type) {
    return FirstMonsterSlot(g, Player, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.MainType == type; }) > 0;
  };
  if (!ofType(p.EffectParam1) || !ofType(p.EffectParam2)) {
    RefusePlayed(g, p, "You have no legal cards on the Field.");
    return;
  }
  if (core::CountMonsters(g, Opponent) == 0) {
    RefusePlayed(g, p, "Your opponent has no Monsters on the Field.");
    return;
  }
  ArmPlayed(g, p, p.code, "Choose a target on your opponent's Field.", "Effect");
}

// The top deck card goes to the cemetery and deals damage by its kind.
void DamageByMilledKind(Game& g, PlayedCard& p) {
  if (PileCount(g, Player, Pile::Deck) < 2) {
    RefusePlayed(g, p, "You do not have enough cards in your deck.");
    return;
  }
  const int16_t card = PileCard(g, Player, Pile::Deck, 1);
  AnnounceEffect(g, card, "This card is put into your Cemetery.", "Effect");
  const int16_t kind = core::CardOf(g, card).Kind;
  const int16_t amount = kind == cards::KindMonster ? p.EffectParam1 : kind == cards::KindMagic ? p.EffectParam2 : kind == cards::KindTrap ? p.EffectParam3 : int16_t{0};
  core::SendToCemetery(g, Player, card);
  TakeFromPile(g, Player, Pile::Deck, 1);
  PayLifeByEffect(g, Opponent, amount, 1, 0);
}

// Life points paid for copies of one card, or for one card in every free
// slot and a draw.
void PaidSummonsOfNamedCards(Game& g, PlayedCard& p) {
  if (LacksLifePoints(g, p)) return;
  const bool first = AskEffect(g, p.card,
                               "Would you like to activate this card's first effect?  (If no, the second effect will be activated)");
  const int16_t monsters = core::CountMonsters(g, Player);
  if (first && monsters + p.EffectParam2 > 5) {
    RefusePlayed(g, p, "You don't have enough open Monster Slots to choose that effect.");
    return;
  }
  if (!first && monsters >= 5) {
    RefusePlayed(g, p, "You don't have at least one free Monster Slot.");
    return;
  }
  PayLifeByEffect(g, Player, p.EffectParam1, 0, 0);
  if (!PlayedCardStands(g, p)) return;
  if (first) {
    for (int16_t n = 0; n < p.EffectParam2; ++n) SummonShown(g, p.EffectParam3);
    return;
  }
  const int16_t free = static_cast<int16_t>(5 - core::CountMonsters(g, Player));
  for (int16_t n = 0; n < free; ++n) SummonShown(g, p.EffectParam4);
  core::DrawCards(g, Player, 1);
}

// Half the player's life points paid, and dealt unless the card is negated.
void HalfLifeToBoth(Game& g, PlayedCard& p) {
  const bool stands = PlayedCardStands(g, p);
  const int16_t half = core::HalfToEven(g.Duel.LifePoints[Player]);
  PayLifeByEffect(g, Player, half, 0, 0);
  if (stands) PayLifeByEffect(g, Opponent, half, 1, 0);
}

// Damage, then the opponent draws.
void DamageThenOpponentDraws(Game& g, PlayedCard& p) {
  if (!PlayedCardStands(g, p)) return;
  PayLifeByEffect(g, Opponent, p.EffectParam1, 1, 0);
  core::DrawCards(g, Opponent, p.EffectParam2);
}

// The card and chosen hand cards are discarded, then cards drawn.
void DiscardsThenDraws(Game& g, PlayedCard& p) {
  if (OtherHandCards(g, p) < p.EffectParam1) {
    RefusePlayed(g, p, "You don't have enough cards in your hand.");
    return;
  }
  PlayedCardLeavesNow(g, p, true);
  ArmWait(g, 691);
  for (int16_t n = 0; n < p.EffectParam1; ++n)
    if (!DiscardOneThroughDialog(g)) break;
  g.Targeting.PendingEffect = 0;
  if (!PlayedCardStands(g, p)) return;
  core::DrawCards(g, Player, p.EffectParam2);
}

// Both hands discarded; each side draws as many cards as the other held.
void SwapHandSizes(Game& g, PlayedCard& p) {
  PlayedCardLeavesNow(g, p, true);
  PayLifeByEffect(g, Player, p.EffectParam1, 0, 0);
  if (!PlayedCardStands(g, p)) return;
  const int16_t mine = PileCount(g, Player, Pile::Hand);
  const int16_t theirs = PileCount(g, Opponent, Pile::Hand);
  while (PileCount(g, Player, Pile::Hand) > 0) core::DiscardFromHand(g, Player, 1);
  core::DrawCards(g, Player, theirs);
  while (PileCount(g, Opponent, Pile::Hand) > 0) core::DiscardFromHand(g, Opponent, 1);
  core::DrawCards(g, Opponent, mine);
}

// A look at the opponent's hand; its strongest monster's level deals damage.
void DamageByOpponentHandLevel(Game& g, PlayedCard& p) {
  const core::DuelState& d = g.Duel;
  if (PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  ArmWait(g, 695);
  ShowModalWindow(g, core::DuelDialog::OpponentHand);
  int64_t high = 0;
  for (int16_t i = 1; i <= PileCount(g, Opponent, Pile::Hand); ++i) {
    const cards::CardRecord& c = core::CardOf(g, d.Hand[Opponent][i]);
    if (d.Hand[Opponent][i] != 0 && c.Kind == cards::KindMonster) high = std::max<int64_t>(high, c.Level);
  }
  if (high > 0) PayLifeByEffect(g, Opponent, high * p.EffectParam1, 1, 0);
  g.Targeting.PendingEffect = 0;
}

// Life points paid to clear the opponent's field, its field card included.
void PaidClearOpponentField(Game& g, PlayedCard& p) {
  if (LacksLifePoints(g, p)) return;
  PayLifeByEffect(g, Player, p.EffectParam1, 0, 0);
  if (!PlayedCardStands(g, p)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Opponent, s)) DestroyMonster(g, Opponent, s, 0);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber > 0) RemoveMagicTrap(g, Opponent, s);
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  if (field.CardNumber > 0 && field.Owner != 1) RemoveMagicTrap(g, Opponent, core::FieldSlot);
}

// A deck monster by level and type, paid with the next battle phase.
void DeckSummonForBattlePhase(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  if (core::CountMonsters(g, Player) >= 5 || d.PlayerPhase != 3) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  auto legal = [&](int16_t card) {
    const cards::CardRecord& c = core::CardOf(g, card);
    return card != 0 && c.Kind == cards::KindMonster && c.Level <= p.EffectParam1 && c.SubType == p.EffectParam2 &&
           core::CanBeSpecialSummoned(g, card);
  };
  // A deck without a legal monster is known before the opponent answers: the card stays.
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You don't have any legal targets in your deck.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  if (!SummonPickedDeckCard(g, legal, "Choose this card?", "You don't have any legal targets in your deck.")) return;
  if (d.SkipBattleCount[Player] == 0) d.SkipBattleCount[Player] = 1;
}

// Life points gained, then the opponent draws.
void GainThenOpponentDraws(Game& g, PlayedCard& p) {
  if (!PlayedCardStands(g, p)) return;
  GainLifeByEffect(g, Player, p.EffectParam1);
  core::DrawCards(g, Opponent, p.EffectParam2);
}

// Second effect: waits for a click on an opponent's monster.
void SearchOrTargetOpponent(Game& g, PlayedCard& p) {
  if (FirstEffectChosen(g, p)) return;
  if (!NamedCardInCemetery(g, p)) {
    RefusePlayed(g, p, "You can't activate that effect.");
    return;
  }
  ArmPlayed(g, p, p.code, "Choose a Monster on your opponent's Field.", "Choose");
}

// Second effect: random discards from the opponent's hand.
void SearchOrRandomDiscards(Game& g, PlayedCard& p) {
  if (FirstEffectChosen(g, p)) return;
  if (!NamedCardInCemetery(g, p) || PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, p, "You can't activate that effect.");
    return;
  }
  if (!PlayedCardStands(g, p)) return;
  const int16_t n = std::min(p.EffectParam2, PileCount(g, Opponent, Pile::Hand));
  for (int16_t k = 0; k < n && !core::DuelOver(g); ++k) {
    const int16_t entry = RandomIndex(g, PileCount(g, Opponent, Pile::Hand));
    AnnounceEffect(g, PileCard(g, Opponent, Pile::Hand, entry), "Your opponent discards this card.", "Effect");
    core::DiscardFromHand(g, Opponent, entry);
  }
}

// Second effect: every face-up monster's standing attack is lowered.
void SearchOrWeakenAll(Game& g, PlayedCard& p) {
  if (FirstEffectChosen(g, p)) return;
  if (!NamedCardInCemetery(g, p) || PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, p, "You can't activate that effect.");
    return;
  }
  if (!PlayedCardStands(g, p)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    for (int16_t side : {Player, Opponent}) {
      core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.CardNumber > 0 && m.FaceDown == 0) m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - p.EffectParam2);
    }
  SettleBoard(g, 1, 0);
}

// Second effect: waits for a click on the player's monster.
void SearchOrTargetOwn(Game& g, PlayedCard& p) {
  if (FirstEffectChosen(g, p)) return;
  if (!NamedCardInCemetery(g, p) || core::CountMonsters(g, Player) == 0) {
    RefusePlayed(g, p, "You can't activate that effect.");
    return;
  }
  if (!PlayedCardStands(g, p)) return;
  ArmPlayed(g, p, p.code, "Choose a Monster on your Field.", "Choose");
}

// Waits for a face-up opponent's monster in Main Phase 1; without one the card is spent.
void ArmOpponentFaceUpInMainPhase(Game& g, PlayedCard& p) {
  if (g.Duel.PlayerPhase != 3) {
    RefusePlayed(g, p, "You can't play that card during this phase.");
    return;
  }
  if (FirstMonsterSlot(g, Opponent, [](const core::MonsterSlot& m) { return m.FaceDown == 0; }) == 0) return;
  ArmPlayed(g, p, p.code, "Choose a face-up Monster on your opponent's Field.", "Choose");
}

// One named monster sacrificed for a token against each opponent's monster.
void TokensForEachOpponentMonster(Game& g, PlayedCard& p) {
  const int16_t slot = PickMonsterSlot(
      g, Player, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.CardNumber == p.EffectParam1; },
      "Choose this Monster?)", OfferEnd::DeclineOnNoes);
  if (slot == 0 || core::CountMonsters(g, Player) - 1 + core::CountMonsters(g, Opponent) > 5) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  const int16_t tokens = core::CountMonsters(g, Opponent);
  SacrificeMonster(g, Player, slot, 3);
  for (int16_t n = 0; n < tokens; ++n) {
    core::MakeCard(g, Player, p.EffectParam2);
    SpecialSummonForPlayer(g, p.EffectParam2);
  }
}

// Waits for a face-up monster of the player of one of two sub-types.
void ArmOwnOfTwoSubTypes(Game& g, PlayedCard& p) {
  auto typed = [&](const core::MonsterSlot& m) {
    return m.FaceDown == 0 && (m.SubType == p.EffectParam1 || m.SubType == p.EffectParam2);
  };
  if (FirstMonsterSlot(g, Player, typed) == 0) {
    RefusePlayed(g, p, "You don't have a legal Monster on the Field.");
    return;
  }
  ArmPlayed(g, p, p.code,
                "Choose a face-up " + core::AttributeOrTypeName(2, p.EffectParam1) + " or " +
                    core::AttributeOrTypeName(2, p.EffectParam2) + " Monster on your Field.",
                "Choose");
}

constexpr PlayedEffectRow kRows[] = {
    {684, ArmOwnAttachmentRefusedWhenFull},
    {685, ArmByTwoMainTypes},
    {686, DamageByMilledKind},
    {687, PaidSummonsOfNamedCards},
    {689, HalfLifeToBoth},
    {690, DamageThenOpponentDraws},
    {691, DiscardsThenDraws},
    {692, ArmOwnAttachmentRefusedWhenFull},
    {694, SwapHandSizes},
    {695, DamageByOpponentHandLevel},
    {696, PaidClearOpponentField},
    {697, DeckSummonForBattlePhase},
    {699, ArmOwnAttachmentRefusedWhenFull},
    {700, GainThenOpponentDraws},
    {717, SearchOrTargetOpponent},
    {718, SearchOrRandomDiscards},
    {719, SearchOrWeakenAll},
    {720, SearchOrTargetOwn},
    {727, ArmOpponentFaceUpInMainPhase},
    {730, TokensForEachOpponentMonster},
    {741, ArmOwnOfTwoSubTypes},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects684To741() { return kRows; }

namespace {

// 695: a look at the opponent's hand; Choose only closes the dialog, and
// the effect goes on from the hand it saw.
void CloseOpponentHand(Game& g, int16_t, int16_t) { ClosePilePicker(g, PickedPile::OpponentHand); }

const PilePick kLookAtOpponentHand{PickedPile::OpponentHand, nullptr, CloseOpponentHand};

// 720: the monster's base attack rises by the waiting card's second parameter.
void RaiseOwnBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  if (RefusesFaceDownOwnMonster(g, slot, "That Monster is face-down.")) return;
  WaitingCardParams(g, p1, p2);
  AddClamped(m.BaseAttack, p2);
  SpendWaitingCard(g, BySlotKeepingSelection);
  g.Targeting.PendingEffect = 0;
}

// 741: the monster adds its defence to its attack and is destroyed at the end of the turn.
void AddDefenseToAttackUntilTurnEnd(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  if (RefusesFaceDownOwnMonster(g, slot, "That target is illegal.")) return;
  WaitingCardParams(g, p1, p2);
  if (m.SubType != p1 && m.SubType != p2) {
    core::Say(g, "That target is not valid.", "Can't");
    g.Targeting.PendingEffect = 0;
    return;
  }
  m.DestroyAtTurnEnd = -1;
  AddClamped(m.TurnAttackModifier, m.Defense);
  SettleBoard(g, 1, 1);
  if (t.PendingFromHand == 1) {
    SpendWaitingCard(g, KeepSelection);
    g.Targeting.PendingEffect = 0;
  } else {
    g.Targeting.PendingEffect = 0;
    SpendWaitingCard(g, KeepSelection);
  }
}

// 685: the monster is destroyed and its attack taken off the opponent's life points.
void DestroyOpponentForItsAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const int16_t amount = m.Attack;
  DestroyMonster(g, core::OpponentSide, slot, 0);
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

// 727: half the face-up monster's attack hits the opponent; the player skips the next battle phase.
void HalfAttackDamageSkippingBattle(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  core::LoseLifePoints(g, core::OpponentSide, core::HalfToEven(m.Attack), 1, 0);
  g.Duel.SkipBattleCount[core::PlayerSide] = 1;
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {684, AttachToAnyMonster, nullptr, nullptr, &kOwnEquipmentCardOut},
    {685, nullptr, DestroyOpponentForItsAttack},
    {692, AttachToAnyMonster},
    {695, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kLookAtOpponentHand},
    {699, AttachToAnyMonster},
    {717, nullptr, DestroyOpponentSpendingCard},
    {720, RaiseOwnBaseAttack},
    {727, nullptr, HalfAttackDamageSkippingBattle},
    {741, AddDefenseToAttackUntilTurnEnd},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions684To741() { return kCompletions; }

}  // namespace morvask::duel
