// The player's played magic and trap effects, codes 770 to 946: life
// points, destruction and removal, boosts and costs, searches and summons,
// and first stages that wait for a click.

#include "duel/effects/played_effects.h"

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Waits for a click on an opponent's monster; the completion reads the
// count (and the kind) of the discards it asks. A refused card leaves
// nothing waiting: a later click must not spend it without its discards.
bool OpponentHasNoMonster(Game& g, PlayedCard& p) {
  if (core::CountMonsters(g, Opponent) > 0) return false;
  g.Targeting.PendingEffect = 0;
  RefusePlayed(g, p, "Your opponent has no monsters on the field.", "Effect");
  return true;
}

// ---- The cases ----

// Both totals become their average when the player reveals the named card
// or the opponent, being ahead, accepts.
void Handshake(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  const int16_t entry = FirstIndexInPile(g, Player, Pile::Hand, p.EffectParam1);
  const bool revealed = entry > 0 && p.EffectParam1 != 0 && AskEffect(g, p.EffectParam1, "Reveal this card from your hand?");
  if (!revealed && d.LifePoints[Opponent] <= d.LifePoints[Player]) {
    TellEffect(g, "Your opponent refuses the handshake.", "Effect");
    return;
  }
  const int16_t average = core::HalfToEven(int64_t{d.LifePoints[Player]} + d.LifePoints[Opponent]);
  d.LifePoints[Player] = average;
  d.LifePoints[Opponent] = average;
  g.Services.ShowLifePoints(g);
}

// In Main Phase 1 beside the named monster: the opponent's monsters are
// destroyed and the named monster may not attack.
void DestroyOpponentMonstersForLock(Game& g, PlayedCard& p) {
  if (!HasFaceUpCard(g, Player, p.EffectParam1) || g.Duel.PlayerPhase != 3) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Opponent, s)) DestroyMonster(g, Opponent, s, 0);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber == p.EffectParam1 && p.EffectParam1 != 0 && core::IsFaceUpMonster(m)) m.AttackLock = 1;
  }
}

// Damage, and as much gained.
void Drain(Game& g, PlayedCard& p) {
  PayLifeByEffect(g, Opponent, p.EffectParam1, 1, 0);
  GainLifeByEffect(g, Player, p.EffectParam1);
}

// Beside the named monster: the opponent's magic/trap cards leave play.
void RemoveOpponentMagicTraps(Game& g, PlayedCard& p) {
  if (!HasFaceUpCard(g, Player, p.EffectParam1)) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber > 0) RemoveMagicTrap(g, Opponent, s);
}

// Low-level normal monsters grow until the end of the turn, then are destroyed.
void BoostNormalMonstersForTurn(Game& g, PlayedCard& p) {
  auto qualifies = [&](const core::MonsterSlot& m) {
    return core::IsFaceUpMonster(m) && !core::IsNotCollectable(g, m.CardNumber) && core::CardOf(g, m.CardNumber).SubKind == 0 &&
           m.Level <= p.EffectParam1;
  };
  if (FirstMonsterSlot(g, Player, qualifies) == 0) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber == 0 || !qualifies(m)) continue;
    AddClamped(m.BaseAttack, p.EffectParam2);
    AddClamped(m.BaseDefense, p.EffectParam2);
    m.DestroyAtTurnEnd = -1;
  }
  SettleBoard(g, 1, 0);
}

