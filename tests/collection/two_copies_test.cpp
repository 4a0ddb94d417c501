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
#include <memory>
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
#include "support/child_process.h"

using namespace morvask;
using namespace morvask::collection;
namespace fs = std::filesystem;

namespace {

using morvask::testing::ChildProcess;

// The saved career of copy `who`'s n-th save: its name is its comment, so a
// comment over another career shows.
std::string CareerName(char who, int n) { return std::string(1, who) + std::to_string(n); }

// One copy saving into `slot` again and again, telling the parent "saved n"
// after each save that said it worked ("failed n" otherwise), until a byte
// arrives on `stop` (or the parent kills it).
void SaveAgainAndAgain(const fs::path& folder, char who, int16_t slot, int report, int stop) {
  forms::HeadlessUi ui;
  Game g(ui, folder);
  for (int n = 1;; ++n) {
    char byte;
    if (stop >= 0 && ::read(stop, &byte, 1) == 1) break;
    g.Campaign.PlayerName = CareerName(who, n);
    g.Campaign.DuelistLevel = 1;
    g.Campaign.DuelPoints = n;
    g.Session.SaveSlotList[static_cast<size_t>(slot)] = {CareerName(who, n), "12-17-2026, 00:00:00"};
    morvask::testing::Say(report, (SaveGame(g, slot) ? "saved " : "failed ") + std::to_string(n));
  }
}

// One copy of the game, in a child process: it starts as the game starts
// (the folder's lock first; refused, it ends at once, writing nothing), tells
// the parent "locked", and then saves again and again.
void RunCopy(const fs::path& folder, char who, int16_t slot, int report, int stop) {
  base::FolderLock lock;
  if (lock.Take(folder) != base::FolderLock::Outcome::Held) ::_exit(3);
  morvask::testing::Say(report, "locked");
  SaveAgainAndAgain(folder, who, slot, report, stop);
}

// A copy's state as its lines tell it.
struct Copy {
  ChildProcess process;
  bool Locked() const { return !process.Last("locked").empty(); }
  // The last save it said worked.
  int Saved() const {
    const std::string line = process.Last("saved ");
    return line.empty() ? 0 : std::atoi(line.c_str() + 6);
  }
  int Failed() const {
    int failed = 0;
    for (const std::string& line : process.Lines()) failed += line.rfind("failed ", 0) == 0;
    return failed;
  }
  void Start(const fs::path& folder, char who, int16_t slot) {
    process.Start([&](int report, int stop) { RunCopy(folder, who, slot, report, stop); });
  }
  void StartUnlocked(const fs::path& folder, char who, int16_t slot) {
    process.Start([&](int report, int stop) { SaveAgainAndAgain(folder, who, slot, report, stop); });
  }
  void WaitUntilLocked() { process.WaitFor("locked", 5000); }
  int End(bool kill) { return process.End(kill); }
};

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
    const fs::path folder = morvask::testing::ScratchFolder("morvask-two-copies");
    ASSERT_FALSE(folder.empty());

    // The first copy saves on and on; a second one starts meanwhile and is
    // killed at a moment of its start (or its save, would it get that far).
    Copy first;
    first.Start(folder, 'A', firstSlot);
    first.WaitUntilLocked();
    ASSERT_TRUE(first.Locked());
    Copy second;
    second.Start(folder, 'B', laterSlot);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    const int secondStatus = second.End(true);
    EXPECT_FALSE(second.Locked()) << "the second copy took the folder while the first ran";
    EXPECT_EQ(second.Saved(), 0);
    if (WIFEXITED(secondStatus)) {
      EXPECT_EQ(WEXITSTATUS(secondStatus), 3) << "the second copy ended without being refused";
      ++refusedWhileSaving;
    }
    // The first copy ends once it has saved at least once.
    first.process.WaitFor("saved ", 5000);
    first.End(false);
    ASSERT_GT(first.Saved(), 0);
    const std::string firstCareer = CareerName('A', first.Saved());
    SlotSeen afterFirst = Look(folder, firstSlot);
    EXPECT_TRUE(afterFirst.loads);
    EXPECT_EQ(afterFirst.career, firstCareer) << "the first copy's last save is not in its slot";
    EXPECT_EQ(afterFirst.comment, firstCareer);

    // The first copy has ended: a later copy takes the folder and is killed
    // while it saves.
    Copy later;
    later.Start(folder, 'C', laterSlot);
    later.WaitUntilLocked();
    ASSERT_TRUE(later.Locked()) << "the folder is still locked after its copy ended";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    later.End(true);
    ++killedDuringSave;

