#pragma once
// One copy of the game at a time in a program folder. Every save's recovery
// (a save stopped half way is finished or undone by the next one) counts on
// a single writer, so the running game holds an exclusive lock on a file
// beside its saved games for as long as it runs. The system releases the
// lock when the process ends, however it ends: a killed copy leaves nothing
// stale behind.

#include <filesystem>

namespace morvask::base {

inline constexpr const char* GameLockFileName = "MORVASK.LCK";

class FolderLock {
 public:
  enum class Outcome {
    Held,            // this copy holds the folder
    HeldElsewhere,   // another copy of the game runs in the folder
    NotPossible,     // the lock file cannot be opened (a folder that cannot be written)
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder` without waiting. A folder where the lock file
  // can be neither created nor opened cannot be written at all, so no save
  // of another copy can be undone there either: NotPossible, and the game
  // goes on.
  Outcome Take(const std::filesystem::path& folder);

  bool Held() const { return fd_ >= 0; }

  // Lets the lock go (the end of the process does it too).
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace morvask::base
