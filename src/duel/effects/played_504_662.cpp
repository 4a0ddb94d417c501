// The player's played magic and trap effects, codes 504 to 662: life points
// and whole hands, summons through the cemetery and deck pickers, first
// stages that wait for a click, and costs that hold for the rest of the turn.

#include "core/life_points.h"
#include "base/files.h"
#include "core/returns.h"
#include "duel/effects/played_effects.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::IsMonsterCard;

bool CemeteryHolds(Game& g, int16_t side, const std::function<bool(int16_t)>& legal) {
  return FirstCandidate(PileCount(g, side, Pile::Cemetery), [&](int16_t i) { return legal(PileCard(g, side, Pile::Cemetery, i)); }) > 0;
}

bool OwnZoneFull(Game& g, PlayedCard& p, const std::string& text) {
  if (core::CountMonsters(g, Player) < 5) return false;
  RefusePlayed(g, p, text);
  return true;
}

// Whether the player has a face-up monster of each of the three named cards.
bool HasThreeNamedFaceUp(Game& g, const PlayedCard& p) {
  return HasFaceUpCard(g, Player, p.EffectParam1) && HasFaceUpCard(g, Player, p.EffectParam2) &&
         HasFaceUpCard(g, Player, p.EffectParam3);
}

// Every card of the opponent's monster and magic/trap zones leaves play.
void ClearOpponentField(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (MonsterOccupied(g, Opponent, s)) DestroyMonster(g, Opponent, s, 0);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber > 0) RemoveMagicTrap(g, Opponent, s);
}

// The played card stays in the hand while other hand cards go: its entry is
// followed, so that the tail spends it and the completing click finds it.
void FollowPlayedCard(Game& g, PlayedCard& p, int16_t removedEntry) {
  if (p.handIndex > removedEntry) --p.handIndex;
  if (p.handIndex > 0) g.Targeting.SelectedHandIndex = p.handIndex;
}

// ---- The cases ----

// Coins are tossed until tails; each head gains the step, never past 32000.
void CoinTossLifeGain(Game& g, PlayedCard& p) {
  if (!ActivationStands(g, Opponent, 2)) return;
  int64_t heads = 0;
  while (!core::DuelOver(g) && core::CoinToss(g, Player) == 1) ++heads;
  if (heads == 0) return;
  const int64_t room = core::LifePointsCeiling - int64_t{g.Duel.LifePoints[Player]};
  const int64_t gain = std::max<int64_t>(0, std::min(heads * p.EffectParam1, room));
  TellEffect(g, "You gain " + core::Num(gain) + " Life Points!", "Effect");
  GainLifeByEffect(g, Player, gain);
}

void ArmAnyMonster(Game& g, PlayedCard& p) { ArmPlayed(g, p, p.code, "Choose a Monster card on the Field.", "Choose"); }

void ArmFaceDownMonster(Game& g, PlayedCard& p) {
  ArmPlayed(g, p, p.code, "Choose a face-down Monster card on the Field.", "Choose");
}

