// Drafts the opponents' decks: three 40-card decks for each of the 64
// characters (resources 10n+1001 to 10n+1003) and the ten story decks
// (4001 to 4010), each following its owner's theme and growing stronger with
// the owner's stage and from the first deck to the third. Also prints each
// trading character's wanted and offered cards for its dialogue.
//
// A developer runs it once and commits the decks; content_check proves them.
//   ninja draft_decks && ./game/draft_decks ../../data/resources
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/cast.h"
#include "cards/card_library.h"
#include "cards/card_value.h"
#include "content/content_cards.h"
#include "forms/headless_ui.h"
#include "game/game.h"

namespace {

using namespace morvask;

// A theme: the attributes (main types) and monster types (sub types) whose
// monsters the owner prefers, and how many monsters, magic and trap cards it
// plays.
struct Theme {
  std::vector<int> mains;
  std::vector<int> subs;
  int monsters = 22, magic = 12, traps = 6;
};

// Main types: 1 Earth, 2 Water, 3 Fire, 4 Air, 5 Light, 6 Dark.
// Sub types: 1 Dragon, 2 Magic User, 3 Undead, 4 Warrior, 5 Animal Warrior,
// 6 Animal, 7 Bird, 8 Demon, 9 Angel, 10 Insect, 11 Dinosaur, 12 Reptile,
// 13 Fish, 14 Sea Dragon, 15 Machine, 16 Electric, 17 Water, 18 Fire, 19 Rock,
// 20 Plant.
Theme ThemeOf(int character) {
  switch (character) {
    case 1: return {{}, {6, 5}};
    case 2: return {{2}, {13, 17}};
    case 3: return {{}, {15}};
    case 4: return {{}, {20, 10}};
    case 5: return {{1}, {4, 5}};
    case 6: return {{3}, {18}};
    case 7: return {{}, {3}};
    case 8: return {{}, {4}};
    case 9: return {{}, {2}};
    case 10: return {{4}, {7}};
    case 11: return {{}, {19}};
    case 12: return {{5}, {9}};
    case 13: return {{6}, {8}};
    case 14: return {{}, {12, 11}};
    case 15: return {{4}, {16}};
    case 16: return {{}, {1}};
    case 17: return {{5}, {9}};
    case 18: return {{2}, {14, 13}};
    case 19: return {{6}, {2}, 18, 16, 6};
    case 20: return {{}, {4, 5}};
    case 21: return {{}, {}, 14, 14, 12};
    case 22: return {{3}, {15, 18}};
    case 23: return {{}, {10}};
    case 24: return {{}, {}};
    case 25: return {{}, {}, 22, 11, 7};
    case 26: return {{6}, {1}};
    case 27: return {{5, 2}, {}};
    case 28: return {{6}, {8}, 22, 11, 7};
    case 29: return {{2}, {17, 14}};
    case 30: return {{2}, {13}};
    case 31: return {{6}, {}};
    case 32: return {{}, {}};
    case 33: return {{}, {6, 5}, 20, 10, 10};
    case 34: return {{}, {2}};
    case 35: return {{}, {15, 16}};
    case 36: return {{}, {3}};
    case 37: return {{5}, {}};
    case 38: return {{}, {}};
    case 39: return {{}, {10, 20}};
    case 40: return {{5}, {9}};
    case 41: return {{3}, {18}};
    case 42: return {{2}, {17}};
    case 43: return {{4}, {16, 7}};
    case 44: return {{}, {3}};
    case 45: return {{6}, {6, 5}};
    case 46: return {{}, {15}};
    case 47: return {{4}, {1}};
    case 48: return {{1}, {19}};
    case 49: return {{2, 5}, {}};
    case 50: return {{}, {4}};
    case 51: return {{}, {10}};
    case 52: return {{5}, {}};
    case 53: return {{3}, {2}};
    case 54: return {{}, {6, 5}};
    case 55: return {{4}, {7, 16}};
    case 56: return {{}, {3}};
    case 57: return {{}, {15}};
    case 58: return {{}, {14}};
    case 59: return {{}, {1, 4}};
    case 60: return {{}, {2}};
    case 61: return {{}, {8}};
    case 62: return {{5, 3}, {}};
    case 63: return {{6, 2}, {}};
    default: return {{}, {}};
  }
}

// How strong a character is, 1 to 10: rising with the stage where it is met,
// the rivals and the hidden characters above the stages, the final opponent,
// Qel and the last secret character at the top.
int TierOf(int character) {
  switch (character) {
    case 25: case 64: return 10;
    case 28: case 34: case 62: case 63: case 59: case 60: case 61: return 9;
    case 31: case 32: case 33: return 8;
    case 26: case 27: return 6;
    case 36: return 5;
    default: break;
  }
  switch (campaign::CastMemberOf(character).area) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 7: return 7;
    case 9: return 7;
    case 10: return 8;
    default: return 5;
  }
}

