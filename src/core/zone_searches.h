#pragma once
// Where a card lies and how full the zones are. The two general searches
// leave their answer in FoundSlot (the position of the last match, 0 none)
// and return it as well.

#include <cstdint>

#include "core/duel_state.h"
#include "game/game.h"

namespace morvask::core {

// Zones of FindCardInZone.
enum ZoneKind : int16_t { ZoneHand = 1, ZoneMonsters = 2, ZoneMagicTraps = 3, ZoneDeck = 4, ZoneCemetery = 5 };
// Zones of FindFaceUpEffect.
enum FieldZoneKind : int16_t { FieldMonsters = 1, FieldMagicTraps = 2, FieldBoth = 3 };

// Side 1, 2 or 3 (both, the opponent's answer standing over the player's).
// In the monster and magic/trap zones only face-up cards match.
int16_t FindCardInZone(Game& g, int16_t side, int16_t card, int16_t zone);
// The slot of the last occupied face-up card with that slot effect code.
// Most codes asked for are in play nowhere: inline, the kept counts tell that
// at once while they are current; otherwise the zones are walked.
int16_t FindFaceUpEffectInZones(Game& g, int16_t side, int16_t effectCode, int16_t zone);
inline int16_t FindFaceUpEffect(Game& g, int16_t side, int16_t effectCode, int16_t zone) {
  DuelState& d = g.Duel;
  if (effectCode >= 0 && effectCode < CountedEffectCodes && d.FaceUpEffects.Current() &&
      (d.FaceUpEffects.present[static_cast<size_t>(effectCode)] & FaceUpZoneBits(side, zone)) == 0) {
    d.FoundSlot = 0;
    return 0;
  }
  return FindFaceUpEffectInZones(g, side, effectCode, zone);
}
// How many occupied face-up cards with that slot effect code lie in the zones
// (a FieldZoneKind) of side 1, 2 or 3 (both), from the duel's kept counts,
// taken again first when a zone word was written since.
int CountFaceUpEffect(Game& g, int16_t side, int16_t effectCode, int16_t zone);

int16_t FirstFaceUpMonsterSlot(Game& g, int16_t side);
inline bool HasFaceUpMonster(Game& g, int16_t side) { return FirstFaceUpMonsterSlot(g, side) != 0; }
// The lowest face-up monster slot, else the lowest occupied one, else 0.
int16_t PickTargetMonsterSlot(Game& g, int16_t side);
// Occupied monster slots plus the zones the other side's face-up effect-852
// monsters block, at most 5.
int16_t CountMonsters(Game& g, int16_t side);
// Occupied magic/trap slots 1 to 5 (the field card not counted), at most 5.
int16_t CountMagicTraps(Game& g, int16_t side);
// 650 or 652 for a union card of effect 555 or 557 equipped on that monster
// (the last one decides), 0 none; notes its slot in PendingMagicTrapSlot.
int16_t AttachedUnionBattleEffect(Game& g, int16_t side, int16_t slot);
bool IsCardAttachedToSlot(Game& g, int16_t side, int16_t attachedTo, int16_t card);
// Whether the card named by the card's EffectParam1 lies face-up in the side's magic/trap zone.
bool IsSupportCardFaceUp(Game& g, int16_t side, int16_t card);

}  // namespace morvask::core
