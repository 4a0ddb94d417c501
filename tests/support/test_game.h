#pragma once
// A fresh game over the headless interface in its own temporary program
// folder, for tests.

#include <filesystem>
#include <memory>
#include <string>

#include "forms/headless_ui.h"
#include "game/game.h"

// Files that say "using namespace morvask;" name it morvask::testing::TestGame,
// since gtest has a ::testing of its own.
namespace morvask::testing {

class TestGame {
 public:
  TestGame();
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  Game& game() { return *game_; }
  forms::HeadlessUi& ui() { return ui_; }
  const std::filesystem::path& folder() const { return folder_; }
  // Writes a file into the program folder.
  void WriteFile(const std::string& name, const std::string& bytes);

 private:
  std::filesystem::path folder_;
  forms::HeadlessUi ui_;
  std::unique_ptr<Game> game_;
};

}  // namespace morvask::testing