// The story decks' themes and powers: chapter by chapter the four riders and
// their servants, rising from the first chapter to the tenth.
Theme StoryTheme(int deck) {
  static const Theme themes[10] = {{{3}, {18}}, {{3}, {}},     {{2}, {17}},  {{2}, {13, 14}}, {{4}, {7}},
                                   {{4}, {16}}, {{}, {3}},     {{6}, {3}},   {{6}, {8}},      {{6}, {3, 8}}};
  return themes[deck - 1];
}

struct Pool {
  std::vector<int> monsters, magic, traps;
  std::vector<double> percentile;  // by card: the card's value rank within its kind, 0 to 1
};

Pool BuildPool(Game& g) {
  Pool pool;
  pool.percentile.assign(cards::CardCount + 1, 0);
  for (int card = 1; card <= cards::CardCount; ++card) {
    if (content::JudgeDeckCard(g, card, false) != content::DeckCardFault::Usable) continue;
    const cards::CardRecord& c = g.CardLibrary[static_cast<int16_t>(card)];
    if (c.Rarity != 1 && c.Rarity != 2) continue;
    if (content::IsRitualMonster(c) || content::IsHandedOutOnce(card)) continue;
    if (card >= 7 && card <= 11) continue;  // the instant-win pieces
    if (c.Kind == cards::KindMonster) pool.monsters.push_back(card);
    else if (c.Kind == cards::KindMagic) pool.magic.push_back(card);
    else if (c.Kind == cards::KindTrap) pool.traps.push_back(card);
  }
  for (std::vector<int>* kind : {&pool.monsters, &pool.magic, &pool.traps}) {
    std::vector<std::pair<int, int>> byValue;
    for (int card : *kind) byValue.push_back({cards::CardPointValue(g, static_cast<int16_t>(card), 0), card});
    std::sort(byValue.begin(), byValue.end());
    for (size_t i = 0; i < byValue.size(); ++i)
      pool.percentile[static_cast<size_t>(byValue[i].second)] = static_cast<double>(i) / static_cast<double>(byValue.size() - 1);
  }
  return pool;
}

bool Fits(const Theme& theme, const cards::CardRecord& c) {
  auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
  return has(theme.mains, c.MainType) || has(theme.subs, c.SubType);
}

// Picks `count` cards of one kind near the target strength (0 weakest to 1
// strongest), themed monsters first.
std::vector<int> Pick(Game& g, const Pool& pool, const std::vector<int>& kind, const Theme& theme, double target,
                      int count, std::mt19937& rng, const std::set<int>& taken) {
  std::uniform_real_distribution<double> noise(0, 0.12);
  std::vector<std::pair<double, int>> scored;
  for (int card : kind) {
    if (taken.count(card)) continue;
    const cards::CardRecord& c = g.CardLibrary[static_cast<int16_t>(card)];
    double score = -std::abs(pool.percentile[static_cast<size_t>(card)] - target) + noise(rng);
    if (c.Kind == cards::KindMonster && Fits(theme, c)) score += 0.35;
    scored.push_back({score, card});
  }
  std::sort(scored.begin(), scored.end(), std::greater<>());
  std::vector<int> picked;
  for (size_t i = 0; i < scored.size() && static_cast<int>(picked.size()) < count; ++i) picked.push_back(scored[i].second);
  return picked;
}

