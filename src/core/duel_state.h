#pragma once
// The state of the duel being played: piles, zones, life points, phases and
// the turn, and the shared results the duel's routines hand each other.
//
// Per-side values are arrays indexed by side (1 the player, 2 the computer
// opponent); element 0 is never used. Pile entries and zone slots are
// 1-based as well; entry and slot 0 exist but never hold a card.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/field_count.h"

namespace morvask::core {

inline constexpr int16_t PlayerSide = 1;
inline constexpr int16_t OpponentSide = 2;
inline constexpr int16_t BothSides = 3;

// Capacities of the piles and zones.
inline constexpr int16_t HandCapacity = 40;
inline constexpr int16_t DeckCapacity = 40;
inline constexpr int16_t CemeteryCapacity = 55;
inline constexpr int16_t ZoneSlots = 5;
// The magic/trap routines address the field card as slot 7.
inline constexpr int16_t FieldSlot = 7;

// Life points at the start of a duel, and the floor a loss never passes.
inline constexpr int16_t StartingLifePoints = 8000;
inline constexpr int16_t LifePointsFloor = -32000;
inline constexpr int16_t LifePointsCeiling = 32000;

// Writes to the zone words the face-up effect counts follow, on this
// thread. A word written since the counts were taken makes them out of date;
// a game runs on one thread, so this thread's writes are all its own.
inline thread_local uint64_t ZoneWordWrites = 0;

// A word of a zone slot that the face-up effect counts follow: the card, its
// face and its effect code. It reads as the plain number it holds; every
// write, whole-slot copies included, counts in ZoneWordWrites.
class ZoneWord {
 public:
  constexpr ZoneWord() = default;
  constexpr explicit ZoneWord(int16_t value) : value_(value) {}
  constexpr ZoneWord(const ZoneWord&) = default;
  ZoneWord& operator=(const ZoneWord& other) { return *this = other.value_; }
  ZoneWord& operator=(int16_t value) {
    value_ = value;
    ++ZoneWordWrites;
    return *this;
  }
  constexpr operator int16_t() const { return value_; }  // NOLINT: reads as a plain number
  ZoneWord& operator+=(int value) { return *this = static_cast<int16_t>(value_ + value); }
  ZoneWord& operator-=(int value) { return *this = static_cast<int16_t>(value_ - value); }
  ZoneWord& operator++() { return *this += 1; }
  ZoneWord& operator--() { return *this -= 1; }

