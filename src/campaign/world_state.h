#pragma once
// The campaign world's shared state for the run: the dialogue machine of the
// introduction and the area screen, where the player walks, the character
// met there with its dialogue, the open trade and the reference gift. None
// of it is saved.

#include <array>
#include <cstdint>
#include <string>

namespace morvask::campaign {

// What one character's dialogue resource holds, by block; arrays are used
// from index 1.
struct CharacterDialogue {
  std::array<std::string, 6> GreetingLines{};
  std::array<std::string, 6> PlayerLostLines{};
  std::array<std::string, 6> OpponentLostLines{};
  std::array<std::string, 6> DeclineLines{};
  std::array<std::string, 6> TradeLines{};
  std::array<int16_t, 6> TradeWants{};
  std::array<int16_t, 6> TradeGives{};
  std::array<std::string, 4> DeckFileNames{};
};

struct WorldState {
  // The dialogue window's state: 0 idle, 1 talking or challenging, 2 name
  // entry or an open trade offer, 3 the reference question or back from a
  // won duel, 4 reference entry or back from a lost or drawn duel, 5 an
  // automatic duel waiting for a click on the dialogue box.
  int16_t DialogueState = 0;

  // ---- The introduction ----
  int16_t NewGamePage = 0;
  std::array<std::string, 6> DialoguePage{};  // the page's five lines
  int16_t ReferenceGiftCard = 0;  // the recognised code's gift, 0 none
  std::string ReferrerName;

  // ---- The map and the areas ----
  // The slot of the current area shown (1 to its slot count, 0 before the
  // first showing); in the Side Battle the drawn character number.
  int16_t AreaSlot = 0;
  int16_t SideBattleReady = 0;  // -1 while the map offers the Side Battle
  int16_t StoryDuel = 0;        // -1 from the Story Stage until the map is active again

  // ---- The character met ----
  CharacterDialogue Dialogue;

  // ---- The open trade offer ----
  int16_t TradeIndex = 0;
  int16_t TradeWantedCard = 0;   // the card the player gives
  int16_t TradeOfferedCard = 0;  // the card the player receives
};

}  // namespace morvask::campaign