    // The killed copy's save happened or it did not, and nothing else.
    std::set<std::string> allowed = {CareerName('C', later.Saved() + 1)};
    if (later.Saved() > 0) allowed.insert(CareerName('C', later.Saved()));
    else allowed.insert(sameSlot ? firstCareer : "");
    SlotSeen seen = Look(folder, laterSlot);
    EXPECT_TRUE(seen.loads);
    EXPECT_EQ(allowed.count(seen.career), 1u) << "slot " << laterSlot << " holds \"" << seen.career << "\" after "
                                              << later.Saved() << " saves said to have worked";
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

namespace {

int WriterRounds() {
  const char* text = std::getenv("MORVASK_TWO_WRITERS_ROUNDS");
  int rounds = text != nullptr ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 1000;
}

// The names of the files in the folder that end so.
int CountEnding(const fs::path& folder, const std::string& end) {
  int count = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    count += name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  }
  return count;
}

}  // namespace

// A writer that lives through many rounds (a new process costs more than a
// round): it waits for "folder slot who\n" on its command end, saves into
// that folder's slot again and again as SaveAgainAndAgain does, and, at a
// byte on the same end, says "done" and waits for the next round.
void WriterForRounds(int report, int commands) {
  while (true) {
    // One byte at a time: a stop sent right after the command stays in the
    // pipe for the saves to see.
    std::string command;
    char byte = 0;
    while (byte != '\n') {
      pollfd p{commands, POLLIN, 0};
      if (::poll(&p, 1, -1) < 0) continue;
      ssize_t n = ::read(commands, &byte, 1);
      if (n == 0) return;
      if (n == 1 && byte != '\n') command += byte;
    }
    const size_t first = command.rfind(' ', command.size() - 3);
    const fs::path folder = command.substr(0, first);
    const int16_t slot = static_cast<int16_t>(command[first + 1] - '0');
    SaveAgainAndAgain(folder, command.back(), slot, report, commands);
    morvask::testing::Say(report, "done");
  }
}

// The folder's names, for a failure's message.
std::string Listing(const fs::path& folder) {
  std::string text;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    text += "\n  " + entry.path().filename().string();
  return text;
}

struct RoundWriter {
  std::unique_ptr<ChildProcess> process;
  void Fork() {
    process = std::make_unique<ChildProcess>();
    process->Start([](int report, int commands) { WriterForRounds(report, commands); });
  }
  void Go(const fs::path& folder, int16_t slot, char who) {
    process->ClearLines();
    process->Send(folder.string() + " " + std::to_string(slot) + " " + who + "\n");
  }
  int Saved() const {
    const std::string line = process->Last("saved ");
    return line.empty() ? 0 : std::atoi(line.c_str() + 6);
  }
  int Failed() const {
    int failed = 0;
    for (const std::string& line : process->Lines()) failed += line.rfind("failed ", 0) == 0;
    return failed;
  }
};

