#include "collection/collection_commands.h"

#include <array>
#include <string>
#include <vector>

#include "collection/deck_rules.h"
#include "forms/windows.h"

#include "game/game.h"
#include "script/runner.h"

namespace morvask::collection {

namespace {

using script::Args;
using script::Runner;

void Need(Runner& r, const Args& a, size_t n) {
  if (a.size() < n) r.Fail(a[0] + " needs " + std::to_string(n - 1) + " argument(s)");
}

template <size_t N>
int16_t& At(Runner& r, std::array<int16_t, N>& values, const std::string& name, const std::string& index) {
  int i = Runner::ParseInt(index);
  if (i < 0 || static_cast<size_t>(i) >= N) r.Fail(name + " has no entry " + index);
  return values[static_cast<size_t>(i)];
}

// The 16-bit value NAME names; `index` is the argument after the name when
// the value is an array.
int16_t* Word16(Runner& r, const Args& a, size_t& next) {
  Game& g = r.game();
  CampaignState& c = g.Campaign;
  const std::string& name = a[1];
  next = 2;
  auto indexed = [&](auto& values) -> int16_t* {
    Need(r, a, 4);
    next = 3;
    return &At(r, values, name, a[2]);
  };
  if (name == "DuelistLevel") return &c.DuelistLevel;
  if (name == "TotalWins") return &c.TotalWins;
  if (name == "TotalLosses") return &c.TotalLosses;
  if (name == "TotalDraws") return &c.TotalDraws;
  if (name == "StoryActive") return &c.StoryActive;
  if (name == "StoryChapterCounter") return &c.StoryChapterCounter;
  if (name == "WhichShop") return &g.Session.WhichShop;
  if (name == "ShopSpent") return &g.Session.ShopSpent;
  if (name == "DeckIllegal") return &g.Session.DeckIllegal;
  if (name == "LoadOpenedFromTitle") return &g.Session.LoadOpenedFromTitle;
  if (name == "PasswordBuyCount") return indexed(c.PasswordBuyCount);
  if (name == "DeckSaved") return indexed(c.DeckSaved);
  if (name == "CharacterWins") return indexed(c.CharacterWins);
  if (name == "CharacterLosses") return indexed(c.CharacterLosses);
  if (name == "CharacterDraws") return indexed(c.CharacterDraws);
  if (name == "UnlockFlags") return indexed(c.UnlockFlags);
  if (name == "FlagCompanionValues") return indexed(c.FlagCompanionValues);
  if (name == "StoryProgress") return indexed(c.StoryProgress);
  if (name == "SpareCounts") return indexed(g.Session.SpareCounts);
  return nullptr;
}

// A value by name as text, and a way to set it from text.
std::string ReadStat(Runner& r, const Args& a, size_t& next) {
  CampaignState& c = r.game().Campaign;
  next = 2;
  if (a[1] == "PlayerName") return c.PlayerName;
  if (a[1] == "DuelPoints") return std::to_string(c.DuelPoints);
  if (a[1] == "TotalDuelPoints") return std::to_string(c.TotalDuelPoints);
  if (a[1] == "DeckName") {
    Need(r, a, 4);
    next = 3;
    int d = Runner::ParseInt(a[2]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[2]);
    return c.DeckName[static_cast<size_t>(d)];
  }
  if (int16_t* word = Word16(r, a, next)) return std::to_string(*word);
  r.Fail("no career value named " + a[1]);
}

// Story markers by name, or a number.
int StatNumber(const std::string& text) {
  if (text == "finished") return StoryFinishedMarker;
  if (text == "replay") return StoryReplayMarker;
  return Runner::ParseInt(text);
}

void WriteStat(Runner& r, const Args& a) {
  CampaignState& c = r.game().Campaign;
  size_t next = 2;
  if (a[1] == "PlayerName") {
    c.PlayerName = a[2];
  } else if (a[1] == "DuelPoints" || a[1] == "TotalDuelPoints") {
    (a[1] == "DuelPoints" ? c.DuelPoints : c.TotalDuelPoints) = Runner::ParseInt(a[2]);
  } else if (a[1] == "DeckName") {
    Need(r, a, 4);
    int d = Runner::ParseInt(a[2]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[2]);
    c.DeckName[static_cast<size_t>(d)] = a[3];
  } else if (int16_t* word = Word16(r, a, next)) {
    Need(r, a, next + 1);
    *word = static_cast<int16_t>(StatNumber(a[next]));
  } else {
    r.Fail("no career value named " + a[1]);
  }
}

// The cards of a deck from the words after the deck number: a card, CARD*N
// for N copies, or FIRST..LAST for a run of card numbers.
std::vector<int16_t> DeckList(Runner& r, const Args& a) {
  std::vector<int16_t> cards;
  for (size_t i = 2; i < a.size(); ++i) {
    const std::string& word = a[i];
    size_t star = word.find('*');
    size_t dots = word.find("..");
    if (star != std::string::npos) {
      int16_t card = static_cast<int16_t>(Runner::ParseInt(word.substr(0, star)));
      int copies = Runner::ParseInt(word.substr(star + 1));
      for (int k = 0; k < copies && cards.size() <= DeckSize; ++k) cards.push_back(card);
    } else if (dots != std::string::npos) {
      int first = Runner::ParseInt(word.substr(0, dots));
      int last = Runner::ParseInt(word.substr(dots + 2));
      for (int card = first; card <= last && cards.size() <= DeckSize; ++card) cards.push_back(static_cast<int16_t>(card));
    } else {
      cards.push_back(static_cast<int16_t>(Runner::ParseInt(word)));
    }
  }
  return cards;
}

}  // namespace

void RegisterCollectionCommands(Runner& runner) {
  runner.AddCommand("restricted-list", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    r.game().Session.RestrictedListFixture = a[1];
  });
  runner.AddCommand("stat", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    WriteStat(r, a);
  });
  runner.AddCommand("expect-stat", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    size_t next = 2;
    std::string found = ReadStat(r, a, next);
    Need(r, a, next + 1);
    const std::string& wanted = a[next];
    bool numeric = a[1] != "PlayerName" && a[1] != "DeckName";
    if (numeric ? found != std::to_string(StatNumber(wanted)) : found != wanted)
      r.Fail(a[1] + " is " + found + ", expected " + wanted);
  });
  runner.AddCommand("owned", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    for (size_t i = 1; i + 1 < a.size(); i += 2)
      At(r, r.game().Campaign.OwnedCount, "OwnedCount", a[i]) = static_cast<int16_t>(Runner::ParseInt(a[i + 1]));
  });
  runner.AddCommand("expect-owned", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    for (size_t i = 1; i + 1 < a.size(); i += 2) {
      int16_t found = At(r, r.game().Campaign.OwnedCount, "OwnedCount", a[i]);
      if (found != Runner::ParseInt(a[i + 1]))
        r.Fail("card " + a[i] + " is owned " + std::to_string(found) + " times, expected " + a[i + 1]);
    }
  });
  runner.AddCommand("deck-cards", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    int d = Runner::ParseInt(a[1]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[1]);
    std::vector<int16_t> cards = DeckList(r, a);
    if (cards.size() > DeckSize) r.Fail("a saved deck holds 40 positions");
    auto& deck = r.game().Campaign.DeckCards[static_cast<size_t>(d)];
    deck.fill(0);
    for (size_t i = 0; i < cards.size(); ++i) deck[i + 1] = cards[i];
    r.game().Campaign.DeckSaved[static_cast<size_t>(d)] = 1;
  });
  // check-deck D: the restricted check of saved deck D, as one event.
  runner.AddCommand("check-deck", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    int16_t deck = static_cast<int16_t>(Runner::ParseInt(a[1]));
    forms::EventScope scope(r.game());
    CheckDeckLimits(r.game(), deck);
  });
  // check-tamsa RESULT: the Tamsa check of saved deck 1 answers RESULT (-1 legal, 0 not).
  runner.AddCommand("check-tamsa", [](Runner& r, const Args& a) {
    Need(r, a, 2);
    int16_t result = 0;
    {
      forms::EventScope scope(r.game());
      result = CheckTamsaFormat(r.game());
    }
    if (result != Runner::ParseInt(a[1])) r.Fail("the Tamsa check answered " + std::to_string(result) + ", expected " + a[1]);
  });
  runner.AddCommand("expect-deck-cards", [](Runner& r, const Args& a) {
    Need(r, a, 3);
    int d = Runner::ParseInt(a[1]);
    if (d < 1 || d > DeckCountSaved) r.Fail("no saved deck " + a[1]);
    const auto& deck = r.game().Campaign.DeckCards[static_cast<size_t>(d)];
    std::vector<int16_t> cards = DeckList(r, a);
    std::string found, wanted;
    for (size_t i = 0; i < cards.size() && i < DeckSize; ++i) {
      found += (i > 0 ? " " : "") + std::to_string(deck[i + 1]);
      wanted += (i > 0 ? " " : "") + std::to_string(cards[i]);
    }
    if (found != wanted) r.Fail("saved deck " + a[1] + " holds " + found + ", expected " + wanted);
  });
  runner.AddCommand("expect-pack", [](Runner& r, const Args& a) {
    Need(r, a, 6);
    std::string found, wanted;
    for (size_t i = 1; i <= 5; ++i) {
      found += (i > 1 ? " " : "") + std::to_string(r.game().Session.PackCards[i]);
      wanted += (i > 1 ? " " : "") + std::to_string(Runner::ParseInt(a[i]));
    }
    if (found != wanted) r.Fail("the pack holds " + found + ", expected " + wanted);
  });
}

}  // namespace morvask::collection
