// Two copies of the game on one folder, as two real processes: the second
// copy started while the first saves is kept out by the folder's lock and
// writes nothing; a copy killed during its save leaves no stale lock behind.
// After every round each slot holds the career its last save said it saved
// (or, for a save killed half way, the one before or the one being saved),
// the slot loads, and the load screen's comment belongs to that career.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "base/files.h"
#include "base/folder_lock.h"
#include "collection/save_game.h"
#include "collection/save_slots.h"
#include "forms/headless_ui.h"
#include "game/game.h"
#include "game/own_files.h"

using namespace morvask;
using namespace morvask::collection;
namespace fs = std::filesystem;

namespace {

// In memory where the system offers it: these saves are many, and a save
// syncs what it writes.
fs::path ScratchFolder() {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                      : fs::temp_directory_path();
  std::string pattern = (base / "morvask-two-copies-XXXXXX").string();
  return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

void Say(int fd, const std::string& line) {
  std::string text = line + "\n";
  (void)!::write(fd, text.data(), text.size());
}

// The saved career of copy `who`'s n-th save: its name is its comment, so a
// comment over another career shows.
std::string CareerName(char who, int n) { return std::string(1, who) + std::to_string(n); }

// One copy of the game, in a child process: it starts as the game starts
// (the folder's lock first; refused, it ends at once, writing nothing), tells
// the parent "locked", and then saves into `slot` again and again, telling
// the parent "saved n" after each save that said it worked, until a byte
// arrives on `stop` (or the parent kills it). Never returns.
[[noreturn]] void RunCopy(const fs::path& folder, char who, int16_t slot, int report, int stop) {
  base::FolderLock lock;
  if (lock.Take(folder) != base::FolderLock::Outcome::Held) ::_exit(3);
  Say(report, "locked");
  {
    forms::HeadlessUi ui;
    Game g(ui, folder);
    for (int n = 1;; ++n) {
      char byte;
      if (stop >= 0 && ::read(stop, &byte, 1) == 1) break;
      g.Campaign.PlayerName = CareerName(who, n);
      g.Campaign.DuelistLevel = 1;
      g.Campaign.DuelPoints = n;
      g.Session.SaveSlotList[static_cast<size_t>(slot)] = {CareerName(who, n), "12-17-2026, 00:00:00"};
      if (SaveGame(g, slot)) Say(report, "saved " + std::to_string(n));
    }
  }
  ::_exit(0);
}

struct Copy {
  pid_t pid = -1;
  int report = -1;  // the copy's lines
  int stop = -1;    // a byte here stops it
  bool locked = false;
  int saved = 0;  // the last save it said worked
  std::string pending;

  void Start(const fs::path& folder, char who, int16_t slot) {
    int lines[2], stops[2];
    ASSERT_EQ(::pipe(lines), 0);
    ASSERT_EQ(::pipe2(stops, O_NONBLOCK), 0);
    pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(lines[0]);
      ::close(stops[1]);
      RunCopy(folder, who, slot, lines[1], stops[0]);
    }
    ::close(lines[1]);
    ::close(stops[0]);
    report = lines[0];
    stop = stops[1];
  }
  // Reads what the copy said, waiting at most `ms` for the first line.
  // False once the copy has closed its end.
  bool Listen(int ms) {
    pollfd p{report, POLLIN, 0};
    while (::poll(&p, 1, ms) > 0) {
      char buffer[4096];
      ssize_t n = ::read(report, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending.append(buffer, static_cast<size_t>(n));
      size_t end;
      while ((end = pending.find('\n')) != std::string::npos) {
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        if (line == "locked") locked = true;
        if (line.rfind("saved ", 0) == 0) saved = std::atoi(line.c_str() + 6);
      }
      ms = 0;
    }
    return true;
  }
  void WaitUntilLocked() {
    for (int i = 0; i < 500 && !locked; ++i) Listen(10);
  }
  // Ends the copy (stopped between saves, or killed) and reads its last words.
  int End(bool kill) {
    if (kill) ::kill(pid, SIGKILL);
    else (void)!::write(stop, "x", 1);
    // Everything it said up to its end, so that it never waits on a full pipe.
    while (Listen(1000)) {
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(report);
    ::close(stop);
    return status;
  }
};

// What a fresh start shows for the slot, and the career the slot loads:
// empty texts for a slot without a save.
struct SlotSeen {
  std::string comment;
  std::string career;
  bool loads = true;
};

SlotSeen Look(const fs::path& folder, int16_t slot) {
  forms::HeadlessUi ui;
  Game g(ui, folder);
  ReadSaveList(g);
  SlotSeen seen;
  const std::string& comment = g.Session.SaveSlotList[static_cast<size_t>(slot)].Comment;
  if (comment != EmptySlotComment) seen.comment = comment;
  std::optional<std::string> bytes =
      base::ReadRegularFile(ResolveOwnFile(g, SaveGameFileName(slot)), SaveFileSize, base::FinalLink::Follow);
  if (!bytes) return seen;
  std::optional<DecodedSave> decoded = DecodeSaveGame(*bytes, CampaignState{});
  seen.loads = decoded.has_value() && decoded->totalsCovered;
  if (decoded) seen.career = decoded->state.PlayerName;
  return seen;
}

int Rounds() {
  const char* text = std::getenv("MORVASK_TWO_COPIES_ROUNDS");
  int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 200;
}

}  // namespace

TEST(TwoCopies, TheSecondCopyIsKeptOutAndACopyKilledDuringItsSaveLosesNothing) {
  std::mt19937 random(20261217);
  const int rounds = Rounds();
  int refusedWhileSaving = 0, killedDuringSave = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool sameSlot = round % 2 == 0;
    const int16_t firstSlot = 1, laterSlot = sameSlot ? 1 : 2;
    const fs::path folder = ScratchFolder();
    ASSERT_FALSE(folder.empty());

    // The first copy saves on and on; a second one starts meanwhile and is
    // killed at a moment of its start (or its save, would it get that far).
    Copy first;
    first.Start(folder, 'A', firstSlot);
    first.WaitUntilLocked();
    ASSERT_TRUE(first.locked);
    Copy second;
    second.Start(folder, 'B', laterSlot);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    const int secondStatus = second.End(true);
    EXPECT_FALSE(second.locked) << "the second copy took the folder while the first ran";
    EXPECT_EQ(second.saved, 0);
    if (WIFEXITED(secondStatus)) {
      EXPECT_EQ(WEXITSTATUS(secondStatus), 3) << "the second copy ended without being refused";
      ++refusedWhileSaving;
    }
    // The first copy ends once it has saved at least once.
    for (int i = 0; i < 500 && first.saved == 0; ++i) first.Listen(10);
    first.End(false);
    ASSERT_GT(first.saved, 0);
    const std::string firstCareer = CareerName('A', first.saved);
    SlotSeen afterFirst = Look(folder, firstSlot);
    EXPECT_TRUE(afterFirst.loads);
    EXPECT_EQ(afterFirst.career, firstCareer) << "the first copy's last save is not in its slot";
    EXPECT_EQ(afterFirst.comment, firstCareer);

    // The first copy has ended: a later copy takes the folder and is killed
    // while it saves.
    Copy later;
    later.Start(folder, 'C', laterSlot);
    later.WaitUntilLocked();
    ASSERT_TRUE(later.locked) << "the folder is still locked after its copy ended";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    later.End(true);
    ++killedDuringSave;

    // The killed copy's save happened or it did not, and nothing else.
    std::set<std::string> allowed = {CareerName('C', later.saved + 1)};
    if (later.saved > 0) allowed.insert(CareerName('C', later.saved));
    else allowed.insert(sameSlot ? firstCareer : "");
    SlotSeen seen = Look(folder, laterSlot);
    EXPECT_TRUE(seen.loads);
    EXPECT_EQ(allowed.count(seen.career), 1u) << "slot " << laterSlot << " holds \"" << seen.career << "\" after "
                                              << later.saved << " saves said to have worked";
    EXPECT_EQ(seen.comment, seen.career) << "a comment over another career";
    if (!sameSlot) {
      SlotSeen kept = Look(folder, firstSlot);
      EXPECT_EQ(kept.career, firstCareer);
      EXPECT_EQ(kept.comment, firstCareer);
    }
    // And the killed copy left no lock behind.
    base::FolderLock again;
    EXPECT_EQ(again.Take(folder), base::FolderLock::Outcome::Held);

    std::error_code ec;
    fs::remove_all(folder, ec);
    if (::testing::Test::HasFailure()) break;
  }
  RecordProperty("refused_while_saving", refusedWhileSaving);
  RecordProperty("killed_during_save", killedDuringSave);
}
