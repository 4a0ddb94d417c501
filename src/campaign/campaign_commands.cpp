/*
 * Gives scenario scripts their hold on the campaign: planting fixture resources, setting and
 * checking values, and running routines. CareerField and WorldField turn a name and its indexes
 * into a typed pointer into the live game, and SetField and ExpectField work through that pointer,
 * so setting and checking accept the same names. The fixture commands build text and store it in
 * the game's ResourceFixtures under a resource ID. Bad input is reported through Runner::Fail, and
 * the code after such a call counts on Fail not returning.
 */
#include "campaign/campaign_commands.h"

#include <string>
#include <variant>
#include <vector>

#include "base/files.h"
#include "campaign/area_encounters.h"
#include "campaign/cast.h"
#include "campaign/duel_outcome.h"
#include "campaign/rewards.h"
#include "collection/campaign_state.h"
#include "collection/save_game.h"
#include "duel/screen/win_card_form.h"
#include "game/game.h"
#include "script/routine_commands.h"
#include "script/runner.h"

namespace morvask::campaign {

namespace {

using script::Args;
using script::Runner;

void Need(Runner& r, const Args& a, size_t n) {
  // The count n includes the command word in a[0], so the message takes one off: Need(r, a, 3)
  // reports "needs 2 argument(s)".
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

using FieldRef = std::variant<int16_t*, int32_t*, std::string*>;

// Entry `index` of a career array, checked against its size.
template <class Array>
auto& Entry(Runner& r, const std::string& name, Array& array, int index) {
  // The sign is tested first and the size is cast to int, so a negative index is caught rather
  // than compared as a huge unsigned number. The caller takes the address of the entry, so a bad
  // index must stop here.
  if (index < 0 || index >= static_cast<int>(array.size()))
    r.Fail(name + " has no entry " + std::to_string(index));
  return array[index];
}

// The career field NAME with its indexes (a[1] the name, then the indexes).
FieldRef CareerField(Runner& r, const Args& a, size_t indexCount) {
  collection::CampaignState& c = r.game().Campaign;
  const std::string& name = a[1];
  std::vector<int> idx;
  // Indexes start at a[2], after the command and the field name. The callers pass a.size() - 3,
  // which leaves the last word out as the value: "career DeckCards 1 40 7" gives the indexes 1 and
  // 40.
  for (size_t i = 0; i < indexCount; ++i) idx.push_back(Runner::ParseInt(a[2 + i]));
  // Used on the left of a comma in each return below, so the index count is checked before idx[0]
  // or idx[1] is read. Without that order, a missing index would read past the end of idx.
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
  // The inner Entry picks the deck and the outer one the card within it, so both indexes are
  // checked against their own array.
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
  // Marker words are tried first; anything else must parse as a number. They work for values
  // alone, since indexes go straight to ParseInt.
  for (const Named& m : kMarkers)
    if (word == m.name) return m.value;
  return Runner::ParseInt(word);
}

// The run's campaign words by name ("world NAME [INDEX] VALUE").
FieldRef WorldField(Runner& r, const Args& a, size_t indexCount) {
  Game& g = r.game();
  WorldState& w = g.World;
  const std::string& name = a[1];
  // The 0 is a placeholder for names without an index. An indexed name given none fails in want(1)
  // before the placeholder is used, and a second index is refused by the same count check.
  const int index = indexCount > 0 ? Runner::ParseInt(a[2]) : 0;
  auto want = [&](size_t n) {
    if (indexCount != n) r.Fail(name + " takes " + std::to_string(n) + " index(es)");
  };
  if (name == "DialogueState") return want(0), FieldRef(&w.DialogueState);
  if (name == "NewGamePage") return want(0), FieldRef(&w.NewGamePage);
  if (name == "ReferenceGiftCard") return want(0), FieldRef(&w.ReferenceGiftCard);
  if (name == "ReferrerName") return want(0), FieldRef(&w.ReferrerName);
  if (name == "AreaSlot") return want(0), FieldRef(&w.AreaSlot);
  if (name == "SideBattleReady") return want(0), FieldRef(&w.SideBattleReady);
  if (name == "StoryDuel") return want(0), FieldRef(&w.StoryDuel);
  if (name == "TradeIndex") return want(0), FieldRef(&w.TradeIndex);
  if (name == "TradeWantedCard") return want(0), FieldRef(&w.TradeWantedCard);
  if (name == "TradeOfferedCard") return want(0), FieldRef(&w.TradeOfferedCard);
  if (name == "DuelStake") return want(0), FieldRef(&g.Session.DuelStake);
  if (name == "CurrentArea") return want(0), FieldRef(&g.Session.CurrentArea);
  if (name == "OpponentCharacter") return want(0), FieldRef(&g.Session.OpponentCharacter);
  if (name == "PlayStartTime") return want(0), FieldRef(&g.Session.PlayStartTime);
  if (name == "OpponentDeck")
    return want(1), FieldRef(&Entry(r, name, g.Duel.NextDuelDeck[core::OpponentSide], index));
  if (name == "PlayerDeck")
    return want(1), FieldRef(&Entry(r, name, g.Duel.NextDuelDeck[core::PlayerSide], index));
  if (name == "PackCards") return want(1), FieldRef(&Entry(r, name, g.Session.PackCards, index));
  // The reward cards are kept in the win-card window rather than in the game's own state, so this
  // name reaches them through the window list.
  if (name == "RewardCards")
    return want(1), FieldRef(&Entry(r, name, g.windows.Get<duel::WinCardForm>(g).RewardCards, index));
  r.Fail("no campaign world value named " + name);
}

// A plain dialogue of character n for scenarios: a greeting per wins
// bracket that challenges the player, a text per opponent-lost bracket, no
// trades, and its three decks named by its code word.
std::string FixtureDialogue(int n) {
  const std::string id = std::to_string(n);
  const std::string code(CharacterCodeWord(n));
  const char* const brackets[] = {"first", "second", "third"};
  std::vector<std::string> lines = {"// Fixture " + id, "// Wins < 5", id};
  for (int b = 0; b < 3; ++b) {
    // The first bracket's header is already among the opening lines, so the loop adds one just for
    // the second and third.
    if (b > 0) lines.push_back(b == 1 ? "// Wins >= 5" : "// Wins >= 15");
    for (const std::string& line : {std::string("Greeting ") + brackets[b] + " of " + id + ".",
                                    std::string("(ask for duel)"), std::string("(no trade)"),
                                    std::string("(no trade)"), std::string("(no trade)")})
      lines.push_back(line);
  }
  lines.push_back("// You Lose");
  for (const char* line : {"You lost.", "", "", "", ""}) lines.push_back(line);
  for (int b = 0; b < 3; ++b) {
    lines.push_back("// Opp Lose");
    lines.push_back(std::string("Beaten ") + brackets[b] + ".");
    for (int i = 0; i < 4; ++i) lines.push_back("");
  }
  lines.push_back("// Duel No");
  for (const char* line : {"Maybe ", "later.", "", "", ""}) lines.push_back(line);
  lines.push_back("// Trade");
  for (const char* line : {"Let's see. ", "(trade)", "", "", ""}) lines.push_back(line);
  lines.push_back("// Trade Wants");
  for (int i = 0; i < 5; ++i) lines.push_back("0");
  lines.push_back("// Trade gives");
  for (int i = 0; i < 5; ++i) lines.push_back("0");
  lines.push_back("// Deck Files");
  // Character 1, whose code word is TOMRIK, gets TOMRIK.DC1, TOMRIK.DC2 and TOMRIK.DC3.
  for (int k = 1; k <= 3; ++k) lines.push_back(code + ".DC" + std::to_string(k));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// An opponent deck resource of the cards given, repeated to 40.
std::string FixtureDeck(const std::vector<int>& cards) {
  std::string text = "// Fixture deck\r\n//\r\n";
  // The cards are dealt in turn: two cards give 20 copies of each, three give 14, 13 and 13, and
  // cards past the fortieth are left out. The list must not be empty, or the remainder would
  // divide by zero; both callers pass at least one card.
  for (int p = 0; p < 40; ++p) text += std::to_string(cards[p % cards.size()]) + "\r\n";
  return text;
}

using FieldLookup = FieldRef (*)(Runner&, const Args&, size_t);

void SetField(Runner& r, const Args& a, FieldLookup lookup) {
  // Has to come before the subtraction below: the size is unsigned, and with fewer than three
  // words it would wrap to a huge index count.
  Need(r, a, 3);
  FieldRef field = lookup(r, a, a.size() - 3);
  const std::string& value = a.back();
  std::visit(
      [&](auto* f) {
        using T = std::remove_pointer_t<decltype(f)>;
        // The type is settled at compile time, because the numeric branch would not compile for a
        // string. Text is stored exactly as written, so a PlayerName of "finished" stays that
        // word, while a number field turns it into the marker's value.
        if constexpr (std::is_same_v<T, std::string>)
          *f = value;
        else
          *f = static_cast<T>(NumberOrMarker(value));
      },
      field);
}

void ExpectField(Runner& r, const Args& a, FieldLookup lookup) {
  Need(r, a, 3);
  FieldRef field = lookup(r, a, a.size() - 3);
  std::string found = std::visit(
      [](auto* f) -> std::string {
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(f)>, std::string>)
          return *f;
        else
          return std::to_string(*f);
      },
      field);
  const bool text = std::holds_alternative<std::string*>(field);
  // Both sides are compared as text. For a number field the expected word is first turned into its
  // number, so a marker word matches the value stored for it.
  const std::string want = text ? a.back() : std::to_string(NumberOrMarker(a.back()));
  if (found != want) r.Fail(a[1] + " is \"" + found + "\", expected \"" + want + "\"");
}

const script::RoutineTable& CampaignRoutines() {
  using script::RoutineValues;
  // The number in each row is how many arguments the routine takes, read from v. The comma form
  // runs the routine and then answers 0, so that 0 says nothing about how it went. SaveGame is the
  // exception: -1 when it returns true, 0 when it returns false.
  static const script::RoutineTable kTable = {
      {"EndDuel", {0, [](Game& g, RoutineValues&) { return EndDuel(g), 0; }}},
      {"CheckLevelUp", {0, [](Game& g, RoutineValues&) { return CheckLevelUp(g), 0; }}},
      {"ShowAreaSlot", {1, [](Game& g, RoutineValues& v) { return ShowAreaSlot(g, v[0]), 0; }}},
      {"GeneratePack", {1, [](Game& g, RoutineValues& v) { return GeneratePack(g, v[0]), 0; }}},
      {"DrawRewardCards", {0, [](Game& g, RoutineValues&) { return DrawRewardCards(g), 0; }}},
      {"AwardRandomRares", {0, [](Game& g, RoutineValues&) { return AwardRandomRares(g), 0; }}},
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
    // The break goes between lines and not after the last one. With an ID alone the fixture
    // becomes an empty text; an earlier fixture under the same ID is replaced.
    for (size_t i = 2; i < a.size(); ++i) text += (i > 2 ? "\r\n" : "") + a[i];
    r.game().ResourceFixtures[Runner::ParseInt(a[1])] = text;
  });
  runner.AddCommand("resource+", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    std::string& text = r.game().ResourceFixtures[Runner::ParseInt(a[1])];
    // The break is written before each added line, which fits the text "resource" leaves without a
    // closing one. An empty fixture gets no leading break.
    for (size_t i = 2; i < a.size(); ++i) text += (text.empty() ? "" : "\r\n") + a[i];
  });
  runner.AddCommand("fixture-character", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    const int n = Runner::ParseInt(a[1]);
    if (n < 1 || n > CastSize) r.Fail("no character " + a[1]);
    // Dialogues are stored at 100 + n and decks at 1000 + 10 * n + k. Character 12 therefore uses
    // 112 for its words and 1121 to 1123 for its decks. The two ranges do not meet for any
    // character of the cast.
    r.game().ResourceFixtures[100 + n] = FixtureDialogue(n);
    for (int k = 1; k <= 3; ++k) {
      // Each card not given falls back to its deck's number: "fixture-character 12 50" makes decks
      // of card 50, card 2 and card 3.
      const int card = a.size() > static_cast<size_t>(1 + k) ? Runner::ParseInt(a[1 + k]) : k;
      r.game().ResourceFixtures[10 * n + 1000 + k] = FixtureDeck({card});
    }
  });
  runner.AddCommand("fixture-deck", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    std::vector<int> cards;
    for (size_t i = 2; i < a.size(); ++i) cards.push_back(Runner::ParseInt(a[i]));
    r.game().ResourceFixtures[Runner::ParseInt(a[1])] = FixtureDeck(cards);
  });
  runner.AddCommand("fixture-line", [](Runner& r, const Args& a) {
    Need(r, a, 4);
    std::string& text = r.game().ResourceFixtures[Runner::ParseInt(a[1])];
    std::vector<std::string> lines = base::SplitLines(text);
    const int line = Runner::ParseInt(a[2]);
    if (line < 1) r.Fail("no line " + a[2]);
    // A line past the end stretches the text with empty lines up to it. The check for less than 1
    // has to come first, as the cast to size_t would turn a negative number into a huge size.
    if (static_cast<size_t>(line) > lines.size()) lines.resize(line);
    lines[line - 1] = a[3];
    text.clear();
    // The whole text is written anew, with CR LF after every line including the last.
    for (const std::string& l : lines) text += l + "\r\n";
  });
  // The four commands differ just in the lookup they pass, so a field added to CareerField or
  // WorldField can be both set and checked at once.
  runner.AddCommand("career", [](Runner& r, const Args& a) { SetField(r, a, CareerField); });
  runner.AddCommand("expect-career", [](Runner& r, const Args& a) { ExpectField(r, a, CareerField); });
  runner.AddCommand("world", [](Runner& r, const Args& a) { SetField(r, a, WorldField); });
  runner.AddCommand("expect-world", [](Runner& r, const Args& a) { ExpectField(r, a, WorldField); });
  script::AddRoutineCommands(runner, "campaign", "expect-campaign", CampaignRoutines());
}

}  // namespace morvask::campaign
