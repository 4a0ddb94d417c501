// Every refusal of a played card, met on small boards and followed by the
// clicks a player makes next. Each magic and trap code of the played-effect
// table is played (a trap, and a magic card too, activated from its slot) on
// a few boards that lack what cards ask for: a monster on either side, a free
// monster zone, cards in the hands, the deck or the cemetery, the main phase.
// Whenever the game answers with a refusal ("Can't", "You can't ...", "You
// don't have ...", "... has no ...", "You already have five ..."), the board,
// the hands, the piles and the life points must be as they were, nothing
// may wait, the clicks on an opponent's monster, an own monster, an own
// magic/trap card and the field card must change nothing, playing the same
// card again must say so again, and the next ordinary card must play. A card
// armed in Main Phase 1 is carried into Main Phase 2 and played again there.
//
// The refusal texts are also read from the first stages in the sources, so
// that a refusal added later is either met by a board here or fails by name.
//
// Every question is answered No, so that no price is agreed to: a refusal
// that comes after a paid price would show as a changed board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "core/duel_state.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/played_effects.h"
#include "game/game.h"
#include "script/runner.h"
#include "support/test_game.h"

namespace morvask::duel {
namespace {

using morvask::testing::TestGame;

constexpr int16_t Tested = 1401;
constexpr int16_t Charm = 1406;

// The plain cards a board is made of; the charm is the ordinary card played
// after a refusal (it gains 300 life points and is spent).
const char* const kPrologue = R"(
card 1402 "Name=Row Squire" Kind=1 Level=4 Attack=1400 Defense=1100 MainType=1 SubType=1
card 1403 "Name=Row Ogre" Kind=1 Level=4 Attack=1900 Defense=1300 MainType=2 SubType=2
card 1404 "Name=Row Bulwark" Kind=1 Level=3 Attack=400 Defense=2400 MainType=3 SubType=3
card 1405 "Name=Row Colossus" Kind=1 Level=7 Attack=2700 Defense=2100 MainType=1 SubType=1
card 1406 "Name=Row Charm" Kind=2 EffectCode=1 EffectParam1=300
card 1407 "Name=Row Snare" Kind=3
session MusicOn 0
nextdeck 2 1403
nextdeck 1 1403
open BattleForm
duel empty
value TurnCount 2 2
value TurnCount 1 2
)";

struct Board {
  const char* name;
  const char* script;  // the board beside the tested card
};

const Board kBoards[] = {
    {"an empty board", ""},
    {"the opponent's monsters only",
     "monster 2 1 1402\nmonster 2 2 1404 defence\nmagic 2 1 1407 down\nhand 2 1402 1406\ndeck 1 1406 1406\n"
     "cemetery 2 1403\n"},
    {"the player's full field",
     "monster 1 1 1402\nmonster 1 2 1403\nmonster 1 3 1404\nmonster 1 4 1405\nmonster 1 5 1402\n"
     "magic 1 1 1406 down\nmonster 2 1 1403\ncemetery 1 1402 1405\ndeck 1 1402 1402 1405\n"},
    {"both fields in Main Phase 2",
     "value PlayerPhase 5\nmonster 1 1 1402\nmonster 2 1 1403\nmonster 2 2 1402 defence down\nhand 2 1406\n"
     "deck 1 1402 1406\ncemetery 1 1402\ncemetery 2 1405\n"},
    {"a full magic/trap zone",
     "monster 1 1 1402\nmonster 2 1 1403\nmagic 1 1 1406 down\nmagic 1 2 1406 down\nmagic 1 3 1407 down\n"
     "magic 1 4 1407 down\ndeck 1 1402 1402\ncemetery 1 1403\n"},
};

// Where the tested card is played from.
enum class From { Hand, Slot };

// The refusals a player reads, by their words.
bool IsRefusal(const std::string& title, const std::string& text) {
  if (title == "Can't") return true;
  for (const char* start : {"You can't", "You cannot", "You don't have", "You already have five", "You have no"})
    if (text.rfind(start, 0) == 0) return true;
  for (const char* part : {" has no ", "have no monsters", "have no Monsters"})
    if (text.find(part) != std::string::npos) return true;
  return false;
}

// Everything a refusal must leave as it was.
std::string BoardOf(const Game& g) {
  const core::DuelState& d = g.Duel;
  std::ostringstream out;
  for (int s = 1; s <= 2; ++s) {
    out << "side " << s << ": LP " << d.LifePoints[s] << ", summoned " << d.NormalSummonDone[s] << "\n  hand:";
    for (int i = 1; i <= d.HandCount[s]; ++i) out << " " << d.Hand[s][i];
    out << "\n  deck:";
    for (int i = 1; i <= d.DeckCount[s]; ++i) out << " " << d.Deck[s][i];
    out << "\n  cemetery:";
    for (int i = 1; i <= d.CemeteryCount[s]; ++i) out << " " << d.Cemetery[s][i];
    out << "\n  monsters:";
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const core::MonsterSlot& m = d.MonsterSlots[s][i];
      out << " [" << m.CardNumber;
      if (m.CardNumber != 0)
        out << " pos " << m.Position << " down " << m.FaceDown << " " << m.Attack << "/" << m.Defense << " owner "
            << m.Owner;
      out << "]";
    }
    out << "\n  magic/trap:";
    for (int i = 1; i <= core::ZoneSlots; ++i) {
      const core::MagicTrapSlot& m = d.MagicTrapSlots[s][i];
      out << " [" << m.CardNumber;
      if (m.CardNumber != 0) out << " down " << m.FaceDown << " on " << m.AttachedTo;
      out << "]";
    }
    out << "\n";
  }
  out << "field " << d.FieldCardSlot.CardNumber << "\n";
  return out.str();
}

