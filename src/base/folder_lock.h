#pragma once
// One copy of the game at a time in a program folder. The running game holds
// an exclusive lock on the folder itself, opened as a folder, for as long as
// it runs: there is no lock file that could be unreadable, replaced or
// removed, and nothing at any name in the folder changes what the lock does.
// The system releases the lock when the process ends, however it ends: a
// killed copy leaves nothing stale behind.

#include <filesystem>
#include <string>

namespace morvask::base {

class FolderLock {
 public:
  enum class Outcome {
    Held,           // this copy holds the folder
    HeldElsewhere,  // another copy of the game holds it
    // The folder cannot be locked and cannot be written either (a read-only
    // place): nothing a second copy does there can undo a save, so the game
    // may go on.
    Unwritable,
    // The folder can be written but not locked (it cannot be opened for
    // reading, or its file system keeps no locks): the game must not start.
    NotLockable,
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder` without waiting.
  Outcome Take(const std::filesystem::path& folder);

  bool Held() const { return fd_ >= 0; }

  // The system's reason why the last Take could not lock the folder.
  const std::string& Reason() const { return reason_; }

  // Lets the lock go (the end of the process does it too).
  void Release();

 private:
  int fd_ = -1;
  std::string reason_;
};

// The text of the box that stops a start on a folder the game can write but
// not lock: it names the folder, why, and what the player can do.
std::string NotLockableText(const std::filesystem::path& folder, const std::string& reason);

}  // namespace morvask::base
