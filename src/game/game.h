#pragma once
// All state of one game: the card table, the duel, the career, the open
// windows, the person's interface and the random generator. Every routine
// takes it by reference; there are no mutable globals, so tests and tools can
// run many games side by side.

#include <filesystem>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/folder_index.h"
#include "base/random.h"
#include "base/resources.h"
#include "campaign/session_state.h"
#include "campaign/world_state.h"
#include "cards/card_record.h"
#include "collection/campaign_state.h"
#include "core/battle_state.h"
#include "core/duel_services.h"
#include "core/duel_state.h"
#include "core/targeting_state.h"
#include "forms/ui.h"
#include "forms/windows.h"

namespace morvask {

// The title message boxes show when they name none of their own.
using forms::ApplicationTitle;

struct Game {
  Game(forms::Ui& ui, std::filesystem::path programFolder);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  forms::Ui& ui;
  // The folder the program's files lie in (the executable's folder in the
  // game, a temporary folder in tests).
  std::filesystem::path programFolder;
  forms::Windows windows;
  base::Random random;

  // The card table, records 0 to CardCount.
  cards::CardTable CardLibrary{};

  // The duel being played.
  core::DuelState Duel;

  // What the duel core calls in the rules above it (filled in by the
  // constructor, see game/game_duel_services.h).
  core::DuelServices Services;

  // The half-finished action waiting for the player's next click.
  core::TargetingState Targeting;

  // Battle marks kept for the duel and the attack being resolved.
  core::BattleState Battle;

  // Settings, data folders and the player's whereabouts for this run.
  campaign::SessionState Session;

  // The dialogue, walk, character and trade of the campaign world.
  campaign::WorldState World;

  // The career: names, points, collection, decks, records, progress.
  collection::CampaignState Campaign;

  // The game's own files that could not be written this run, by name, with
  // the contents they should hold (game/own_files.h).
  std::unordered_map<std::string, std::string> HeldOwnFiles;

  // Text resources read before the embedded ones (fixtures of scenario
  // tests); the game reads every resource with
  // base::GetTextResource(ResourceFixtures, id).
  base::ResourceFixtures ResourceFixtures;

  // Shared result text of the card text builder and the type-name routines.
  std::string ResultText;
  int16_t CardPointResult = 0;  // the last card value worked out (cards/card_value.h)

  // Tests and tools: the duel window's next first activation keeps the board
  // as it stands instead of copying the next-duel decks and dealing.
  bool KeepPreparedBoard = false;

  // Tools that start many games in one prepared program folder (the duel
  // runner's workers): the card table and the characters' picture names are
  // in place already, as the title's start-up makes them in that folder, so
  // the start-up keeps them instead of building the table and reading the
  // picture index files again. The game itself never sets it.
  bool StartupTablesReady = false;

  // Resolves a game file name inside the program folder (see base/paths.h);
  // an empty path when the name would leave it. The folders' listings and
  // every name's answer are remembered (base/folder_index.h), since the board
  // resolves every card picture on every refresh; the game's own writes and
  // ForgetFolderListings() make them read afresh.
  std::filesystem::path Resolve(const std::string& name) const;

  // Whether a picture file loads (forms::Ui::PictureLoads), asked of the
  // interface once per file until the folders change; a file known to load is
  // only checked to be still there.
  bool PictureLoads(const std::string& path) const;

  // Reads the program's folders afresh on the next lookups (the picture
  // set-up's checks, which look for files put in place behind the game).
  void ForgetFolderListings() const;

  // Moves whenever the answers of Resolve and PictureLoads may change: on the
  // game's own file writes (of any game of the process) and on
  // ForgetFolderListings. A painter that keeps what it showed compares it.
  std::pair<uint64_t, uint64_t> FileAnswersAge() const { return {base::FolderChangeCount(), listingsForgotten_}; }

 private:
  // Drops the remembered answers when the folders changed since.
  void KeepAnswersCurrent() const;
  mutable base::FolderIndex folderIndex_;
  mutable std::unordered_map<std::string, std::filesystem::path> resolvedNames_;
  mutable std::unordered_map<std::string, bool> pictureLoads_;
  mutable uint64_t listingsForgotten_ = 0;

 public:

  // Reseeds the generator from the clock ("Randomize").
  void Randomize();
};

}  // namespace morvask
