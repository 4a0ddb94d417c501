#include "sim/duel_sim.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "campaign/default_decks.h"
#include "campaign/settings.h"
#include "campaign/title_form.h"
#include "cards/card_library.h"
#include "collection/save_game.h"
#include "core/duel_access.h"
#include "duel/screen/battle_form.h"
#include "duel/screen/rps_form.h"
#include "duel/screen/select_deck_form.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::sim {

namespace {

using core::DuelState;

// The scripted player's dice: its own generator, so its choices depend only
// on the duel's seed and never disturb the game's.
struct Dice {
  std::mt19937_64 rng;
  explicit Dice(uint64_t seed) : rng(seed * 0x9E3779B97F4A7C15ull + 0x5851F42D4C957F2Dull) {}
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(rng() % static_cast<uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
};

uint64_t Mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// What the player could see change on the board: a question repeated while
// this stays the same is a runaway.
uint64_t BoardFingerprint(const Game& g) {
  const DuelState& d = g.Duel;
  uint64_t h = 1469598103934665603ull;
  for (int s = 1; s <= 2; ++s) {
    h = Mix(h, d.LifePoints[s]);
    h = Mix(h, d.HandCount[s]);
    h = Mix(h, d.DeckCount[s]);
    h = Mix(h, d.CemeteryCount[s]);
    h = Mix(h, d.TurnCount[s]);
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const auto& m = d.MonsterSlots[s][i];
      h = Mix(h, m.CardNumber * 7 + m.Position * 3 + m.FaceDown);
      h = Mix(h, m.Attack);
      h = Mix(h, d.MagicTrapSlots[s][i].CardNumber * 3 + d.MagicTrapSlots[s][i].FaceDown);
    }
  }
  h = Mix(h, d.FieldCardSlot.CardNumber);
  h = Mix(h, d.PlayerPhase * 16 + d.OpponentPhase);
  h = Mix(h, g.Targeting.PendingEffect);
  return h;
}

std::string BoardText(const Game& g) {
  const DuelState& d = g.Duel;
  std::ostringstream out;
  out << "turns " << d.TurnCount[1] << "/" << d.TurnCount[2] << ", whose turn " << d.WhoseTurn << ", phases "
      << d.PlayerPhase << "/" << d.OpponentPhase << ", pending effect " << g.Targeting.PendingEffect
      << ", result " << d.DuelResult << "\n";
  for (int s = 1; s <= 2; ++s) {
    out << (s == 1 ? "player" : "opponent") << ": LP " << d.LifePoints[s] << "\n  hand(" << d.HandCount[s] << "):";
    for (int i = 1; i <= std::clamp<int>(d.HandCount[s], 0, core::HandCapacity); ++i) out << " " << d.Hand[s][i];
    out << "\n  deck " << d.DeckCount[s] << ", cemetery(" << d.CemeteryCount[s] << "):";
    for (int i = 1; i <= std::clamp<int>(d.CemeteryCount[s], 0, core::CemeteryCapacity); ++i) out << " " << d.Cemetery[s][i];
    out << "\n  monsters:";
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const auto& m = d.MonsterSlots[s][i];
      out << " [" << m.CardNumber;
      if (m.CardNumber != 0) out << (m.Position ? " def" : " atk") << (m.FaceDown ? " down" : "") << " " << m.Attack << "/" << m.Defense;
      out << "]";
    }
    out << "\n  magic/trap:";
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const auto& m = d.MagicTrapSlots[s][i];
      out << " [" << m.CardNumber;
      if (m.CardNumber != 0) out << (m.FaceDown ? " set" : " up") << " on " << m.AttachedTo;
      out << "]";
    }
    out << "\n";
  }
  out << "field card " << d.FieldCardSlot.CardNumber << " (owner " << d.FieldCardSlot.Owner << ")\n";
  return out.str();
}

// Copies of each card by number, 1 to CardCount: flat, since the checks run
// after every action.
using CardCounts = std::array<int, cards::CardCount + 1>;

CardCounts DeckCounts(const Game& g) {
  CardCounts counts{};
  for (int s = 1; s <= 2; ++s)
    for (int i = 1; i <= core::DeckCapacity; ++i) {
      int16_t c = g.Duel.NextDuelDeck[s][i];
      if (c >= 1 && c <= cards::CardCount) ++counts[c];
    }
  return counts;
}

