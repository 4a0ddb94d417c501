// The stages of the opponent's summon choice that special summon monsters
// carrying their own summon condition from its hand: a named monster given
// up, life points paid, cards removed from the cemetery, a discard, a field
// or support card in play, a named partner on the field; and the magic card
// that fills the field with copies of a monster card.

#include <algorithm>
#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/opponent/play_protocol.h"
#include "duel/opponent/summon_choice.h"
#include "duel/reactions/sacrifice.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::OneOf;

using core::HasFaceUpMonster;

// A card of the opponent's cemetery leaves the game for a summon's cost.
void RemoveFromCemeteryForCost(Game& g, int16_t index) {
  const int16_t card = PileCard(g, Opponent, Pile::Cemetery, index);
  if (card <= 0) return;
  core::Announce(g, card, "Your opponent removes this card from his or her Cemetery.", "Effect");
  RemoveFromGameOutOfPile(g, Opponent, Pile::Cemetery, index);
}

// The direct special summon: announced, the card out of the hand, then in
// play face-up, the normal summon kept.
void SummonDirectly(Game& g, const OpponentPlay& p, int16_t position, int16_t summonKind,
                    const core::EntryContext& entry = {}) {
  core::Announce(g, p.card, "Your opponent Special Summons this card!", "Special Summon");
  if (TakeSummonedCardFromHand(g, p)) BringOpponentMonsterIn(g, p.card, position, summonKind, entry);
  ShowDebugHandList(g);
}

// One stage over the hand: its codes, the last hand position it looks at
// (0 the whole hand), whether five monsters stop it, the condition and the
// cost and summon. The walk's bound is read when the stage begins.
struct HandStage {
  std::initializer_list<int16_t> codes;
  int16_t lastPosition;
  bool fiveStop;
  bool (*fits)(Game& g, const OpponentPlay& p);
  void (*summon)(Game& g, const OpponentPlay& p);
};

void RunHandStage(Game& g, const HandStage& stage) {
  int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
  if (stage.lastPosition > 0) bound = std::min(bound, stage.lastPosition);
  for (int16_t i = 1; i <= bound; ++i) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card <= 0 || !OneOf(p.rec.EffectCode, stage.codes)) continue;
    if (stage.fiveStop && core::CountMonsters(g, Opponent) >= 5) continue;
    if (stage.fits != nullptr && !stage.fits(g, p)) continue;
    stage.summon(g, p);
  }
}

// ---- Code 31: a named monster of long enough standing given up ----
void SacrificeNamedThenSummon(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.CardNumber != p.rec.EffectParam1 || m.TurnsInPlay < p.rec.EffectParam2) continue;
    SacrificeMonster(g, Opponent, s, 2);
    if (p.rec.Attack >= p.rec.Defense)
      OpponentSummon(g, p.index, 0, 0, 1, OpponentNamedSacrificeSummon);
    else if (FaceUpSummonsForced(g))
      OpponentSummon(g, p.index, 1, 0, 1, OpponentNamedSacrificeSummon);
    else
      OpponentSummon(g, p.index, 1, 1, 1, OpponentNamedSacrificeSummon);
    ShowDebugHandList(g);
    return;
  }
}

// ---- Code 141: the player has enough more monsters ----
bool Outnumbered(Game& g, const OpponentPlay& p) {
  return p.rec.Kind == cards::KindMonster && core::CountMonsters(g, Player) - core::CountMonsters(g, Opponent) >= p.rec.EffectParam1;
}
void SummonByAttack(Game& g, const OpponentPlay& p) {
  OpponentSummon(g, p.index, PositionByAttack(g, p.card), 0, 1, OpponentSpecialSummon);
}

// ---- Code 927: life points paid while they stay half again the cost ----
bool LifeCoversCost(Game& g, const OpponentPlay& p) {
  return p.rec.Kind == cards::KindMonster && HasFaceUpMonster(g, Player) &&
         int64_t{p.rec.EffectParam1} * 3 <= int64_t{g.Duel.LifePoints[Opponent]} * 2;
}
void PayLifeThenSummon(Game& g, const OpponentPlay& p) {
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam1, 0, 0);
  SummonByAttack(g, p);
}

