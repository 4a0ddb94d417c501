#pragma once
// One headless duel between the computer opponent and a scripted player who
// acts only through the duel window's controls, with the board's invariants
// checked after every action.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "campaign/session_state.h"
#include "cards/card_record.h"

namespace morvask::sim {

enum class DeckKind { Debug, Random };

struct DuelOptions {
  uint64_t seed = 1;
  DeckKind decks = DeckKind::Debug;
  int turnCap = 300;        // both sides' turns together
  int actionCap = 20000;    // the player's control actions
  int questionLimit = 400;  // questions asked while the board stays the same
  bool verbose = false;     // keep the transcript (replaying a failure)
  // A measuring aid: when set, every player action inside which the
  // opponent's turn ran (the click that hands the turn over, with the whole
  // opponent turn it starts) is timed into it, in microseconds of the
  // thread's processor time.
  std::vector<double>* opponentTurnMicroseconds = nullptr;
};

struct DuelOutcome {
  int result = 0;  // 1 the player won, 2 lost, 3 draw, 0 a failure
  int turns = 0;
  int actions = 0;
  int removed = 0;  // cards of the decks no longer anywhere on the board
  std::string failure;  // empty when the duel finished soundly
  std::string board;    // the board when it failed
  std::string tail;     // the transcript's last lines when verbose
};

// The card table, built once.
const cards::CardTable& SharedCardTable();

// Lays out a fresh program folder for duels: the picture index files as the
// picture set-up writes them for a folder without pictures, so that no duel,
// the first included, meets the set-up's questions and every seed plays the
// same duel wherever it runs.
void PrepareProgramFolder(const std::filesystem::path& folder);

// What one worker sets up once for all its duels: its program folder (laid
// out by PrepareProgramFolder), its own copy of the card table, which each
// random-deck duel's fresh game borrows and hands back unchanged, the card
// table and characters' picture names the title's start-up makes in that
// folder, which each debug-deck duel's title borrows the same way, and the
// cards a random deck may draw. Every duel still plays in a fresh game, so a seed plays the
// same duel whatever the worker played before it.
class DuelWorker {
 public:
  // `folder` is laid out by PrepareProgramFolder already.
  explicit DuelWorker(std::filesystem::path folder);
  DuelWorker(const DuelWorker&) = delete;
  DuelWorker& operator=(const DuelWorker&) = delete;

  DuelOutcome Run(const DuelOptions& options);
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<cards::CardTable> table_;
  std::vector<int16_t> collectable_;
  std::unique_ptr<cards::CardTable> titleTable_;
  std::array<std::string, campaign::CharacterPictureCount + 1> titleCharacterPictures_;
};

// Plays one duel in a fresh game whose program folder is `folder`, already
// laid out by PrepareProgramFolder.
DuelOutcome RunDuel(const DuelOptions& options, const std::filesystem::path& folder);

// The cards a random deck draws from: every card with a name that a
// collection may hold.
std::vector<int16_t> CollectableCards(const cards::CardTable& table);
// A 40-card deck drawn by `seed` from `pool`, at most three copies of a card.
void RandomDeck(const std::vector<int16_t>& pool, uint64_t seed, int16_t* deck40);

}  // namespace morvask::sim