// Checks the board; returns what is wrong, or "" when all holds.
//
// Monsters the rules make out of nothing (tokens, summoned copies) enter play
// in a monster zone; from then on they count as cards of the duel in `made`
// and may go wherever a card goes.
std::string CheckInvariants(const Game& g, const CardCounts& decks, const CardCounts& makeable, CardCounts& made,
                            int& removed) {
  const DuelState& d = g.Duel;
  std::ostringstream bad;
  CardCounts seen{};
  CardCounts inZones{};
  auto pile = [&](const char* what, int s, int count, int capacity, const int16_t* entries) {
    if (count < 0 || count > capacity) {
      bad << what << " count of side " << s << " is " << count << " (limit " << capacity << "); ";
      return;
    }
    for (int i = 1; i <= count; ++i) {
      int16_t c = entries[i];
      if (c < 1 || c > cards::CardCount) bad << what << " entry " << i << " of side " << s << " holds " << c << "; ";
      else ++seen[c];
    }
  };
  for (int s = 1; s <= 2; ++s) {
    pile("hand", s, d.HandCount[s], core::HandCapacity, d.Hand[s].data());
    pile("deck", s, d.DeckCount[s], core::DeckCapacity, d.Deck[s].data());
    pile("cemetery", s, d.CemeteryCount[s], core::CemeteryCapacity, d.Cemetery[s].data());
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      int16_t c = d.MonsterSlots[s][i].CardNumber;
      if (c != 0) {
        if (c < 1 || c > cards::CardCount) bad << "monster slot " << i << " of side " << s << " holds " << c << "; ";
        else {
          ++seen[c];
          ++inZones[c];
        }
      }
      int16_t m = d.MagicTrapSlots[s][i].CardNumber;
      if (m != 0) {
        if (m < 1 || m > cards::CardCount) bad << "magic/trap slot " << i << " of side " << s << " holds " << m << "; ";
        else ++seen[m];
      }
    }
    if (d.LifePoints[s] < core::LifePointsFloor || d.LifePoints[s] > core::LifePointsCeiling)
      bad << "life points of side " << s << " are " << d.LifePoints[s] << "; ";
  }
  int16_t field = d.FieldCardSlot.CardNumber;
  if (field >= 1 && field <= cards::CardCount) ++seen[field];
  else if (field != 0) bad << "the field card slot holds " << field << "; ";
  // Every card is at most where its copies are: none is made or doubled; a
  // card missing from every pile and zone was removed from play.
  int missing = 0;
  for (int card = 1; card <= cards::CardCount; ++card) {
    int n = seen[card];
    int held = decks[card] + made[card];
    if (n > held) {
      // A monster made and gone again inside one click (the opponent's turn)
      // is never seen in its zone: a card some card of the decks names in its
      // effect parameters may have been made so.
      bool entering = inZones[card] >= n - held;
      if (entering || makeable[card] != 0) {
        made[card] += n - held;
        held = n;
      } else {
        bad << "card " << card << " is on the board " << n << " times, the decks and the monsters made held " << held
            << "; ";
      }
    }
    if (n < held) missing += held - n;
  }
  removed = missing;
  // Attached cards point at an occupied monster slot once an effect has
  // finished resolving (the three attachment effects leave it half done).
  int16_t pending = g.Targeting.PendingEffect;
  if (pending != 266 && pending != 267 && pending != 300) {
    for (int s = 1; s <= 2; ++s) {
      for (int i = 1; i <= core::ZoneSlots; ++i) {
        const auto& mt = d.MagicTrapSlots[s][i];
        int16_t a = mt.AttachedTo;
        bool inRange = a == 0 || (a >= 1 && a <= 5) || (a >= 7 && a <= 11);
        if (!inRange) {
          bad << "magic/trap slot " << i << " of side " << s << " is attached to " << a << "; ";
          continue;
        }
        if (mt.CardNumber == 0 || a == 0) continue;
        int16_t hostSide = a <= 5 ? s : core::OtherSide(static_cast<int16_t>(s));
        int16_t hostSlot = a <= 5 ? a : static_cast<int16_t>(a - 6);
        if (d.MonsterSlots[hostSide][hostSlot].CardNumber == 0)
          bad << "card " << mt.CardNumber << " in magic/trap slot " << i << " of side " << s
              << " is attached to the empty monster slot " << hostSlot << " of side " << hostSide << "; ";
      }
    }
  }
  return bad.str();
}