// ---- Codes 482, 483 and 622: a Light and a Dark card removed ----
int16_t FirstOfMainType(Game& g, int16_t mainType) {
  return FirstPileEntryWhere(g, Opponent, Pile::Cemetery,
                             [&](int16_t c) { return core::CardOf(g, c).MainType == mainType; });
}
bool LightAndDarkInCemetery(Game& g, const OpponentPlay&) {
  return FirstOfMainType(g, 5) != 0 && FirstOfMainType(g, 6) != 0;
}
void RemoveLightAndDarkThenSummon(Game& g, const OpponentPlay& p) {
  RemoveFromCemeteryForCost(g, FirstOfMainType(g, 5));
  RemoveFromCemeteryForCost(g, FirstOfMainType(g, 6));
  OpponentSummon(g, p.index, 0, 0, 1, OpponentSpecialSummon);
}

// ---- Codes 786 and 801: the field card and a named monster ----
bool FieldCardAndNamedMonster(Game& g, const OpponentPlay& p) {
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  return f.CardNumber > 0 && f.CardNumber == p.rec.EffectParam1 && OpponentFaceUpSlotOf(g, p.rec.EffectParam2) != 0;
}
void SummonForNamedMonster(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.CardNumber != p.rec.EffectParam2) continue;
    core::Announce(g, m.CardNumber, "Your opponent sacrifices this card!", "Sacrifice");
    SacrificeMonster(g, Opponent, s, 2);
    break;
  }
  SummonDirectly(g, p, 0, OpponentNamedSacrificeSummon);
}

// ---- Codes 713 to 716: cards of a sub-type removed from the cemetery ----
int16_t CemeteryOfSubType(Game& g, int16_t subType) {
  int16_t n = 0;
  for (int16_t i = 1; i <= g.Duel.CemeteryCount[Opponent]; ++i)
    if (core::CardOf(g, g.Duel.Cemetery[Opponent][i]).SubType == subType) ++n;
  return n;
}
bool EnoughOfSubType(Game& g, const OpponentPlay& p) {
  return CemeteryOfSubType(g, p.rec.EffectParam2) >= p.rec.EffectParam1;
}
void RemoveSubTypesThenSummon(Game& g, const OpponentPlay& p) {
  int16_t left = p.rec.EffectParam1;
  for (int16_t walk = 0; walk < p.rec.EffectParam1; ++walk) {
    const int16_t bound = g.Duel.CemeteryCount[Opponent];
    for (int16_t i = 1; i <= bound; ++i)
      while (left > 0 && i <= g.Duel.CemeteryCount[Opponent] &&
             core::CardOf(g, g.Duel.Cemetery[Opponent][i]).SubType == p.rec.EffectParam2) {
        RemoveFromCemeteryForCost(g, i);
        --left;
      }
  }
  OpponentSummon(g, p.index, 0, 0, 1, OpponentSpecialSummon);
}

// ---- Code 726: another hand card discarded ----
bool HandLargeEnough(Game& g, const OpponentPlay& p) {
  return int32_t{g.Duel.HandCount[Opponent]} >= int32_t{p.rec.EffectParam1} + 1;
}
void DiscardThenSummon(Game& g, const OpponentPlay& p) {
  const int16_t other = p.index == 1 ? 2 : 1;
  const int16_t discarded = PileCard(g, Opponent, Pile::Hand, other);
  if (discarded > 0) {
    core::Announce(g, discarded, "Your opponent discards this card.", "Discard");
    TakeFromPile(g, Opponent, Pile::Hand, other);
    core::SendToCemetery(g, Opponent, discarded);
  }
  SummonDirectly(g, p, 0, OpponentSpecialSummon);
}

// ---- Code 578: the last card of the hand with its support card ----
bool LastCardWithSupport(Game& g, const OpponentPlay& p) {
  return g.Duel.HandCount[Opponent] == 1 && core::IsSupportCardFaceUp(g, Opponent, p.card);
}
void SummonInAttack(Game& g, const OpponentPlay& p) { SummonDirectly(g, p, 0, OpponentSpecialSummon); }

// ---- Codes 865 and 866: a named card face-up in a magic/trap zone ----
bool NamedCardFaceUpAndLife(Game& g, const OpponentPlay& p) {
  if (g.Duel.LifePoints[Opponent] <= p.rec.EffectParam2) return false;
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.CardNumber == p.rec.EffectParam1 && t.FaceDown == 0) return true;
    }
  return false;
}
void SummonForLifeWithSupport(Game& g, const OpponentPlay& p) {
  core::LoseLifePoints(g, Opponent, p.rec.EffectParam2, 0, 0);
  SummonDirectly(g, p, core::ChooseSummonPosition(g, Opponent, p.card), OpponentSpecialSummon);
}

