#pragma once
// What one destruction keeps of the monster it destroys, and the groups of
// on-destruction effects that the destruction runs from it in a fixed
// order: the first selection by the card's code, the chained tests of the
// player's or of the opponent's monsters, and the cards of the same side
// that answer the destruction.

#include <cstdint>
#include <string>

#include "core/entering_play.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Saved from the slot before it is touched; every call keeps its own, so a
// nested destruction never changes what the outer one works from.
struct DestructionSnapshot {
  int16_t CardNumber = 0;
  std::string Name;
  int16_t Position = 0;
  int16_t SummonKind = 0;
  bool OwnedByThisSide = true;
  bool WasFaceDown = false;
  int16_t PrintedLevel = 0;
};

// One destruction as the groups see it.
struct Destruction {
  int16_t side = 0;      // the destroyed monster's side
  int16_t byBattle = 0;  // 1 destroyed by a battle, 0 by an effect
  DestructionSnapshot snapshot;

  bool ByBattle() const { return byBattle == 1; }
  // The side whose cemetery received the card.
  int16_t OwnerSide() const;
};

// The first selection over the destroyed card's printed effect code.
void RunFirstDestructionGroup(Game& g, const Destruction& d);
// The chained tests of the player's destroyed monsters.
void RunPlayerDestructionChain(Game& g, const Destruction& d);
// The chained tests of the opponent's destroyed monsters.
void RunOpponentDestructionChain(Game& g, const Destruction& d);
// The placed cards, hand cards and field card of the same side that answer the destruction.
void RunDestructionAnswers(Game& g, const Destruction& d);

// Brings the destroyed card back from its owner's cemetery (its last copy
// there) into the side's zone; false, and nothing summoned, when the card
// lies in no cemetery any more.
bool ReviveDestroyedCard(Game& g, const Destruction& d, int16_t position, int16_t keep, int16_t summonKind,
                         const core::EntryContext& entry = {});
// Whether the destroyed card still lies in its owner's cemetery.
bool DestroyedCardInCemetery(Game& g, const Destruction& d);

}  // namespace morvask::duel