// Normal monsters from the cemetery to the hand, one window each.
void NormalMonstersToHand(Game& g, PlayedCard& p) {
  core::TargetingState& t = g.Targeting;
  int16_t normals = 0;
  for (int16_t i = 1; i <= PileCount(g, Player, Pile::Cemetery); ++i)
    if (core::CardOf(g, PileCard(g, Player, Pile::Cemetery, i)).SubKind == 0) ++normals;
  if (normals < p.EffectParam1) {
    RefusePlayed(g, p, "You don't have any legal targets in your Cemetery.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  ArmWait(g, 853);
  for (int16_t n = 0; n < p.EffectParam1 && t.PendingEffect == 853 && !core::DuelOver(g); ++n) {
    const int16_t before = PileCount(g, Player, Pile::Hand);
    t.CemeteryViewSide = Player;
    ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
    // A window closed without a choice ends the picks.
    if (PileCount(g, Player, Pile::Hand) <= before) break;
  }
}

// The strongest face-up attacker on the field is destroyed; the player's
// slot comes before the opponent's at each slot.
void DestroyStrongestAttacker(Game& g, PlayedCard& p) {
  int16_t side = 0;
  int16_t slot = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    for (int16_t who : {Player, Opponent}) {
      const core::MonsterSlot& m = core::Mon(g, who, s);
      if (!core::IsFaceUpMonster(m) || m.Position != 0) continue;
      if (slot == 0 || m.Attack > core::Mon(g, side, slot).Attack) {
        side = who;
        slot = s;
      }
    }
  if (slot == 0) {
    RefusePlayed(g, p, "There isn't a legal target on the Field.");
    return;
  }
  AnnounceEffect(g, core::Mon(g, side, slot).CardNumber,
                 Mirror(side, "This card of yours is chosen.", "This card of your opponent's is chosen."), "Effect");
  DestroyMonster(g, side, slot, 0);
}

// Waits for the player's monster whose name holds the text; the click keeps testing it.
void ArmOwnByNamePart(Game& g, PlayedCard& p) {
  auto named = [&](const core::MonsterSlot& m) { return core::IsFaceUpMonster(m) && base::ContainsNoCase(core::CardName(g, m.CardNumber), p.EffectTextParam); };
  if (FirstMonsterSlot(g, Player, named) == 0 || g.Duel.PlayerPhase != 3) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  g.Targeting.RequiredNameText = p.EffectTextParam;
  ArmPlayed(g, p, p.code, "Choose a Monster with [" + base::TrimBlanks(p.EffectTextParam) + "] on your Field.", "Choose");
}

// Waits for the player's monster of the named card.
void ArmOwnNamedCard(Game& g, PlayedCard& p) {
  if (!HasFaceUpCard(g, Player, p.EffectParam1) || g.Duel.PlayerPhase != 3) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  g.Targeting.EffectChoice = p.EffectParam1;
  ArmPlayed(g, p, p.code, "Choose a [" + core::CardName(g, p.EffectParam1) + "] on your Field.", "Choose");
}

// Damage by the size of the opponent's cemetery.
void DamageByOpponentCemetery(Game& g, PlayedCard& p) {
  PayLifeByEffect(g, Opponent, int64_t{p.EffectParam1} * PileCount(g, Opponent, Pile::Cemetery), 1, 0);
}

// The player's field and hand leave the game, nothing to the cemetery; the
// played card alone stays for the tail. Then cards are drawn.
void StartOver(Game& g, PlayedCard& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Player, s)) core::RemoveMonsterAndEquipment(g, Player, s);
  // Nothing of the field or the hand reaches the cemetery: it all leaves the game.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const int16_t card = core::MagicTrap(g, Player, s).CardNumber;
    if (card <= 0) continue;
    core::VacateMagicTrapSlot(g, Player, s);
    core::RemoveFromGame(g, Player, card);
  }
  for (int16_t i = PileCount(g, Player, Pile::Hand); i >= 1; --i) {
    if (i == p.handIndex) continue;
    const int16_t card = PileCard(g, Player, Pile::Hand, i);
    core::RemoveHandCard(g, Player, i);
    core::RemoveFromGame(g, Player, card);
    if (i < p.handIndex) --p.handIndex;
  }
  core::DrawCards(g, Player, p.EffectParam1);
}

// Waits for a click on an opponent's monster; the completion asks the discards.
void ArmTargetWithDiscards(Game& g, PlayedCard& p) {
  if (OtherHandCards(g, p) < p.EffectParam1) {
    g.Targeting.PendingEffect = 0;
    RefusePlayed(g, p, "You don't have enough cards in your hand.");
    return;
  }
  if (OpponentHasNoMonster(g, p)) return;
  g.Targeting.EffectChoiceValue = p.EffectParam1;
  ArmPlayed(g, p, p.code, "Choose a target.", "Effect");
}

// A cemetery card of a kind back to the hand, paid with discards.
void CemeteryCardForDiscards(Game& g, PlayedCard& p) {
  core::TargetingState& t = g.Targeting;
  const bool legal = FirstCandidate(PileCount(g, Player, Pile::Cemetery), [&](int16_t i) {
                       return core::CardOf(g, PileCard(g, Player, Pile::Cemetery, i)).Kind == p.EffectParam2;
                     }) > 0;
  if (!legal || OtherHandCards(g, p) < p.EffectParam1) {
    RefusePlayed(g, p, "You have no legal targets in your Cemetery.");
    return;
  }
  p.success = 0;
  if (p.handIndex > 0)
    core::RemoveFromHand(g, Player, p.handIndex, -1);
  else if (p.slot > 0)
    RemoveMagicTrap(g, Player, p.slot);
  t.EffectChoiceValue = p.EffectParam1;
  t.EffectChoiceKind = p.EffectParam2;
  ArmWait(g, 903);
  t.CemeteryViewSide = Player;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
  // The window clears the side it showed only when it took a choice.
  const bool chosen = t.PendingEffect == 903 && t.CemeteryViewSide == 0;
  const int16_t entry = t.EffectChoiceKind;
  t.CemeteryViewSide = 0;
  if (chosen) {
    for (int16_t n = 0; n < p.EffectParam1; ++n)
      if (!DiscardOneThroughDialog(g)) break;
    const int16_t card = PileCard(g, Player, Pile::Cemetery, entry);
    if (card != 0) {
      TakeFromPile(g, Player, Pile::Cemetery, entry);
      core::AddCardToHand(g, Player, card);
    }
    t.SelectedHandIndex = 1;
    core::ShowCardPreview(g, PileCard(g, Player, Pile::Hand, 1));
  }
  // The card has left already; nothing waits any more.
  t.PendingEffect = 0;
}