// One monster taken from the opponent's cemetery, then one of a sub-type
// revived from the player's.
void TradeCemeteryMonsters(Game& g, PlayedCard& p) {
  core::TargetingState& t = g.Targeting;
  if (OwnZoneFull(g, p, "You Monster Zone is full.")) return;
  if (!CemeteryHolds(g, Opponent, [&](int16_t c) { return IsMonsterCard(g, c); }) ||
      !CemeteryHolds(g, Player, [&](int16_t c) { return IsMonsterCard(g, c) && core::CardOf(g, c).SubType == p.EffectParam1; })) {
    RefusePlayed(g, p, "One Cemetery does not have legal Monsters.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  ArmWait(g, 521);
  t.CemeteryViewSide = Opponent;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
  // The first window's pick ends its wait; the second window tests the sub-type under the same code.
  ArmWait(g, 521);
  t.EffectChoice = p.EffectParam1;
  g.Duel.CemeteryViewMode = 1;
  t.CemeteryViewSide = Player;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
}

// Both hands lose their monster cards while the named field card is the player's.
void HandsLoseMonsters(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  const core::FieldCard& field = d.FieldCardSlot;
  if (field.CardNumber == 0 || field.CardNumber != p.EffectParam1 || field.Owner != 1) {
    RefusePlayed(g, p, "There isn't a [" + core::CardName(g, p.EffectParam1) + "] on your Field.");
    return;
  }
  if (!PlayedCardStandsHandNegation(g, 539)) return;
  for (int16_t side : {Player, Opponent}) {
    const int16_t count = PileCount(g, side, Pile::Hand);
    int16_t gone = 0;
    int16_t playedAt = side == Player ? p.handIndex : int16_t{0};
    for (int16_t i = 1; i <= count; ++i) {
      const int16_t card = d.Hand[side][i];
      if (!IsMonsterCard(g, card)) continue;
      if (side == Opponent) AnnounceEffect(g, card, "Your opponent discards this card.", "Effect");
      core::SendToCemetery(g, side, card);
      d.Hand[side][i] = 0;
      ++gone;
      if (i < playedAt) --p.handIndex;
    }
    if (gone == 0) continue;
    core::CompactHand(g, side);
    d.HandCount[side] = static_cast<int16_t>(count - gone);
  }
}

// A monster whose name holds the text is revived from the player's cemetery.
void ReviveByNamePart(Game& g, PlayedCard& p) {
  core::TargetingState& t = g.Targeting;
  if (!ActivationStands(g, Opponent, 3)) return;
  if (OwnZoneFull(g, p, "You already have five Monsters on the Field.")) return;
  if (!CemeteryHolds(g, Player, [&](int16_t c) { return IsMonsterCard(g, c) && base::ContainsNoCase(core::CardName(g, c), p.EffectTextParam); })) {
    RefusePlayed(g, p, "You don't have any legal Monsters in your Cemetery.");
    return;
  }
  ArmWait(g, 541);
  t.ReviveNamePart = p.EffectTextParam;
  t.CemeteryViewSide = Player;
  g.Duel.CemeteryViewMode = 1;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
}

// Hand cards discarded as the cost (never the played card itself), then a
// wait for any card on the field.
void DiscardThenTargetAnyCard(Game& g, PlayedCard& p) {
  const int total = core::CountMagicTraps(g, Player) + core::CountMagicTraps(g, Opponent) +
                    core::CountMonsters(g, Player) + core::CountMonsters(g, Opponent);
  if (total == 0) {
    RefusePlayed(g, p, "There are no legal targets on the Field.");
    return;
  }
  if (OtherHandCards(g, p) < p.EffectParam1) {
    RefusePlayed(g, p, "You don't have enough cards in your hand.");
    return;
  }
  for (int16_t n = 0; n < p.EffectParam1 && !core::DuelOver(g); ++n) {
    const int16_t entry = OfferLoop(
        g, PileCount(g, Player, Pile::Hand),
        [&](int16_t i) { return i != p.handIndex && PileCard(g, Player, Pile::Hand, i) != 0; },
        [&](int16_t i) { return AskEffect(g, PileCard(g, Player, Pile::Hand, i), "Discard this card?"); });
    if (entry == 0) break;
    core::DiscardFromHand(g, Player, entry);
    FollowPlayedCard(g, p, entry);
  }
  ArmPlayed(g, p, p.code, "Choose a card on the Field.", "Effect");
}

// Sacrifice a face-up monster, summon a hand monster of a sub-type, then
// perhaps destroy an opponent's monster.
void SacrificeSummonAndDestroy(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  auto ofSubType = [&](int16_t i) {
    const int16_t card = PileCard(g, Player, Pile::Hand, i);
    return i != p.handIndex && card != 0 && core::CardOf(g, card).SubType == p.EffectParam1 &&
           core::CanBeSpecialSummoned(g, card);
  };
  const bool typed = FirstMonsterSlot(g, Player, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.SubType == p.EffectParam1; }) > 0;
  if (!typed || FirstCandidate(PileCount(g, Player, Pile::Hand), ofSubType) == 0) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  const int16_t slot = PickMonsterSlot(g, Player, [](const core::MonsterSlot& m) { return m.FaceDown == 0; }, "Sacrifice this Monster?");
  if (slot == 0) return;
  SacrificeMonster(g, Player, slot, 1);
  const int16_t entry = OfferLoop(g, PileCount(g, Player, Pile::Hand), ofSubType, [&](int16_t i) {
    return AskEffect(g, PileCard(g, Player, Pile::Hand, i), "Choose this Monster?");
  });
  if (entry == 0) return;
  const int16_t card = d.Hand[Player][entry];
  // The entry stays empty: the tail closes the gap.
  d.Hand[Player][entry] = 0;
  SpecialSummonForPlayer(g, card);
  auto affectable = [&](int16_t s) { return MonsterOccupied(g, Opponent, s) && MayAffectMonster(g, Opponent, s, 2); };
  if (FirstCandidate(core::ZoneSlots, affectable) == 0) return;
  if (!AskPlain(g, "Would you like to use this card's destruction effect?")) return;
  const int16_t target = OfferLoop(g, core::ZoneSlots, affectable, [&](int16_t s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.FaceDown == 1) return AskEffect(g, -1, "Choose this Monster? (Slot " + std::to_string(s) + ")");
    return AskEffect(g, m.CardNumber, "Choose this Monster?");
  });
  if (target > 0) DestroyMonster(g, Opponent, target, 0);
}

