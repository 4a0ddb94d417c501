#pragma once
// The effects of the magic and trap cards the player plays or activates:
// one entry with a fixed head, one selection over the card's effect code and
// a fixed tail.

#include <cstdint>
#include <span>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Carries out the played card by its effect code; the card comes from hand
// entry `handIndex` or magic/trap slot `slot` (exactly one is above 0). Only
// the player's cards (side 1) pass through here.
void PlayEffect(Game& g, int16_t side, int16_t card, int16_t handIndex, int16_t slot);

// The working values of one played effect, handed to its case.
struct PlayedCard {
  int16_t card = 0;       // the played card
  int16_t handIndex = 0;  // its hand entry when played from the hand, else 0
  int16_t slot = 0;       // its magic/trap slot when played from a slot, else 0
  int16_t code = 0;       // its effect code
  // Copies of the card's record parameters.
  int16_t EffectParam1 = 0;
  int16_t EffectParam2 = 0;
  int16_t EffectParam3 = 0;
  int16_t EffectParam4 = 0;
  std::string EffectTextParam;
  // 1: done, the tail takes the card out of play; 0: the card stays where it lies.
  int16_t success = 1;
};

// The selection: carries out the case of `played.code`; false when the code
// has no case.
bool RunPlayedEffectCase(Game& g, PlayedCard& played);

// One code's case: carries out the effect and leaves `played.success` as the
// tail must treat the card.
using PlayedEffectCase = void (*)(Game& g, PlayedCard& played);
struct PlayedEffectRow {
  int16_t code = 0;
  PlayedEffectCase run = nullptr;
};

// The range files' rows, each in code order.
std::span<const PlayedEffectRow> PlayedEffects1To82();
std::span<const PlayedEffectRow> PlayedEffects90To205();
std::span<const PlayedEffectRow> PlayedEffects206To288();
std::span<const PlayedEffectRow> PlayedEffects299To408();
std::span<const PlayedEffectRow> PlayedEffects422To500();
std::span<const PlayedEffectRow> PlayedEffects504To662();
std::span<const PlayedEffectRow> PlayedEffects684To741();
std::span<const PlayedEffectRow> PlayedEffects770To946();

}  // namespace morvask::duel
