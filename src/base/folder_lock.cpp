#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace morvask::base {

namespace {

// Whether this process may create and replace files in the folder (its
// effective rights, and a file system mounted read-only counts as not).
bool FolderWritable(const std::filesystem::path& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder) {
  Release();
  reason_.clear();
  // The folder itself, opened for reading as a folder: nothing in it is
  // opened, created or removed. flock's lock belongs to this open folder: it
  // lasts until the descriptor is closed, by Release or by the end of the
  // process, and every path to the folder (a link to it, a bind mount) meets
  // the same lock.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
  int why = errno;
  if (fd >= 0) {
    int locked;
    do {
      locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
      fd_ = fd;
      return Outcome::Held;
    }
    why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Outcome::HeldElsewhere;
  }
  reason_ = std::strerror(why);
  return FolderWritable(folder) ? Outcome::NotLockable : Outcome::Unwritable;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

std::string NotLockableText(const std::filesystem::path& folder, const std::string& reason) {
  return "The game cannot lock its folder " + folder.string() + " (" + reason +
         "), so it cannot keep a second copy of the game from writing there at the same time.  Give yourself the "
         "right to read that folder, or move the game to a folder on this computer's own disk.";
}

}  // namespace morvask::base
