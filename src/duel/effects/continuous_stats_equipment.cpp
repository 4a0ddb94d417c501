// The steps of the recomputation that apply cards attached to monsters: the
// effect-13 card that doubles or halves by the life points, the equipment of
// each side, and the cards a side has attached to the other side's monsters.

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/effects/continuous_stats_work.h"
#include "game/game.h"

namespace morvask::duel::stats {

namespace {

// Table 2: what an applying equipment card does to the monster it is on.
void ApplyEquipment(Work& w, int side, int slot, const core::MagicTrapSlot& t) {
  Game& g = w.g;
  int64_t& a = w.attack[side][slot];
  int64_t& d = w.defense[side][slot];
  const int64_t p1 = t.EffectParam1, p2 = t.EffectParam2, p3 = t.EffectParam3, p4 = t.EffectParam4;
  switch (t.EffectCode) {
    case 9:
    case 10:
    case 148: a += p2; d += p3; break;
    case 17:
    case 110:
    case 545: a += p3; break;
    case 54: a += p1; d += p1; break;
    case 88:
    case 89:
    case 96:
    case 130:
    case 200:
    case 249: a += p1; d += p2; break;
    case 118:
    case 608: a += p2; break;
    case 153:
    case 299:
    case 588:
    case 625: a += p1; break;
    case 231:
      a += p2;
      // Every monster of the named Main-Type, this one included, loses from its own value.
      for (int sd = 1; sd <= 2; ++sd)
        for (int s = 1; s <= 5; ++s)
          if (w.Mon(sd, s).CardNumber > 0 && w.Mon(sd, s).MainType == t.EffectParam3) w.attack[sd][s] -= p4;
      break;
    case 232: {
      const int64_t n = core::CountMagicTraps(g, static_cast<int16_t>(side));
      a += p1 * n;
      d += p2 * n;
      break;
    }
    case 233: {
      int64_t n = 0;
      for (int s = 1; s <= 5; ++s)
        if (w.Mon(side, s).CardNumber > 0 && w.Mon(side, s).FaceDown == 0) ++n;
      a += p1 * n;
      d += p2 * n;
      break;
    }
    case 236: a += p1 * w.HandCount(side); d += p2 * w.HandCount(side); break;
    case 306: a += p1 - p2 * t.TurnsInPlay; break;
    case 362:
      a += p3;
      // Later steps of this refresh compare the new Sub-Type; the next
      // refresh rebuilds the card's own before this card sets it again.
      w.subType[side][slot] = t.EffectParam2;
      break;
    case 412:
    case 435:
    case 436:
    case 555: a += p2; d += p2; break;
    case 413:
    case 858: a += p3; d += p3; break;
    case 572: a += p2; break;
    case 573:
    case 587:
    case 692: a += p1; break;
    case 585: a += p1; d += p1; break;
    case 586:
    case 590: a -= p1; break;
    case 589: d += p1; break;
    case 935: a += g.Duel.FieldCardSlot.CardNumber > 0 ? p2 : p1; break;
    default: break;
  }
}

// A side's cards attached to the other side's monsters (AttachedTo = slot + 6).
void CardsOnOtherMonsters(Work& w, int side) {
  const int other = core::OtherSide(side);
  for (int j = 1; j <= 5; ++j) {
    const core::MagicTrapSlot& t = w.MagicTrap(side, j);
    const int i = t.AttachedTo - 6;
    if (t.CardNumber <= 0 || i < 1 || i > 5) continue;
    switch (t.EffectCode) {
      case 171:
      case 250:
        w.attack[other][i] -= t.EffectParam1;
        w.defense[other][i] -= t.EffectParam2;
        break;
      case 258:
        if (t.TurnsInPlay > 0) {
          w.attack[other][i] -= int64_t{t.EffectParam2} * t.TurnsInPlay;
          w.defense[other][i] -= int64_t{t.EffectParam3} * t.TurnsInPlay;
        }
        break;
      default: break;
    }
  }
}

void OwnEquipment(Work& w, int side) {
  Game& g = w.g;
  for (int j = 1; j <= 5; ++j) {
    const core::MagicTrapSlot& t = w.MagicTrap(side, j);
    const int i = t.AttachedTo;
    if (t.CardNumber <= 0 || i < 1 || i > 5) continue;
    if (!IsLegalEquipTarget(g, side, i, core::CardOf(g, t.CardNumber).Kind)) continue;
    if (!core::CheckActivationLocks(g, static_cast<int16_t>(side), static_cast<int16_t>(j))) continue;
    ApplyEquipment(w, side, i, t);
  }
}

}  // namespace

void LifePointEquipment(Work& w) {
  Game& g = w.g;
  for (int side = 1; side <= 2; ++side) {
    const int16_t own = g.Duel.LifePoints[static_cast<size_t>(side)];
    const int16_t other = g.Duel.LifePoints[static_cast<size_t>(core::OtherSide(side))];
    bool doubled = false;
    bool halved = false;
    for (int j = 1; j <= 5; ++j) {
      const core::MagicTrapSlot& t = w.MagicTrap(side, j);
      const int i = t.AttachedTo;
      if (t.CardNumber <= 0 || i < 1 || i > 5 || core::CardOf(g, t.CardNumber).EffectCode != 13) continue;
      if (!doubled && own < other) {
        doubled = true;
        w.attack[side][i] *= 2;
      }
      if (!halved && own > other) {
        w.attack[side][i] = base::HalveToEven(w.attack[side][i]);
        halved = true;
      }
    }
  }
}

void Equipment(Work& w) {
  OwnEquipment(w, 1);
  CardsOnOtherMonsters(w, 1);
  OwnEquipment(w, 2);
  CardsOnOtherMonsters(w, 2);
}

}  // namespace morvask::duel::stats
