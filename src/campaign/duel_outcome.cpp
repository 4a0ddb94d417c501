/*
 * Settles a finished duel: EndDuel resets the targeting display, closes the duel window and picks
 * the way back. A story duel returns to the story window unpaid, while one begun from a loaded
 * area screen goes to SettleWin or SettleLossOrDraw. Both add points to the spendable DuelPoints
 * and the running TotalDuelPoints, update the records and call CheckLevelUp, which judges by the
 * running total. They then write the closing words into the area's dialogue box and set
 * DialogueState. The win unlocks come last, since they test counters and flags raised earlier in
 * the same settlement.
 */
#include "campaign/duel_outcome.h"

#include <cstdlib>
#include <string>

#include "base/numbers.h"
#include "base/paths.h"
#include "campaign/area_form.h"
#include "campaign/time_of_day.h"
#include "core/announcements.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// Adds in 64 bits and then clamps, so a total near the 32-bit limit stops there and does not wrap
// to a negative one. Bonuses bypass this function and raise DuelPoints alone.
void AddPoints(Game& g, int64_t points) {
  g.Campaign.DuelPoints = base::Saturate32(int64_t{g.Campaign.DuelPoints} + points);
  g.Campaign.TotalDuelPoints = base::Saturate32(int64_t{g.Campaign.TotalDuelPoints} + points);
}

int16_t Raised(int16_t value) { return base::Saturate16(int64_t{value} + 1); }

void SayPoints(Game& g, int64_t points) {
  g.ui.MsgBox("You've gained " + std::to_string(points) + " Duel Points!", forms::OkOnly, "Duel Points");
}

// The area screen before the closing words: empty box, answer buttons off.
void QuietArea(forms::Form& area, bool walkingToo) {
  area.C("DialogueBox").caption.clear();
  for (const char* name : {"YesButton", "NoButton", "MiscButton"}) area.C(name).enabled = false;
  if (walkingToo) {
    area.C("LeftButton").enabled = false;
    area.C("RightButton").enabled = false;
  }
  area.C("YesButton").caption = "Walk Around";
  area.C("NoButton").caption = "To Map";
  area.C("MiscButton").caption.clear();
}

// The card the beaten character hands over after "(give card)": its number
// is on the next line (-1 standing for the last card). A tag on the last
// line, or a number that names no card, gives nothing.
void GiveCard(Game& g, const std::string& numberLine) {
  const double value = base::LeadingNumber(numberLine);
  int16_t card = 0;
  if (value == -1) card = cards::CardCount;
  else if (value >= 1 && value <= cards::CardCount) card = static_cast<int16_t>(value);
  // Set even when no card changes hands; 0 then records that the line named none.
  g.World.TradeWantedCard = card;
  // A card already owned is not handed over again, so the count below goes from 0 to 1.
  if (card == 0 || g.Campaign.OwnedCount[card] != 0) return;
  core::ShowCard(g, card);
  g.Campaign.OwnedCount[card] = Raised(g.Campaign.OwnedCount[card]);
  g.ui.MsgBox("You've gained the " + g.CardLibrary[card].Name + " card!", forms::OkOnly, "Card");
  core::ShowCard(g, 0);
}

// Flag and marker go together: SecretStageOpen withdraws flag 14, for one, when word 5 holds no
// marker it accepts.
void SetFlagWithMarker(collection::CampaignState& c, int flag, int word, int16_t marker) {
  c.UnlockFlags[flag] = 1;
  c.FlagCompanionValues[word] = marker;
}

