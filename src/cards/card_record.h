#pragma once
// One card of the card table, and the table itself.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace morvask::cards {

inline constexpr int16_t CardCount = 1434;

// Card kinds and sub-kinds as stored in the card data.
enum CardKind : int16_t { KindMonster = 1, KindMagic = 2, KindTrap = 3 };

struct CardRecord {
  std::string Name;
  int16_t Kind = 0;
  int16_t SubKind = 0;
  int16_t MainType = 0;
  int16_t SubType = 0;
  int16_t Level = 0;
  int16_t Attack = 0;
  int16_t Defense = 0;
  std::string Password;
  int16_t EffectCode = 0;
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
  std::string PictureFile;
  std::string SmallPictureFile;
  int16_t SetNumber = 0;
  int16_t Rarity = 0;
  int16_t NameAlias = 0;
  int16_t Origin = 0;
  int16_t MaterialCount = 0;
  int16_t Material1 = 0;
  int16_t Material2 = 0;
  int16_t Material3 = 0;

  bool operator==(const CardRecord&) const = default;
};

// Changes to the rows of a card table in play on this thread: every way to
// write a table's rows counts one (a mutable record, iterator or pointer
// handed out, a table assigned or moved from), and what the duel keeps from
// the rows it read (the monsters' kept stats) is taken again. A game runs on
// one thread, so this thread's changes are all its own. Reads go through a
// const table and count nothing.
inline thread_local uint64_t CardTableChanges = 0;

// Records 0 to CardCount; record 0 is never a card and stays all 0 and empty.
// The records live on the heap, so that a game can take in or lend out its
// whole table by moving one pointer instead of some ten thousand strings (the
// simulator lends each duel's game its worker's table). Every table, moved
// from or not, holds all its records: moving swaps two tables' records.
class CardTable {
 public:
  using Records = std::array<CardRecord, CardCount + 1>;

  // Default-initialised, not value-initialised: every member of a record has
  // its own initialiser, and value-initialising would first clear the whole
  // table byte by byte.
  CardTable() : records_(new Records) {}
  CardTable(const CardTable& other) : records_(std::make_unique<Records>(*other.records_)) {}
  // Leaves the source a fresh table of its own, which allocates: not noexcept.
  CardTable(CardTable&& other) : CardTable() {
    records_.swap(other.records_);
    ++CardTableChanges;
  }
  CardTable& operator=(const CardTable& other) {
    if (this != &other) *records_ = *other.records_;
    ++CardTableChanges;
    return *this;
  }
  CardTable& operator=(CardTable&& other) noexcept {
    records_.swap(other.records_);
    ++CardTableChanges;
    return *this;
  }

  // The mutable accessors count a change each: the record may be written
  // through what they hand out. Take it for the write at hand, not to keep.
  CardRecord& operator[](size_t i) {
    ++CardTableChanges;
    return (*records_)[i];
  }
  const CardRecord& operator[](size_t i) const { return (*records_)[i]; }
  CardRecord& at(size_t i) {
    ++CardTableChanges;
    return records_->at(i);
  }
  const CardRecord& at(size_t i) const { return records_->at(i); }
  static constexpr size_t size() { return CardCount + 1; }
  CardRecord* data() {
    ++CardTableChanges;
    return records_->data();
  }
  const CardRecord* data() const { return records_->data(); }
  Records::iterator begin() {
    ++CardTableChanges;
    return records_->begin();
  }
  Records::iterator end() { return records_->end(); }
  Records::const_iterator begin() const { return records_->begin(); }
  Records::const_iterator end() const { return records_->end(); }

  bool operator==(const CardTable& other) const { return *records_ == *other.records_; }

 private:
  std::unique_ptr<Records> records_;
};

}  // namespace morvask::cards
