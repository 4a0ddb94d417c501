#pragma once
// The whole career of the player, saved and loaded as one record. The fields
// stand in the order the saved game holds them; every array is used from
// index 1 (index 0 exists and is never stored).

#include <array>
#include <cstdint>
#include <string>

#include "cards/card_record.h"

namespace morvask::collection {

inline constexpr int DeckSize = 40;        // positions of a saved deck
inline constexpr int DeckExtraSize = 15;   // entries of a saved deck's extra list
inline constexpr int DeckCountSaved = 3;   // saved decks
inline constexpr int CharacterCount = 64;  // opponent characters
inline constexpr int UnlockFlagCount = 18;
inline constexpr int CompanionWordCount = 50;
inline constexpr int StoryProgressCount = 50;

// The marker words that must stand in FlagCompanionValues for the unlock
// flags 11 to 18 to count: a flag switched on by hand in a saved game, without
// its marker, is withdrawn at the next load. Each routine that sets one of
// these flags writes the flag's marker into its companion word in the same
// step.
inline constexpr int16_t Flag11Marker = 0x2E51;  // companion word 1
inline constexpr int16_t Flag12Marker = 0x3A17;  // companion word 2
inline constexpr int16_t Flag13Marker = 0x4C63;  // companion word 3
inline constexpr int16_t MemorialStageMarker = 0x1D8B;  // companion word 4
inline constexpr int16_t Flag14Marker = 0x5B29;  // companion word 5
inline constexpr int16_t Flag15Marker = 0x6F35;  // companion word 5, replacing flag 14's
inline constexpr int16_t Flag16Marker = 0x2749;  // companion word 6
inline constexpr int16_t Flag17Marker = 0x715D;  // companion word 6
inline constexpr int16_t Flag18Marker = 0x0B6F;  // companion word 7

// StoryProgress entry 1: the storyline finished for the first time, or a
// replay of it begun. Any other value means the storyline is not finished.
inline constexpr int16_t StoryFinishedMarker = 0x3C4D;
inline constexpr int16_t StoryReplayMarker = 0x5E6F;

struct CampaignState {
  std::string PlayerName;
  int16_t DuelistLevel = 0;  // 1 to 10 (11 only in the debug test duel)
  int32_t DuelPoints = 0;     // spendable
  int32_t TotalDuelPoints = 0;  // ever earned; sets the duelist level
  int16_t TotalWins = 0;
  int16_t TotalLosses = 0;
  int16_t TotalDraws = 0;
  // How often each card was bought in the password shop, by card number.
  std::array<int16_t, cards::CardCount + 1> PasswordBuyCount{};
  // Copies of each card owned, by card number (entry 0 is never a card).
  std::array<int16_t, cards::CardCount + 1> OwnedCount{};

  // The three saved decks, 1 to 3.
  std::array<int16_t, DeckCountSaved + 1> DeckSaved{};  // 1 when the deck holds a deck
  std::array<std::string, DeckCountSaved + 1> DeckName{};
  std::array<std::array<int16_t, DeckSize + 1>, DeckCountSaved + 1> DeckCards{};  // 0 an empty position
  std::array<std::array<int16_t, DeckExtraSize + 1>, DeckCountSaved + 1> DeckExtraList{};

  // Duels won, lost and drawn against each opponent character 1 to 64.
  std::array<int16_t, CharacterCount + 1> CharacterWins{};
  std::array<int16_t, CharacterCount + 1> CharacterLosses{};
  std::array<int16_t, CharacterCount + 1> CharacterDraws{};

  // Progress and unlock switches 1 to 18, each 0 or 1.
  std::array<int16_t, UnlockFlagCount + 1> UnlockFlags{};
  // Words 1 to 7 hold the markers above; 8 to 50 are kept and unused.
  std::array<int16_t, CompanionWordCount + 1> FlagCompanionValues{};
  // Entry 1 is the storyline state; 2 to 50 are kept and unused.
  std::array<int16_t, StoryProgressCount + 1> StoryProgress{};
  int16_t StoryActive = 0;          // 1 while the storyline is being played
  int16_t StoryChapterCounter = 0;  // chapters start at 0, 10, 20 ... 90

  bool operator==(const CampaignState&) const = default;
};

}  // namespace morvask::collection
