// The folder lock as real processes see it: whatever stands at the old lock
// file's name (nothing, an unreadable file, a socket, a file of another
// account, a link, a file removed or replaced while the first copy runs),
// one copy holds the folder and saves, a second copy, of the same account or
// another, is refused and writes nothing, and nothing at that name is
// touched. A folder that can be written but not locked is refused with the
// reason; one that can be neither is left to run.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/folder_lock.h"
#include "collection/save_game.h"
#include "forms/headless_ui.h"
#include "game/game.h"
#include "support/child_process.h"

using namespace morvask;
using morvask::testing::ChildProcess;
namespace fs = std::filesystem;

namespace {

// The name an older game locked; this one leaves whatever stands there alone.
constexpr const char* OldLockFile = "MORVASK.LCK";

const char* OutcomeName(base::FolderLock::Outcome outcome) {
  switch (outcome) {
    case base::FolderLock::Outcome::Held:
      return "held";
    case base::FolderLock::Outcome::HeldElsewhere:
      return "held elsewhere";
    case base::FolderLock::Outcome::Unwritable:
      return "unwritable";
    case base::FolderLock::Outcome::NotLockable:
      return "not lockable";
  }
  return "?";
}

// One copy of the game's start: the lock (as the test's account or another
// one), then, held, one save of `career` into slot 1, kept until asked to
// end. With a gate it waits for a byte there first, so that two copies
// start at the same moment.
void CopyOfTheGame(const fs::path& folder, bool anotherAccount, const std::string& career, int gate, int report,
                   int stop) {
  if (anotherAccount && !morvask::testing::BecomeAnotherAccount()) {
    morvask::testing::Say(report, "no account");
    return;
  }
  char byte;
  if (gate >= 0) (void)!::read(gate, &byte, 1);
  base::FolderLock lock;
  const base::FolderLock::Outcome outcome = lock.Take(folder);
  morvask::testing::Say(report, std::string("lock ") + OutcomeName(outcome));
  if (outcome != base::FolderLock::Outcome::Held) return;
  {
    forms::HeadlessUi ui;
    Game g(ui, folder);
    g.Campaign.PlayerName = career;
    g.Campaign.DuelistLevel = 1;
    g.Session.SaveSlotList[1] = {career, "12-18-2026, 08:00:00"};
    morvask::testing::Say(report, collection::SaveGame(g, 1) ? "saved" : "not saved");
  }
  pollfd p{stop, POLLIN, 0};
  ::poll(&p, 1, 20000);
}

std::string CareerInSlot1(const fs::path& folder) {
  std::optional<std::string> bytes =
      base::ReadRegularFile(folder / collection::SaveGameFileName(1), collection::SaveFileSize);
  if (!bytes) return "";
  std::optional<collection::DecodedSave> decoded = collection::DecodeSaveGame(*bytes, collection::CampaignState{});
  return decoded ? decoded->state.PlayerName : "";
}

// What stands at a name: its kind, rights, owner and bytes (a link: its target).
std::string Describe(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "nothing";
  std::string text = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
                     std::to_string(info.st_ino);
  std::error_code ec;
  if (S_ISLNK(info.st_mode)) text += " -> " + fs::read_symlink(path, ec).string();
  if (S_ISREG(info.st_mode)) {
    std::ifstream in(path, std::ios::binary);
    text += " " + std::string(std::istreambuf_iterator<char>(in), {});
  }
  return text;
}

bool MakeSocket(const fs::path& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

void WriteFile(const fs::path& path, const std::string& bytes, mode_t mode) {
  std::ofstream(path, std::ios::binary) << bytes;
  ::chmod(path.c_str(), mode);
}

struct Start {
  ChildProcess process;
  std::string outcome;
};

// Starts a copy and waits until it has taken (or failed to take) the lock,
// and, held, saved.
void Launch(Start& copy, const fs::path& folder, bool anotherAccount, const std::string& career, int gate = -1) {
  copy.process.Start(
      [&](int report, int stop) { CopyOfTheGame(folder, anotherAccount, career, gate, report, stop); });
}

void Settle(Start& copy) {
  copy.process.WaitFor("lock ", 10000);
  copy.outcome = copy.process.Last("lock ");
  if (copy.outcome == "lock held") copy.process.WaitFor("saved", 10000);
}

}  // namespace

TEST(FolderLock, WhateverStandsAtTheOldLockFileOneCopyRunsAndASecondOneIsRefused) {
  const bool root = ::geteuid() == 0;
  struct Way {
    const char* what;
    std::function<void(const fs::path&)> plant;  // before the first copy starts
    std::function<void(const fs::path&)> meanwhile;  // while it runs
    bool needsAnotherAccount;
  };
  const std::vector<Way> ways = {
      {"no lock file", [](const fs::path&) {}, nullptr, false},
      {"an unreadable lock file", [](const fs::path& f) { WriteFile(f / OldLockFile, "", 0000); }, nullptr, false},
      {"a socket at the lock file's name", [](const fs::path& f) { ASSERT_TRUE(MakeSocket(f / OldLockFile)); },
       nullptr, false},
      // A run as root with umask 077 leaves a lock file only root can open;
      // the player's copies are another account.
      {"a lock file of another account, mode 0600", [](const fs::path& f) { WriteFile(f / OldLockFile, "", 0600); },
       nullptr, true},
      {"a dangling link at the lock file's name",
       [](const fs::path& f) { fs::create_symlink(f / "elsewhere", f / OldLockFile); }, nullptr, false},
      {"the lock file removed while the first copy runs",
       [](const fs::path& f) { WriteFile(f / OldLockFile, "", 0644); },
       [](const fs::path& f) { fs::remove(f / OldLockFile); }, false},
      {"the lock file replaced while the first copy runs",
       [](const fs::path& f) { WriteFile(f / OldLockFile, "", 0644); },
       [](const fs::path& f) {
         WriteFile(f / "replacement", "new", 0644);
         fs::rename(f / "replacement", f / OldLockFile);
       },
       false},
      {"the lock file made unreadable while the first copy runs",
       [](const fs::path& f) { WriteFile(f / OldLockFile, "", 0644); },
       [](const fs::path& f) { ::chmod((f / OldLockFile).c_str(), 0000); }, false},
  };
  // Which account each of the two copies runs as: the test's own, or
  // another one (only root can start a copy as another account).
  struct Accounts {
    bool first, second;
  };
  std::vector<Accounts> pairs = {{false, false}};
  if (root) pairs.insert(pairs.end(), {{false, true}, {true, true}, {true, false}});
  for (const Way& way : ways) {
    if (way.needsAnotherAccount && !root) {
      std::printf("[ SKIPPED  ] %s: only root can run a copy as another account\n", way.what);
      continue;
    }
    for (const Accounts& accounts : way.needsAnotherAccount ? std::vector<Accounts>{{true, true}} : pairs) {
      const std::string row = std::string(way.what) + (accounts.first ? ", first copy another account" : "") +
                              (accounts.second ? ", second copy another account" : "");
      SCOPED_TRACE(row);
      const fs::path folder = morvask::testing::ScratchFolder("morvask-lock");
      ASSERT_FALSE(folder.empty());
      // A folder two accounts can write.
      ::chmod(folder.c_str(), 0777);
      way.plant(folder);
      Start first;
      Launch(first, folder, accounts.first, "First");
      Settle(first);
      EXPECT_EQ(first.outcome, "lock held");
      EXPECT_EQ(first.process.Last("saved"), "saved");
      if (way.meanwhile) way.meanwhile(folder);
      const std::string planted = Describe(folder / OldLockFile);
      const std::string list = base::ReadWholeFile(folder / "SAVELIST.DAT").value_or("");
      Start second;
      Launch(second, folder, accounts.second, "Second");
      Settle(second);
      EXPECT_EQ(second.outcome, "lock held elsewhere");
      EXPECT_EQ(second.process.End(false), 0);
      // Nothing lost: the first copy's save stands, and so does whatever
      // stands at the old lock file's name.
      EXPECT_EQ(CareerInSlot1(folder), "First");
      EXPECT_EQ(base::ReadWholeFile(folder / "SAVELIST.DAT").value_or(""), list);
      EXPECT_EQ(Describe(folder / OldLockFile), planted);
      first.process.End(false);
      // Once the first copy has ended, a new one takes the folder.
      Start later;
      Launch(later, folder, accounts.second, "Later");
      Settle(later);
      EXPECT_EQ(later.outcome, "lock held");
      later.process.End(true);
      std::error_code ec;
      fs::remove_all(folder, ec);
    }
  }
}

TEST(FolderLock, TwoCopiesStartedAtOnceOnAFolderWithALinkAtTheOldLockFileLeaveOneRunning) {
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path folder = morvask::testing::ScratchFolder("morvask-lock-race");
    ASSERT_FALSE(folder.empty());
    WriteFile(folder / "target", "kept", 0644);
    fs::create_symlink(round % 2 == 0 ? folder / "target" : folder / "nowhere", folder / OldLockFile);
    const std::string planted = Describe(folder / OldLockFile);
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    Start a, b;
    Launch(a, folder, false, "A", gate[0]);
    Launch(b, folder, false, "B", gate[0]);
    ::close(gate[0]);
    // Both copies go at once.
    (void)!::write(gate[1], "xx", 2);
    ::close(gate[1]);
    Settle(a);
    Settle(b);
    const int held = (a.outcome == "lock held") + (b.outcome == "lock held");
    const int refused = (a.outcome == "lock held elsewhere") + (b.outcome == "lock held elsewhere");
    EXPECT_EQ(held, 1) << a.outcome << " / " << b.outcome;
    EXPECT_EQ(refused, 1) << a.outcome << " / " << b.outcome;
    EXPECT_EQ(CareerInSlot1(folder), a.outcome == "lock held" ? "A" : "B");
    EXPECT_EQ(Describe(folder / OldLockFile), planted);
    EXPECT_EQ(base::ReadWholeFile(folder / "target").value_or(""), "kept");
    a.process.End(false);
    b.process.End(false);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(FolderLock, AFolderThatCanBeWrittenButNotLockedIsRefusedWithItsReason) {
  // The rights bind a copy of another account (root's own are not bound);
  // without root the test's own account is bound by them.
  const bool asAnother = ::geteuid() == 0;
  struct Case {
    const char* what;
    mode_t rights;
    const char* outcome;
  } cases[] = {
      // Writable, but it cannot be opened to be locked: the start stops.
      {"a folder that can be written but not read", 0333, "lock not lockable"},
      // Neither: no copy can change anything there, and the game goes on.
      {"a folder that can be neither read nor written", 0111, "lock unwritable"},
      // A read-only folder can still be locked: one copy at a time.
      {"a folder that can be read but not written", 0555, "lock held"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = morvask::testing::ScratchFolder("morvask-lock-rights");
    ASSERT_FALSE(folder.empty());
    ::chmod(folder.c_str(), c.rights);
    ChildProcess copy;
    copy.Start([&](int report, int) {
      if (asAnother && !morvask::testing::BecomeAnotherAccount()) return;
      base::FolderLock lock;
      morvask::testing::Say(report, std::string("lock ") + OutcomeName(lock.Take(folder)));
      morvask::testing::Say(report, "reason " + lock.Reason());
    });
    copy.WaitFor("reason", 10000);
    EXPECT_EQ(copy.Last("lock "), c.outcome);
    if (std::string(c.outcome) == "lock not lockable") {
      EXPECT_EQ(copy.Last("reason "), "reason Permission denied");
    }
    copy.End(false);
    ::chmod(folder.c_str(), 0700);
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // The box names the folder, the reason and what to do.
  EXPECT_EQ(base::NotLockableText("/home/p/morvask", "Permission denied"),
            "The game cannot lock its folder /home/p/morvask (Permission denied), so it cannot keep a second copy "
            "of the game from writing there at the same time.  Give yourself the right to read that folder, or "
            "move the game to a folder on this computer's own disk.");
  // A folder that is not there is no folder to write.
  base::FolderLock none;
  EXPECT_EQ(none.Take("/nonexistent/morvask"), base::FolderLock::Outcome::Unwritable);
}