// Answers a modal window the way a person might: clicks a seeded one of its
// enabled, visible buttons until it closes, and closes it by its box at last.
void AnswerModal(Game& g, Dice& dice, forms::Form& f, std::string& failure) {
  for (int tries = 0; tries < 200 && f.loaded && f.visible; ++tries) {
    std::vector<const forms::Control*> buttons;
    for (const forms::Control& c : f.Controls()) {
      if ((c.kind == forms::ControlKind::ListBox || c.kind == forms::ControlKind::ComboBox) && !c.items.empty() &&
          c.visible && c.enabled && dice.Chance(50))
        forms::ChooseItem(g, f, c.name, c.index, dice.Below(static_cast<int>(c.items.size())));
      bool picture = c.kind == forms::ControlKind::PictureBox || c.kind == forms::ControlKind::Image;
      if ((c.kind == forms::ControlKind::Button || picture) && c.visible && c.enabled) buttons.push_back(&c);
    }
    if (buttons.empty()) break;
    const forms::Control* pick = buttons[dice.Below(static_cast<int>(buttons.size()))];
    std::string name = pick->name;
    int index = pick->index;
    if (pick->kind == forms::ControlKind::Button) {
      forms::Click(g, f, name, index);
    } else {
      // A picture picks the card it shows.
      forms::MouseDown(g, f, name, index, forms::LeftButton, 0);
      if (f.loaded && f.visible) forms::Click(g, f, name, index);
    }
  }
  if (f.loaded && f.visible) forms::CloseBox(g, f);
  if (f.loaded && f.visible) {
    if (failure.empty()) failure = "the modal window " + f.Name() + " could not be closed";
    forms::Hide(g, f);
  }
}

// One seeded action of the player through the duel window's controls, with
// the odds a person's habits would give each phase.
void PlayerAction(Game& g, Dice& dice, forms::Form& battle) {
  const DuelState& d = g.Duel;
  int slot = dice.Below(core::ZoneSlots);
  auto own = [&] {
    forms::MouseDown(g, battle, "YourMonPic", slot, forms::LeftButton, 0);
    forms::Click(g, battle, "YourMonPic", slot);
  };
  auto theirs = [&] {
    forms::MouseDown(g, battle, "OppMonPic", slot, forms::LeftButton, 0);
    forms::Click(g, battle, "OppMonPic", slot);
  };
  auto other = [&] {
    switch (dice.Below(7)) {
      case 0: forms::MouseDown(g, battle, "YourMTPic", slot, forms::LeftButton, 0); break;
      case 1: forms::MouseDown(g, battle, "OppMTPic", slot, forms::LeftButton, 0); break;
      case 2: forms::MouseDown(g, battle, "FieldCardPic", -1, forms::LeftButton, 0); break;
      case 3:
        if (d.MonsterSlots[core::PlayerSide][slot + 1].CardNumber != 0)
          forms::MouseDown(g, battle, "YourMonPic", slot, forms::RightButton, 0);
        break;
      case 4: forms::MouseDown(g, battle, "OppMonPic", slot, forms::RightButton, 0); break;
      case 5: forms::MouseDown(g, battle, "picYourCemetery", -1, dice.Chance(50) ? forms::LeftButton : forms::RightButton, 0); break;
      default: forms::MouseDown(g, battle, "picOppCemetery", -1, dice.Chance(50) ? forms::LeftButton : forms::RightButton, 0); break;
    }
  };
  int roll = dice.Below(100);
  if (g.Targeting.PendingEffect != 0 || g.Targeting.PendingFromHand != 0) {
    // An effect waits for a click on the board.
    if (roll < 35) own();
    else if (roll < 70) theirs();
    else if (roll < 90) other();
    else forms::Click(g, battle, "DoneButton");
    return;
  }
  switch (d.PlayerPhase) {
    case 3:
    case 5:  // the main phases
      if (roll < 12) forms::Click(g, battle, "DoneButton");
      else if (roll < 27) forms::Click(g, battle, dice.Chance(50) ? "LeftCardButton" : "RightCardButton");
      else if (roll < 57) forms::Click(g, battle, "PlayButton");
      else if (roll < 77) forms::Click(g, battle, "PlayButton2");
      else if (roll < 87) own();
      else other();
      break;
    case 4:  // the battle phase: pick an own monster, then a target
      if (roll < 20) forms::Click(g, battle, "DoneButton");
      else if (roll < 60) own();
      else if (roll < 95) theirs();
      else other();
      break;
    default:
      if (roll < 90) forms::Click(g, battle, "DoneButton");
      else other();
      break;
  }
}

}  // namespace

