#pragma once
// What the fuzz targets share: one headless game per process in its own
// temporary program folder, and a way to put the input there as a file.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/folder_index.h"
#include "forms/headless_ui.h"
#include "game/game.h"

namespace morvask::fuzz {

class FuzzGame {
 public:
  FuzzGame() {
    // In memory where the system offers it: the game syncs what it writes,
    // which on a disk would slow every run down.
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "morvask-fuzz-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    game_ = std::make_unique<Game>(ui_, folder_);
  }
  ~FuzzGame() {
    game_.reset();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  Game& game() { return *game_; }

  // For targets that drive windows: nothing of the run is recorded (the
  // transcript would grow with every input), and the runaway-question guard
  // starts again with each input.
  void Quiet() {
    ui_.quiet = true;
    ui_.ResetWatchdog();
  }
  const std::filesystem::path& folder() const { return folder_; }

  // Writes the input as a file of the program folder, replacing the last one.
  void Put(const std::string& name, std::string_view bytes) {
    {
      std::error_code ec;
      std::filesystem::create_directories((folder_ / name).parent_path(), ec);
      std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    base::NoteFolderChanged();  // the game's folder index reads it again
  }

 private:
  // What the game writes is never synced: a sync shows in no result, and
  // where the folder lies on a disk, the syncs of a target that saves took
  // most of its time.
  base::ScopedFileFaults noSyncs_{[](base::FileStep step, const std::filesystem::path&) {
    const bool sync = step == base::FileStep::SyncTemp || step == base::FileStep::SyncFolder;
    return sync ? base::FaultAction::Skip : base::FaultAction::Proceed;
  }};
  std::filesystem::path folder_;
  forms::HeadlessUi ui_;
  std::unique_ptr<Game> game_;
};

// The game of this process, made on first use.
inline FuzzGame& Shared() {
  static FuzzGame game;
  return game;
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when a property that must hold does not: libFuzzer and the
// corpus replay both report the input that got here.
inline void Require(bool holds) {
  if (!holds) ::abort();
}

}  // namespace morvask::fuzz