// What a wait carries; empty when nothing waits.
std::string WaitOf(const Game& g) {
  const core::TargetingState& t = g.Targeting;
  std::ostringstream out;
  if (t.PendingEffect != 0) out << " PendingEffect " << t.PendingEffect;
  if (t.WaitArmed) out << " armed";
  if (t.PendingFromHand != 0) out << " PendingFromHand " << t.PendingFromHand;
  if (t.PendingMagicTrapSlot != 0) out << " PendingMagicTrapSlot " << t.PendingMagicTrapSlot;
  if (t.EffectChoice != 0) out << " EffectChoice " << t.EffectChoice;
  if (t.EffectChoiceValue != 0) out << " EffectChoiceValue " << t.EffectChoiceValue;
  if (t.EffectChoiceKind != 0) out << " EffectChoiceKind " << t.EffectChoiceKind;
  if (t.SelectionRemaining != 0) out << " SelectionRemaining " << t.SelectionRemaining;
  if (!t.RequiredNameText.empty()) out << " RequiredNameText " << t.RequiredNameText;
  return out.str();
}

// The played codes and, for each, the kind and parameters of the first card
// that carries it (a magic card with no parameters when none does).
struct TestedCode {
  int16_t code = 0;
  int16_t kind = 2;
  int16_t subKind = 0;
  std::string fields;
};

std::vector<TestedCode> TestedCodes() {
  TestGame t;
  cards::BuildCardLibrary(t.game());
  std::map<int16_t, TestedCode> byCode;
  for (auto span : {PlayedEffects1To82(), PlayedEffects90To205(), PlayedEffects206To288(), PlayedEffects299To408(),
                    PlayedEffects422To500(), PlayedEffects504To662(), PlayedEffects684To741(), PlayedEffects770To946()})
    for (const PlayedEffectRow& row : span) byCode[row.code].code = row.code;
  std::set<int16_t> seen;
  for (size_t n = 1; n < t.game().CardLibrary.size(); ++n) {
    const cards::CardRecord& c = t.game().CardLibrary[n];
    auto it = byCode.find(c.EffectCode);
    if (c.Kind == 1 || it == byCode.end() || !seen.insert(c.EffectCode).second) continue;
    it->second.kind = c.Kind;
    it->second.subKind = c.SubKind;
    std::ostringstream f;
    f << "Kind=" << c.Kind << " SubKind=" << c.SubKind << " EffectParam1=" << c.EffectParam1
      << " EffectParam2=" << c.EffectParam2 << " EffectParam3=" << c.EffectParam3 << " EffectParam4=" << c.EffectParam4;
    // A name part the card asks for ("[Drake]") goes along, quoted; its blanks matter.
    if (!c.EffectTextParam.empty() && c.EffectTextParam.find('"') == std::string::npos)
      f << " \"EffectTextParam=" << c.EffectTextParam << "\"";
    it->second.fields = f.str();
  }
  std::vector<TestedCode> out;
  for (auto& [code, tc] : byCode) {
    if (tc.fields.empty()) tc.fields = "Kind=2";
    // Field cards and lasting cards are put into play, never refused by their code.
    if (tc.subKind == 11) continue;
    out.push_back(tc);
  }
  return out;
}

