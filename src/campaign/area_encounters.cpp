/*
 * Chooses which character the player meets in the current area and puts that character on the area
 * form. ShowAreaSlot tries a rival's challenge first, then either draws at random for a Side
 * Battle or steps along the area's fixed row; ShowCharacter then loads and shows the choice.
 * World.AreaSlot carries the position between calls: a slot counted from 1 in a row, but the drawn
 * character number in a Side Battle. Campaign unlock flags decide which Secret Stage slots and
 * which draws are open.
 */
#include "campaign/area_encounters.h"

#include <iterator>
#include <string>

#include "campaign/cast.h"
#include "campaign/character_data.h"
#include "campaign/character_pictures.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// The order within these rows is the slot order: slot 1 of the first row is character 1 and slot 4
// is character 24.
constexpr int16_t kStage1[] = {1, 2, 5, 24};
constexpr int16_t kStage2[] = {8, 11, 7, 23};
constexpr int16_t kStage3[] = {6, 15, 21, 4, 22};
constexpr int16_t kStage4[] = {16, 9, 10, 14, 12, 13};
constexpr int16_t kStage5[] = {17, 3, 18, 19, 20};
constexpr int16_t kFinal[] = {27, 26, 28};
constexpr int16_t kSecret[] = {29, 30, 25, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 46, 62, 63, 64};
constexpr int16_t kMemorial[] = {41, 42, 43, 40, 44};
constexpr int16_t kStageA[] = {47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58};
constexpr int16_t kStageB[] = {59, 60, 61};

struct Row {
  const int16_t* characters;
  int count;
};

Row RowOf(int16_t area) {
  switch (area) {
    case 1: return {kStage1, static_cast<int>(std::size(kStage1))};
    case 2: return {kStage2, static_cast<int>(std::size(kStage2))};
    case 3: return {kStage3, static_cast<int>(std::size(kStage3))};
    case 4: return {kStage4, static_cast<int>(std::size(kStage4))};
    case 5: return {kStage5, static_cast<int>(std::size(kStage5))};
    case 6: return {kFinal, static_cast<int>(std::size(kFinal))};
    case SecretStageArea: return {kSecret, static_cast<int>(std::size(kSecret))};
    case 9: return {kMemorial, static_cast<int>(std::size(kMemorial))};
    case 10: return {kStageA, static_cast<int>(std::size(kStageA))};
    case 11: return {kStageB, static_cast<int>(std::size(kStageB))};
    // An unknown area gets an empty row, so its slots give character 0 and ShowAreaSlot stops
    // before moving.
    default: return {nullptr, 0};
  }
}

// The flag that opens each Secret Stage slot (slot 4 needs flag 1 as well).
constexpr int kSecretFlag[SecretStageSlots + 1] = {0, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

bool FlagSet(const Game& g, int flag) { return g.Campaign.UnlockFlags[flag] != 0; }

// Whether a Side Battle draw of n is kept.
bool SideBattleAccepts(const Game& g, int n) {
  if (n == 0 || n == 64) return false;
  if (n <= 25) return true;
  if (n <= 28 || n == 31) return FlagSet(g, 1);
  if (n == 29) return FlagSet(g, 3);
  if (n == 30) return FlagSet(g, 4);
  // Numbers up to 31 are settled above, so this covers 32 to 39: 32 needs flag 6 and 39 needs flag
  // 13. Testing 31 here would ask for flag 5 instead of flag 1.
  if (n <= 39) return FlagSet(g, n - 26);
  if (n <= 44) return true;
  if (n == 45) return FlagSet(g, 14);
  if (n == 46) return FlagSet(g, 15);
  return true;
}

}  // namespace

int16_t AreaSlotCharacter(int16_t area, int slot) {
  Row row = RowOf(area);
  return slot >= 1 && slot <= row.count ? row.characters[slot - 1] : 0;
}

// A Side Battle is drawn rather than stepped through, so it counts as a single slot.
int AreaSlotCount(int16_t area) { return area == SideBattleArea ? 1 : RowOf(area).count; }

