#include "campaign/campaign_commands.h"

#include <string>
#include <variant>
#include <vector>

#include "campaign/duel_outcome.h"
#include "collection/campaign_state.h"
#include "collection/save_game.h"
#include "game/game.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::campaign {

namespace {

using script::Args;
using script::Runner;

void Need(Runner& r, const Args& a, size_t n) {
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

using FieldRef = std::variant<int16_t*, int32_t*, std::string*>;

// Entry `index` of a career array, checked against its size.
template <class Array>
auto& Entry(Runner& r, const std::string& name, Array& array, int index) {
  if (index < 0 || index >= static_cast<int>(array.size()))
    r.Fail(name + " has no entry " + std::to_string(index));
  return array[index];
}

// The career field NAME with its indexes (a[1] the name, then the indexes).
FieldRef CareerField(Runner& r, const Args& a, size_t indexCount) {
  collection::CampaignState& c = r.game().Campaign;
  const std::string& name = a[1];
  std::vector<int> idx;
  for (size_t i = 0; i < indexCount; ++i) idx.push_back(Runner::ParseInt(a[2 + i]));
  auto want = [&](size_t n) {
    if (indexCount != n) r.Fail(name + " takes " + std::to_string(n) + " index(es)");
  };
  if (name == "PlayerName") return want(0), FieldRef(&c.PlayerName);
  if (name == "DuelistLevel") return want(0), FieldRef(&c.DuelistLevel);
  if (name == "DuelPoints") return want(0), FieldRef(&c.DuelPoints);
  if (name == "TotalDuelPoints") return want(0), FieldRef(&c.TotalDuelPoints);
  if (name == "TotalWins") return want(0), FieldRef(&c.TotalWins);
  if (name == "TotalLosses") return want(0), FieldRef(&c.TotalLosses);
  if (name == "TotalDraws") return want(0), FieldRef(&c.TotalDraws);
  if (name == "StoryActive") return want(0), FieldRef(&c.StoryActive);
  if (name == "StoryChapterCounter") return want(0), FieldRef(&c.StoryChapterCounter);
  if (name == "PasswordBuyCount") return want(1), FieldRef(&Entry(r, name, c.PasswordBuyCount, idx[0]));
  if (name == "OwnedCount") return want(1), FieldRef(&Entry(r, name, c.OwnedCount, idx[0]));
  if (name == "DeckSaved") return want(1), FieldRef(&Entry(r, name, c.DeckSaved, idx[0]));
  if (name == "DeckName") return want(1), FieldRef(&Entry(r, name, c.DeckName, idx[0]));
  if (name == "DeckCards") return want(2), FieldRef(&Entry(r, name, Entry(r, name, c.DeckCards, idx[0]), idx[1]));
  if (name == "DeckExtraList")
    return want(2), FieldRef(&Entry(r, name, Entry(r, name, c.DeckExtraList, idx[0]), idx[1]));
  if (name == "CharacterWins") return want(1), FieldRef(&Entry(r, name, c.CharacterWins, idx[0]));
  if (name == "CharacterLosses") return want(1), FieldRef(&Entry(r, name, c.CharacterLosses, idx[0]));
  if (name == "CharacterDraws") return want(1), FieldRef(&Entry(r, name, c.CharacterDraws, idx[0]));
  if (name == "UnlockFlags") return want(1), FieldRef(&Entry(r, name, c.UnlockFlags, idx[0]));
  if (name == "FlagCompanionValues") return want(1), FieldRef(&Entry(r, name, c.FlagCompanionValues, idx[0]));
  if (name == "StoryProgress") return want(1), FieldRef(&Entry(r, name, c.StoryProgress, idx[0]));
  r.Fail("no career field named " + name);
}

// A number, or the name of one of the career's marker words.
int NumberOrMarker(const std::string& word) {
  struct Named {
    const char* name;
    int16_t value;
  };
  static constexpr Named kMarkers[] = {
      {"marker11", collection::Flag11Marker}, {"marker12", collection::Flag12Marker},
      {"marker13", collection::Flag13Marker}, {"marker14", collection::Flag14Marker},
      {"marker15", collection::Flag15Marker}, {"marker16", collection::Flag16Marker},
      {"marker17", collection::Flag17Marker}, {"marker18", collection::Flag18Marker},
      {"memorial", collection::MemorialStageMarker}, {"finished", collection::StoryFinishedMarker},
      {"replay", collection::StoryReplayMarker},
  };
  for (const Named& m : kMarkers)
    if (word == m.name) return m.value;
  return Runner::ParseInt(word);
}

// "career NAME [INDEX...] VALUE": the field and its value word.
struct CareerLine {
  FieldRef field;
  std::string value;
};
CareerLine ParseCareerLine(Runner& r, const Args& a) {
  Need(r, a, 3);
  return {CareerField(r, a, a.size() - 3), a.back()};
}

const script::RoutineTable& CampaignRoutines() {
  using script::RoutineValues;
  static const script::RoutineTable kTable = {
      {"EndDuel", {0, [](Game& g, RoutineValues&) { return EndDuel(g), 0; }}},
      {"SaveGame", {1, [](Game& g, RoutineValues& v) { return collection::SaveGame(g, v[0]) ? -1 : 0; }}},
      {"LoadGame", {1, [](Game& g, RoutineValues& v) { return collection::LoadGame(g, v[0]), 0; }}},
  };
  return kTable;
}

}  // namespace

void RegisterCampaignCommands(Runner& runner) {
  runner.AddCommand("resource", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    std::string text;
    for (size_t i = 2; i < a.size(); ++i) text += (i > 2 ? "\r\n" : "") + a[i];
    r.game().ResourceFixtures[Runner::ParseInt(a[1])] = text;
  });
  runner.AddCommand("resource+", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    std::string& text = r.game().ResourceFixtures[Runner::ParseInt(a[1])];
    for (size_t i = 2; i < a.size(); ++i) text += (text.empty() ? "" : "\r\n") + a[i];
  });
  runner.AddCommand("career", [](Runner& r, const Args& a) {
    CareerLine line = ParseCareerLine(r, a);
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<T, std::string>)
            *field = line.value;
          else
            *field = static_cast<T>(NumberOrMarker(line.value));
        },
        line.field);
  });
  runner.AddCommand("expect-career", [](Runner& r, const Args& a) {
    CareerLine line = ParseCareerLine(r, a);
    std::string found = std::visit(
        [](auto* field) -> std::string {
          if constexpr (std::is_same_v<std::remove_pointer_t<decltype(field)>, std::string>)
            return *field;
          else
            return std::to_string(*field);
        },
        line.field);
    bool text = std::holds_alternative<std::string*>(line.field);
    std::string want = text ? line.value : std::to_string(NumberOrMarker(line.value));
    if (found != want) r.Fail(a[1] + " is \"" + found + "\", expected \"" + want + "\"");
  });
  script::AddRoutineCommands(runner, "campaign", "expect-campaign", CampaignRoutines());
}

}  // namespace morvask::campaign