// The faults the table found, each naming its row.
struct Faults {
  std::vector<std::string> found;
  struct Line {
    std::vector<std::string>& into;
    std::ostringstream text;
    ~Line() { into.push_back(text.str()); }
    template <class T>
    Line& operator<<(const T& v) {
      text << v;
      return *this;
    }
  };
  Line Add() { return Line{found, {}}; }
};

// One play of the tested card on one board, and what a refusal must keep.
class RefusalRun {
 public:
  RefusalRun(const TestedCode& tc, const Board& board, From from) : tc_(tc), board_(board), from_(from) {
    t_.ui().onUnscriptedBox = [](const forms::BoxRecord&) -> std::optional<int> { return forms::AnswerNo; };
    t_.ui().onUnscriptedInput = [](const std::string&, const std::string&) -> std::optional<std::string> {
      return std::string("1");
    };
    t_.ui().onUnscriptedMenu = [](forms::Form&, const std::string&) -> std::optional<std::string> {
      return std::string();
    };
  }

  std::string Where() const {
    return "code " + std::to_string(tc_.code) + (from_ == From::Hand ? " played from the hand" : " activated in its slot") +
           " on " + board_.name;
  }

  // Sets the board up; false (with the runner's error) when that fails.
  bool SetUp() {
    std::string script = "card " + std::to_string(Tested) + " \"Name=Tested Card\" EffectCode=" +
                         std::to_string(tc_.code) + " " + tc_.fields + "\n" + kPrologue + board_.script;
    if (from_ == From::Hand) {
      script += "hand 1 1401 1406\n";
    } else {
      script += "magic 1 5 1401 down\nhand 1 1406\n";
    }
    script += "refresh 1 1\n";
    if (!Run(script)) return false;
    // The board settles first, as after any action: a placed card whose
    // own condition the board breaks leaves play here, not in the row.
    SettleBoard(g(), 0, 0);
    return true;
  }

  // Whether the tested card is still where it was put.
  bool TestedInPlace() {
    if (from_ == From::Slot) return g().Duel.MagicTrapSlots[1][5].CardNumber == Tested;
    return g().Duel.HandCount[1] >= 1 && g().Duel.Hand[1][1] == Tested;
  }

  // Plays the tested card; the boxes it brought. A play that does not come
  // back (a chooser left open, a question asked over and over) brings none:
  // it is no refusal.
  std::vector<forms::BoxRecord> PlayTested() {
    const size_t before = t_.ui().Boxes().size();
    const bool done = from_ == From::Hand ? Run("value SelectedHandIndex 1\nclick BattleForm.PlayButton\n")
                                          : Run("answer Yes\nlclick BattleForm.YourMTPic(4)\n");
    if (!done) return {};
    return Since(before);
  }

  // The refusal among the boxes, or null: a refusal box before any question.
  // A box that follows a question the player declined tells of an effect
  // under way, not of a card the game would not take.
  static const forms::BoxRecord* Refusal(const std::vector<forms::BoxRecord>& boxes) {
    for (const forms::BoxRecord& b : boxes) {
      if (IsRefusal(b.title, b.text)) return &b;
      if ((b.style & 7) != forms::OkOnly && b.text != "Would you like to activate the placed card?") return nullptr;
    }
    return nullptr;
  }

  // The checks after a refusal; every failure names the row.
  void CheckRefusalKeptEverything(const std::string& before, const forms::BoxRecord& refusal, Faults& faults) {
    const std::string what = Where() + ", refused with \"" + refusal.text + "\"";
    auto same = [&](const std::string& step) {
      const std::string now = BoardOf(g());
      if (now == before) return true;
      faults.Add() << what << ": " << step << " changed the board\nbefore:\n" << before << "after:\n" << now;
      return false;
    };
    if (!same("the refusal")) return;
    if (!WaitOf(g()).empty()) {
      faults.Add() << what << ": something still waits:" << WaitOf(g());
      return;
    }
    for (const char* click : {"lclick BattleForm.OppMonPic(0)\n", "lclick BattleForm.YourMonPic(0)\n",
                              "lclick BattleForm.YourMTPic(0)\n", "lclick BattleForm.FieldCardPic\n"}) {
      Run(click);
      if (!same(std::string("then ") + click)) return;
    }
    // Playing the same card again is refused again, aloud.
    const std::vector<forms::BoxRecord> again = PlayTested();
    if (Refusal(again) == nullptr) {
      faults.Add() << what << ": played again, it was not refused again (" << again.size() << " boxes)";
      return;
    }
    if (!same("playing it again")) return;
    if (!WaitOf(g()).empty()) {
      faults.Add() << what << ": played again, something waits:" << WaitOf(g());
      return;
    }
    PlayCharmAfter(what, faults);
  }