void ArmOpponentFaceUpMonster(Game& g, PlayedCard& p) {
  ArmPlayed(g, p, p.code, "Choose an opponent's face-up Monster card on the Field.", "Choose");
}

// A normal monster revived from the player's cemetery.
void ReviveNormalMonster(Game& g, PlayedCard& p) {
  if (!ActivationStands(g, Opponent, 2)) return;
  if (core::CountMagicTraps(g, Player) >= 5) {
    RefusePlayed(g, p, "You already have five Magic/Trap cards on the Field.");
    return;
  }
  if (OwnZoneFull(g, p, "You already have five Monsters on the Field.")) return;
  if (!CemeteryHolds(g, Player, [&](int16_t c) { return IsMonsterCard(g, c) && core::CardOf(g, c).SubKind == 0; })) {
    RefusePlayed(g, p, "You don't have any legal Monsters in your Cemetery.");
    return;
  }
  ArmWait(g, 548);
  g.Targeting.CemeteryViewSide = Player;
  g.Duel.CemeteryViewMode = 1;
  ShowModalWindow(g, core::DuelDialog::CemeteryChooser);
}

// A deck monster chosen in the deck picker goes to the cemetery. The picker
// can only be left by a choice, so a deck without a monster is refused.
void DeckMonsterToCemetery(Game& g, PlayedCard& p) {
  if (FirstCandidate(PileCount(g, Player, Pile::Deck), [&](int16_t i) { return IsMonsterCard(g, PileCard(g, Player, Pile::Deck, i)); }) == 0) {
    RefusePlayed(g, p, "You don't have any legal targets in your deck.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  ArmWait(g, 550);
  ShowModalWindow(g, core::DuelDialog::DeckPicker);
}

// Used from its face-up slot: a union monster from the hand is summoned,
// and the slot marks the card as used.
void SummonUnionFromHand(Game& g, PlayedCard& p) {
  p.success = 0;
  const int16_t maxLevel = p.slot > 0 ? core::MagicTrap(g, Player, p.slot).EffectParam1 : p.EffectParam1;
  auto legal = [&](int16_t card) { return card != 0 && core::IsUnionCard(g, card) && core::CardOf(g, card).Level <= maxLevel; };
  if (OwnZoneFull(g, p, "Your Monster Zone is full.")) return;
  if (FirstCandidate(PileCount(g, Player, Pile::Hand), [&](int16_t i) { return legal(PileCard(g, Player, Pile::Hand, i)); }) == 0) {
    RefusePlayed(g, p, "You don't have any legal cards in your hand.", "Can't'");
    return;
  }
  const int16_t entry = PickFromPile(g, Pile::Hand, legal, "Special Summon this Monster?");
  const int16_t card = PileCard(g, Player, Pile::Hand, entry);
  if (card == 0) return;
  core::RemoveHandCard(g, Player, entry);
  SpecialSummonForPlayer(g, card);
  if (p.slot > 0) core::MagicTrap(g, Player, p.slot).EffectParam2 = 1;
}

// The first effect gains life points, the second deals damage.
void GainOrDamage(Game& g, PlayedCard& p) {
  const bool first = AskEffect(g, p.card, "Do you choose the first effect?  If not, the second effect will be chosen.");
  if (!ActivationStands(g, Opponent, 2)) return;
  if (first)
    GainLifeByEffect(g, Player, p.EffectParam1);
  else
    PayLifeByEffect(g, Opponent, p.EffectParam2, 1, 0);
}

// Waits for a click on an opponent's monster; the completion asks the
// discards, which the hand besides the played card must be able to pay.
// A refused card leaves nothing waiting: a later click must not spend it
// without its discards.
void ArmTargetWithDiscards(Game& g, PlayedCard& p) {
  if (OtherHandCards(g, p) < p.EffectParam1) {
    g.Targeting.PendingEffect = 0;
    RefusePlayed(g, p, "You don't have enough cards in your hand.");
    return;
  }
  if (core::CountMonsters(g, Opponent) == 0) {
    g.Targeting.PendingEffect = 0;
    RefusePlayed(g, p, "Your opponent has no monsters on the field.", "Effect");
    return;
  }
  g.Targeting.EffectChoiceValue = p.EffectParam1;
  ArmPlayed(g, p, p.code, "Choose a target.", "Effect");
}

// A trap in the main phase: with three named monsters face-up, the
// opponent's hand and field are cleared.
void ClearOpponentHandAndField(Game& g, PlayedCard& p) {
  core::DuelState& d = g.Duel;
  if (d.PlayerPhase != 3 && d.PlayerPhase != 5) {
    RefusePlayed(g, p, "That card can only be activated during your Main Phase.");
    return;
  }
  if (!HasThreeNamedFaceUp(g, p)) {
    RefusePlayed(g, p, "You don't have all the legal Monsters on the Field.");
    return;
  }
  if (!ActivationStands(g, Opponent, 3)) return;
  while (PileCount(g, Opponent, Pile::Hand) > 0) {
    core::SendToCemetery(g, Opponent, d.Hand[Opponent][1]);
    TakeFromPile(g, Opponent, Pile::Hand, 1);
  }
  ClearOpponentField(g);
}

// Hand cards discarded through the dialog, then lower levels for the
// sacrifices of this turn's summons.
void DiscardsForLowerLevels(Game& g, PlayedCard& p) {
  if (PileCount(g, Player, Pile::Hand) < p.EffectParam1) {
    RefusePlayed(g, p, "You don't have enough cards in your hand.");
    return;
  }
  for (int16_t n = 0; n < p.EffectParam1; ++n)
    if (!DiscardOneThroughDialog(g)) break;
  if (!ActivationStands(g, Opponent, 2)) return;
  g.Targeting.SummonLevelReduction = p.EffectParam2;
}

// One named monster may attack directly this turn; another face-up monster
// whose name holds the text is sacrificed for it.
void DirectAttackForSacrifice(Game& g, PlayedCard& p) {
  auto named = [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && m.CardNumber == p.EffectParam1; };
  auto partner = [&](int16_t attacker) {
    return [&g, &p, attacker](int16_t s) {
      const core::MonsterSlot& m = core::Mon(g, Player, s);
      return s != attacker && MonsterOccupied(g, Player, s) && m.FaceDown == 0 && base::ContainsNoCase(core::CardName(g, m.CardNumber), p.EffectTextParam);
    };
  };
  // Both picks must have a candidate, or they could never end.
  const int16_t anyNamed = FirstMonsterSlot(g, Player, named);
  if (anyNamed == 0 || FirstCandidate(core::ZoneSlots, partner(anyNamed)) == 0) {
    RefusePlayed(g, p, "You can't play that card.", "Can't'");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  const std::string name = core::CardName(g, p.EffectParam1);
  const int16_t attacker = OfferLoop(
      g, core::ZoneSlots, [&](int16_t s) { return MonsterOccupied(g, Player, s) && named(core::Mon(g, Player, s)); },
      [&](int16_t s) {
        return AskEffect(g, p.EffectParam1, "Choose this [" + name + "] to attack directly? (Slot " + std::to_string(s) + ")");
      });
  if (attacker == 0) return;
  const int16_t sacrifice = OfferLoop(g, core::ZoneSlots, partner(attacker), [&](int16_t s) {
    return AskEffect(g, core::Mon(g, Player, s).CardNumber, "Sacrifice this Monster?");
  });
  if (sacrifice == 0) return;
  SacrificeMonster(g, Player, sacrifice, 1);
  core::Mon(g, Player, attacker).DirectAttackThisTurn = 1;
}

// A negated attachment is spent and arms nothing, as every negated card.
void ArmAttachmentAfterWindow(Game& g, PlayedCard& p) {
  if (!ActivationStands(g, Opponent, 2)) return;
  ArmOwnAttachment(g, p);
}

// Life points paid for a countdown that wins the duel when it runs out.
void CountdownToWin(Game& g, PlayedCard& p) {
  if (g.Duel.LifePoints[Player] < p.EffectParam1) {
    RefusePlayed(g, p, "You don't have enough Life Points.");
    return;
  }
  PayLifeByEffect(g, Player, p.EffectParam1, 0, 0);
  g.Duel.CountdownEffect[Player].Code = 609;
  g.Duel.CountdownEffect[Player].TurnsLeft = p.EffectParam2;
}

// With three named monsters face-up, the opponent's field is cleared.
void ClearOpponentFieldByThree(Game& g, PlayedCard& p) {
  if (!HasThreeNamedFaceUp(g, p)) {
    RefusePlayed(g, p, "You don't have the required cards on the Field.");
    return;
  }
  if (ActivationStands(g, Opponent, 2)) ClearOpponentField(g);
}

// Damage once the player's cemetery holds more cards than the mark.
void DamageByFullCemetery(Game& g, PlayedCard& p) {
  if (PileCount(g, Player, Pile::Cemetery) <= p.EffectParam1) {
    RefusePlayed(g, p, "You don't have enough cards in your Cemetery.");
    return;
  }
  PayLifeByEffect(g, Opponent, p.EffectParam2, 1, 0);
}

// Every face-up opponent's magic/trap card of a kind is removed, each dealing damage.
void RemoveKindForDamage(Game& g, PlayedCard& p) {
  auto ofKind = [&](int16_t s) {
    const core::MagicTrapSlot& m = core::MagicTrap(g, Opponent, s);
    return m.CardNumber > 0 && m.FaceDown == 0 && core::CardOf(g, m.CardNumber).Kind == p.EffectParam1;
  };
  if (FirstCandidate(core::ZoneSlots, ofKind) == 0) {
    RefusePlayed(g, p, "You can't play that card.");
    return;
  }
  int64_t removed = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!ofKind(s)) continue;
    RemoveMagicTrap(g, Opponent, s);
    ++removed;
  }
  PayLifeByEffect(g, Opponent, removed * p.EffectParam2, 1, 0);
}

// Asks one number from 1 to 6 (not `other`) until a valid one is typed.
int16_t AskDieNumber(Game& g, const std::string& prompt, int16_t other) {
  for (;;) {
    const std::string typed = g.ui.InputBox(prompt, "", "");
    const int64_t number = base::RoundHalfEven(base::LeadingNumber(typed));
    if (number >= 1 && number <= 6 && number != other) return static_cast<int16_t>(number);
    core::Say(g, "That choice is invald.", "Can't");
  }
}

// Two numbers, one die roll: a hit draws that many cards, a miss mills them.
void DieNumberGame(Game& g, PlayedCard&) {
  core::DuelState& d = g.Duel;
  const int16_t first = AskDieNumber(g, "Choose the first number (1-6)", 0);
  const int16_t second = AskDieNumber(g, "Choose the second number (1-6)", first);
  const int16_t roll = core::RollDie(g, Player, 6);
  if (roll == first || roll == second) {
    TellEffect(g, "You draw that many cards!", "Effect");
    core::DrawCards(g, Player, roll);
    return;
  }
  TellEffect(g, "You put that many cards from the top of your deck into your Cemetery!", "Effect");
  for (int16_t n = 0; n < roll && PileCount(g, Player, Pile::Deck) > 0; ++n) {
    const int16_t count = PileCount(g, Player, Pile::Cemetery);
    if (count >= core::CemeteryCapacity) break;
    d.Cemetery[Player][count + 1] = d.Deck[Player][1];
    d.CemeteryCount[Player] = static_cast<int16_t>(count + 1);
    TakeFromPile(g, Player, Pile::Deck, 1);
  }
}

void ArmTarget(Game& g, PlayedCard& p) { ArmPlayed(g, p, p.code, "Choose a target.", "Choose"); }

// The first effect draws, the second draws more while the opponent shows a
// face-up spirit monster.
void DrawByChosenEffect(Game& g, PlayedCard& p) {
  const bool first = AskEffect(g, p.card, "Do you choose the first effect?  If not, the second effect will be chosen.");
  if (!first && FirstMonsterSlot(g, Opponent, [&](const core::MonsterSlot& m) { return m.FaceDown == 0 && core::IsSpiritCard(g, m.CardNumber); }) == 0) {
    RefusePlayed(g, p, "You can't choose that effect.");
    return;
  }
  if (!ActivationStands(g, Opponent, 2)) return;
  core::DrawCards(g, Player, first ? p.EffectParam1 : p.EffectParam2);
}

constexpr PlayedEffectRow kRows[] = {
    {504, CoinTossLifeGain},
    {519, ArmAnyMonster},
    {520, ArmFaceDownMonster},
    {521, TradeCemeteryMonsters},
    {539, HandsLoseMonsters},
    {541, ReviveByNamePart},
    {542, DiscardThenTargetAnyCard},
    {543, SacrificeSummonAndDestroy},
    {545, ArmOwnAttachment},
    {546, ArmOpponentFaceUpMonster},
    {548, ReviveNormalMonster},
    {550, DeckMonsterToCemetery},
    {560, SummonUnionFromHand},
    {561, GainOrDamage},
    {562, ArmTargetWithDiscards},
    {564, ClearOpponentHandAndField},
    {573, ArmOwnAttachment},
    {593, DiscardsForLowerLevels},
    {607, DirectAttackForSacrifice},
    {608, ArmAttachmentAfterWindow},
    {609, CountdownToWin},
    {626, ClearOpponentFieldByThree},
    {640, DamageByFullCemetery},
    {644, RemoveKindForDamage},
    {647, DieNumberGame},
    {656, ArmTarget},
    {659, ArmTarget},
    {662, DrawByChosenEffect},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects504To662() { return kRows; }

namespace {

// 550: only a monster of the deck may be chosen; it goes to the cemetery.
bool DeckMonster(const Game& g, int16_t card) { return core::CardOf(g, card).Kind == cards::KindMonster; }

void DeckCardToCemetery(Game& g, int16_t index, int16_t card) {
  core::RemoveFromDeck(g, Player, index, 0);
  core::SendToCemetery(g, Player, card);
  ClosePilePicker(g, PickedPile::Deck);
  g.Services.ShowHandText(g);
  g.Targeting.PendingEffect = 0;
}

const PilePick kDeckMonsterToCemetery{PickedPile::Deck, DeckMonster, DeckCardToCemetery, "You can't choose that card."};

// 542: the card is destroyed and the placed card spent.
void DestroyMagicTrapSpendingSlotCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  if (IsInZone(t.PendingMagicTrapSlot) && core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).CardNumber > 0)
    RemoveMagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
  t.PendingEffect = 0;
}

// 519: the monster turns face-down in defence.
void FlipOwnFaceDown(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  m.FaceDown = 1;
  SetBattlePosition(g, core::PlayerSide, slot, 1, 0);
  SettleBoard(g, 1, 0);
  SpendWaitingCard(g, BySlotKeepingSelection);
  g.Targeting.PendingEffect = 0;
}

// 520: the monster turns face-up and its reverse effect runs.
void FlipOwnFaceUp(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  m.FaceDown = 0;
  ResolveReverseEffect(g, core::PlayerSide, m.CardNumber, m.EffectCode, 0, slot);
  SettleBoard(g, 1, 0);
  SpendWaitingCard(g, BySlotKeepingSelection);
  g.Targeting.PendingEffect = 0;
}

// 656: the monster loses half its base attack for the turn.
void HalveOwnBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  if (RefusesFaceDownOwnMonster(g, slot, "That target is illegal.")) return;
  AddClamped(m.TurnAttackModifier, -int64_t{core::HalfToEven(m.BaseAttack)});
  SpendWaitingCard(g, KeepSelection);
  SettleBoard(g, 1, 0);
  g.Targeting.PendingEffect = 0;
}

