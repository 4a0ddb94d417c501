// morvask-sim: plays seeded duels headless between the computer opponent and
// a scripted player, checks the board after every action, and prints one
// summary line. Exits non-zero when any duel failed.
//
//   morvask-sim [--seed N] [--duels N] [--threads N] [--decks debug|random|mixed]
//               [--replay SEED] [--each] [--opponent-turn-times]
//
// --opponent-turn-times, a measuring aid, also prints the median, 90th and
// 99th percentile of the processor time of the player's actions inside which
// the opponent's turn ran (each such click with the whole opponent turn).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "sim/duel_sim.h"

namespace fs = std::filesystem;
using morvask::sim::DeckKind;
using morvask::sim::DuelOptions;
using morvask::sim::DuelOutcome;

namespace {

void Usage(std::ostream& out) {
  out << "usage: morvask-sim [--seed N] [--duels N] [--threads N] [--decks debug|random|mixed]\n"
         "                   [--turn-cap N] [--replay SEED] [--max-reports N] [--each]\n"
         "                   [--opponent-turn-times]\n";
}

// Duel i of a run: its seed, and which decks it plays with.
DuelOptions OptionsFor(uint64_t firstSeed, uint64_t i, const std::string& decks, int turnCap) {
  // The seed depends only on the first seed and the index, not on which worker plays the duel, so
  // a run covers the same duels with any thread count.
  DuelOptions o;
  o.seed = firstSeed + i;
  o.turnCap = turnCap;
  // Mixed runs choose by the parity of the duel's own seed, not its index: first seed 7 with index
  // 3 gives seed 10, which is even, so debug decks. Replaying seed 10 alone under "mixed"
  // therefore picks the same kind.
  if (decks == "debug") o.decks = DeckKind::Debug;
  else if (decks == "random") o.decks = DeckKind::Random;
  else o.decks = (o.seed % 2 == 0) ? DeckKind::Debug : DeckKind::Random;
  return o;
}

// The names must stay values that --decks accepts, since the replay command in a failure report is
// built from them.
const char* DeckName(DeckKind k) { return k == DeckKind::Debug ? "debug" : "random"; }

// The process id, worker number and random value keep workers, and runs going on at the same time,
// out of each other's folders. The worker removes its folder when it ends.
fs::path FreshFolder(int worker) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() /
                 ("morvask-sim-" + std::to_string(getpid()) + "-" + std::to_string(worker) + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  morvask::sim::PrepareProgramFolder(dir);
  return dir;
}

}  // namespace

