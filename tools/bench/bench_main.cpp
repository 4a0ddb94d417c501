// morvask-bench: timings of the game's hot paths, headless: start-up to an
// idle title screen, building the card table, one turn of the computer
// opponent, and whole duels of the duel runner.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "campaign/title_form.h"
#include "cards/card_library.h"
#include "core/duel_access.h"
#include "duel/screen/battle_form.h"
#include "forms/headless_ui.h"
#include "forms/windows.h"
#include "game/game.h"
#include "sim/duel_sim.h"

namespace fs = std::filesystem;
using namespace morvask;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

std::string IndexFile(int entries) {
  std::string text = "0\r\n";
  for (int i = 0; i < entries; ++i) text += "1\r\n";
  return text;
}

// A program folder whose picture indexes are set up, as after the first run;
// made the first time a benchmark needs it and removed when the run ends.
struct TemporaryFolder {
  fs::path dir;
  ~TemporaryFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const fs::path& ProgramFolder() {
  static const TemporaryFolder folder = [] {
    std::random_device rd;
    fs::path dir = fs::temp_directory_path() / ("morvask-bench-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir);
    WriteText(dir / "CARDPIC.DAT", IndexFile(cards::CardCount));
    WriteText(dir / "CHARPIC.DAT", IndexFile(64));
    WriteText(dir / "QELVOSK.INI", "settings\r\nmore\r\n0\r\n0\r\n");
    return TemporaryFolder{dir};
  }();
  return folder.dir;
}

void AnswerEverything(forms::HeadlessUi& ui) {
  ui.quiet = true;
  ui.onUnscriptedBox = [](const forms::BoxRecord& box) -> std::optional<int> {
    return (box.style & 7) == forms::YesNo ? forms::AnswerNo : forms::AnswerOk;
  };
  ui.onModal = [](forms::Form& f) {
    if (f.loaded && f.visible) forms::Hide(f.game(), f);
  };
}

// From nothing to the title screen waiting for a click: the game object, the
// settings and both card-table builds, the title window's load.
void BM_StartUpToIdleTitle(benchmark::State& state) {
  for (auto _ : state) {
    forms::HeadlessUi ui;
    AnswerEverything(ui);
    auto g = std::make_unique<Game>(ui, ProgramFolder());
    auto& title = g->windows.Get<campaign::TitleForm>(*g);
    forms::Show(*g, title);
    benchmark::DoNotOptimize(title.visible);
  }
}
BENCHMARK(BM_StartUpToIdleTitle)->Unit(benchmark::kMillisecond);

void BM_BuildCardTable(benchmark::State& state) {
  auto table = std::make_unique<cards::CardTable>();
  for (auto _ : state) {
    cards::BuildCardLibrary(*table);
    benchmark::DoNotOptimize(table->data());
  }
}
BENCHMARK(BM_BuildCardTable)->Unit(benchmark::kMicrosecond);

void Row(Game& g, int n, const char* name, int16_t kind, int16_t level, int16_t attack, int16_t defense) {
  cards::CardRecord& c = g.CardLibrary[n];
  c = cards::CardRecord{};
  c.Name = name;
  c.Kind = kind;
  c.SubKind = kind == 1 ? 0 : kind == 2 ? 4 : 8;
  c.Level = level;
  c.Attack = attack;
  c.Defense = defense;
  c.Rarity = 1;
}

// Puts a card into a monster slot with its record's values.
void PlaceMonster(Game& g, int16_t side, int16_t slot, int16_t card, int16_t position) {
  core::MonsterSlot& m = g.Duel.MonsterSlots[side][slot];
  m = core::MonsterSlot{};
  const cards::CardRecord& c = g.CardLibrary[card];
  m.CardNumber = card;
  m.Kind = c.Kind;
  m.SubKind = c.SubKind;
  m.Level = c.Level;
  m.Owner = 1;
  m.Position = position;
  m.BaseAttack = m.Attack = c.Attack;
  m.BaseDefense = m.Defense = c.Defense;
  m.EffectCode = c.EffectCode;
  m.TurnsInPlay = 2;
}

// The board of a duel well under way, laid over the first turn's: both
// monster rows full, two set cards a side, and the opponent holding six of
// the card table's effect cards (the first effect monsters, magic and trap
// cards of the table).
void FillMidDuelBoard(Game& g) {
  core::DuelState& d = g.Duel;
  const int16_t ownRow[] = {801, 802, 803, 804, 801};
  const int16_t oppRow[] = {802, 803, 804, 801, 802};
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    PlaceMonster(g, core::PlayerSide, slot, ownRow[slot - 1], slot % 2);
    PlaceMonster(g, core::OpponentSide, slot, oppRow[slot - 1], (slot + 1) % 2);
  }
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    for (int16_t slot = 1; slot <= 2; ++slot) {
      core::MagicTrapSlot& t = d.MagicTrapSlots[side][slot];
      t = core::MagicTrapSlot{};
      t.CardNumber = slot == 1 ? 805 : 806;
      t.FaceDown = 1;
      t.Owner = 1;
      t.TurnsInPlay = 2;
    }
  }
  std::vector<int16_t> hand;
  int monsters = 0, magic = 0, traps = 0;
  for (int n = 1; n <= cards::CardCount && hand.size() < 6; ++n) {
    const cards::CardRecord& c = g.CardLibrary[n];
    if (c.EffectCode == 0 || c.Name.empty()) continue;
    if (c.Kind == cards::KindMonster && c.SubKind == 1 && monsters < 3) ++monsters;
    else if (c.Kind == cards::KindMagic && magic < 2) ++magic;
    else if (c.Kind == cards::KindTrap && traps < 1) ++traps;
    else continue;
    hand.push_back(static_cast<int16_t>(n));
  }
  d.HandCount[core::OpponentSide] = static_cast<int16_t>(hand.size());
  for (size_t i = 0; i < hand.size(); ++i) d.Hand[core::OpponentSide][i + 1] = hand[i];
  d.LifePoints[core::PlayerSide] = 5200;
  d.LifePoints[core::OpponentSide] = 4700;
}

