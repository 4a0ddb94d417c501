#pragma once
// The passes of the standby step (standby_*.cpp). Each pass looks for one
// effect code, or a small family, in one place (the side's own monster zone,
// magic/trap zone or cemetery, or the other side's zones), in slot order,
// and carries out what it finds. The player is asked; the computer decides
// by fixed rules and announces what it does.

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::duel::standby {

// One run of a side's standby step.
struct Run {
  Game& g;
  int16_t S;  // the side whose standby step runs
  int16_t O;  // the other side
  // The player's standby only: a maintenance cost was paid in this run,
  // which opens the repeat pass to the opponent's effect-710 cards.
  bool upkeepPaid = false;

  bool Player() const { return S == 1; }
  // The player's wording when the acting card is the player's, else the opponent's.
  const std::string& Say(int16_t cardSide, const std::string& player, const std::string& opponent) const;
  // "You gain N Life Points!" / "Your opponent gains N Life Points!" for side `gainer`.
  std::string GainText(int16_t gainer, int64_t amount) const;
};

// Passes 1 to 14 and 27.
void TurnCounters(Run& r);            // 1
void OfferFaceUpDestruction339(Run& r); // 2
void AttackGrowth(Run& r);            // 3
void LifeFromOther114(Run& r);        // 4
void DrawWhenArmed774(Run& r);        // 5
void NamedBonus601(Run& r, int16_t zoneSide);  // 6 (own), 7 (other)
void ChosenBonus705(Run& r);          // 8
void WeakenOpposingMonster444(Run& r);  // 9
void LifeFromOther300(Run& r);        // 10
void OfferFaceDown390(Run& r);        // 11
void LifeFrom390(Run& r);             // 12
void LifeFromMonsters(Run& r);        // 13
void LifeFromCemetery212(Run& r);     // 14
void RevivalQueues(Run& r);           // 27

// Passes 15 to 30.
void SelfDamage(Run& r);              // 15
void TrapDamage427(Run& r);           // 16
void MonsterDamage(Run& r);           // 17
void SelfDamage606(Run& r);           // 18
void DamageFrom246(Run& r);           // 19
void ExplodeAttached270(Run& r);      // 20
void CountDownToDestroy378(Run& r);   // 21
void AutomaticUpkeep(Run& r);         // 22
void MagicTrapUpkeep(Run& r);         // 23
void MonsterUpkeep480(Run& r);        // 24
void PutIntoPlay85(Run& r);           // 25
void SacrificeAndSummon(Run& r);      // 26
void RandomRevival202(Run& r);        // 28
void SummonEachStandby667(Run& r);    // 29
void TurnInto673(Run& r);             // 30

// Passes 31 to 43.
void ReturnToHand68(Run& r);          // 31
void ReturnToHand661(Run& r);         // 32
void ReturnToHand669(Run& r);         // 33
void SummonFromCemetery914(Run& r);   // 34
void DestroyFaceDown940(Run& r);      // 35
void LookAtHand64(Run& r);            // 36
void DamageFrom170(Run& r);           // 37
void LifeFrom164(Run& r);             // 38
void DeckTopToBottom388(Run& r);      // 39
void SubTypeGrowth107(Run& r);        // 40
void SacrificeUpkeep211(Run& r);      // 41
void DieTableOfLevels365(Run& r);     // 42
void DieTableOfSixEffects(Run& r);    // 43

}  // namespace morvask::duel::standby