// The unlock events of a won duel, in order, each seeing the flags set before it.
void WinUnlocks(Game& g) {
  collection::CampaignState& c = g.Campaign;
  auto& flag = c.UnlockFlags;
  const auto& wins = c.CharacterWins;
  const int16_t opponent = g.Session.OpponentCharacter;
  if (opponent == 25) flag[2] = 1;
  // The wins already include this duel, so this is exactly the tenth win over character 2.
  if (opponent == 2 && wins[2] == 10) flag[4] = 1;
  if (opponent == 31 && flag[1] == 1) flag[5] = 1;
  if (flag[1] == 1 && wins[15] >= 20 && wins[16] >= 20 && wins[17] >= 20 && wins[18] >= 20 && wins[19] >= 20)
    flag[6] = 1;
  if (opponent == 32 && wins[32] >= 15 && flag[1] == 1) flag[7] = 1;
  // Flag 7 set in the step before counts at once, so one duel can bring both flags.
  if (flag[7] == 1 && wins[2] >= 30 && wins[33] >= 30 && flag[1] == 1) flag[8] = 1;

  const std::string& start = g.Session.PlayStartTime;
  const std::string now = TimeOfDayText(g.ui.Clock().secondsSinceMidnight);
  const int16_t word5 = c.FlagCompanionValues[5];
  // Flag 15 keeps its marker in word 5 too, so the word is left alone once it holds either marker.
  if (flag[14] == 0 && std::abs(TimeTextHour(start) - TimeTextHour(now)) >= 3 &&
      word5 != collection::Flag14Marker && word5 != collection::Flag15Marker)
    SetFlagWithMarker(c, 14, 5, collection::Flag14Marker);
  // Both ends of the text must match: "12:30:00 PM" passes, "12:30:00 AM" and "1:12:00 PM" do not.
  const bool noonStart = start.rfind("12", 0) == 0 && start.size() >= 2 && start.compare(start.size() - 2, 2, "PM") == 0;
  if (flag[16] == 0 && noonStart) SetFlagWithMarker(c, 16, 6, collection::Flag16Marker);
  if (flag[18] == 0 && noonStart) SetFlagWithMarker(c, 18, 7, collection::Flag18Marker);
}

void SettleWin(Game& g, forms::Form& area) {
  collection::CampaignState& c = g.Campaign;
  const int16_t opponent = g.Session.OpponentCharacter;
  const int16_t chapter = c.StoryChapterCounter;
  // Wins carry the counter to the next multiple of ten and hold it there: 9 becomes 10, and
  // further wins leave it at 10. The map offers its story button on the same condition.
  const bool chapterDue = chapter >= 0 && chapter <= 90 && chapter % 10 == 0;
  if (c.StoryActive == 1 && !chapterDue) c.StoryChapterCounter = Raised(c.StoryChapterCounter);
  int64_t stake = g.Session.DuelStake;
  if (g.Battle.DoubleRewardMark == -1) stake *= 2;
  if (opponent >= 1 && opponent <= collection::CharacterCount) c.CharacterWins[opponent] = Raised(c.CharacterWins[opponent]);
  c.TotalWins = Raised(c.TotalWins);
  AddPoints(g, stake);
  SayPoints(g, stake);
  CheckLevelUp(g);

  QuietArea(area, true);
  const auto& lines = g.World.Dialogue.OpponentLostLines;
  for (int i = 1; i <= 5; ++i) {
    if (lines[i] == "(give card)") {
      GiveCard(g, i < 5 ? lines[i + 1] : std::string());
      ++i;
      continue;
    }
    area.C("DialogueBox").caption += lines[i] + " ";
  }

  if (opponent == 28 && g.Session.CurrentArea == 6) {
    // The bonus is paid only on the win that first sets flag 1. The flag is set before WinUnlocks
    // runs, so events that ask for it can follow in this same duel.
    if (c.UnlockFlags[1] == 0) {
      g.ui.MsgBox("You gain a bonus of " + std::to_string(1000) + " Duel Points!", forms::OkOnly, "Bonus!");
      c.DuelPoints = base::Saturate32(int64_t{c.DuelPoints} + 1000);
    }
    c.UnlockFlags[1] = 1;
  }
  g.World.DialogueState = 3;
  WinUnlocks(g);
}

void SettleLossOrDraw(Game& g, forms::Form& area, bool lost) {
  collection::CampaignState& c = g.Campaign;
  const int16_t opponent = g.Session.OpponentCharacter;
  // Dividing by 2.0 keeps the half for the rounding, which goes to the even neighbour: a stake of
  // 15 pays 8, a stake of 25 pays 12.
  const int64_t half = base::RoundHalfEven(g.Session.DuelStake / 2.0);
  AddPoints(g, half);
  const bool known = opponent >= 1 && opponent <= collection::CharacterCount;
  if (lost) {
    c.TotalLosses = Raised(c.TotalLosses);
    if (known) c.CharacterLosses[opponent] = Raised(c.CharacterLosses[opponent]);
  } else {
    c.TotalDraws = Raised(c.TotalDraws);
    if (known) c.CharacterDraws[opponent] = Raised(c.CharacterDraws[opponent]);
  }
  SayPoints(g, half);
  CheckLevelUp(g);
  if (c.TotalLosses >= 20) c.UnlockFlags[10] = 1;
  QuietArea(area, false);
  for (int i = 1; i <= 5; ++i) area.C("DialogueBox").caption += g.World.Dialogue.PlayerLostLines[i] + " ";
  g.World.DialogueState = 4;
}

}  // namespace

