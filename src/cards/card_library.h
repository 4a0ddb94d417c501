#pragma once
// Building the card table, finding a card by its password and emptying the
// picture names of a card whose pictures are missing.
//
// The build resets records 1 to CardCount and then runs a chain of fill
// procedures that share one card counter, each writing its cards in order and
// handing the counter on by reference as its last step: BuildCardLibrary
// fills cards 1 to 199, FillCards200To400 cards 200 to 400, and so on up to
// FillCards1401To1434, which returns with the counter at CardCount. Record 0
// is never written.

#include <cstdint>
#include <string_view>
#include <vector>

#include "cards/card_record.h"

namespace morvask {
struct Game;
}

namespace morvask::cards {

// What one fill procedure saw, for tests that follow the counter.
struct CardBuildStep {
  std::string_view procedure;
  int16_t counterOnEntry = 0;
  int16_t firstCard = 0;        // the first card it wrote
  int16_t lastCard = 0;         // the last card it wrote
  int16_t counterPassedOn = 0;  // the counter when it called the next one (or returned)
};

struct CardBuildTrace {
  std::vector<CardBuildStep> steps;
  int16_t counterAtEnd = 0;
};

// Resets every record 1 to CardCount and fills all cards anew. A second build
// gives the same table, restoring picture names emptied since.
void BuildCardLibrary(CardTable& table, CardBuildTrace* trace = nullptr);
void BuildCardLibrary(Game& g);

// The chain: each takes the counter at the card before its first and passes
// it on at its last card.
void FillCards200To400(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards401To500(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards501To600(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards601To700(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards701To800(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards801To900(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards901To1000(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards1001To1100(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards1101To1200(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards1201To1300(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards1301To1400(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);
void FillCards1401To1434(CardTable& table, int16_t& counter, CardBuildTrace* trace = nullptr);

// Gives one record the reset values: Kind 1, Rarity 1, every other number 0
// and every text empty.
void ResetCardRecord(CardRecord& record);

// Who is searching by password: the password shop never looks for an empty
// text, so a card without a password cannot be bought there; the card-code
// finder searches for any text, so an empty text finds the first card whose
// password is empty.
enum class PasswordSearch { PasswordShop, CodeFinder };

// The lowest-numbered card whose Password equals the text exactly (letter
// case matters, nothing is trimmed), or 0 when none does.
int16_t FindCardByPassword(const CardTable& table, std::string_view text, PasswordSearch search);
int16_t FindCardByPassword(const Game& g, std::string_view text, PasswordSearch search);

// Empties both picture names of a card whose picture is absent. A card number
// outside 1 to CardCount is a range error (std::out_of_range).
void EmptyCardPictureNames(CardTable& table, int16_t card);
void EmptyCardPictureNames(Game& g, int16_t card);

}  // namespace morvask::cards
