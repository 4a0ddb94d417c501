// The opponent's battle phase: whether it takes place, then five passes
// over the opponent's monsters, each attacking directly or the player's
// monsters by fixed rules, with the marks that keep it from attacking again.

#include <initializer_list>

#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/removal/battle_destruction.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::OneOf;

// Whether the monster (not of effect 747) carries equipment of a code that
// lets it win a battle it would otherwise lose.
bool HasEquipEffect(Game& g, int16_t side, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  if (m.CardNumber <= 0 || m.EffectCode == 747) return false;
  for (int16_t holder : {side, core::OtherSide(side)}) {
    const int16_t link = holder == side ? slot : static_cast<int16_t>(slot + 6);
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, holder, s);
      if (t.CardNumber > 0 && t.AttachedTo == link &&
          OneOf(t.EffectCode, {182, 183, 355, 382, 435, 478, 511, 573, 583, 895}))
        return true;
    }
  }
  return false;
}

// A monster of the player with effect 33 holds the opponent's monster in
// the slot its third parameter names.
bool HeldByPlayerMonster(Game& g, int16_t slot) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber > 0 && m.EffectCode == 33 && m.EffectParam3 == slot) return true;
  }
  return false;
}

// Whether the phase takes place at all.
bool BattlePermitted(Game& g) {
  core::DuelState& d = g.Duel;
  bool permitted = true;
  d.FoundSlot = 0;
  if (core::FindFaceUpEffect(g, Player, 28, core::FieldBoth) != 0) permitted = false;
  d.FoundSlot = 0;
  if (core::FindFaceUpEffect(g, Opponent, 112, core::FieldBoth) != 0) permitted = false;
  if (d.SkipBattleCount[Opponent] > 0) {
    --d.SkipBattleCount[Opponent];
    d.OpponentPhase = 5;
    permitted = false;
  }
  if (!permitted) return false;
  // The side that began the duel does not attack in its first turn.
  if (d.StartingPlayer == 2 && d.TurnCount[Opponent] <= 1) return false;
  return d.StartingPlayer == 1 || d.StartingPlayer == 2;
}

bool DirectAttackAllowed(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  bool direct = false;
  if (OfferDirectAttack(g, Opponent, slot)) direct = true;
  if (m.DirectAttackThisTurn == 1) direct = true;
  switch (m.EffectCode) {
    case 101:
    case 538:
    case 487: direct = true; break;
    case 128:
      core::FindCardInZone(g, Player, m.EffectParam1, core::ZoneMagicTraps);
      if (d.FoundSlot == 0) direct = true;
      break;
    case 380:
      core::FindCardInZone(g, Player, 397, core::ZoneMagicTraps);
      if (d.FoundSlot == 0) direct = true;
      break;
    case 418:
    case 419:
    case 420:
    case 421:
      core::FindCardInZone(g, Opponent, m.EffectParam2, core::ZoneMagicTraps);
      if (d.FoundSlot == 1) direct = true;
      break;
    case 150:
      direct = true;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MonsterSlot& p = core::Mon(g, Player, s);
        if (p.CardNumber > 0 && (p.MainType == m.EffectParam1 || p.MainType == m.EffectParam2)) direct = false;
      }
      break;
    default: break;
  }
  return direct;
}

// ---- The marks that keep a monster from attacking again ----

void SpendSecondAttack482(core::MonsterSlot& m) {
  if (m.TurnMark == 0 || m.TurnMark == 1)
    m.AttackLock = 1;
  else if (m.TurnMark == 2)
    m.TurnMark = 1;
}

void SpendSecondAttack189(core::MonsterSlot& m) {
  if (m.EffectParam3 == 0)
    m.EffectParam3 = 1;
  else
    m.AttackLock = 1;
}

// An attached effect-590 card grants one more attack.
void SpendEquippedAttack590(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 590 && t.AttachedTo == slot) {
      if (t.EffectParam2 == 0)
        t.EffectParam2 = 1;
      else
        m.AttackLock = 1;
      return;
    }
  }
  m.AttackLock = 1;
}

