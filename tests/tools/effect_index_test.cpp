// The effect code index: which numbers of the sources count as effect codes,
// where each is attributed, and how the index reads.

#include "effect_index/effect_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "duel/effects/pending_completion.h"

namespace morvask::tools {
namespace {

// The (code, function or table) pairs found in one file, beside the shared header.
std::set<std::pair<int, std::string>> Found(const std::string& text, const std::string& path = "src/duel/x.cpp") {
  // The header's declarations stand beside every sample, so that calls in the sample can be
  // matched to parameter names: an effectCode or codes parameter takes effect codes, while the
  // code of MainTypeName is a type.
  const std::vector<SourceFile> sources = {
      {"src/core/zone_searches.h",
       "namespace morvask::core {\n"
       "int16_t FindFaceUpEffect(Game& g, int16_t side, int16_t effectCode, int16_t zone);\n"
       "std::string MainTypeName(int16_t code, bool shortForm);\n"
       "bool OneOf(int16_t value, std::initializer_list<int16_t> codes);\n"
       "void ForEachWithCode(Work& w, std::initializer_list<int16_t> codes, Row row);\n"
       "}\n"},
      {path, text}};
  // A set, so a code named twice in one function is one pair, and the order of the mentions
  // doesn't matter to a test.
  std::set<std::pair<int, std::string>> out;
  // Mentions in the shared header are dropped; a test sees just what its own text gave.
  for (const CodeMention& m : FindCodeMentions(sources))
    if (m.file == path) out.insert({m.code, m.where});
  return out;
}

using Places = std::set<std::pair<int, std::string>>;

TEST(EffectIndex, ACardNumberInAShopRowIsNoCode) {
  // The number 437 stands here in a row, in a local and in a comparison, yet nothing ties it to an
  // effect code: the row's field is called cards, the local is called card, and the comparison is
  // with a count.
  const std::string shop =
      "struct SpecialRow { std::array<int16_t, 5> cards; int16_t price; const char* name; };\n"
      "const SpecialRow kSpecials[] = {\n"
      "    {{0, 437, 0, 438, 0}, 0, \"Vorgrim Set\"},\n"
      "};\n"
      "bool Owned(const Game& g) { int16_t card = 437; return g.Count[card] == 437; }\n";
  EXPECT_TRUE(Found(shop, "src/collection/shop_form.cpp").empty());
}

TEST(EffectIndex, ComparisonsWithAnEffectCodeCountEitherWayRound) {
  // The field compared decides, not the side the number is on or the operator: 614 counts on the
  // left of a != just as 437 does on the right of a ==. Level 4 and attack 1500 are compared in
  // the same way and give nothing, and so does the 0 beside CardNumber.
  const std::string text =
      "bool Free(const MagicTrapSlot& t) { return t.CardNumber > 0 && t.EffectCode == 437; }\n"
      "bool Other(Game& g, int16_t s) { return 614 != Mon(g, 1, s).EffectCode || g.Targeting.PendingEffect == 853; }\n"
      "bool Level(const MonsterSlot& m) { return m.Level == 4 || m.Attack == 1500; }\n";
  EXPECT_EQ(Found(text), (Places{{437, "Free"}, {614, "Other"}, {853, "Other"}}));
}

TEST(EffectIndex, CasesCountOnlyInASwitchOverAnEffectCode) {
  // The inner switch over kind sits inside a case of the outer one, so its cases 2 and 3 must not
  // be taken for the outer switch's codes. The later switch, with case 99, shows that the first
  // one's subject ends with its closing brace.
  const std::string text =
      "int Price(const CardRecord& c, int16_t kind) {\n"
      "  switch (c.EffectCode) {\n"
      "    case 12: return 1;\n"
      "    case 40: case 41: {\n"
      "      switch (kind) { case 2: return 5; case 3: return 6; }\n"
      "      return 2;\n"
      "    }\n"
      "  }\n"
      "  switch (kind) { case 99: return 7; }\n"
      "  return 0;\n"
      "}\n";
  EXPECT_EQ(Found(text), (Places{{12, "Price"}, {40, "Price"}, {41, "Price"}}));
}

TEST(EffectIndex, ALocalSetFromAnEffectCodeHoldsOneAndOtherLocalsDoNot) {
  // Both locals are read from the same monster, and just the one set from EffectCode passes its
  // meaning on. So 128 counts, while 12, compared with level in the same condition, does not; nor
  // does the 3 compared with a loop counter.
  const std::string text =
      "void Step(Game& g, int16_t slot) {\n"
      "  const int16_t code = Mon(g, 1, slot).EffectCode;\n"
      "  const int16_t level = Mon(g, 1, slot).Level;\n"
      "  if (code == 128 || level == 12) return;\n"
      "  for (int16_t value = 1; value <= 6; ++value) if (value == 3) return;\n"
      "}\n";
  EXPECT_EQ(Found(text), (Places{{128, "Step"}}));
}

TEST(EffectIndex, AParameterNamedAsACodeHoldsOneButNotWhereTheNameMeansAType) {
  // The first function mixes a single comparison with a range, and the range is written out in
  // full: 418 to 421 gives four codes beside 128. The 5 in MainTypeName is a type though its
  // parameter is called code, and keyCode merely ends in the word.
  const std::string text =
      "bool IsToonCode(int16_t code) { return code == 128 || (code >= 418 && code <= 421); }\n"
      "std::string MainTypeName(int16_t code, bool shortForm) { if (code == 5) return \"x\"; return \"\"; }\n"
      "bool Keys(int keyCode) { return keyCode == 13; }\n";
  EXPECT_EQ(Found(text), (Places{{128, "IsToonCode"}, {418, "IsToonCode"}, {419, "IsToonCode"},
                                 {420, "IsToonCode"}, {421, "IsToonCode"}}));
}

TEST(EffectIndex, ARangeCountsOnlyWhenItIsNarrow) {
  // Narrow ranges give each number in them: 484 to 486 makes three codes. The range 1 to 947 only
  // checks validity, and counting it would put the function under every code. The outside form,
  // below 597 or above 599, names the same kind of range by its complement and gives 597, 598 and
  // 599.
  const std::string text =
      "bool Spirit(int16_t code) { return code >= 484 && code <= 486; }\n"
      "bool Valid(int16_t code) { return code >= 1 && code <= 947; }\n"
      "bool Outside(const MonsterSlot& m) { return m.EffectCode < 597 || m.EffectCode > 599; }\n";
  EXPECT_EQ(Found(text), (Places{{484, "Spirit"},
                                 {485, "Spirit"},
                                 {486, "Spirit"},
                                 {597, "Outside"},
                                 {598, "Outside"},
                                 {599, "Outside"}}));
}

TEST(EffectIndex, NumbersHandedToCodeParametersCountAndOthersDoNot) {
  // An argument is judged by the parameter in its place: of 3, 168 and 2 just the middle one meets
  // effectCode. A braced list handed to codes gives each of its numbers, here 47 and 380.
  const std::string text =
      "bool Forbidden(Game& g) { return FindFaceUpEffect(g, 3, 168, 2) > 0 && MainTypeName(5, false).empty(); }\n"
      "void Stats(Work& w) { ForEachWithCode(w, {47, 380}, [&](int side, int slot, const MonsterSlot& m) {}); }\n";
  EXPECT_EQ(Found(text), (Places{{168, "Forbidden"}, {47, "Stats"}, {380, "Stats"}}));
}

TEST(EffectIndex, AMembershipTestListsCodesOnlyWhenItTestsAnEffectCode) {
  // The same OneOf is called twice, so its own declaration can't decide; its first argument does.
  // SubKind makes 2, 3 and 10 no codes, EffectCode makes 18 and 25 codes. A loop variable called
  // code makes codes of the list it runs over.
  const std::string text =
      "bool Summonable(const CardRecord& c) {\n"
      "  if (OneOf(c.SubKind, {2, 3, 10})) return false;\n"
      "  return !OneOf(c.EffectCode, {18, 25});\n"
      "}\n"
      "bool Loop(Game& g) { for (int16_t code : {39, 81}) if (Find(g, code)) return true; return false; }\n";
  EXPECT_EQ(Found(text), (Places{{18, "Summonable"}, {25, "Summonable"}, {39, "Loop"}, {81, "Loop"}}));
}

TEST(EffectIndex, CodeStoredIntoAnEffectFieldCountsButAParameterStoreDoesNot) {
  // A store counts by the field it goes to: 459 goes into PendingEffect, while the 3 goes into
  // EffectChoice. Storing 0 clears the field and names no code, so Clear isn't listed at all.
  const std::string text =
      "void Arm(Game& g) { g.Targeting.PendingEffect = 459; g.Targeting.EffectChoice = 3; }\n"
      "void Clear(Game& g) { g.Targeting.PendingEffect = 0; }\n";
  EXPECT_EQ(Found(text), (Places{{459, "Arm"}}));
}

TEST(EffectIndex, TableRowsGiveTheirCodesAndTheFunctionsTheyName) {
  // The struct tells which column holds codes. Row and Amount have a code or codes member; Step
  // has a number, so its 1 and 2 are left out, as is the 711 inside a string. Functions are named
  // with or without an ampersand, nullptr is dropped, and the -15 and -10 inside AMOUNT are no
  // codes. A single object such as kUnion is listed like a table of one row.
  const std::string text =
      "struct Row { int16_t code; Run player; Run opponent; };\n"
      "struct Step { int16_t number; const char* what; Run run; };\n"
      "struct Amount { std::initializer_list<int16_t> codes; Formula amount; };\n"
      "constexpr Row kRows[] = {\n"
      "    {11, CoinsPlayer, CoinsOpponent},\n"
      "    {44, &Discard, nullptr},\n"
      "};\n"
      "const Step kSteps[] = {{1, \"effect 711\", Changes}, {2, \"the draw magic\", Draws}};\n"
      "const Amount kAmounts[] = {{{25}, AMOUNT(-15)}, {{31, 32}, AMOUNT(-10)}};\n"
      "const Row kUnion{560, UnionSummon, nullptr};\n"
      "const Amount kNamed{{31}, Named};\n";
  EXPECT_EQ(Found(text), (Places{{11, "table kRows: CoinsPlayer, CoinsOpponent"},
                                 {44, "table kRows: Discard"},
                                 {25, "table kAmounts"},
                                 {31, "table kAmounts"},
                                 {32, "table kAmounts"},
                                 {560, "table kUnion: UnionSummon"},
                                 {31, "table kNamed: Named"}}));
}

TEST(EffectIndex, ARowLeadsToWhereTheObjectsAndFunctionsItNamesAreDefined) {
  // Each code tries one way a row can name something: 449 an object defined in another file, 450 a
  // function defined in another file, 451 a function of the row's own file, 452 a name with two
  // definitions. The extern line in cemetery_picks.h is no definition, so 449 leads to the .cpp
  // file and not to the header.
  const std::vector<SourceFile> sources = {
      {"src/duel/effects/pending_completion.h",
       "struct CompletionRow { int16_t code; SlotCompletion onOwnMonster; const CemeteryPick* inCemetery; };\n"},
      {"src/duel/effects/cemetery_picks.h", "extern const CemeteryPick kCardToDeck;\n"},
      {"src/duel/effects/cemetery_picks.cpp",
       "namespace morvask::duel {\nnamespace {\nvoid CardToDeck(Game& g) {}\n}\n"
       "const CemeteryPick kCardToDeck{.side = 2, .button = CardToDeck};\n}\n"},
      {"src/duel/effects/effect_helpers.cpp",
       "namespace morvask::duel {\nvoid FinishOnOwn(Game& g, int16_t& slot) {}\nvoid Refuse(Game& g) {}\n}\n"},
      {"src/duel/actions/other.cpp", "namespace {\nvoid Refuse(Game& g) {}\n}\n"},
      {"src/duel/removal/destruction_effects.cpp",
       "void Local(Game& g, int16_t& slot) {}\n"
       "const CompletionRow kCompletions[] = {\n"
       "    {449, nullptr, &kCardToDeck},\n"
       "    {450, FinishOnOwn, nullptr},\n"
       "    {451, Local, nullptr},\n"
       "    {452, Refuse, nullptr},\n"
       "};\n"}};
  // The file is part of the entry here, since one row may put its code under two files.
  std::set<std::tuple<int, std::string, std::string>> found;
  for (const CodeMention& m : FindCodeMentions(sources)) found.insert({m.code, m.file, m.where});
  using Found = std::set<std::tuple<int, std::string, std::string>>;
  // The pick leads to its file, the finish to its own; a name of the row's
  // own file or one defined in two files leads nowhere else.
  EXPECT_EQ(found, (Found{{449, "src/duel/removal/destruction_effects.cpp", "table kCompletions: kCardToDeck"},
                          {449, "src/duel/effects/cemetery_picks.cpp", "kCardToDeck"},
                          {450, "src/duel/removal/destruction_effects.cpp", "table kCompletions: FinishOnOwn"},
                          {450, "src/duel/effects/effect_helpers.cpp", "FinishOnOwn"},
                          {451, "src/duel/removal/destruction_effects.cpp", "table kCompletions: Local"},
                          {452, "src/duel/removal/destruction_effects.cpp", "table kCompletions: Refuse"}}));
}

// Every row of a kCompletions table in the sources is one the game finds:
// a file whose rows are left out of the game's list would leave its codes
// without a second stage, and they would act as plain viewing.
TEST(EffectIndex, TheCompletionRowsOfTheSourcesAreTheGamesRowList) {
  std::map<int, std::vector<std::string>> inSources;
  // The name is matched whole or up to its colon, so a table whose name merely begins with
  // kCompletions is not taken in.
  for (const CodeMention& m : FindCodeMentions(ReadSourceTree(MORVASK_SOURCE_DIR)))
    if (m.where == "table kCompletions" || m.where.starts_with("table kCompletions:")) inSources[m.code].push_back(m.file);
  // Rows are counted rather than put in a set, so that a code listed twice shows up below.
  std::map<int, int> inGame;
  for (const duel::CompletionRow& row : duel::AllCompletionRows()) ++inGame[row.code];
  // With nothing found in the sources the next loop would pass without checking anything.
  ASSERT_FALSE(inSources.empty());
  for (const auto& [code, files] : inSources) {
    for (const std::string& file : files)
      EXPECT_TRUE(inGame.count(code)) << file << ": the kCompletions row of code " << code
                                      << " is not in duel::AllCompletionRows(); add the file's rows to its list";
    EXPECT_EQ(files.size(), 1u) << "code " << code << " has a kCompletions row in more than one file";
  }
  // The other direction: a row the game holds must also be found by the index, and each code must
  // have just one row.
  for (const auto& [code, count] : inGame) {
    EXPECT_EQ(count, 1) << "code " << code << " has " << count << " rows in duel::AllCompletionRows()";
    EXPECT_TRUE(inSources.count(code)) << "code " << code
                                       << " has a completion row the index finds in no kCompletions table";
  }
}

// The computer plays most of its hand cards through passes written where
// they run: a row handed straight to the walk, a row kept in a local, a pass
// for two codes, or a table of rows. Each counts for the function it is in.
TEST(EffectIndex, PassesWrittenInsideAFunctionCountForIt) {
  // The sample covers a row handed straight to a call, one kept in a local, two codes in one call
  // and a row with named fields. The lambda inside the first row must not become a place of its
  // own: its code 4 belongs to Removals. Options has no code member, so its 2 is left out although
  // it is written just like a pass.
  const std::string text =
      "struct HandPass { int16_t code; bool anyKind; Fits qualifies; Play play; };\n"
      "void RunPassForCodes(Game& g, int16_t firstCode, int16_t secondCode, Play play);\n"
      "void Removals(Game& g) {\n"
      "  if (Ready(g)) RunHandPass(g, HandPass{4, false, nullptr, [](Game& g, const OpponentPlay& p) { Sweep(g); }});\n"
      "  const HandPass pass{539, true, nullptr, Swap};\n"
      "  RunPassForCodes(g, 19, 368, DestroyFaceUpMagic);\n"
      "  const Options options{2, true};\n"
      "}\n"
      "void Return(Game& g) { ChangeControl(g, 1, 2, HandPass{.code = 93, .anyKind = true}); }\n";
  EXPECT_EQ(Found(text), (Places{{4, "Removals"}, {539, "Removals"}, {19, "Removals"}, {368, "Removals"}, {93, "Return"}}));
}

// The codes of the computer's hand passes, read as plain text (comments
// dropped): `HandPass{N, ...}`, `HandPass name{N, ...}`, the rows of a
// `HandPass name[] = {...}` table and `RunPassForCodes(g, A, B, ...)`.
std::set<int> PassCodesOf(const std::string& source) {
  // The sources are read here by plain text search, apart from FindCodeMentions, so that the test
  // below compares two separate readings.
  std::string text;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      while (i < source.size() && source[i] != '\n') ++i;
    }
    // The newline that ended the comment is kept, so the words on either side of it don't run
    // together.
    if (i < source.size()) text += source[i];
  }
  std::set<int> codes;
  // Returns 0 where no digit follows, and the callers take 0 as no code. That is how a struct
  // definition drops out: after its brace comes a type, not a number.
  auto numberAt = [&](size_t i) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return std::isdigit(static_cast<unsigned char>(text[i])) ? std::atoi(text.c_str() + i) : 0;
  };
  for (size_t at = text.find("HandPass"); at != std::string::npos; at = text.find("HandPass", at + 1)) {
    // Steps over the 8 letters of HandPass, then over a variable's name and spaces. For "HandPass
    // pass{539" it stops at the brace; for "RunHandPass(g" it stops at the parenthesis, which
    // matches neither form below.
    size_t i = at + 8;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_' || text[i] == ' ')) ++i;
    if (text.compare(i, 1, "{") == 0) {
      if (const int code = numberAt(i + 1)) codes.insert(code);
    } else if (text.compare(i, 6, "[] = {") == 0) {
      // Depth 1 is the table's own brace and depth 2 opens a row, so deeper braces inside a row
      // give no code. In {{4, f}, {9, f}} the depth runs 1, 2, 1, 2, 1, 0: it reads 4 and 9 at the
      // two steps up to 2, and stops at 0.
      int depth = 0;
      for (size_t k = i + 5; k < text.size(); ++k) {
        if (text[k] == '{' && ++depth == 2) {
          if (const int code = numberAt(k + 1)) codes.insert(code);
        }
        if (text[k] == '}' && --depth == 0) break;
      }
    }
  }
  for (size_t at = text.find("RunPassForCodes(g,"); at != std::string::npos;
       at = text.find("RunPassForCodes(g,", at + 1)) {
    // The searched text is 18 characters long, so this is just past its comma. A declaration,
    // which has a type before g, isn't matched.
    const size_t first = at + 18;
    if (const int code = numberAt(first)) {
      codes.insert(code);
      // The second code follows the next comma: "(g, 19, 368" gives 19, then 368. It is looked for
      // just when the first argument was a number.
      if (const int second = numberAt(text.find(',', first) + 1)) codes.insert(second);
    }
  }
  return codes;
}