bool SecretSlotOpen(const Game& g, int slot) {
  // Keeps the index inside kSecretFlag, whose entry 0 is only a filler for slots that count from
  // 1.
  if (slot < 1 || slot > SecretStageSlots) return false;
  if (slot == 4) return FlagSet(g, 5) && FlagSet(g, 1);
  return FlagSet(g, kSecretFlag[slot]);
}

bool ShowCharacter(Game& g, int16_t character, const std::string& code) {
  forms::Form* area = g.windows.Find("AreaForm");
  if (area == nullptr || !area->loaded) return false;
  // The data is read before anything is changed, so a failed read leaves the form and the dialogue
  // state as they were.
  std::optional<LoadedCharacter> loaded = ReadCharacterData(g, code, g.Campaign.CharacterWins[character]);
  if (!loaded) return false;
  g.World.DialogueState = 1;
  forms::Control& misc = area->C("MiscButton");
  misc.enabled = true;
  misc.caption = "Trade";
  area->C("CharacterPictureBox").picture = CharacterFolderPicture(g, g.Session.CharacterPictures[character]);
  ApplyCharacterData(g, *loaded);
  return true;
}

void ShowAreaSlot(Game& g, int16_t step) {
  g.Randomize();
  collection::CampaignState& c = g.Campaign;
  WorldState& w = g.World;
  const int16_t area = g.Session.CurrentArea;

  // The rivals' challenge at every tenth win in stages 1 to 5: 26 at an odd
  // tenth, 27 at an even one; the slot does not move.
  if (c.CharacterWins[26] + c.CharacterWins[27] < 10 && c.TotalWins > 0 && area < 6 && c.TotalWins % 10 == 0) {
    // At 10 wins the quotient 1 is odd and picks 26; at 20 it is 2 and picks 27. Until the total
    // changes, further calls in these areas bring the same rival, whatever the step.
    const int16_t rival = (c.TotalWins / 10) % 2 == 1 ? 26 : 27;
    ShowCharacter(g, rival, std::string(CharacterCodeWord(rival)));
    return;
  }

  if (area == SideBattleArea) {
    w.AreaSlot = 0;
    do {
      // Draws run from 0 to 63. The loop can end whatever the flags are, because 1 to 25 are
      // accepted without one.
      w.AreaSlot = static_cast<int16_t>(g.random.RandomFrom1(64) - 1);
    } while (!SideBattleAccepts(g, w.AreaSlot));
    const int16_t n = w.AreaSlot;
    // These draws pass the filter but show nobody; the form keeps what it had, while AreaSlot
    // holds the drawn number.
    if (n >= 40 && n <= 44) return;
    // Character 28 comes back with its second-appearance words; 26 and 27,
    // who have none, with their own.
    std::string code(CharacterCodeWord(n));
    if (n == 28) code += "2";
    ShowCharacter(g, n, code);
    return;
  }

  const int count = AreaSlotCount(area);
  if (count == 0) return;
  auto move = [&] {
    // Only the sign of step counts, and 0 moves forward. In a row of five, forward from 5 wraps to
    // 1 and back from 1 wraps to 5.
    if (step >= 0) w.AreaSlot = static_cast<int16_t>(w.AreaSlot == 0 || w.AreaSlot >= count ? 1 : w.AreaSlot + 1);
    else w.AreaSlot = static_cast<int16_t>(w.AreaSlot <= 1 ? count : w.AreaSlot - 1);
  };
  move();
  if (area == SecretStageArea) {
    // One full pass without an open slot meets nobody.
    int tested = 1;
    while (!SecretSlotOpen(g, w.AreaSlot)) {
      // The count starts at 1 because the move above already chose the first slot to test; without
      // this limit the loop would never end with all slots closed.
      if (tested++ >= SecretStageSlots) return;
      move();
    }
  }
  const int16_t character = AreaSlotCharacter(area, w.AreaSlot);
  ShowCharacter(g, character, std::string(CharacterCodeWord(character)));
}

}  // namespace morvask::campaign