int32_t LevelThreshold(int16_t level) {
  // Indexed by level; the leading 0 fills the place of level 0.
  static constexpr int32_t kThresholds[] = {0, 100, 300, 600, 1000, 2000, 4000, 7000, 11000, 20000};
  return level >= 1 && level <= 9 ? kThresholds[level] : 0;
}

// A leading 1 is a tens digit only when a digit and then a colon follow: "12:30:00 PM" gives 10 +
// 2, "1:05:00 PM" gives 1. Empty text or text without a leading digit gives 0.
int TimeTextHour(std::string_view time) {
  if (time.empty() || time[0] < '0' || time[0] > '9') return 0;
  if (time[0] == '1' && time.size() >= 3 && time[2] == ':' && time[1] >= '0' && time[1] <= '9')
    return 10 + (time[1] - '0');
  return time[0] - '0';
}

void CheckLevelUp(Game& g) {
  collection::CampaignState& c = g.Campaign;
  // A total of 650 at level 1 passes 100, 300 and 600 and stops at level 4, with three messages.
  // The test for 10 is needed because LevelThreshold gives 0 there, which would keep the loop
  // running.
  while (c.DuelistLevel < 10 && c.TotalDuelPoints >= LevelThreshold(c.DuelistLevel)) {
    c.DuelistLevel = static_cast<int16_t>(c.DuelistLevel + 1);
    std::string perk;
    int32_t bonus = 0;
    switch (c.DuelistLevel) {
      case 2: perk = "You may now include two copies of any card in your deck!"; break;
      case 4:
        perk = std::string("You may now include three copies of any card in your deck, and the ") +
               "Password Mode has now been unlocked!";
        break;
      case 5: perk = "You may now play Fusion Monsters without Fusing!"; break;
      case 6: bonus = 500; break;
      case 7: perk = "You may now play Ritual Monsters without the Ritual Magic card!"; break;
      case 8: perk = "Your chance to get rare cards from opponents is increased!"; break;
      case 9: bonus = 1000; break;
      case 10: bonus = 3000; break;
      default: break;
    }
    if (bonus > 0) perk = "You gain a bonus of " + std::to_string(bonus) + " Duel Points!";
    g.ui.MsgBox("Your Duelist level has increased to " + std::to_string(c.DuelistLevel) + "! " + perk, forms::OkOnly,
                "Level Up");
    // TotalDuelPoints is left out, so a bonus cannot itself bring the next level.
    c.DuelPoints = base::Saturate32(int64_t{c.DuelPoints} + bonus);
  }
}

void EndDuel(Game& g) {
  g.Targeting.DisplaySide = 0;
  g.Targeting.DisplaySlot = 0;
  if (forms::Form* battle = g.windows.Find("BattleForm"); battle != nullptr && battle->loaded) {
    // The player is a control of the duel window, so the music is stopped before the window is
    // unloaded.
    forms::StopMusic(g, *battle, "MediaPlayer1");
    forms::Unload(g, *battle);
  }
  if (g.World.StoryDuel == -1) {
    if (forms::Form* story = FormByName(g, "frmStory")) forms::Show(g, *story);
    return;
  }
  const int16_t result = g.Duel.DuelResult;
  // Only a duel begun from an area screen (hidden, still loaded) is settled
  // there; any other duel (a test board, a tool's duel) ends with nothing paid.
  forms::Form* area = g.windows.Find("AreaForm");
  if (area == nullptr || !area->loaded) {
    g.Duel.DuelResult = 0;
    return;
  }
  forms::Show(g, *area);
  PlayAreaMusic(g, *area);
  // 1 is a win, 2 a loss and 3 a draw; with any other result the area screen returns and nothing
  // is paid.
  if (result == 1) SettleWin(g, *area);
  else if (result == 2 || result == 3) SettleLossOrDraw(g, *area, result == 2);
  g.Duel.DuelResult = 0;
}

}  // namespace morvask::campaign