// Two writers on one folder without the lock (a network folder where locks
// do not hold, or a copy of the game from before the lock): both save again
// and again into the same slot, or each into its own, while the test reads
// the slots as a load would; in a quarter of the rounds one writer is
// killed at a random moment, and the others end between saves. Then no slot is
// damaged, each slot holds the
// last save of one of its writers (at worst the other writer's save is the
// last), the list's line of every slot names the career the slot holds, and
// nothing is left waiting.
TEST(TwoCopies, TwoWritersWithoutTheLockLoseNoSaveAndNeverPutALineOverAnotherCareer) {
  std::mt19937 random(20261218);
  const int rounds = WriterRounds();
  RoundWriter a, b;
  a.Fork();
  b.Fork();
  int damagedSlots = 0, wrongLines = 0, unloadableReads = 0, reads = 0, lostSaves = 0, failedSaves = 0;
  int saves = 0, firstWon = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const bool sameSlot = round % 2 == 0;
    const int16_t slotA = 1, slotB = sameSlot ? 1 : 2;
    const fs::path folder = morvask::testing::ScratchFolder("morvask-two-writers");
    ASSERT_FALSE(folder.empty());
    a.Go(folder, slotA, 'A');
    b.Go(folder, slotB, 'B');
    // The loads meanwhile: a slot file there always loads.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 5000);
    do {
      for (int16_t slot : {slotA, slotB}) {
        std::optional<std::string> bytes = base::ReadRegularFile(folder / SaveGameFileName(slot), SaveFileSize);
        if (!bytes) continue;
        ++reads;
        std::optional<DecodedSave> decoded = DecodeSaveGame(*bytes, CampaignState{});
        if (!decoded || !decoded->totalsCovered) ++unloadableReads;
      }
    } while (std::chrono::steady_clock::now() < until);
    // In a quarter of the rounds one of them is killed, at whatever step of
    // a save it is, and the other ends between two saves once it has saved
    // after that; in the others both end between two saves. (A killed
    // writer's successor is a new process, the dearest step of a round.)
    const bool kill = round % 8 < 2;
    const bool killA = kill && round % 16 < 8;
    const bool killB = kill && !killA;
    RoundWriter& killed = killA ? a : b;
    RoundWriter& stopped = killA ? b : a;
    if (kill) killed.process->End(true);
    stopped.process->Listen(0);
    const int before = stopped.Saved();
    // (Generous waits: on a loaded machine a writer may stand still for
    // seconds.)
    for (int i = 0; i < 6000 && stopped.Saved() <= before; ++i) stopped.process->Listen(10);
    for (RoundWriter* writer : {&a, &b})
      if (!kill || writer == &stopped) writer->process->Send("x");
    for (RoundWriter* writer : {&a, &b})
      if (!kill || writer == &stopped) ASSERT_TRUE(writer->process->WaitFor("done", 60000));
    saves += a.Saved() + b.Saved();
    failedSaves += a.Failed() + b.Failed();
    ASSERT_GT(stopped.Saved(), before);

    // What a fresh start shows. A killed writer's save in flight happened or
    // it did not; one that ended before its first save leaves its slot empty.
    auto allowedFor = [&](const RoundWriter& copy, char who, bool wasKilled) {
      std::set<std::string> allowed;
      if (copy.Saved() > 0) allowed.insert(CareerName(who, copy.Saved()));
      if (wasKilled) allowed.insert(CareerName(who, copy.Saved() + 1));
      if (copy.Saved() == 0 && !sameSlot) allowed.insert("");
      return allowed;
    };
    std::set<std::string> allowedA = allowedFor(a, 'A', killA), allowedB = allowedFor(b, 'B', killB);
    std::vector<std::pair<int16_t, std::set<std::string>>> checks;
    if (sameSlot) {
      std::set<std::string> either = allowedA;
      either.insert(allowedB.begin(), allowedB.end());
      checks.push_back({1, either});
    } else {
      checks.push_back({1, allowedA});
      checks.push_back({2, allowedB});
    }
    for (const auto& [slot, allowed] : checks) {
      SlotSeen seen = Look(folder, slot);
      if (!seen.loads) ++damagedSlots;
      EXPECT_TRUE(seen.loads) << "slot " << slot << " damaged";
      if (allowed.count(seen.career) == 0) ++lostSaves;
      EXPECT_EQ(allowed.count(seen.career), 1u) << "slot " << slot << " holds \"" << seen.career << "\""
                                                << " A " << a.Saved() << " B " << b.Saved() << Listing(folder);
      // The list's line, as the load screen shows it and as it lies on disk.
      ParsedSaveList list = ParseSaveList(base::ReadWholeFile(folder / SaveListFile).value_or(""));
      const auto& line = list[static_cast<size_t>(slot - 1)];
      const std::string expected = seen.career.empty() ? EmptySlotComment : seen.career;
      if (seen.comment != seen.career || !line || line->Comment != expected) ++wrongLines;
      EXPECT_EQ(seen.comment, seen.career) << "a comment over another career in slot " << slot;
      EXPECT_TRUE(line && line->Comment == expected)
          << "the list on disk, slot " << slot << ": " << base::ReadWholeFile(folder / SaveListFile).value_or("")
          << " career " << seen.career << " A " << a.Saved() << " B " << b.Saved() << Listing(folder);
      if (sameSlot && !seen.career.empty() && seen.career[0] == 'A') ++firstWon;
    }
    // Nothing waits: the killed writer's files went at the first reading.
    // A line file stands for each saved game a slot holds, and at most one
    // more for a writer still running (its next save clears it away).
    EXPECT_EQ(CountEnding(folder, ".tmp"), 0);
    EXPECT_LE(CountEnding(folder, ".LIN"), 2);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (kill) killed.Fork();
    if (::testing::Test::HasFailure()) break;
  }
  a.process->End(true);
  b.process->End(true);
  std::printf("two writers, %d rounds: %d saves said to have worked, %d failed, %d loads meanwhile (%d unloadable), "
              "%d damaged slots, %d wrong lines, %d saves lost; a shared slot last saved by A %d times of %d\n",
              rounds, saves, failedSaves, reads, unloadableReads, damagedSlots, wrongLines, lostSaves, firstWon,
              (rounds + 1) / 2);
  EXPECT_EQ(failedSaves, 0);
  RecordProperty("saves", saves);
  RecordProperty("reads", reads);
}
