// The documents the game ships (README.TXT and the others the title screen
// opens) name only buttons and menu items the player can find: every quoted
// name in them is the caption of a command button or a menu item of one of
// the game's windows, as the window shows it. The duel window's buttons are
// re-captioned as soon as a duel begins, so theirs are the captions seen
// while a duel's first turn is played.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "core/duel_access.h"
#include "duel/effects/played_effects.h"
#include "duel/screen/battle_form.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "support/test_game.h"

using namespace morvask;

namespace {

// A caption as the player reads it: "&" marks the access key.
std::string Shown(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

bool Named(const forms::Control& c) {
  using K = forms::ControlKind;
  return (c.kind == K::Button || c.kind == K::Menu) && !c.caption.empty();
}

void Row(Game& g, int n, const char* name, int16_t kind, int16_t subKind) {
  cards::CardRecord& c = g.CardLibrary[n];
  c = cards::CardRecord{};
  c.Name = name;
  c.Kind = kind;
  c.SubKind = subKind;
  c.Level = 4;
  c.Attack = 1500;
  c.Defense = 1000;
}

// The captions of the duel window's buttons while the player's first turn
// goes through its phases, every hand card looked at in each phase.
std::set<std::string> DuelCaptions() {
  morvask::testing::TestGame t;
  Game& g = t.game();
  t.ui().quiet = true;
  t.ui().onUnscriptedBox = [](const forms::BoxRecord& box) -> std::optional<int> {
    return (box.style & 7) == forms::YesNo ? forms::AnswerNo : forms::AnswerOk;
  };
  t.ui().onModal = [](forms::Form& f) {
    if (f.loaded && f.visible) forms::Hide(f.game(), f);
  };
  Row(g, 801, "Plain Monster", cards::KindMonster, 0);
  Row(g, 802, "Plain Magic", cards::KindMagic, 4);
  Row(g, 803, "Plain Trap", cards::KindTrap, 8);
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= 40; ++i) g.Duel.NextDuelDeck[side][i] = static_cast<int16_t>(801 + i % 3);
  g.Session.MusicOn = 0;
  g.Duel.StartingPlayer = 1;
  auto& battle = g.windows.Get<duel::BattleForm>(g);
  forms::Show(g, battle, false);
  std::set<std::string> seen;
  auto look = [&] {
    for (const forms::Control& c : battle.Controls())
      if (Named(c) && c.kind == forms::ControlKind::Button && c.visible) seen.insert(Shown(c.caption));
      else if (Named(c) && c.kind == forms::ControlKind::Menu) seen.insert(Shown(c.caption));
  };
  look();
  for (int step = 0; step < 8 && battle.loaded && !core::DuelOver(g) && g.Duel.WhoseTurn == 1; ++step) {
    for (int card = 0; card < 7; ++card) {
      forms::Click(g, battle, "RightCardButton");
      look();
    }
    forms::Click(g, battle, "DoneButton");
    look();
  }
  return seen;
}

// Every command button and menu item caption of the game's windows.
std::set<std::string> WindowCaptions() {
  std::set<std::string> captions = DuelCaptions();
  morvask::testing::TestGame t;
  for (const std::string& name : FormNames()) {
    if (name == "BattleForm") continue;
    forms::Form* form = FormByName(t.game(), name);
    if (form == nullptr) {
      ADD_FAILURE() << "no window " << name;
      continue;
    }
    form->ClearControls();
    form->Design();
    for (const forms::Control& c : form->Controls())
      if (Named(c)) captions.insert(Shown(c.caption));
  }
  return captions;
}

// The double-quoted texts of a document, a quote running over line ends
// read with single blanks.
std::vector<std::string> QuotedTexts(const std::string& text) {
  std::vector<std::string> quoted;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string::npos) {
    size_t end = text.find('"', at + 1);
    if (end == std::string::npos) break;
    std::string q;
    for (char c : text.substr(at + 1, end - at - 1)) {
      if (c == '\r') continue;
      if (c == '\n' || c == ' ') {
        if (!q.empty() && q.back() != ' ') q += ' ';
        continue;
      }
      q += c;
    }
    while (!q.empty() && q.back() == ' ') q.pop_back();
    quoted.push_back(q);
    at = end + 1;
  }
  return quoted;
}