const cards::CardTable& SharedCardTable() {
  static const cards::CardTable table = [] {
    auto t = std::make_unique<cards::CardTable>();
    cards::BuildCardLibrary(*t);
    return *t;
  }();
  return table;
}

void RandomDeck(const cards::CardTable& table, uint64_t seed, int16_t* deck40) {
  std::vector<int16_t> pool;
  for (int16_t c = 1; c <= cards::CardCount; ++c)
    if (!table[c].Name.empty() && !collection::IsNotCollectable(table, c)) pool.push_back(c);
  Dice dice(seed);
  std::map<int16_t, int> copies;
  int n = 0;
  while (n < 40 && !pool.empty()) {
    int16_t c = pool[dice.Below(static_cast<int>(pool.size()))];
    if (copies[c] >= 3) continue;
    ++copies[c];
    deck40[n++] = c;
  }
}

void PrepareProgramFolder(const std::filesystem::path& folder) {
  forms::HeadlessUi ui;
  ui.quiet = true;
  auto game = std::make_unique<Game>(ui, folder);
  campaign::WriteIndexFile(*game, campaign::CardIndexFileName, 0, std::vector<int32_t>(cards::CardCount, 0));
  campaign::WriteIndexFile(*game, campaign::CharacterIndexFileName, 0,
                           std::vector<int32_t>(campaign::CharacterPictureCount, 0));
}

