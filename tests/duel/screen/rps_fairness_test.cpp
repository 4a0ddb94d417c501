// Who goes first is a fair throw: counted over many throws through the
// window, as a player makes them, the player wins half of the decided throws
// and the computer shows each sign a third of the time, whether the
// generator starts from a fixed seed or is reseeded from the clock at each
// throw, at the pace of a player between duels.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "duel/screen/rps_form.h"
#include "forms/windows.h"
#include "screen_fixture.h"

namespace morvask::testing {
namespace {

const char* const kButtons[] = {"RockButton", "PaperButton", "ScissorsButton"};

struct ThrowCounts {
  long wins = 0, losses = 0, ties = 0;
  long computerSigns[3] = {0, 0, 0};
  long decided() const { return wins + losses; }
  long throws() const { return decided() + ties; }
};

// The outcome of one press of a sign button, read from the window.
void Count(forms::Form& rps, ThrowCounts& counts) {
  const std::string& result = rps.C("ResultPanel").caption;
  for (int sign = 0; sign < 3; ++sign)
    if (result.find(std::string("plays ") + (sign == 0 ? "Rock." : sign == 1 ? "Paper." : "Scissors.")) != std::string::npos)
      ++counts.computerSigns[sign];
  if (result.find("You win.") != std::string::npos) ++counts.wins;
  else if (result.find("Your opponent wins.") != std::string::npos) ++counts.losses;
  else ++counts.ties;
}

// A count far from its expected share: more than five standard deviations
// off (a fair throw passes this about once in three million runs).
bool Unfair(long hits, long of, double share) {
  const double expected = of * share;
  const double sigma = std::sqrt(of * share * (1 - share));
  return std::abs(hits - expected) > 5 * sigma;
}

void ExpectFair(const ThrowCounts& c, const char* run) {
  std::printf("%s: %ld throws, %ld decided: player %ld, computer %ld, ties %ld; computer rock %ld, paper %ld, "
              "scissors %ld\n",
              run, c.throws(), c.decided(), c.wins, c.losses, c.ties, c.computerSigns[0], c.computerSigns[1],
              c.computerSigns[2]);
  EXPECT_FALSE(Unfair(c.wins, c.decided(), 0.5)) << run << ": the player won " << c.wins << " of " << c.decided();
  EXPECT_FALSE(Unfair(c.ties, c.throws(), 1.0 / 3)) << run << ": " << c.ties << " ties in " << c.throws();
  for (int sign = 0; sign < 3; ++sign)
    EXPECT_FALSE(Unfair(c.computerSigns[sign], c.throws(), 1.0 / 3))
        << run << ": the computer showed sign " << sign + 1 << " " << c.computerSigns[sign] << " times in "
        << c.throws();
}

class ThrowFairness : public ScreenTest {
 protected:
  duel::RPSForm& Open() {
    auto& rps = g().windows.Get<duel::RPSForm>(g());
    forms::Show(g(), rps, false);
    return rps;
  }
  // Throws until one side wins, the player choosing by `pick` each time.
  template <class Pick>
  void ThrowUntilDecided(ThrowCounts& counts, Pick pick, std::mt19937& pace, double& clock) {
    auto& rps = Open();
    for (;;) {
      // A player takes one to twenty seconds over a throw; the clock reads milliseconds.
      clock += std::uniform_int_distribution<int>(1000, 20000)(pace) / 1000.0;
      if (clock >= 86400) clock -= 86400;
      ui().SetClock(clock);
      ASSERT_TRUE(forms::Click(g(), rps, kButtons[pick() - 1]));
      Count(rps, counts);
      if (rps.C("CloseButton").enabled) break;
    }
    forms::Unload(g(), rps);
  }
};

TEST_F(ThrowFairness, ClockReseededThrowsAtAPlayersPace) {
  // One career: between two duels' throws the duel itself draws its
  // shuffles and dice from the generator (here a few hundred numbers), and
  // the player keeps to one sign, or changes it.
  std::mt19937 pace(20041025);
  double clock = 9 * 3600;
  const char* runs[] = {"always rock", "always paper", "always scissors", "each sign in turn", "a sign at random"};
  for (int strategy = 0; strategy < 5; ++strategy) {
    ThrowCounts counts;
    int16_t turn = 0;
    for (int duel = 0; duel < 6000; ++duel) {
      auto pick = [&]() -> int16_t {
        if (strategy < 3) return static_cast<int16_t>(strategy + 1);
        if (strategy == 3) return static_cast<int16_t>(turn++ % 3 + 1);
        return static_cast<int16_t>(std::uniform_int_distribution<int>(1, 3)(pace));
      };
      ThrowUntilDecided(counts, pick, pace, clock);
      const int draws = std::uniform_int_distribution<int>(40, 400)(pace);
      for (int k = 0; k < draws; ++k) g().random.Rnd();
      // The duel and the map between take minutes.
      clock += std::uniform_int_distribution<int>(60000, 900000)(pace) / 1000.0;
    }
    ExpectFair(counts, runs[strategy]);
  }
}

TEST_F(ThrowFairness, SeededThrowsAtOneClockAndAtAPlayersPace) {
  // A fresh generator of each seed, its first throws at one fixed clock
  // reading (as a scripted run has it), and again with the clock moving.
  ThrowCounts fixedClock, moving;
  std::mt19937 pace(7);
  for (uint64_t seed = 1; seed <= 10000; ++seed) {
    g().random.Seed(seed);
    double clock = 43200;
    ui().SetClock(clock);
    auto& rps = Open();
    ASSERT_TRUE(forms::Click(g(), rps, "RockButton"));
    Count(rps, fixedClock);
    forms::Unload(g(), rps);
    g().random.Seed(seed);
    ThrowUntilDecided(moving, [] { return int16_t{2}; }, pace, clock);
  }
  ExpectFair(fixedClock, "seeded, fixed clock, first throw");
  ExpectFair(moving, "seeded, clock moving, throws to a decision");
}

}  // namespace
}  // namespace morvask::testing