// Used from its face-up slot: a strong hand card goes to the bottom of the
// deck for draws; the card stays in its slot.
void HandCardToDeckForDraws(Game& g, PlayedCard& p) {
  p.success = 0;
  const core::MagicTrapSlot* slot = p.slot > 0 ? &core::MagicTrap(g, Player, p.slot) : nullptr;
  const int16_t minLevel = slot ? slot->EffectParam1 : p.EffectParam1;
  const int16_t draws = slot ? slot->EffectParam2 : p.EffectParam2;
  auto legal = [&](int16_t card) { return card != 0 && core::CardOf(g, card).Level >= minLevel; };
  const int16_t entry = PickFromPile(g, Pile::Hand, legal, "Choose this card?");
  const int16_t card = PileCard(g, Player, Pile::Hand, entry);
  if (card == 0) return;
  core::PutCardAtDeckBottom(g, Player, card);
  core::RemoveFromHand(g, Player, entry, 0);
  core::DrawCards(g, Player, draws);
}

// Waits for a click on an opponent's monster; the completion asks
// discards of one kind.
void ArmTargetWithKindDiscards(Game& g, PlayedCard& p) {
  int16_t ofKind = 0;
  for (int16_t i = 1; i <= PileCount(g, Player, Pile::Hand); ++i)
    if (i != p.handIndex && core::CardOf(g, PileCard(g, Player, Pile::Hand, i)).Kind == p.EffectParam2) ++ofKind;
  if (ofKind < p.EffectParam1) {
    g.Targeting.PendingEffect = 0;
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  if (OpponentHasNoMonster(g, p)) return;
  g.Targeting.EffectChoiceValue = p.EffectParam1;
  g.Targeting.EffectChoiceKind = p.EffectParam2;
  ArmPlayed(g, p, p.code, "Choose a target.", "Effect");
}

// Draws while the player is low on life points.
void DrawWhenLow(Game& g, PlayedCard& p) {
  if (g.Duel.LifePoints[Player] > p.EffectParam1) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  core::DrawCards(g, Player, p.EffectParam2);
}

// A new total while the player is low and holds no other card.
void NewTotalWhenLow(Game& g, PlayedCard& p) {
  if (g.Duel.LifePoints[Player] > p.EffectParam1 || PileCount(g, Player, Pile::Hand) != 1) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  g.Duel.LifePoints[Player] = p.EffectParam2;
  g.Services.ShowLifePoints(g);
}

// Draws in the Standby phase that end the player's turn at once.
void DrawsThatEndTheTurn(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  if (d.PlayerPhase != 2) {
    RefusePlayed(g, p, "You can't activate that card.");
    return;
  }
  core::DrawCards(g, Player, p.EffectParam1);
  d.PlayerPhase = 6;
  core::ShowPhase(g);
  core::AdvancePhase(g);
}

// A deck monster whose name holds the text, letter case kept, is summoned.
void SummonFromDeckByName(Game& g, PlayedCard& p) {
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, p, "You already have five Monsters on the Field.");
    return;
  }
  auto legal = [&](int16_t card) {
    return card != 0 && core::CardOf(g, card).Kind == cards::KindMonster && core::CardName(g, card).find(p.EffectTextParam) != std::string::npos &&
           core::CanBeSpecialSummoned(g, card);
  };
  if (!DeckHolds(g, legal)) {
    RefusePlayed(g, p, "You have no legal targets in your deck.");
    return;
  }
  SummonPickedDeckCard(g, legal, "Special Summon this card?", "You have no legal targets in your deck.");
}