 private:
  int16_t value_ = 0;
};

// One monster zone slot. Effective values are rebuilt from the base values
// on every board refresh.
struct MonsterSlot {
  ZoneWord CardNumber{};  // 0 empty
  int16_t Kind = 0;
  int16_t SubKind = 0;
  int16_t Level = 0;         // effective level
  int16_t LevelCounter = 0;  // added to the printed level
  int16_t MainType = 0;
  int16_t SubType = 0;
  // 1 the side whose zone holds it owns it; 2 the other side; -1 the other
  // side, which takes it back at the end of the current turn.
  int16_t Owner = 0;
  int16_t Position = 0;  // 0 attack, 1 defence
  int16_t AttackLock = 0;
  int16_t ActedThisTurn = 0;
  int16_t TurnMark = 0;
  int16_t BaseAttack = 0;
  int16_t BaseDefense = 0;
  int16_t Attack = 0;   // effective attack
  int16_t Defense = 0;  // effective defence
  ZoneWord EffectCode{};
  int16_t EffectParam1 = 0;
  int16_t EffectParam2 = 0;
  int16_t EffectParam3 = 0;
  int16_t EffectParam4 = 0;
  std::string EffectTextParam;
  int16_t FusionResult1 = 0;
  int16_t FusionResult2 = 0;
  int16_t FusionPartner1 = 0;
  int16_t FusionPartner2 = 0;
  std::string AttackName;
  std::string AbilityName;
  ZoneWord FaceDown{};  // 0 face-up, 1 face-down
  int16_t TurnAttackModifier = 0;
  int16_t TurnDefenseModifier = 0;
  int16_t BattleAttackModifier = 0;
  int16_t BattleDefenseModifier = 0;
  int16_t TurnsInPlay = 0;
  int16_t LockedBySlot = 0;  // the other side's slot whose effect locks this monster's attacks
  int16_t CopiedCard = 0;
  // A level taken from another monster on entry (a token that copies one),
  // which the refresh starts from in place of the card's printed level; 0 none.
  int16_t CopiedLevel = 0;
  int16_t EnteredThisTurn = 0;
  int16_t DestroyAtTurnEnd = 0;  // -1 destroyed at the end of the turn
  int16_t MagicCounters = 0;
  int16_t MagicCounterLimit = 0;
  int16_t DirectAttackThisTurn = 0;
  // Element j (1 to 5) is 1 once this monster attacked the other side's slot j this turn.
  std::array<int16_t, 6> AttackedSlot{};
  int16_t SummonKind = 0;
  int16_t CannotAttack = 0;
  int16_t PiercingMark = 0;
};

// One magic/trap zone slot.
struct MagicTrapSlot {
  ZoneWord CardNumber{};  // 0 empty
  // 0 none; 1 to 5 that monster slot of the same side; 7 to 11 slot value - 6 of the other side.
  int16_t AttachedTo = 0;
  ZoneWord FaceDown{};  // 0 face-up, 1 set
  int16_t Placed = 0;
  int16_t TurnsInPlay = 0;
  ZoneWord EffectCode{};
  int16_t EffectParam1 = 0;
  int16_t EffectParam2 = 0;
  int16_t EffectParam3 = 0;
  int16_t EffectParam4 = 0;
  std::string EffectTextParam;
  int16_t Owner = 0;  // 1 the side whose zone holds it, 2 the other side
  int16_t Guard = 0;  // 1 while a union card may not be separated again this turn
  int16_t Spare = 0;
};

// The single field card shared by both sides (slot 7 of the magic/trap routines).
struct FieldCard {
  int16_t CardNumber = 0;  // 0 none
  int16_t Owner = 0;       // 1 the player's; any other value the opponent's
  int16_t EffectCode = 0;
  int16_t EffectParam1 = 0;
  int16_t EffectParam2 = 0;
  int16_t EffectParam3 = 0;
  int16_t EffectParam4 = 0;
  std::string EffectTextParam;
};

// The records of effects that last some turns.
struct DrawDiscardRecord {
  int16_t Threshold = 0;  // an Attack value
  int16_t TurnsLeft = 0;
};
struct CountdownRecord {
  int16_t Code = 0;  // 609 while the countdown runs
  int16_t TurnsLeft = 0;
};
struct RevivalRecord {
  int16_t Pending = 0;  // returns still to be made
  int16_t Card = 0;     // the card that returns
};
struct HandDiscardRecord {
  int16_t Scheduled = 0;   // 1 a whole-hand discard waits
  int16_t SourceCard = 0;  // the card shown when it happens
};

// How many occupied face-up cards of each effect code lie in a side's
// monster zone and magic/trap zone (slots 1 to 5; the field card is not
// among them), for the rules that ask again and again whether such a card is
// in play. Taken from the zones by core::CountFaceUpEffect when it finds
// them out of date (ZoneWordWrites has moved), and used until then.
inline constexpr int16_t CountedEffectCodes = 1024;  // codes 0 to 1023; others are looked up in the zones
// The bits of FaceUpEffectCounts::present for side 1, 2 or 3 (both) and a
// zone 1 (monsters), 2 (magic/traps) or 3 (both); 0 for any other value.
inline constexpr uint8_t FaceUpZoneBits(int16_t side, int16_t zone) {
  const uint8_t sides = side == 1 ? 0b0011 : side == 2 ? 0b1100 : side == 3 ? 0b1111 : 0;
  const uint8_t zones = zone == 1 ? 0b0101 : zone == 2 ? 0b1010 : zone == 3 ? 0b1111 : 0;
  return static_cast<uint8_t>(sides & zones);
}
struct FaceUpEffectCounts {
  // [side - 1][0 monsters, 1 magic/traps][code]
  std::array<std::array<std::array<uint8_t, CountedEffectCodes>, 2>, 2> count{};
  // The codes counted in each zone, to take them out at the next count.
  std::array<std::array<std::array<int16_t, ZoneSlots>, 2>, 2> counted{};
  std::array<std::array<int16_t, 2>, 2> countedCount{};
  // For each code, which of the four zones hold one: FaceUpZoneBits of the
  // side and the zone, so "is one in play there" is a single test.
  std::array<uint8_t, CountedEffectCodes> present{};
  // The thread's ZoneWordWrites the counts were taken at; null never taken.
  const uint64_t* takenOn = nullptr;
  uint64_t takenAt = 0;
  bool Current() const { return takenOn == &ZoneWordWrites && takenAt == ZoneWordWrites; }
};

// What the monsters' stat recomputation (duel/effects/continuous_stats.h)
// may read from the duel and what it leaves in the slots, taken as raw bytes
// so that two boards compare with one memory comparison: every number of each
// monster and magic/trap slot 1 to 5 of both sides and of the field card
// (their texts are compared apart), each side's hand count, life points and
// cemetery count, and both cemeteries' entries. A slot's numbers lie in runs
// of 16-bit fields between its texts; a number added to a slot belongs inside
// one of them.
struct SlotRun {
  size_t at;
  size_t size;
};
// The run from the 16-bit field at `first` to the one at `last`, both included.
constexpr SlotRun FieldsFromTo(size_t first, size_t last) { return {first, last + sizeof(int16_t) - first}; }
inline constexpr SlotRun MonsterRuns[] = {
    FieldsFromTo(offsetof(MonsterSlot, CardNumber), offsetof(MonsterSlot, EffectParam4)),
    FieldsFromTo(offsetof(MonsterSlot, FusionResult1), offsetof(MonsterSlot, FusionPartner2)),
    FieldsFromTo(offsetof(MonsterSlot, FaceDown), offsetof(MonsterSlot, PiercingMark)),
};
inline constexpr SlotRun MagicTrapRuns[] = {
    FieldsFromTo(offsetof(MagicTrapSlot, CardNumber), offsetof(MagicTrapSlot, EffectParam4)),
    FieldsFromTo(offsetof(MagicTrapSlot, Owner), offsetof(MagicTrapSlot, Spare)),
};
inline constexpr SlotRun FieldRun = FieldsFromTo(offsetof(FieldCard, CardNumber), offsetof(FieldCard, EffectParam4));
constexpr size_t RunBytes(const SlotRun* runs, size_t n) {
  return n == 0 ? 0 : runs[0].size + RunBytes(runs + 1, n - 1);
}
// Whether a slot's runs and its `texts` text fields hold every field it has.
// A number added outside the runs (in the gap before a text, or in the tail
// padding after the last run, where the size of the slot does not show it)
// would go uncompared, and a kept board would hide a change of it.
template <class Slot, size_t N>
constexpr bool RunsHoldEveryField(const SlotRun (&runs)[N], size_t texts) {
  return base::FieldCount<Slot>() == RunBytes(runs, N) / sizeof(int16_t) + texts;
}
// A monster's three texts: its text parameter is compared apart, and the
// recomputation reads neither of its two names.
static_assert(RunsHoldEveryField<MonsterSlot>(MonsterRuns, 3),
              "a MonsterSlot field lies outside MonsterRuns: put it inside a run");
static_assert(RunsHoldEveryField<MagicTrapSlot>(MagicTrapRuns, 1),
              "a MagicTrapSlot field lies outside MagicTrapRuns: put it inside a run");
static_assert(RunsHoldEveryField<FieldCard>({FieldRun}, 1), "a FieldCard field lies outside FieldRun: put it inside the run");
inline constexpr size_t MonsterStatsInputBytes =
    2 * ZoneSlots * (RunBytes(MonsterRuns, 3) + RunBytes(MagicTrapRuns, 2)) + FieldRun.size +
    6 * sizeof(int16_t) + 2 * CemeteryCapacity * sizeof(int16_t);
struct MonsterStatsInputs {
  std::array<unsigned char, MonsterStatsInputBytes> bytes;  // every byte written when taken
};
static_assert(std::is_standard_layout_v<MonsterSlot> && std::is_standard_layout_v<MagicTrapSlot> &&
              std::is_standard_layout_v<FieldCard>);
// The board the last recomputation left, kept while that board is one a new
// recomputation would leave as it is (its own writes changed nothing it
// reads): a settling that finds the board still so, and the card table not
// changed since (cards::CardTableChanges), skips the recomputation.
struct KeptMonsterStats {
  MonsterStatsInputs taken{};
  // The monsters' text parameters (slots 1 to 5 of side 1, then side 2), then the field card's.
  std::array<std::string, 2 * ZoneSlots + 1> texts{};
  // The thread's card table changes the board was kept at; null none kept.
  const uint64_t* takenOn = nullptr;
  uint64_t takenAt = 0;
};

template <class T>
using PerSide = std::array<T, 3>;  // index 1 the player, 2 the opponent

struct DuelState {
  // ---- Piles ----
  PerSide<std::array<int16_t, HandCapacity + 1>> Hand{};
  PerSide<int16_t> HandCount{};
  PerSide<std::array<int16_t, DeckCapacity + 1>> Deck{};  // entry 1 is the top
  PerSide<int16_t> DeckCount{};
  PerSide<std::array<int16_t, CemeteryCapacity + 1>> Cemetery{};  // the last entry is the top
  PerSide<int16_t> CemeteryCount{};