  // The next ordinary card plays: the charm is spent and its life points gained.
  void PlayCharmAfter(const std::string& what, Faults& faults) {
    const core::DuelState& d = g().Duel;
    int placed = 0;
    for (int i = 1; i <= core::ZoneSlots; ++i) placed += d.MagicTrapSlots[1][i].CardNumber != 0;
    if (placed >= core::ZoneSlots) return;  // no slot for a magic card: its own refusal
    int index = 0;
    for (int i = 1; i <= d.HandCount[1]; ++i)
      if (d.Hand[1][i] == Charm) index = i;
    if (index == 0) return;
    const int16_t life = d.LifePoints[1];
    const int16_t cemetery = d.CemeteryCount[1];
    Run("value SelectedHandIndex " + std::to_string(index) + "\nclick BattleForm.PlayButton\n");
    if (d.LifePoints[1] != life + 300 || d.CemeteryCount[1] != cemetery + 1) {
      faults.Add() << what << ": the next ordinary card did not play (life " << life << " -> " << d.LifePoints[1]
                   << ")\n"
                   << t_.ui().TranscriptTail(12);
    }
  }

  // Steps the player's phase on with the Done button until Main Phase 2.
  bool StepToMainPhase2() {
    for (int i = 0; i < 3 && g().Duel.PlayerPhase != 5; ++i) Run("click BattleForm.DoneButton\n");
    return g().Duel.PlayerPhase == 5;
  }

  Game& g() { return t_.game(); }
  const std::string& Error() const { return error_; }

 private:
  bool Run(const std::string& script) {
    script::Runner runner(t_.game(), t_.ui());
    const bool ok = runner.Run(script, Where());
    if (!ok) error_ = runner.Error();
    // The runner's hooks go with it.
    t_.ui().onBox = nullptr;
    t_.ui().onModal = nullptr;
    return ok;
  }
  std::vector<forms::BoxRecord> Since(size_t before) const {
    const auto& all = const_cast<TestGame&>(t_).ui().Boxes();
    return std::vector<forms::BoxRecord>(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())), all.end());
  }

  TestedCode tc_;
  Board board_;
  From from_;
  TestGame t_;
  std::string error_;
};

// What the table found: its faults, and the refusal texts its rows met.
struct TableResult {
  Faults faults;
  std::map<std::string, std::set<int16_t>> met;
  int refusals = 0;
};

const TableResult& RunTable() {
  static const TableResult result = [] {
    TableResult r;
    auto meet = [&](const forms::BoxRecord& refusal, int16_t code) {
      ++r.refusals;
      r.met[refusal.text].insert(code);
    };
    for (const TestedCode& tc : TestedCodes()) {
      std::vector<From> froms = {From::Slot};
      if (tc.kind == 2) froms.insert(froms.begin(), From::Hand);
      for (From from : froms)
        for (const Board& board : kBoards) {
          RefusalRun run(tc, board, from);
          if (!run.SetUp()) {
            r.faults.Add() << run.Where() << ": the board could not be set up\n" << run.Error();
            continue;
          }
          if (!run.TestedInPlace()) continue;
          const std::string before = BoardOf(run.g());
          const std::vector<forms::BoxRecord> boxes = run.PlayTested();
          if (const forms::BoxRecord* refusal = RefusalRun::Refusal(boxes)) {
            meet(*refusal, tc.code);
            run.CheckRefusalKeptEverything(before, *refusal, r.faults);
            continue;
          }
          // Armed in Main Phase 1, the card is carried into Main Phase 2 and
          // played again there: the phase step ends the wait, and a refusal
          // then keeps everything as a first refusal does.
          if (run.g().Targeting.PendingEffect == 0 || run.g().Duel.PlayerPhase != 3) continue;
          if (!run.StepToMainPhase2()) continue;
          if (!WaitOf(run.g()).empty()) {
            r.faults.Add() << run.Where() << ": in Main Phase 2 something still waits:" << WaitOf(run.g());
            continue;
          }
          const std::string later = BoardOf(run.g());
          const std::vector<forms::BoxRecord> again = run.PlayTested();
          if (const forms::BoxRecord* refusal = RefusalRun::Refusal(again)) {
            meet(*refusal, tc.code);
            run.CheckRefusalKeptEverything(later, *refusal, r.faults);
          }
        }
    }
    return r;
  }();
  return result;
}

TEST(PlayedRefusals, ARefusedCardLeavesTheBoardAsItWas) {
  const TableResult& r = RunTable();
  EXPECT_GT(r.refusals, 0);
  for (const std::string& fault : r.faults.found) ADD_FAILURE() << fault;
}