// The exit status is 0 when no duel failed, 1 when at least one did, and 2 for a command line that
// cannot be used.
int main(int argc, char** argv) {
  uint64_t seed = 1;
  uint64_t duels = 100;
  int threads = 1;
  int turnCap = 300;
  int maxReports = 5;
  std::string decks = "mixed";
  bool replay = false;
  bool each = false;  // one line per duel, for comparing runs
  bool opponentTurnTimes = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the value after an option and moves `i` past it, so the loop does not read the value
    // as an option itself.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage(std::cerr);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") seed = std::stoull(next());
    else if (a == "--duels") duels = std::stoull(next());
    else if (a == "--threads") threads = std::max(1, std::stoi(next()));
    else if (a == "--decks") decks = next();
    else if (a == "--turn-cap") turnCap = std::stoi(next());
    else if (a == "--max-reports") maxReports = std::stoi(next());
    else if (a == "--each") each = true;
    else if (a == "--opponent-turn-times") opponentTurnTimes = true;
    else if (a == "--replay") {
      // Options apply in the order given, so a later --seed or --duels replaces what is set here.
      seed = std::stoull(next());
      duels = 1;
      replay = true;
    } else if (a == "--help" || a == "-h") {
      Usage(std::cout);
      return 0;
    } else {
      Usage(std::cerr);
      return 2;
    }
  }
  // Must be checked before any duel starts, because OptionsFor treats every name other than
  // "debug" and "random" as mixed.
  if (decks != "debug" && decks != "random" && decks != "mixed") {
    Usage(std::cerr);
    return 2;
  }

  morvask::sim::SharedCardTable();  // built once before the workers start

  std::atomic<uint64_t> nextDuel{0};
  std::atomic<uint64_t> wins{0}, losses{0}, draws{0}, failures{0}, turns{0};
  // Guards `reports`, `eachLines` and `turnTimes`, and keeps a failure report in one piece when
  // several workers write. The counters above are atomic and need no lock.
  std::mutex reportLock;
  int reports = 0;
  std::vector<std::string> eachLines;
  std::vector<double> turnTimes;  // every worker's, merged when it ends
  auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();

  // Each worker keeps one folder and one DuelWorker for all its duels, and takes indices from the
  // shared counter until they run out, so a worker with short duels simply plays more of them.
  auto worker = [&](int id) {
    fs::path folder = FreshFolder(id);
    morvask::sim::DuelWorker duelWorker(folder);
    std::vector<double> ownTurnTimes;
    for (;;) {
      // The atomic step gives each index to one worker only. Every worker also takes one index
      // past the end before it stops: 100 duels on 4 threads leave the counter at 104.
      uint64_t i = nextDuel.fetch_add(1);
      if (i >= duels) break;
      DuelOptions o = OptionsFor(seed, i, decks, turnCap);
      o.verbose = replay;
      // Times go to the worker's own list, so no lock is needed while duels run.
      if (opponentTurnTimes) o.opponentTurnMicroseconds = &ownTurnTimes;
      DuelOutcome r = duelWorker.Run(o);
      if (replay) std::cerr << "transcript tail:\n" << r.tail << "\nresult " << r.result << " after " << r.turns
                            << " turns and " << r.actions << " actions\n";
      // Failed duels count their turns too, but the second run made for a report does not.
      turns += static_cast<uint64_t>(r.turns);
      if (each) {
        std::lock_guard<std::mutex> lock(reportLock);
        eachLines.push_back("seed " + std::to_string(o.seed) + " (" + DeckName(o.decks) + " decks): result " +
                            std::to_string(r.result) + ", " + std::to_string(r.turns) + " turns, " +
                            std::to_string(r.actions) + " actions, " + std::to_string(r.removed) + " removed");
      }
      // Any result other than 1, 2 or 3 counts as a failure.
      if (r.result == 1) ++wins;
      else if (r.result == 2) ++losses;
      else if (r.result == 3) ++draws;
      else {
        ++failures;
        // This run was already verbose and its tail is printed above, so a second run would add
        // nothing.
        if (replay) {
          std::lock_guard<std::mutex> lock(reportLock);
          std::cerr << "FAILED seed " << o.seed << ": " << r.failure << "\nboard:\n" << r.board;
          continue;
        }
        // Replay the failing duel with the transcript kept for the report.
        DuelOptions again = o;
        again.verbose = true;
        // Otherwise the second run would add the same duel's turn times again.
        again.opponentTurnMicroseconds = nullptr;
        // Runs before the lock is taken, so the other workers are not held up for a whole duel.
        DuelOutcome shown = duelWorker.Run(again);
        std::lock_guard<std::mutex> lock(reportLock);
        // Limits only what is printed: with the default of 5, counts 0 to 4 are reported, and
        // later failures still reach the total and the exit status.
        if (reports++ < maxReports || replay) {
          std::cerr << "FAILED seed " << o.seed << " (" << DeckName(o.decks) << " decks): " << r.failure << "\n"
                    << "board:\n" << r.board;
          // Both runs use the same seed and decks, so a different failure text shows that the duel
          // did not repeat itself, and the transcript below may not match the board above.
          if (shown.failure != r.failure) std::cerr << "(the replay ended otherwise: " << shown.failure << ")\n";
          std::cerr << "transcript tail:\n" << shown.tail << "\n"
                    << "replay: morvask-sim --replay " << o.seed << " --decks " << DeckName(o.decks) << "\n\n";
        }
      }
    }
    // With the error code, a folder that cannot be removed is ignored; an exception leaving a pool
    // thread would end the whole program.
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::lock_guard<std::mutex> lock(reportLock);
    turnTimes.insert(turnTimes.end(), ownTurnTimes.begin(), ownTurnTimes.end());
  };

  std::vector<std::thread> pool;
  // The main thread works as worker 0, so the pool starts at 1 and a single-threaded run creates
  // no thread.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker, t);
  worker(0);
  // After the joins no worker is left, so the lists and totals below are read without the lock.
  for (auto& t : pool) t.join();

  // Workers finish in varying order; sorting makes the output of two runs comparable. The order is
  // that of text, so seed 10 comes before seed 9.
  std::sort(eachLines.begin(), eachLines.end());
  for (const std::string& line : eachLines) std::printf("%s\n", line.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The processor time of every thread together: duels per CPU-second hold
  // however loaded the machine is.
  double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  // The counter ends above `duels` by one for each worker, so it is capped here.
  uint64_t played = std::min<uint64_t>(duels, nextDuel.load());
  std::printf("duels %llu, wins %llu, losses %llu, draws %llu, failures %llu, turns %llu, %.1f duels/s (%d thread%s, %.2f s), "
              "%.1f duels per CPU-second (%.2f s)\n",
              static_cast<unsigned long long>(played), static_cast<unsigned long long>(wins.load()),
              static_cast<unsigned long long>(losses.load()), static_cast<unsigned long long>(draws.load()),
              static_cast<unsigned long long>(failures.load()), static_cast<unsigned long long>(turns.load()),
              seconds > 0 ? static_cast<double>(played) / seconds : 0.0, threads, threads == 1 ? "" : "s", seconds,
              cpuSeconds > 0 ? static_cast<double>(played) / cpuSeconds : 0.0, cpuSeconds);
  if (opponentTurnTimes && !turnTimes.empty()) {
    std::sort(turnTimes.begin(), turnTimes.end());
    // Takes the element at the rounded-down position, without interpolating: with 10 times, 0.9
    // gives 8.1 and so index 8. The list must be sorted and not empty, as `size() - 1` would wrap
    // around at zero.
    auto at = [&](double share) { return turnTimes[static_cast<size_t>(share * static_cast<double>(turnTimes.size() - 1))]; };
    std::printf("opponent turns %zu (processor time, each with the click that hands it over): median %.1f us, p90 %.1f us, p99 %.1f us\n",
                turnTimes.size(), at(0.5), at(0.9), at(0.99));
  }
  return failures.load() == 0 ? 0 : 1;
}