  // ---- Zones ----
  PerSide<std::array<MonsterSlot, 6>> MonsterSlots{};
  PerSide<std::array<MagicTrapSlot, 6>> MagicTrapSlots{};
  FieldCard FieldCardSlot{};
  // Carries a monster from one zone to the other when control of it changes.
  MonsterSlot ScratchMonsterSlot{};
  FaceUpEffectCounts FaceUpEffects{};
  KeptMonsterStats KeptStats{};

  // ---- Life points, phases, turns ----
  PerSide<int16_t> LifePoints{};
  int16_t PlayerPhase = 0;    // 0 not the player's turn, 1 Draw ... 6 End
  int16_t OpponentPhase = 0;  // the same for the opponent
  int16_t WhoseTurn = 1;
  int16_t ActingSide = 1;  // on whose behalf monsters are being destroyed
  PerSide<int16_t> TurnCount{};
  int16_t StartingPlayer = 1;
  PerSide<int16_t> NormalSummonDone{};
  PerSide<int16_t> SkipDrawCount{};
  PerSide<int16_t> SkipBattleCount{};
  int16_t BattleSide = 0;  // the side whose battle phase has been entered
  PerSide<int16_t> HighestDestroyedLevel{};
  int16_t ForcedAttackPending = 0;  // -1 the must-attack rule is armed