// ---- The refusals the sources hold ----

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(MORVASK_SOURCE_DIR) + "/" + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first stages of a played range file: the functions its kRows table
// names, each with its body.
std::map<std::string, std::string> FirstStages(const std::string& text) {
  std::map<std::string, std::string> out;
  const size_t table = text.find("constexpr PlayedEffectRow kRows[] = {");
  if (table == std::string::npos) return out;
  const size_t end = text.find("};", table);
  const std::string rows = text.substr(table, end - table);
  const std::regex row(R"(\{\s*\d+\s*,\s*(\w+)\s*\})");
  for (auto it = std::sregex_iterator(rows.begin(), rows.end(), row); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1];
    const size_t start = text.find("void " + name + "(Game& g, PlayedCard&");
    if (start == std::string::npos) continue;
    const size_t close = text.find("\n}\n", start);
    out[name] = text.substr(start, close - start);
  }
  return out;
}

// The refusal texts a body shows: the literal pieces that read as a refusal,
// or that a box titled "Can't" opens with.
std::vector<std::string> RefusalTexts(const std::string& body) {
  std::vector<std::string> out;
  std::istringstream lines(body);
  std::string line;
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  while (std::getline(lines, line)) {
    std::vector<std::string> pieces;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator(); ++it)
      pieces.push_back((*it)[1]);
    if (pieces.empty()) continue;
    const bool cant = std::find(pieces.begin() + 1, pieces.end(), "Can't") != pieces.end();
    for (const std::string& p : pieces) {
      if (p.size() < 8) continue;
      if (IsRefusal("", p) || (cant && &p == &pieces.front())) out.push_back(p);
    }
  }
  return out;
}

// Refusal texts of first stages that no board above reaches, each with why.
const std::map<std::string, const char*> kNotMetHere = {
    {"You have no legal targets left.", "told once every copy offered was declined"},
    {"Your opponent has no more cards in hand.  The second effect is cancelled.",
     "told midway, after the random discard emptied the hand"},
    {"You have no cards in your hand.  The effect is cancelled.", "one of the wheel's outcomes, after the spin"},
    {"Your opponent has no cards in his or her hand.", "one of the wheel's outcomes, after the spin"},
    {"You habe no cards in your hand.", "one of the wheel's outcomes, after the spin"},
    {"You must sacrifice at least one legal Monster.", "told when the player declines every sacrifice offered"},
    {"You don't have any legal Monsters in your hand.", "asked only beside the named face-up monster"},
    {"You don't have [", "asked only with all five parts in the cemetery"},
    {"You don't have any legal targets available.", "asked only beside the named face-up monster"},
    {"You can't choose that effect.", "the answer to the player's choice of the second effect"},
    {"You don't have enough Life Points.", "the boards keep 8000 life points, more than any price"},
    {"You don't have any legal cards in your hand.", "asked by the face-up lasting card when it is used, which no row does"},
    {"You don't have enough open Monster Slots to choose that effect.", "the answer to the player's choice of effect"},
    {"You don't have at least one free Monster Slot.", "the answer to the player's choice of effect"},
    {"You can't activate that effect.", "the answer to the player's choice of the second effect"},
};

TEST(PlayedRefusals, EveryRefusalInTheSourcesIsMetByARow) {
  const auto& shownRefusals = RunTable().met;
  auto metByARow = [&](const std::string& text) {
    for (const auto& [shown, codes] : shownRefusals)
      if (shown.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* file : {"played_001_082.cpp", "played_090_205.cpp", "played_206_288.cpp", "played_299_408.cpp",
                           "played_422_500.cpp", "played_504_662.cpp", "played_684_741.cpp", "played_770_946.cpp"}) {
    const std::string text = ReadSource(std::string("src/duel/effects/") + file);
    ASSERT_FALSE(text.empty()) << file;
    for (const auto& [name, body] : FirstStages(text))
      for (const std::string& refusal : RefusalTexts(body)) {
        if (!metByARow(refusal) && kNotMetHere.count(refusal) == 0)
          ADD_FAILURE() << file << ", " << name << ": the refusal \"" << refusal
                        << "\" is met by no board of the table: give it one, or say why not";
      }
  }
  for (const auto& [text, why] : kNotMetHere) {
    EXPECT_FALSE(metByARow(text)) << "\"" << text << "\" is met by a board now: take it off the list (" << why << ")";
  }
}

}  // namespace
}  // namespace morvask::duel