// 562: the same, the monster removed from the game.
void PaidRemoveOpponent(Game& g, int16_t& slot) {
  PaidTargetedEffect(g, slot, true, [&] { core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot); });
}

// 519, 520: the monster turns face-down in defence (519) or face-up with its reverse effect (520).
void FlipOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const int16_t code = t.PendingEffect;
  if (code == 519) {
    m.FaceDown = 1;
    SetBattlePosition(g, core::OpponentSide, slot, 1, 0);
  } else {
    m.FaceDown = 0;
    ResolveReverseEffect(g, core::OpponentSide, m.CardNumber, m.EffectCode, 0, slot);
  }
  SettleBoard(g, 1, 0);
  // These two take the hand card unless a magic/trap slot is named.
  const int16_t fromHand = t.PendingFromHand;
  t.PendingFromHand = t.PendingMagicTrapSlot < 1 ? 1 : 0;
  SpendWaitingCard(g, KeepSelection);
  t.PendingFromHand = fromHand;
  g.Targeting.PendingEffect = 0;
}

// 546: the face-up monster is destroyed and the opponent gains the card's first parameter.
void DestroyOpponentGivingLife(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  // A face-down monster is refused like any other wrong target: the
  // player is told, and the card still waits for another click.
  if (faceDown) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  const int16_t amount = WaitingCardParam1(g);
  DestroyMonster(g, core::OpponentSide, slot, 0);
  if (t.PendingFromHand == 1) {
    SpendWaitingCard(g);
  } else if (IsInZone(t.PendingMagicTrapSlot)) {
    core::MagicTrapSlot& c = core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot);
    if (c.CardNumber > 0) {
      core::SendToCemetery(g, core::PlayerSide, c.CardNumber);
      c.CardNumber = 0;
    }
  }
  core::GainLifePoints(g, core::OpponentSide, amount);
  g.Targeting.PendingEffect = 0;
}