// A newcomer who changes a code from the index must find the computer's
// side of it too: every code a hand pass of the sources plays is listed in
// the pass's file.
TEST(EffectIndex, EveryCodeTheComputerPlaysIsListedInTheFileThatPlaysIt) {
  const std::vector<SourceFile> sources = ReadSourceTree(MORVASK_SOURCE_DIR);
  // Pairs of code and file: a code listed only under some other file doesn't satisfy the check.
  std::set<std::pair<int, std::string>> listed;
  for (const CodeMention& m : FindCodeMentions(sources)) listed.insert({m.code, m.file});
  // PassCodesOf returns a set, so a code played twice in one file adds one here.
  int passes = 0;
  for (const SourceFile& f : sources) {
    if (!f.path.starts_with("src/duel/opponent/")) continue;
    for (int code : PassCodesOf(f.text)) {
      ++passes;
      EXPECT_TRUE(listed.count({code, f.path})) << f.path << " plays code " << code
                                                << " through a hand pass, and the index does not list it there";
    }
  }
  // If the text search stopped matching how passes are written, the loops would check nothing and
  // still pass; this lower bound makes that fail.
  EXPECT_GT(passes, 30);
}

TEST(EffectIndex, ACodeMayStandInAnyPlaceOfARowAndATableMayLiveInAFunction) {
  // The code is the second member of MarkRule, between two characters, and the table reaches that
  // struct through the alias Rules. So 36 and 354 count, and they are listed under the table's
  // name, not under MarkRules around it. The plain numbers of slots belong to no struct with a
  // code and are left out.
  const std::string text =
      "struct MarkRule { char who; int16_t code; char marks; };\n"
      "using Rules = std::initializer_list<MarkRule>;\n"
      "Rules MarkRules(bool playerAttacks) {\n"
      "  static const Rules player = {{'E', 36, 'B'}, {'A', 354, 'D'}};\n"
      "  static const int16_t slots[] = {1, 2, 3};\n"
      "  return playerAttacks ? player : Rules{};\n"
      "}\n";
  EXPECT_EQ(Found(text), (Places{{36, "table player"}, {354, "table player"}}));
}