// Locks a monster that attacks every target once it has attacked as many
// monsters as the player has.
void MarkAll(Game& g, core::MonsterSlot& m) {
  int16_t attacked = 0;
  for (int16_t j = 1; j <= core::ZoneSlots; ++j)
    if (m.AttackedSlot[j] == 1) ++attacked;
  if (attacked >= core::CountMonsters(g, Player)) m.AttackLock = 1;
}

bool AttacksEveryTarget(const core::MonsterSlot& m) {
  return m.EffectCode == 489 || m.EffectCode == 499 || (m.EffectCode == 706 && m.EffectParam2 == 1);
}

enum class AttackKind { Direct, FaceDownDefence, FaceUpDefence, AttackPosition };

// The marks of one attack's kind; `second` selects the block after the
// refresh of an attack on a face-up defence monster.
void MarkAttack(Game& g, int16_t slot, AttackKind kind, bool second) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  const bool firstBlock = kind == AttackKind::FaceUpDefence && !second;
  if (m.EffectCode == 482) {
    if (firstBlock)
      SpendEquippedAttack590(g, slot);
    else
      SpendSecondAttack482(m);
  } else if (AttacksEveryTarget(m)) {
    if (kind == AttackKind::Direct || firstBlock)
      SpendEquippedAttack590(g, slot);
    else
      MarkAll(g, m);
  } else if (m.EffectCode == 189) {
    SpendSecondAttack189(m);
    if (kind == AttackKind::AttackPosition) m.EffectParam3 = 1;
  } else {
    if (kind == AttackKind::FaceDownDefence || (kind == AttackKind::FaceUpDefence && second))
      m.AttackLock = 1;
    else
      SpendEquippedAttack590(g, slot);
  }
}

void TurnAttackerFaceUp(core::MonsterSlot& m) {
  m.Position = 0;
  m.FaceDown = 0;
}

void AttackDirectly(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  PayAttackCost(g, Opponent, slot, true);
  g.Targeting.ChoosingAttackTarget = 1;
  TurnAttackerFaceUp(m);
  SettleBoard(g, 0, 1);
  if (m.EffectCode == 482 && m.TurnMark == 2) m.TurnMark = 1;
  MarkAttack(g, slot, AttackKind::Direct, false);
  OpponentAttack(g, slot, 0, 1);
}

// The kind of attack the attacker makes on the target, if any.
bool ChooseAttackKind(Game& g, int16_t slot, int16_t target, AttackKind& kind) {
  const core::MonsterSlot& a = core::Mon(g, Opponent, slot);
  const core::MonsterSlot& t = core::Mon(g, Player, target);
  const bool forced = g.Duel.ForcedAttackPending == -1;
  const bool occupied = t.CardNumber > 0;
  if (t.Position == 1 && t.FaceDown == 1) {
    kind = AttackKind::FaceDownDefence;
    return true;
  }
  if (t.Position == 1) {
    kind = AttackKind::FaceUpDefence;
    return (occupied && a.Attack > t.Defense) || a.EffectCode == 473 || a.EffectCode == 848 || forced;
  }
  if (t.Position == 0) {
    kind = AttackKind::AttackPosition;
    if (forced) return true;
    if (!occupied) return false;
    if (a.Attack > t.Attack || a.EffectCode == 197 || a.EffectCode == 473) return true;
    if (core::CountMonsters(g, Opponent) + 1 > core::CountMonsters(g, Player) && a.Attack == t.Attack) return true;
    return a.EffectCode == 681 && a.Attack >= t.Defense;
  }
  return false;
}

void AttackMonster(Game& g, int16_t slot, int16_t target, AttackKind kind) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  PayAttackCost(g, Opponent, slot, true);
  g.Targeting.ChoosingAttackTarget = 1;
  TurnAttackerFaceUp(m);
  if (kind == AttackKind::FaceUpDefence) {
    MarkAttack(g, slot, kind, false);
    SettleBoard(g, 1, 0);
    MarkAttack(g, slot, kind, true);
  } else {
    SettleBoard(g, 1, 0);
    MarkAttack(g, slot, kind, false);
  }
  OpponentAttack(g, slot, target, 0);
}

