#pragma once
// How the computer opponent decides its summons: the order of preference of
// its hand, one summon or set from the hand with its announcement, and the
// fixed stages of the summon choice.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// Summon kinds the opponent's summon choice hands on (the SummonKind values
// of the monster slot): 0 a set or a plain normal summon, 1 a normal summon
// by the low-level rule, 3 a special summon, 6 a special summon that
// sacrificed a named monster, 7 a sacrifice summon.
inline constexpr int16_t OpponentSetOrSummon = 0;
inline constexpr int16_t OpponentNormalSummon = 1;
inline constexpr int16_t OpponentSpecialSummon = 3;
inline constexpr int16_t OpponentNamedSacrificeSummon = 6;
inline constexpr int16_t OpponentSacrificeSummon = 7;

// The ordering value of a hand card of the opponent (wider than 16 bits:
// the code-596 rule reaches twice the largest Attack).
int32_t HandScore(Game& g, int16_t card);
// Sorts the opponent's hand by HandScore, highest first; equal scores keep their order.
void SortOpponentHand(Game& g);
// A face-up card of effect 65 in any monster or magic/trap zone of either side.
bool FaceUpSummonsForced(Game& g);
// Summons or sets the hand card at `index` (position 0 attack, 1 defence;
// setFlag 1 face-down). Without force 1 it does nothing once the turn's
// normal summon is used; it does nothing with five monsters in play. The
// summon kind is handed to the entry of the monster; it is the caller's for
// this one summon only.
void OpponentSummon(Game& g, int16_t index, int16_t position, int16_t setFlag, int16_t force, int16_t summonKind);
// The summon choice: the special-summon stages that pay a cost, at most one
// normal or sacrifice summon, then the stages that need a named monster.
void ChooseOpponentSummons(Game& g);

// One stage of the summon choice; the normal and sacrifice summon is stage
// 11, the others come with the special summons from the hand.
struct SummonStage {
  const char* what;
  void (*run)(Game& g);
};

// ---- The special summons from the hand: the stages around stage 11 ----

void SummonForNamedSacrifice(Game& g);    // stage 2: code 31
void SummonWhenOutnumbered(Game& g);      // stage 3: code 141
void SummonForLifePoints(Game& g);        // stage 4: code 927
void SummonForLightAndDark(Game& g);      // stage 5: codes 482, 483 and 622
void SummonWithFieldCard(Game& g);        // stage 6: codes 786 and 801
void SummonForCemeterySubTypes(Game& g);  // stage 7: codes 713 to 716
void SummonForDiscard(Game& g);           // stage 8: code 726
void PlayMonsterCopies(Game& g);          // stage 9: code 730
void SummonLastHandCard(Game& g);         // stage 10: code 578
void SummonWithSupportCard(Game& g);      // stage 10 b: codes 865 and 866
void SummonBesidePartner(Game& g);        // stage 12: code 526
void SummonBesideNamedMonster(Game& g);   // stage 13: codes 929, 930 and 931

}  // namespace morvask::duel
