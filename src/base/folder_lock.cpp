#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/files.h"

namespace morvask::base {

namespace {

// Opens the lock file, creating it when it is missing. A link planted in its
// place is removed, never followed; an existing file the folder's rights
// keep from writing is opened for reading, which is enough to lock it.
int OpenLockFile(const std::filesystem::path& file) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) return fd;
    if (errno == ELOOP) {
      RemoveStaleFile(file);
      continue;
    }
    return ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  }
  return -1;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder) {
  Release();
  int fd = OpenLockFile(folder / GameLockFileName);
  if (fd < 0) return Outcome::NotPossible;
  // flock's lock belongs to this open file: it lasts until the descriptor is
  // closed, by Release or by the end of the process.
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    fd_ = fd;
    return Outcome::Held;
  }
  const int why = errno;
  ::close(fd);
  return why == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::NotPossible;
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace morvask::base
