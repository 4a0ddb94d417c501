#pragma once
// One attack being resolved, for either side: the attacking side A and the
// defending side D, the two slots, and the values the attack keeps from its
// announcement to its end. PlayerAttack and OpponentAttack are this one
// procedure with the sides exchanged; where the two differ (the player is
// asked, the opponent decides by rule, the boxes name the sides the other
// way round) the code says so at that point.

#include <cstdint>
#include <string>

#include "core/duel_state.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// How a monster battle ended, for the effects that follow it.
enum class BattleOutcome { DefenceWin, AttackWin, Even, DefenderWins };

// The moments at which the removal marks are set.
enum class MarkMoment { DefenceBefore, DefenceWin, AttackBefore, AttackWin, AttackEven, AttackLoss };

struct AttackRun {
  AttackRun(Game& game, int16_t attackingSide, int16_t attacker, int16_t target, int16_t direct);

  Game& g;
  int16_t A;  // the attacking side
  int16_t D;  // the defending side
  int16_t attackerSlot;
  int16_t targetSlot;  // 0 in a direct attack
  int16_t directFlag;
  bool playerAttacks;

  int16_t AttackerCard = 0;
  int16_t DefenderCard = 0;
  std::string title;
  int16_t DefenderRevealed = 0;

  // The damage step's values.
  int16_t DefenderValue = 0;
  int16_t BattleDifference = 0;
  bool PierceFlag = false;
  bool RemoveDefenderMark = false;
  bool RemoveAttackerMark = false;
  int16_t ShieldSlot = 0;
  // The loser's standing values, taken before anything is destroyed.
  int16_t defenderBaseAttack = 0;
  int16_t defenderBaseDefense = 0;
  int16_t defenderLevel = 0;
  int16_t attackerLevel = 0;
  int16_t defenderCode = 0;

  core::MonsterSlot& Attacker() const;
  core::MonsterSlot& Defender() const;
  bool AttackerPresent() const;
  bool DefenderPresent() const;
  const std::string& AttackerName() const;
  const std::string& DefenderName() const;

  // The whole attack (attack_step.cpp).
  void Run();
  // The announcement through the battle cards; false when the attack ended
  // at once (an effect destroyed or removed the defender).
  bool AttackStep();
  void EndOfAttack();

  // The damage step (damage_step.cpp).
  void DamageStep();
  void Preamble();
  void DirectDamage();
  void MonsterBattle();
  void DefenceWin();
  void DefenceEven();
  void DefenceLoss();
  void AttackWin();
  void AttackEven();
  void AttackLoss();
  void Rebound();
  void RemovalsByMarks();
  // A monster taken out of the game by its removal mark, told as the
  // battle's effect, or with its picture as a triggered effect.
  void SayRemovedByMark(int16_t side, int16_t slot);
  void AnnounceRemovedByMark(int16_t side, int16_t slot, int16_t card);
  // The attacker's or the defender's half of an even battle in attack position.
  void EvenAttackerFalls();
  void EvenDefenderFalls();
  // Destroys a monster that lost the battle; its on-destruction effects are
  // cancelled when the monster in protectorSide/protectorSlot cancels them.
  void DestroyLoser(int16_t side, int16_t slot, int16_t protectorSide, int16_t protectorSlot);
  // The last magic/trap slot of `side` holding a monster card attached to that monster; 0 none.
  int16_t ShieldOf(int16_t side, int16_t monsterSlot) const;
  std::string ShieldTitle(int16_t side) const;

  // The battle codes (battle_codes.cpp).
  void SetRemovalMarks(MarkMoment moment);
  void SetPierceFlag();
  void AfterDirectAttack();
  void AfterDestroying(int16_t winnerSide, int16_t winnerSlot, int16_t loserSlot, BattleOutcome outcome);
  void AfterWinning(int16_t winnerSide, int16_t winnerSlot, int16_t loserSlot, BattleOutcome outcome,
                    bool onlyStandingLoss = false);
  void PostBattle();
  // 461 beside no other own monster, and 890, keep the defender's reverse effect from running.
  void ClearRevealForSilencers();
};

}  // namespace morvask::duel
