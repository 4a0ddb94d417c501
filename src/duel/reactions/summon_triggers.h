#pragma once
// The stages of the summon triggers as tables: the answering passes of the
// other side and the summoning side's own reactions, each for the summon
// kinds it answers, and the on-summon effects by effect code. The files of
// the stages (summon_stages.h) fill the rows.

#include <cstdint>
#include <initializer_list>
#include <span>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// What a stage is handed: the side whose monster arrived, its slot, the card
// read from that slot before the call (still valid once the monster has
// left), and the summon kind.
struct SummonEvent {
  int16_t side = 0;
  int16_t slot = 0;
  int16_t card = 0;
  int16_t summonKind = 0;
};
using SummonStageRun = void (*)(Game& g, const SummonEvent& event);

// One answering pass or reaction: the summon kinds it answers (a bit per
// kind 0 to 7; the kind -1 of a change of control is answered by none).
struct SummonAnswerStage {
  const char* what;
  uint16_t kinds;
  SummonStageRun run;
};

// One on-summon effect: the player's branch and the opponent's.
struct OnSummonRow {
  int16_t code;
  SummonStageRun player;
  SummonStageRun opponent;
};

constexpr uint16_t Kinds(std::initializer_list<int> kinds) {
  uint16_t bits = 0;
  for (int k : kinds) bits = static_cast<uint16_t>(bits | (1u << k));
  return bits;
}
inline constexpr uint16_t SummonKinds1To7 = Kinds({1, 2, 3, 4, 5, 6, 7});

bool AnswersKind(const SummonAnswerStage& stage, int16_t summonKind);

// The triggers over the given tables (tests hand in rows of their own).
void ResolveSummonTriggersIn(Game& g, const SummonEvent& event, std::span<const SummonAnswerStage> playerStages,
                             std::span<const SummonAnswerStage> opponentStages, std::span<const OnSummonRow> onSummon);

}  // namespace morvask::duel