// One deck of 40 different cards, with at least `rares` rare and five normal
// cards.
std::vector<int16_t> DraftDeck(Game& g, const Pool& pool, const Theme& theme, double target, int rares,
                               std::mt19937& rng) {
  std::set<int> taken;
  std::vector<int> deck;
  for (auto [kind, count] : {std::pair{&pool.monsters, theme.monsters}, std::pair{&pool.magic, theme.magic},
                             std::pair{&pool.traps, theme.traps}}) {
    for (int card : Pick(g, pool, *kind, theme, target, count, rng, taken)) {
      deck.push_back(card);
      taken.insert(card);
    }
  }
  auto rarity = [&](int card) { return g.CardLibrary[static_cast<int16_t>(card)].Rarity; };
  auto countOf = [&](int r) { return std::count_if(deck.begin(), deck.end(), [&](int c) { return rarity(c) == r; }); };
  // Trade the weakest cards of the plentiful rarity for the best of the other
  // kind's cards until both rarities are present enough.
  for (int wanted : {2, 1}) {
    const int need = wanted == 2 ? rares : 5;
    while (countOf(wanted) < need) {
      size_t drop = deck.size();
      for (size_t i = 0; i < deck.size(); ++i)
        if (rarity(deck[i]) != wanted && (drop == deck.size() || pool.percentile[static_cast<size_t>(deck[i])] <
                                                                        pool.percentile[static_cast<size_t>(deck[drop])]))
          drop = i;
      const cards::CardRecord& old = g.CardLibrary[static_cast<int16_t>(deck[drop])];
      const std::vector<int>& kind =
          old.Kind == cards::KindMonster ? pool.monsters : old.Kind == cards::KindMagic ? pool.magic : pool.traps;
      std::vector<int> sameRarity;
      for (int card : kind)
        if (rarity(card) == wanted) sameRarity.push_back(card);
      std::vector<int> pick = Pick(g, pool, sameRarity, theme, target, 1, rng, taken);
      if (pick.empty()) break;
      taken.erase(deck[drop]);
      deck[drop] = pick[0];
      taken.insert(pick[0]);
    }
  }
  std::sort(deck.begin(), deck.end(), [&](int a, int b) {
    const auto& ca = g.CardLibrary[static_cast<int16_t>(a)];
    const auto& cb = g.CardLibrary[static_cast<int16_t>(b)];
    return ca.Kind != cb.Kind ? ca.Kind < cb.Kind : a < b;
  });
  return std::vector<int16_t>(deck.begin(), deck.end());
}

bool WriteDeck(const std::filesystem::path& folder, int id, const std::string& title, const std::vector<int16_t>& deck) {
  std::ofstream out(folder / (std::to_string(id) + ".txt"), std::ios::binary);
  out << "// " << title << "\r\n//\r\n";
  for (int16_t card : deck) out << card << "\r\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draft_decks RESOURCE_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  forms::HeadlessUi ui;
  auto game = std::make_unique<Game>(ui, std::filesystem::temp_directory_path());
  Game& g = *game;
  cards::BuildCardLibrary(g);
  const Pool pool = BuildPool(g);

  for (int character = 1; character <= campaign::CastSize; ++character) {
    std::mt19937 rng(static_cast<unsigned>(character * 7919));
    const Theme theme = ThemeOf(character);
    const int tier = TierOf(character);
    std::vector<std::vector<int16_t>> decks;
    for (int k = 0; k < 3; ++k) {
      const int power = (tier - 1) * 3 + k;  // 0 to 29
      const double target = 0.08 + 0.84 * power / 29.0;
      decks.push_back(DraftDeck(g, pool, theme, target, 5 + power / 4, rng));
    }
    std::sort(decks.begin(), decks.end(),
              [&](const auto& a, const auto& b) { return content::DeckStrength(g, a) < content::DeckStrength(g, b); });
    const std::string name(campaign::CharacterDisplayName(character));
    for (int k = 0; k < 3; ++k)
      if (!WriteDeck(folder, 10 * character + 1001 + k, name + "'s deck " + std::to_string(k + 1), decks[k])) return 1;

    // Trades: a character of the stages wants one to three of the common
    // cards of its theme and offers five of its own.
    std::vector<int> wants, gives;
    const bool anyMonster = theme.mains.empty() && theme.subs.empty();
    for (int card : pool.monsters)
      if ((anyMonster || Fits(theme, g.CardLibrary[static_cast<int16_t>(card)])) && g.CardLibrary[static_cast<int16_t>(card)].Rarity == 1 &&
          pool.percentile[static_cast<size_t>(card)] < 0.5)
        wants.push_back(card);
    std::shuffle(wants.begin(), wants.end(), rng);
    wants.resize(std::min<size_t>(wants.size(), 1 + character % 3));
    std::set<int> taken(wants.begin(), wants.end());
    for (int card : Pick(g, pool, pool.monsters, theme, 0.55, 3, rng, taken)) gives.push_back(card), taken.insert(card);
    for (int card : Pick(g, pool, pool.magic, theme, 0.6, 2, rng, taken)) gives.push_back(card);
    std::cout << character << "\twants";
    for (int card : wants) std::cout << ' ' << card;
    std::cout << "\tgives";
    for (int card : gives) std::cout << ' ' << card;
    std::cout << "\n";
  }

  for (int deck = 1; deck <= 10; ++deck) {
    std::mt19937 rng(static_cast<unsigned>(deck * 104729));
    const int power = 6 + deck * 2;
    const double target = 0.08 + 0.84 * power / 29.0;
    const std::vector<int16_t> cards = DraftDeck(g, pool, StoryTheme(deck), target, 3 + power / 4, rng);
    if (!WriteDeck(folder, 4000 + deck, "Story deck " + std::to_string(deck), cards)) return 1;
  }
  return 0;
}