// 656: the face-up monster loses half its base attack for the turn.
void HalveOpponentBaseAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  AddClamped(m.TurnAttackModifier, -int64_t{core::HalfToEven(m.BaseAttack)});
  SettleBoard(g, 1, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

// 659: a monster in defence, on either side of the field, is destroyed.
void DestroyDefending(Game& g, int16_t side, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, side, slot);
  if (m.Position == 0) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  DestroyMonster(g, side, slot, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

void DestroyDefendingOwn(Game& g, int16_t& slot) { DestroyDefending(g, core::PlayerSide, slot); }
void DestroyDefendingOpponent(Game& g, int16_t& slot) { DestroyDefending(g, core::OpponentSide, slot); }

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {519, FlipOwnFaceDown, FlipOpponentMonster},
    {520, FlipOwnFaceUp, FlipOpponentMonster},
    {521, nullptr, nullptr, nullptr, &kOpponentCardOutOrRevive},
    {541, nullptr, nullptr, nullptr, &kReviveByName},
    {542, nullptr, DestroyOrReturnSpendingSlotCard, DestroyMagicTrapSpendingSlotCard},
    {545, AttachToNamedCard},
    {546, nullptr, DestroyOpponentGivingLife},
    {548, nullptr, nullptr, nullptr, &kReviveNormalMonster},
    {550, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kDeckMonsterToCemetery},
    {562, nullptr, PaidRemoveOpponent},
    {573, AttachFromHandOrToSubType},
    {608, AttachToSubTypeDroppedWhenRefused},
    {656, HalveOwnBaseAttack, HalveOpponentBaseAttack},
    {659, DestroyDefendingOwn, DestroyDefendingOpponent},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions504To662() { return kCompletions; }

}  // namespace morvask::duel