// ---- Codes 526 and 929 to 931: a named partner face-up on the field ----
bool PartnerOnField(Game& g, const OpponentPlay& p) { return OpponentFaceUpSlotOf(g, p.rec.EffectParam1) != 0; }
// The new monster remembers its partner's slot, the highest that holds it.
void SummonWithPartnerSlot(Game& g, const OpponentPlay& p) {
  core::TargetingState& t = g.Targeting;
  const int16_t carried = t.EffectChoice;
  t.PendingEffect = 526;
  t.EffectChoice = OpponentFaceUpSlotOf(g, p.rec.EffectParam1, true);
  core::EntryContext entry;
  entry.setsSecondParam = true;
  entry.secondParam = t.EffectChoice;
  SummonDirectly(g, p, 0, OpponentSpecialSummon, entry);
  // The partner slot is handed to the entry only; EffectChoice also carries
  // the main phase's restart request, which it must not make.
  t.PendingEffect = 0;
  t.EffectChoice = carried;
}
void SummonInChosenPosition(Game& g, const OpponentPlay& p) {
  SummonDirectly(g, p, core::ChooseSummonPosition(g, Opponent, p.card), OpponentSpecialSummon);
}

const HandStage kNamedSacrifice{{31}, 0, false, nullptr, SacrificeNamedThenSummon};
const HandStage kOutnumbered{{141}, 0, true, Outnumbered, SummonByAttack};
const HandStage kLifePoints{{927}, 0, true, LifeCoversCost, PayLifeThenSummon};
const HandStage kLightAndDark{{482, 483, 622}, 0, true, LightAndDarkInCemetery, RemoveLightAndDarkThenSummon};
const HandStage kFieldCard{{786, 801}, 5, false, FieldCardAndNamedMonster, SummonForNamedMonster};
const HandStage kSubTypes{{713, 714, 715, 716}, 0, true, EnoughOfSubType, RemoveSubTypesThenSummon};
const HandStage kDiscard{{726}, 0, true, HandLargeEnough, DiscardThenSummon};
const HandStage kLastCard{{578}, 0, true, LastCardWithSupport, SummonInAttack};
const HandStage kSupport{{865, 866}, 0, true, NamedCardFaceUpAndLife, SummonForLifeWithSupport};
const HandStage kPartner{{526}, 3, true, PartnerOnField, SummonWithPartnerSlot};
const HandStage kNamedOnField{{929, 930, 931}, 3, true, PartnerOnField, SummonInChosenPosition};

}  // namespace

void SummonForNamedSacrifice(Game& g) { RunHandStage(g, kNamedSacrifice); }
void SummonWhenOutnumbered(Game& g) { RunHandStage(g, kOutnumbered); }
void SummonForLifePoints(Game& g) { RunHandStage(g, kLifePoints); }
void SummonForLightAndDark(Game& g) { RunHandStage(g, kLightAndDark); }
void SummonWithFieldCard(Game& g) { RunHandStage(g, kFieldCard); }
void SummonForCemeterySubTypes(Game& g) { RunHandStage(g, kSubTypes); }
void SummonForDiscard(Game& g) { RunHandStage(g, kDiscard); }
void SummonLastHandCard(Game& g) { RunHandStage(g, kLastCard); }
void SummonWithSupportCard(Game& g) { RunHandStage(g, kSupport); }
void SummonBesidePartner(Game& g) { RunHandStage(g, kPartner); }
void SummonBesideNamedMonster(Game& g) { RunHandStage(g, kNamedOnField); }

void PlayMonsterCopies(Game& g) {
  const int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
  for (int16_t i = 1; i <= bound; ++i) {
    if (OpponentMagicLocked(g)) continue;
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card <= 0 || p.rec.EffectCode != 730) continue;
    const int16_t own = core::CountMonsters(g, Opponent);
    const int16_t theirs = core::CountMonsters(g, Player);
    const int16_t copies = own - 1 + theirs > 5 ? 0 : theirs;
    int16_t partner = 0;
    if (int32_t{g.Duel.LifePoints[Opponent]} >= 2 * int32_t{p.rec.EffectParam2})
      partner = OpponentFaceUpSlotOf(g, p.rec.EffectParam1);
    if (copies <= 0 || partner == 0) continue;
    core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
    SacrificeMonster(g, Opponent, partner, 3);
    PlayedCardLeaves(g, p);
    for (int16_t n = 0; n < copies; ++n) {
      core::MakeCard(g, Opponent, p.rec.EffectParam2);
      BringOpponentMonsterIn(g, p.rec.EffectParam2, 0, OpponentSpecialSummon);
    }
  }
}

}  // namespace morvask::duel
