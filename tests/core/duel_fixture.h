#pragma once
// A duel on an empty board for the duel core's tests: fixture cards, a
// stand-in duel window with the controls the core writes, and a stand-in
// discard dialog whose hand discards the first hand card.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/duel_core.h"
#include "forms/windows.h"
#include "support/test_game.h"

namespace morvask::testing {

// The controls of the duel window the duel core writes into.
class StandInBattleForm : public forms::Form {
 public:
  explicit StandInBattleForm(Game& g) : Form(g, "BattleForm") {}
  void Design() override {
    using forms::ControlKind;
    Add(ControlKind::TextBox, "DialogueBox");
    Add(ControlKind::Label, "CurrentPhasePanel");
    Add(ControlKind::Button, "DoneButton");
    Add(ControlKind::Button, "PlayButton");
    Add(ControlKind::Button, "PlayButton2");
    Add(ControlKind::Label, "CardNamePanel");
    Add(ControlKind::PictureBox, "PictureBox");
    Add(ControlKind::TextBox, "Text1");
    Add(ControlKind::PictureBox, "picYourDeck");
    Add(ControlKind::PictureBox, "picOppDeck");
    Add(ControlKind::PictureBox, "picYourCemetery");
    Add(ControlKind::PictureBox, "picOppCemetery");
  }
};

// A discard dialog: each showing discards the player's first hand card.
class StandInDiscardForm : public forms::Form {
 public:
  explicit StandInDiscardForm(Game& g) : Form(g, "DiscardForm") {}
  int shown = 0;
  void Design() override {}
};

class DuelTest : public ::testing::Test {
 protected:
  TestGame t;
  Game& g = t.game();
  core::DuelState& d = g.Duel;

  void SetUp() override {
    // Cards 1 to 300 are plain level-4 monsters unless a test says otherwise.
    for (int n = 1; n <= 300; ++n) Card(n, 1, 0, 4, 1000, 1000, 0);
    d.LifePoints[1] = d.LifePoints[2] = 8000;
    d.PlayerPhase = 3;
    d.WhoseTurn = 1;
    d.ActingSide = 1;
    d.DuelStarted = 1;
  }

  cards::CardRecord& Card(int n, int16_t kind, int16_t subKind, int16_t level, int16_t attack, int16_t defense,
                          int16_t code, int16_t p1 = 0, int16_t p2 = 0, int16_t p3 = 0) {
    cards::CardRecord& c = g.CardLibrary[n];
    c = cards::CardRecord{};
    c.Name = "Card " + std::to_string(n);
    c.Kind = kind;
    c.SubKind = subKind;
    c.Level = level;
    c.Attack = attack;
    c.Defense = defense;
    c.EffectCode = code;
    c.EffectParam1 = p1;
    c.EffectParam2 = p2;
    c.EffectParam3 = p3;
    c.Rarity = 1;
    return c;
  }

  template <size_t N>
  static void Fill(std::array<int16_t, N>& list, int16_t& count, std::initializer_list<int> cards) {
    list.fill(0);
    count = 0;
    for (int c : cards) list[++count] = static_cast<int16_t>(c);
  }
  void Hand(int side, std::initializer_list<int> cards) { Fill(d.Hand[side], d.HandCount[side], cards); }
  void Deck(int side, std::initializer_list<int> cards) { Fill(d.Deck[side], d.DeckCount[side], cards); }
  void Cemetery(int side, std::initializer_list<int> cards) { Fill(d.Cemetery[side], d.CemeteryCount[side], cards); }
  // A deck of `count` cards numbered from `first`.
  void DeckOf(int side, int count, int first = 100) {
    d.Deck[side].fill(0);
    d.DeckCount[side] = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) d.Deck[side][i] = static_cast<int16_t>(first + i - 1);
  }

  template <size_t N>
  static std::vector<int> Pile(const std::array<int16_t, N>& list, int16_t count) {
    return std::vector<int>(list.begin() + 1, list.begin() + 1 + count);
  }
  std::vector<int> HandOf(int side) { return Pile(d.Hand[side], d.HandCount[side]); }
  std::vector<int> DeckOfSide(int side) { return Pile(d.Deck[side], d.DeckCount[side]); }
  std::vector<int> CemeteryOf(int side) { return Pile(d.Cemetery[side], d.CemeteryCount[side]); }

  core::MonsterSlot& Monster(int side, int slot, int card, bool faceDown = false, int16_t position = 0) {
    core::MonsterSlot& m = core::Mon(g, side, slot);
    m = core::MonsterSlot{};
    const cards::CardRecord& c = g.CardLibrary[card];
    m.CardNumber = static_cast<int16_t>(card);
    m.Kind = c.Kind;
    m.Level = c.Level;
    m.SubType = c.SubType;
    m.BaseAttack = m.Attack = c.Attack;
    m.BaseDefense = m.Defense = c.Defense;
    m.EffectCode = c.EffectCode;
    m.EffectParam1 = c.EffectParam1;
    m.EffectParam2 = c.EffectParam2;
    m.FaceDown = faceDown ? 1 : 0;
    m.Position = position;
    m.Owner = 1;
    return m;
  }
  core::MagicTrapSlot& MagicTrap(int side, int slot, int card, bool faceDown = false, int16_t turnsInPlay = 1) {
    core::MagicTrapSlot& m = core::MagicTrap(g, side, slot);
    m = core::MagicTrapSlot{};
    const cards::CardRecord& c = g.CardLibrary[card];
    m.CardNumber = static_cast<int16_t>(card);
    m.EffectCode = c.EffectCode;
    m.EffectParam1 = c.EffectParam1;
    m.EffectParam2 = c.EffectParam2;
    m.FaceDown = faceDown ? 1 : 0;
    m.TurnsInPlay = turnsInPlay;
    m.Owner = 1;
    return m;
  }

  // The stand-in duel window, loaded and shown.
  StandInBattleForm& ShowBattleForm() {
    auto& f = g.windows.Get<StandInBattleForm>(g);
    forms::Show(g, f, false);
    return f;
  }
  // The stand-in discard dialog: each showing discards the first hand card.
  StandInDiscardForm& UseDiscardDialog() {
    auto& f = g.windows.Get<StandInDiscardForm>(g);
    t.ui().SetHand("DiscardForm", [this, &f](forms::Form&) {
      ++f.shown;
      core::RemoveFromHand(g, 1, 1, -1);
      --d.DiscardsRemaining;
      forms::Hide(g, f);
    });
    return f;
  }

  // The boxes shown so far, as "title|text".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& b : const_cast<TestGame&>(t).ui().Boxes()) out.push_back(b.title + "|" + b.text);
    return out;
  }
  void Answer(int answer, int times = 1) { t.ui().QueueAnswer(answer, times); }

  // Copies of a card in every pile and zone of both sides.
  int Copies(int card) {
    int n = 0;
    for (int side = 1; side <= 2; ++side) {
      for (int c : HandOf(side)) n += c == card;
      for (int c : DeckOfSide(side)) n += c == card;
      for (int c : CemeteryOf(side)) n += c == card;
      for (int s = 1; s <= 5; ++s) n += core::Mon(g, side, s).CardNumber == card;
      for (int s = 1; s <= 5; ++s) n += core::MagicTrap(g, side, s).CardNumber == card;
    }
    return n + (d.FieldCardSlot.CardNumber == card);
  }
};

}  // namespace morvask::testing