// One opponent turn: the player's Done in the end phase hands the turn over
// and the opponent's whole turn runs inside that click, every question
// answered at once. Decks of plain monsters and two set cards; with
// mid_duel:1 the turn starts from FillMidDuelBoard's board.
void BM_OpponentTurn(benchmark::State& state) {
  const bool midDuel = state.range(0) != 0;
  int64_t turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    forms::HeadlessUi ui;
    AnswerEverything(ui);
    ui.SetHand("DiscardForm", [](forms::Form& f) { forms::Click(f.game(), f, "Command3D3"); });
    auto game = std::make_unique<Game>(ui, ProgramFolder());
    Game& g = *game;
    g.CardLibrary = sim::SharedCardTable();
    Row(g, 801, "Ember Warden", 1, 4, 1700, 1200);
    Row(g, 802, "Dune Stalker", 1, 3, 1300, 800);
    Row(g, 803, "Reef Guardian", 1, 4, 900, 1600);
    Row(g, 804, "Storm Herald", 1, 6, 2300, 1800);
    Row(g, 805, "Hollow Sign", 3, 0, 0, 0);
    Row(g, 806, "Dim Lantern", 2, 0, 0, 0);
    const int mix[] = {801, 802, 803, 804, 805, 806, 801, 802};
    for (int side = 1; side <= 2; ++side)
      for (int i = 1; i <= 40; ++i) g.Duel.NextDuelDeck[side][i] = static_cast<int16_t>(mix[(i + side) % 8]);
    g.Session.MusicOn = 0;
    g.Duel.StartingPlayer = 1;
    ui.SetClock(43210.5);
    auto& battle = g.windows.Get<duel::BattleForm>(g);
    forms::Show(g, battle, false);
    // Up to the player's end phase of the first turn.
    while (g.Duel.PlayerPhase != 6 && !core::DuelOver(g)) forms::Click(g, battle, "DoneButton");
    if (midDuel) FillMidDuelBoard(g);
    state.ResumeTiming();
    forms::Click(g, battle, "DoneButton");
    ++turns;
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["turns"] = static_cast<double>(turns);
}
BENCHMARK(BM_OpponentTurn)->ArgName("mid_duel")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Whole duels of the duel runner, alternating debug and random decks.
void BM_WholeDuel(benchmark::State& state) {
  uint64_t seed = 1;
  for (auto _ : state) {
    sim::DuelOptions o;
    o.seed = seed;
    o.decks = seed % 2 == 0 ? sim::DeckKind::Debug : sim::DeckKind::Random;
    ++seed;
    sim::DuelOutcome r = sim::RunDuel(o, ProgramFolder());
    benchmark::DoNotOptimize(r.result);
  }
}
BENCHMARK(BM_WholeDuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