  // ---- The duel's course ----
  int16_t DuelResult = 0;  // 0 running, 1 the player won, 2 the player lost, 3 draw
  // Set at the duel's first end and kept until the next duel is set up, also
  // after the end-of-duel routine has put DuelResult back to 0: a duel ends
  // once, and the steps still running after its end stop.
  bool DuelEnded = false;
  int16_t DuelStarted = 0;
  int16_t DiscardsRemaining = 0;
  PerSide<std::array<int16_t, DeckCapacity + 1>> NextDuelDeck{};
  int16_t CemeteryViewMode = 0;

  // ---- Shared results ----
  int16_t FoundSlot = 0;
  int16_t NegatedFlag = 0;
  int16_t DisplayCard = 0;  // the card the card viewer shows; -1 face-down
  // Small duel words: 0 to 2 belong to the board refresh, 3 and 5 are the
  // pair counters of the paired special summons.
  std::array<int16_t, 8> DuelScratch{};

  // ---- Effects that last some turns ----
  DrawDiscardRecord DrawDiscardEffect{};  // works on the opponent's draws
  PerSide<CountdownRecord> CountdownEffect{};
  PerSide<RevivalRecord> BattleRevival{};
  PerSide<RevivalRecord> EffectRevival{};
  PerSide<RevivalRecord> FaceUpRevival{};
  PerSide<HandDiscardRecord> HandDiscardEffect{};
};

// The other side of a duel.
inline int16_t OtherSide(int16_t side) { return side == PlayerSide ? OpponentSide : PlayerSide; }
inline bool IsSide(int16_t side) { return side == PlayerSide || side == OpponentSide; }
// Whether a monster zone slot holds a monster face up (an empty slot holds none).
inline bool IsFaceUpMonster(const MonsterSlot& m) { return m.CardNumber > 0 && m.FaceDown == 0; }
// Whether a magic/trap zone slot holds a card face up (an empty slot holds none).
inline bool IsFaceUpCard(const MagicTrapSlot& t) { return t.CardNumber > 0 && t.FaceDown == 0; }

}  // namespace morvask::core
