#include "sim/duel_sim.h"

#include <algorithm>
#include <array>
#include <ctime>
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
#include "sim/card_ledger.h"
#include "sim/scripted_player.h"

namespace morvask::sim {

namespace {

using core::DuelState;

uint64_t Mix(uint64_t h, int64_t v) {
  h ^= static_cast<uint64_t>(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

// The processor time this thread has used, in microseconds.
double ThreadMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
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

}  // namespace

const cards::CardTable& SharedCardTable() {
  static const cards::CardTable table = [] {
    auto t = std::make_unique<cards::CardTable>();
    cards::BuildCardLibrary(*t);
    return *t;
  }();
  return table;
}

std::vector<int16_t> CollectableCards(const cards::CardTable& table) {
  std::vector<int16_t> pool;
  for (int16_t c = 1; c <= cards::CardCount; ++c)
    if (!table[c].Name.empty() && !collection::IsNotCollectable(table, c)) pool.push_back(c);
  return pool;
}

void RandomDeck(const std::vector<int16_t>& pool, uint64_t seed, int16_t* deck40) {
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

DuelWorker::DuelWorker(std::filesystem::path folder)
    : folder_(std::move(folder)),
      table_(std::make_unique<cards::CardTable>(SharedCardTable())),
      collectable_(CollectableCards(*table_)) {
  // The tables the title's start-up makes in this folder: the card table
  // with the picture names the card index leaves, and the characters'.
  forms::HeadlessUi ui;
  ui.quiet = true;
  auto game = std::make_unique<Game>(ui, folder_);
  campaign::ReadSettings(*game);
  titleTable_ = std::make_unique<cards::CardTable>(std::move(game->CardLibrary));
  titleCharacterPictures_ = game->Session.CharacterPictures;
}

namespace {

// Lends one of the worker's card tables to a duel's game and takes it back
// when the duel is over: the random decks' duels borrow the built table, the
// debug duels the one the title's start-up makes in the worker's folder.
class BorrowedCardTable {
 public:
  BorrowedCardTable(cards::CardTable& owner, Game& g) : owner_(owner), g_(g) {
    g_.CardLibrary = std::move(owner_);
  }
  ~BorrowedCardTable() { owner_ = std::move(g_.CardLibrary); }
  BorrowedCardTable(const BorrowedCardTable&) = delete;
  BorrowedCardTable& operator=(const BorrowedCardTable&) = delete;

 private:
  cards::CardTable& owner_;
  Game& g_;
};

}  // namespace

DuelOutcome RunDuel(const DuelOptions& options, const std::filesystem::path& folder) {
  DuelWorker worker(folder);
  return worker.Run(options);
}

DuelOutcome DuelWorker::Run(const DuelOptions& options) {
  DuelOutcome out;
  forms::HeadlessUi ui;
  ui.quiet = !options.verbose;
  ui.watchdogLimit = options.questionLimit;
  // The game (its duel state and windows, some tens of kilobytes) lives on the heap.
  auto game = std::make_unique<Game>(ui, folder_);
  Game& g = *game;
  std::optional<BorrowedCardTable> borrowed;
  if (options.decks == DeckKind::Random) {
    borrowed.emplace(*table_, g);
  } else {
    // The debug duel starts at the title, whose start-up keeps the tables
    // the worker read from this folder before instead of making them again.
    borrowed.emplace(*titleTable_, g);
    g.Session.CharacterPictures = titleCharacterPictures_;
    g.StartupTablesReady = true;
  }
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

  CardLedger ledger;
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
      RandomDeck(collectable_, options.seed * 2 + 1, deck);
      g.Campaign.DeckSaved[1] = 1;
      for (int i = 0; i < 40; ++i) g.Campaign.DeckCards[1][i + 1] = deck[i];
      RandomDeck(collectable_, options.seed * 2 + 2, deck);
      for (int i = 0; i < 40; ++i) g.Duel.NextDuelDeck[core::OpponentSide][i + 1] = deck[i];
      auto& select = g.windows.Get<duel::SelectDeckForm>(g);
      forms::Show(g, select, false);
      if (!forms::Click(g, select, "Deck1Button")) return finish("the deck choice refused Deck 1");
    }
    ledger.Start(g);
    auto& rps = g.windows.Get<duel::RPSForm>(g);
    static const char* const kSigns[] = {"RockButton", "PaperButton", "ScissorsButton"};
    for (int throws = 0; throws < 50 && !rps.C("CloseButton").enabled; ++throws)
      forms::Click(g, rps, kSigns[dice.Below(3)]);
    if (!forms::Click(g, rps, "CloseButton")) return finish("who goes first was never decided");

    auto& battle = g.windows.Get<duel::BattleForm>(g);
    // A duel can end inside the click that starts it (the opponent going
    // first and winning at once); the board is then the one the duel's end
    // left for the next duel, not one to check.
    std::string bad = core::DuelOver(g) ? std::string() : ledger.Check(g) + CheckBoardRules(g);
    if (!bad.empty()) return finish("after the start: " + bad);
    while (!core::DuelOver(g)) {
      if (!failure.empty()) return finish(failure);
      if (!battle.loaded) return finish("the duel window closed with the duel running");
      int turns = g.Duel.TurnCount[1] + g.Duel.TurnCount[2];
      if (turns > options.turnCap) return finish("turn cap: the duel ran past " + std::to_string(options.turnCap) + " turns");
      if (out.actions >= options.actionCap) return finish("action cap: " + std::to_string(options.actionCap) + " actions without an end");
      if (options.opponentTurnMicroseconds == nullptr) {
        PlayerAction(g, dice, battle);
      } else {
        // The thread's processor time, not the wall clock: on a loaded
        // machine a turn the scheduler interrupts would count its wait.
        const int16_t opponentTurnsBefore = g.Duel.TurnCount[core::OpponentSide];
        const double actionStart = ThreadMicroseconds();
        PlayerAction(g, dice, battle);
        if (g.Duel.TurnCount[core::OpponentSide] != opponentTurnsBefore)
          options.opponentTurnMicroseconds->push_back(ThreadMicroseconds() - actionStart);
      }
      ++out.actions;
      out.turns = std::max(out.turns, g.Duel.TurnCount[1] + g.Duel.TurnCount[2]);
      if (core::DuelOver(g)) break;
      bad = ledger.Check(g) + CheckBoardRules(g);
      if (!bad.empty()) return finish("after action " + std::to_string(out.actions) + ": " + bad);
    }
    out.removed = ledger.Removed();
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