TEST(EffectIndex, CommentsAndStringsNeverCount) {
  // Each number stands in a form that would count as code: 12 in a line comment, 401 in a string,
  // 7 in a block comment.
  const std::string text =
      "// t.EffectCode == 12 once meant more\n"
      "void Say(Game& g) { Tell(g, \"effect 401: code == 401\"); /* m.EffectCode == 7 */ }\n";
  EXPECT_TRUE(Found(text).empty());
}

TEST(EffectIndex, TextRowsKeepTheirText) {
  // The struct's text member is what marks the row as carrying a text. The mention holds it
  // without its quotes and with {P1} unfilled.
  const std::vector<SourceFile> sources = {
      {"src/cards/card_text_templates.h", "struct EffectTextTemplate { int16_t code; const char* text; };\n"},
      {"src/cards/card_text_templates_001_461.cpp",
       "const EffectTextTemplate kTemplates[] = {\n  {1, \"You gain {P1} Life Points.\"},\n};\n"}};
  const std::vector<CodeMention> found = FindCodeMentions(sources);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].code, 1);
  EXPECT_EQ(found[0].text, "You gain {P1} Life Points.");
}

TEST(EffectIndex, CardRowsGiveNumberNameAndCode) {
  // The first line starts with # and is no row, though it holds numbers. Fields are found by name,
  // so the second row may leave EffectCode out and then has code 0, and the 397 of EffectParam1
  // isn't mistaken for a code.
  const std::vector<CardRow> rows = ReadCardRows(
      "# Cards 401 to 500 (FillCards401To500).\n"
      "401\tName=\"Inkwell Songbird\"\tSubKind=1\tEffectCode=128\tEffectParam1=397\n"
      "402\tName=\"Dire Skeleton\"\tMainType=6\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].number, 401);
  EXPECT_EQ(rows[0].name, "Inkwell Songbird");
  EXPECT_EQ(rows[0].code, 128);
  EXPECT_EQ(rows[1].code, 0);
}

TEST(EffectIndex, MomentsComeFromTheFileAndSometimesTheFunction) {
  // The file alone doesn't decide: played_effects.cpp gives "picked in a chooser" for
  // FinishDeckPick and "played or activated" for PlayEffect. A kCompletions table likewise
  // overrides its file, as the two "completed by a click" cases show.
  EXPECT_EQ(MomentOf("src/duel/effects/played_001_082.cpp", "table kRows: GainLife"), "played or activated");
  EXPECT_EQ(MomentOf("src/duel/effects/played_effects.cpp", "FinishDeckPick"), "picked in a chooser");
  // A code's completion row sits beside its first stage, and counts as its second stage.
  EXPECT_EQ(MomentOf("src/duel/effects/played_090_205.cpp", "table kCompletions: TakeControlUntilTurnEnd"),
            "completed by a click");
  EXPECT_EQ(MomentOf("src/duel/actions/special_summon_conditions.cpp", "table kCompletions"), "completed by a click");
  EXPECT_EQ(MomentOf("src/duel/effects/cemetery_picks.cpp", "PickShownCard"), "picked in a chooser");
  EXPECT_EQ(MomentOf("src/duel/effects/played_effects.cpp", "PlayEffect"), "played or activated");
  EXPECT_EQ(MomentOf("src/core/coin_and_die.cpp", "FreeRetossCard"), "coin and die");
  EXPECT_EQ(MomentOf("src/duel/effects/end_of_turn.cpp", "ClearSlotMarks"), "at the end of turn");
  EXPECT_EQ(MomentOf("src/duel/reactions/on_summon_218_462.cpp", "table kEffects: SearchNamedCard"), "summoned");
  EXPECT_EQ(MomentOf("src/duel/reactions/battle_triggers.cpp", "X"), "in battle");
  EXPECT_EQ(MomentOf("src/cards/card_text_templates_001_461.cpp", "table kTemplates"), "text");
  EXPECT_EQ(MomentOf("src/cards/card_value_by_code.cpp", "table kAmountRows"), "price");
}

// A finish that a completion row names stands under "completed by a click"
// for every code it handles, not under the moment of the file it lives in.
TEST(EffectIndex, AFinishNamedByACompletionRowIsAClickWhereverItLives) {
  // Both functions test for 42 in the same file, and only Tribute is named by a completion row.
  // That row is for 61, so the sample shows the moment going with the function and not with the
  // code.
  const std::vector<SourceFile> sources = {
      {"src/duel/effects/pending_completion.h", "struct CompletionRow { int16_t code; SlotCompletion onOwnMonster; };\n"},
      {"src/duel/actions/normal_summon.cpp",
       "void Tribute(Game& g, int16_t& slot) { if (Mon(g, 1, slot).EffectCode == 42) return; }\n"
       "void PlainSummon(Game& g) { if (Mon(g, 1, 1).EffectCode == 42) return; }\n"
       "const CompletionRow kCompletions[] = {\n"
       "    {61, Tribute},\n"
       "};\n"}};
  // No cards are given, so each entry reads "Cards: none." while its places are still listed.
  const std::string index = WriteEffectIndex(sources, {});
  EXPECT_NE(index.find("## 42\n\nCards: none.\n\n"
                       "- completed by a click: `src/duel/actions/normal_summon.cpp` `Tribute`\n"
                       "- summoned: `src/duel/actions/normal_summon.cpp` `PlainSummon`\n"),
            std::string::npos)
      << index;
  EXPECT_NE(index.find("## 61\n\nCards: none.\n\n"
                       "- completed by a click: `src/duel/actions/normal_summon.cpp` table `kCompletions` (`Tribute`)\n"),
            std::string::npos)
      << index;
}

TEST(EffectIndex, TheIndexListsEachCodeWithItsCardsTextAndPlacesByMoment) {
  // Code 437 appears in three files that use it as an effect code and once in a shop set, where it
  // is a card number.
  const std::vector<SourceFile> sources = {
      {"src/cards/card_text_templates.h", "struct EffectTextTemplate { int16_t code; const char* text; };\n"},
      {"src/cards/card_text_templates_001_461.cpp",
       "const EffectTextTemplate kTemplates[] = {{437, \"Negate 1 Magic card.\"}};\n"},
      {"src/core/coin_and_die.cpp", "bool FreeRetossCard(const MagicTrapSlot& t) { return t.EffectCode == 437; }\n"},
      {"src/duel/effects/end_of_turn.cpp", "void ClearSlotMarks(MagicTrapSlot& t) { if (t.EffectCode == 437) t.X = 0; }\n"},
      {"src/collection/shop_form.cpp", "const int16_t kSet[] = {437, 438};\n"}};
  // The cards cover a code the sources use, a card with code 0, and a code, 938, that no source
  // names.
  const std::vector<CardRow> cards = {{889, "Twin Vigil", 437}, {890, "Plain", 0}, {891, "Unhandled", 938}};
  const std::string index = WriteEffectIndex(sources, cards);
  // The entry is compared as one string, so its order counts too. The places follow the moments
  // and not the order of the sources, where coin_and_die.cpp comes before end_of_turn.cpp.
  const std::string entry =
      "## 437\n\n"
      "Cards: 889 Twin Vigil.\n"
      "Text (src/cards/card_text_templates_001_461.cpp): `Negate 1 Magic card.`\n\n"
      "- at the end of turn: `src/duel/effects/end_of_turn.cpp` `ClearSlotMarks`\n"
      "- coin and die: `src/core/coin_and_die.cpp` `FreeRetossCard`\n"
      "- text: `src/cards/card_text_templates_001_461.cpp` table `kTemplates`\n";
  EXPECT_NE(index.find(entry), std::string::npos) << index;
  // Neither the shop file nor 438, which stands just there, may reach the index. Code 938 still
  // gets its entry, because a card carries it.
  EXPECT_EQ(index.find("shop_form"), std::string::npos);
  EXPECT_EQ(index.find("## 438"), std::string::npos);
  EXPECT_NE(index.find("## 938\n\nCards: 891 Unhandled.\n\n- no function or table of the sources names it\n"),
            std::string::npos);
}

}  // namespace
}  // namespace morvask::tools