DuelOutcome RunDuel(const DuelOptions& options, const std::filesystem::path& folder) {
  DuelOutcome out;
  forms::HeadlessUi ui;
  ui.quiet = !options.verbose;
  ui.watchdogLimit = options.questionLimit;
  // The game is large (the whole card table): it lives on the heap.
  auto game = std::make_unique<Game>(ui, folder);
  Game& g = *game;
  g.CardLibrary = SharedCardTable();
  g.Session.MusicOn = 0;
  ui.SetClock(1000.0 + static_cast<double>(options.seed % 80000));
  g.random.Seed(options.seed);
  ui.fingerprint = [&g] { return BoardFingerprint(g); };

  Dice dice(options.seed);
  std::string failure;
  ui.onUnscriptedBox = [&](const forms::BoxRecord& box) -> std::optional<int> {
    switch (box.style & 7) {
      case forms::YesNo: return dice.Chance(60) ? forms::AnswerYes : forms::AnswerNo;
      case forms::YesNoCancel: return std::array{forms::AnswerYes, forms::AnswerNo, forms::AnswerCancel}[dice.Below(3)];
      case forms::OkCancel: return dice.Chance(70) ? forms::AnswerOk : forms::AnswerCancel;
      case forms::RetryCancel: return dice.Chance(30) ? forms::AnswerRetry : forms::AnswerCancel;
      case forms::AbortRetryIgnore: return std::array{forms::AnswerAbort, forms::AnswerRetry, forms::AnswerIgnore}[dice.Below(3)];
      default: return forms::AnswerOk;
    }
  };
  ui.onUnscriptedInput = [&](const std::string&, const std::string&) -> std::optional<std::string> {
    return std::to_string(dice.Below(6));
  };
  ui.onUnscriptedMenu = [&](forms::Form& f, const std::string& menu) -> std::optional<std::string> {
    std::vector<std::string> items;
    for (const forms::Control& c : f.Controls())
      if (c.kind == forms::ControlKind::Menu && c.parentMenu == menu && c.visible && c.enabled) items.push_back(c.name);
    if (items.empty() || dice.Chance(15)) return std::string();
    return items[dice.Below(static_cast<int>(items.size()))];
  };
  ui.onModal = [&](forms::Form& f) { AnswerModal(g, dice, f, failure); };

  auto finish = [&](const std::string& why) {
    out.failure = why;
    out.board = BoardText(g);
    if (options.verbose) out.tail = ui.TranscriptTail(40);
    out.result = 0;
    return out;
  };

  CardCounts decks{};
  CardCounts made{};
  CardCounts makeable{};
  try {
    // The start of a duel as the game makes it: the debug New Game, or a
    // saved deck chosen in the deck choice against a drawn opponent deck.
    if (options.decks == DeckKind::Debug) {
      // Debug mode by the title's hidden shortcut, then New Game.
      auto& title = g.windows.Get<campaign::TitleForm>(g);
      forms::Show(g, title, false);
      forms::KeyDown(g, title, forms::keys::F9, forms::CtrlKey | forms::ShiftKey);
      if (g.Session.DebugMode != 1) return finish("the hidden shortcut did not switch debug mode on");
      if (!forms::Click(g, title, "NewGameButton")) return finish("New Game could not be pressed");
    } else {
      int16_t deck[40] = {};
      RandomDeck(g.CardLibrary, options.seed * 2 + 1, deck);
      g.Campaign.DeckSaved[1] = 1;
      for (int i = 0; i < 40; ++i) g.Campaign.DeckCards[1][i + 1] = deck[i];
      RandomDeck(g.CardLibrary, options.seed * 2 + 2, deck);
      for (int i = 0; i < 40; ++i) g.Duel.NextDuelDeck[core::OpponentSide][i + 1] = deck[i];
      auto& select = g.windows.Get<duel::SelectDeckForm>(g);
      forms::Show(g, select, false);
      if (!forms::Click(g, select, "Deck1Button")) return finish("the deck choice refused Deck 1");
    }
    decks = DeckCounts(g);
    for (int16_t card = 1; card <= cards::CardCount; ++card) {
      if (decks[card] == 0) continue;
      const cards::CardRecord& c = g.CardLibrary[card];
      for (int16_t p : {c.EffectParam1, c.EffectParam2, c.EffectParam3, c.EffectParam4})
        if (p >= 1 && p <= cards::CardCount) ++makeable[p];
      // The opponent's hand cards that change into a card chosen by rules.
      if (c.EffectCode == 711)
        for (int16_t into : {253, 835, 914, 40}) ++makeable[into];
      if (c.EffectCode == 712)
        for (int16_t into : {38, 42, 177, 40, 797}) ++makeable[into];
    }
    auto& rps = g.windows.Get<duel::RPSForm>(g);
    static const char* const kSigns[] = {"RockButton", "PaperButton", "ScissorsButton"};
    for (int throws = 0; throws < 50 && !rps.C("CloseButton").enabled; ++throws)
      forms::Click(g, rps, kSigns[dice.Below(3)]);
    if (!forms::Click(g, rps, "CloseButton")) return finish("who goes first was never decided");

    auto& battle = g.windows.Get<duel::BattleForm>(g);
    int removed = 0;
    // A duel can end inside the click that starts it (the opponent going
    // first and winning at once); the board is then the one the duel's end
    // left for the next duel, not one to check.
    std::string bad = core::DuelOver(g) ? std::string() : CheckInvariants(g, decks, makeable, made, removed);
    if (!bad.empty()) return finish("after the start: " + bad);
    while (!core::DuelOver(g)) {
      if (!failure.empty()) return finish(failure);
      if (!battle.loaded) return finish("the duel window closed with the duel running");
      int turns = g.Duel.TurnCount[1] + g.Duel.TurnCount[2];
      if (turns > options.turnCap) return finish("turn cap: the duel ran past " + std::to_string(options.turnCap) + " turns");
      if (out.actions >= options.actionCap) return finish("action cap: " + std::to_string(options.actionCap) + " actions without an end");
      PlayerAction(g, dice, battle);
      ++out.actions;
      out.turns = std::max(out.turns, g.Duel.TurnCount[1] + g.Duel.TurnCount[2]);
      if (core::DuelOver(g)) break;
      bad = CheckInvariants(g, decks, makeable, made, removed);
      if (!bad.empty()) return finish("after action " + std::to_string(out.actions) + ": " + bad);
    }
    out.removed = removed;
  } catch (const forms::ProgramEnded&) {
    if (!core::DuelOver(g)) return finish("the program ended with the duel running");
  } catch (const std::exception& e) {
    if (!core::DuelOver(g)) return finish(std::string("exception: ") + e.what());
  }
  if (!failure.empty()) return finish(failure);
  if (options.verbose) out.tail = ui.TranscriptTail(40);
  int16_t r = g.Duel.DuelResult;
  out.result = r >= 1 && r <= 3 ? r : 0;
  if (out.result == 0) {
    // The end-of-duel routine puts the result back; tell it from the life points.
    const DuelState& d = g.Duel;
    bool playerDown = d.LifePoints[1] <= 0 || d.DeckCount[1] <= 0;
    bool oppDown = d.LifePoints[2] <= 0 || d.DeckCount[2] <= 0;
    out.result = playerDown && oppDown ? 3 : oppDown ? 1 : playerDown ? 2 : 3;
  }
  return out;
}

}  // namespace morvask::sim
