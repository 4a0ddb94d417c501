/*
 * Gives each test a game over its own temporary folder and deletes the folder with it.
 */
#include "support/test_game.h"

#include <atomic>
#include <fstream>
#include <random>
#include <unistd.h>

#include "base/folder_index.h"

namespace morvask::testing {

namespace {
std::filesystem::path FreshFolder() {
  // The counter keeps folders apart within a process, the process id and random number between
  // processes.
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("morvask-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

TestGame::TestGame() : folder_(FreshFolder()), game_(std::make_unique<Game>(ui_, folder_)) {}

TestGame::~TestGame() {
  // The game must end before its folder goes.
  game_.reset();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

void TestGame::WriteFile(const std::string& name, const std::string& bytes) {
  auto path = folder_ / name;
  std::filesystem::create_directories(path.parent_path());
  {
    // The inner block closes the file, so its bytes are written out before the game is told.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  // A file the test puts in place is one the game may see at once.
  base::NoteFolderChanged();
}

}  // namespace morvask::testing