constexpr PlayedEffectRow kRows[] = {
    {770, Handshake},
    {790, DestroyOpponentMonstersForLock},
    {794, Drain},
    {815, RemoveOpponentMagicTraps},
    {818, BoostNormalMonstersForTurn},
    {853, NormalMonstersToHand},
    {854, DestroyStrongestAttacker},
    {855, ArmOwnByNamePart},
    {856, ArmOwnNamedCard},
    {858, ArmOwnAttachment},
    {861, DamageByOpponentCemetery},
    {875, StartOver},
    {902, ArmTargetWithDiscards},
    {903, CemeteryCardForDiscards},
    {904, HandCardToDeckForDraws},
    {934, ArmTargetWithKindDiscards},
    {935, ArmOwnAttachmentRefusedWhenFull},
    {936, DrawWhenLow},
    {937, NewTotalWhenLow},
    {939, DrawsThatEndTheTurn},
    {946, SummonFromDeckByName},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects770To946() { return kRows; }

namespace {

// 934: only cards of the chosen kind are discarded.
bool HandCardOfChosenKind(const Game& g, int16_t card) {
  return core::CardOf(g, card).Kind == g.Targeting.EffectChoiceKind;
}

const PilePick kDiscardOfChosenKind{PickedPile::Hand, HandCardOfChosenKind};

// 856: the opponent loses the base attack and every copy may not attack.
void BurnByBaseAttackAndLockCopies(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  if (m.CardNumber != t.EffectChoice || m.AttackLock != 0) return;
  const int16_t card = m.CardNumber;
  core::LoseLifePoints(g, core::OpponentSide, m.BaseAttack, 1, 0);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& o = core::Mon(g, core::PlayerSide, s);
    if (IsFaceUpMonster(o) && o.CardNumber == card) o.AttackLock = 1;
  }
  g.Targeting.PendingEffect = 0;
  t.EffectChoice = 0;
  SpendWaitingCard(g);
}

// 902: the same, the monster returned to the deck.
void PaidReturnOpponentToDeck(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { core::ReturnMonsterToDeck(g, core::OpponentSide, slot, 1); });
}

// 934: the same, the player taking control of the face-up monster.
void PaidTakeControl(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  PaidTargetedEffect(g, slot, false, [&] {
    core::Say(g, "You gain control of your opponent's " + name + "!", "Effect");
    TakeControlOfOpponentMonster(g, slot, 934, true);
  });
}

// 858: a monster of at most the first parameter's level and of the kind the
// second names.
void AttachByLevelAndKind(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  const int16_t sub = m.SubKind;
  const bool kindFits = sub == p.p2 || (p.p2 == 2 && sub == 12) || (p.p2 == 3 && sub == 10);
  AttachAfterTest(g, slot, {m.Level <= p.p1 && kindFits, AttachRefusal::NotValidCant, false});
}

// 855: sacrifice a monster that names its partner, then summon the partner.
void SacrificeForPartner(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  const int16_t partner = core::Mon(g, core::PlayerSide, slot).EffectParam4;
  // The card named the monster by a part of its name when it was played.
  if (partner == 0 || !base::ContainsNoCase(core::CardName(g, core::Mon(g, core::PlayerSide, slot).CardNumber), t.RequiredNameText)) {
    core::Say(g, "That card is invalid.", "Can't");
    return;
  }
  auto inHand = [&] { return FirstIndexInPile(g, core::PlayerSide, Pile::Hand, partner) > 0; };
  auto inDeck = [&] { return FirstIndexInPile(g, core::PlayerSide, Pile::Deck, partner) > 0; };
  // Without the partner to call, the monster is not sacrificed for nothing:
  // the card keeps waiting for a monster whose partner is at hand.
  if (!inHand() && !inDeck()) {
    core::Say(g, "You don't have a legal card in your hand or deck.", "Can't");
    return;
  }
  SpendWaitingCard(g);
  SacrificeMonster(g, core::PlayerSide, slot, 2);
  ReactionWindow(g, core::OpponentSide, 2, 0);
  if (d.NegatedFlag == 0) {
    for (bool done = false; !done;) {
      for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && !done; ++i)
        if (d.Hand[core::PlayerSide][i] == partner &&
            core::AskAbout(g, partner, "Special Summon this card from your hand?", "Confirmation")) {
          SummonOfferedCard(g, Pile::Hand, i, partner);
          done = true;
        }
      for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && !done; ++j)
        if (d.Deck[core::PlayerSide][j] == partner &&
            core::AskAbout(g, partner, "Special Summon this card from your deck?", "Confirmation")) {
          SummonOfferedCard(g, Pile::Deck, j, partner);
          done = true;
        }
    }
  }
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {853, nullptr, nullptr, nullptr, &kNormalMonsterToHand},
    {855, SacrificeForPartner},
    {856, BurnByBaseAttackAndLockCopies},
    {858, AttachByLevelAndKind},
    {902, nullptr, PaidReturnOpponentToDeck},
    {903, nullptr, nullptr, nullptr, &kCardOfKind},
    {934, nullptr, PaidTakeControl, nullptr, nullptr, nullptr, nullptr, &kDiscardOfChosenKind},
    {935, AttachToAnyMonster},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions770To946() { return kCompletions; }

}  // namespace morvask::duel