// A quoted text that ends as a sentence or a heading does is something the
// game says or shows ("Done.", "Large Picture:", the card text
// "<This card effect has not yet been programmed.>"), not the name of a button.
bool IsMessage(const std::string& q) {
  if (q.size() >= 2 && q.front() == '<' && q.back() == '>') return IsMessage(q.substr(1, q.size() - 2));
  return q.empty() || q.back() == '.' || q.back() == '!' || q.back() == '?' || q.back() == ':';
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The text with its lines joined and its blanks folded, as a reader takes it.
std::string JoinedText(const std::filesystem::path& file) {
  std::string text;
  for (char ch : ReadFile(file)) {
    if (ch == '\r') continue;
    if (ch == '\n' || ch == ' ') {
      if (!text.empty() && text.back() != ' ') text += ' ';
      continue;
    }
    text += ch;
  }
  return text;
}

// The codes the player's played-effect tables carry out.
std::set<int16_t> PlayedCodes() {
  std::set<int16_t> codes;
  for (auto rows : {duel::PlayedEffects1To82(), duel::PlayedEffects90To205(), duel::PlayedEffects206To288(),
                    duel::PlayedEffects299To408(), duel::PlayedEffects422To500(), duel::PlayedEffects504To662(),
                    duel::PlayedEffects684To741(), duel::PlayedEffects770To946()})
    for (const duel::PlayedEffectRow& row : rows) codes.insert(row.code);
  return codes;
}

}  // namespace

TEST(Documents, QuotedNamesAreButtonsOrMenuItemsOfTheGame) {
  const std::set<std::string> captions = WindowCaptions();
  // The duel was played: its buttons show the phase steps, not their
  // placeholders.
  EXPECT_TRUE(captions.count("Go to Standby Phase"));
  EXPECT_TRUE(captions.count("Summon In Attack Mode"));
  EXPECT_TRUE(captions.count("Set Card"));
  EXPECT_FALSE(captions.count("Play Card"));
  EXPECT_FALSE(captions.count("Place Card"));
  const std::filesystem::path assets = std::filesystem::path(MORVASK_SOURCE_DIR) / "assets";
  int documents = 0, names = 0;
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    if (entry.path().extension() != ".TXT") continue;
    ++documents;
    for (const std::string& q : QuotedTexts(ReadFile(entry.path()))) {
      if (IsMessage(q)) continue;
      ++names;
      EXPECT_TRUE(captions.count(q)) << entry.path().filename().string() << " names \"" << q
                                     << "\", which no window of the game has as a button or menu item";
    }
  }
  EXPECT_GE(documents, 3);
  EXPECT_GT(names, 0);
}

// The cards whose code has no text template show the not-programmed text;
// HISTORY.TXT and the README say that they have no effect, the monsters
// among them plain monsters. A played effect given to one of the magic and
// trap cards among them makes that claim false.
TEST(Documents, TheUnprogrammedCardsHaveNoPlayedEffect) {
  const std::set<int16_t> handled = PlayedCodes();
  auto table = std::make_unique<cards::CardTable>();
  cards::BuildCardLibrary(*table);
  int unprogrammed = 0;
  for (int16_t n = 1; n <= cards::CardCount; ++n) {
    const cards::CardRecord& c = (*table)[static_cast<size_t>(n)];
    if (c.Kind != cards::KindMagic && c.Kind != cards::KindTrap) continue;
    if (cards::HasEffectTemplate(c.EffectCode)) continue;
    ++unprogrammed;
    EXPECT_FALSE(handled.count(c.EffectCode))
        << c.Name << " shows the not-programmed text but its code " << c.EffectCode
        << " has a played effect: give the code a text that says what it does";
  }
  EXPECT_GT(unprogrammed, 50);
  for (const char* document : {"assets/HISTORY.TXT", "README.md"}) {
    const std::string text = JoinedText(std::filesystem::path(MORVASK_SOURCE_DIR) / document);
    EXPECT_NE(text.find(std::string("\"") + cards::EffectNotProgrammedText + "\""), std::string::npos) << document;
    EXPECT_NE(text.find("The monsters among them are plain monsters"), std::string::npos) << document;
  }
}

TEST(Documents, HistoryNamesTheCardsWhoseEffectIsNotCarriedOut) {
  // Four magic cards' codes have no played effect: the game answers them
  // "This effect has not yet been implemented.". HISTORY.TXT names each of
  // them by its name in the card table, and claims no more.
  const std::set<int16_t> handled = PlayedCodes();
  auto table = std::make_unique<cards::CardTable>();
  cards::BuildCardLibrary(*table);
  std::vector<std::string> unplayable;
  for (int16_t n = 1; n <= cards::CardCount; ++n) {
    const cards::CardRecord& c = (*table)[static_cast<size_t>(n)];
    if (c.EffectCode != 36 && c.EffectCode != 164 && c.EffectCode != 168 && c.EffectCode != 363) continue;
    EXPECT_EQ(c.Kind, cards::KindMagic) << c.Name;
    EXPECT_FALSE(handled.count(c.EffectCode)) << c.Name << "'s code " << c.EffectCode << " has a played effect now";
    unplayable.push_back(c.Name);
  }
  const std::string history = JoinedText(std::filesystem::path(MORVASK_SOURCE_DIR) / "assets" / "HISTORY.TXT");
  EXPECT_EQ(unplayable.size(), 4u);
  for (const std::string& name : unplayable)
    EXPECT_NE(history.find(name), std::string::npos) << "HISTORY.TXT does not name " << name;
  EXPECT_NE(history.find("\"This effect has not yet been implemented.\""), std::string::npos);
  EXPECT_EQ(history.find("every card's effect"), std::string::npos);
}