void AfterAttack(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  if (m.CardNumber <= 0) return;
  if (m.EffectCode == 181 || m.EffectCode == 355 || m.EffectCode == 420) {
    SetBattlePosition(g, Opponent, slot, 1, 0);
    SettleBoard(g, 1, 0);
  } else if (m.EffectCode == 477) {
    m.BaseAttack = 0;
    SettleBoard(g, 1, 0);
  }
}

// One attacker's turn within a pass.
void ConsiderAttacker(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  g.Targeting.OpponentDeclaredAttackerSlot = slot;
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  if (!(m.TurnsInPlay > 0 || m.FaceDown == 0) || d.OpponentPhase != 4) return;
  if (!PayAttackCost(g, Opponent, slot, false) || !CanAttack(g, Opponent, slot)) return;
  if (m.CardNumber <= 0 || m.LockedBySlot != 0 || m.AttackLock != 0 || core::DuelOver(g)) return;
  if (HeldByPlayerMonster(g, slot)) return;

  if ((DirectAttackAllowed(g, slot) || core::CountMonsters(g, Player) == 0) && m.Attack > 0) AttackDirectly(g, slot);

  if (core::CountMonsters(g, Player) <= 0 || m.CardNumber <= 0 || m.AttackLock != 0 || m.Attack <= 0) return;
  for (int16_t target = 1; target <= core::ZoneSlots; ++target) {
    // The attacker may have left the field in an earlier attack of its own,
    // or that attack may have decided the duel.
    if (m.CardNumber <= 0 || core::DuelOver(g)) return;
    const bool mayAttack = OpponentMayAttackTarget(g, slot, target);
    const bool attackable = CanBeAttacked(g, Player, target);
    if (!mayAttack || !attackable) continue;
    AttackKind kind{};
    if (!ChooseAttackKind(g, slot, target, kind)) continue;
    AttackMonster(g, slot, target, kind);
    AfterAttack(g, slot);
    if (!AttacksEveryTarget(m)) return;
  }
}

}  // namespace

bool OpponentMayAttackTarget(Game& g, int16_t attacker, int16_t target) {
  const core::MonsterSlot& a = core::Mon(g, Opponent, attacker);
  const core::MonsterSlot& t = core::Mon(g, Player, target);
  const int32_t life = g.Duel.LifePoints[Opponent];
  bool answer = true;
  if (t.FaceDown != 1) {
    if (t.EffectCode == 480 && (life - a.Attack < 2000 || a.Attack > 2499)) answer = false;
    if (t.EffectCode == 582 && life - a.Attack < 2000) answer = false;
    if (CheckBattleDestruction(g, Player, target, 0) == 0 && !HasEquipEffect(g, Opponent, attacker) && t.Position == 1)
      answer = false;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& e = core::MagicTrap(g, Opponent, s);
      // An equipment that buys attack with life points: the attack is made
      // when the bought attack would be above the target's.
      if (e.CardNumber > 0 && e.EffectCode == 699 && e.AttachedTo == attacker && e.EffectParam1 < life)
        answer = int32_t{a.Attack} + e.EffectParam2 > t.Attack;
    }
    if (t.Position == 1 && a.EffectCode == 848) answer = true;
    if (t.EffectCode == 942 && !(1.5 * life > a.Attack)) answer = false;
  }
  if (answer && static_cast<float>(a.Defense) / 2.0f > static_cast<float>(a.Attack)) answer = false;
  return answer;
}

void OpponentBattlePhase(Game& g) {
  core::DuelState& d = g.Duel;
  d.BattleSide = Opponent;
  ApplyBattleModifiers(g);
  d.OpponentPhase = 4;
  if (BattlePermitted(g))
    for (int pass = 1; pass <= 5; ++pass)
      for (int16_t slot = 1; slot <= core::ZoneSlots && !core::DuelOver(g); ++slot) ConsiderAttacker(g, slot);
}

}  // namespace morvask::duel
