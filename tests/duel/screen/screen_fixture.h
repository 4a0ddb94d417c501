#pragma once
// A fresh game with the duel window loaded (not shown, so no duel starts),
// the card pictures the painters look for, and small fixture cards.

#include <gtest/gtest.h>

#include <string>

#include "core/duel_state.h"
#include "duel/screen/battle_form.h"
#include "forms/windows.h"
#include "support/test_game.h"

namespace morvask::testing {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    for (const char* file : {"BACK_S.JPG", "BACK.JPG", "CARDBACK.JPG", "NP_NOR_S.JPG", "NP_EFF_S.JPG", "NP_FUS_S.JPG",
                             "NP_RIT_S.JPG", "NP_MAG_S.JPG", "NP_TRA_S.JPG", "NP_NOR.JPG", "NP_EFF.JPG", "NP_FUS.JPG",
                             "NP_RIT.JPG", "NP_MAG.JPG", "NP_TRA.JPG", "OWN.JPG", "OWN_S.JPG"})
      t.WriteFile(std::string("CARD_PIC/") + file, "picture");
    g().Session.MusicOn = 0;
  }

  Game& g() { return t.game(); }
  forms::HeadlessUi& ui() { return t.ui(); }

  duel::BattleForm& battle() { return g().windows.Get<duel::BattleForm>(g()); }
  // Loads the duel window without showing it, so its first activation does not start a duel.
  duel::BattleForm& LoadBattle() {
    forms::Load(g(), battle());
    return battle();
  }
  forms::Control& B(const std::string& name, int index = -1) { return battle().C(name, index); }

  // A fixture card over a fresh record.
  cards::CardRecord& Card(int16_t number, const std::string& name, int16_t kind, int16_t subKind = 0) {
    cards::CardRecord& c = g().CardLibrary[number];
    c = cards::CardRecord{};
    c.Name = name;
    c.Kind = kind;
    c.SubKind = subKind;
    c.Rarity = 1;
    return c;
  }
  // Puts a card into a monster slot with its record's values.
  core::MonsterSlot& Monster(int16_t side, int16_t slot, int16_t card, int16_t position = 0, int16_t faceDown = 0) {
    core::MonsterSlot& m = g().Duel.MonsterSlots[side][slot];
    m = core::MonsterSlot{};
    const cards::CardRecord& c = g().CardLibrary[card];
    m.CardNumber = card;
    m.Kind = c.Kind;
    m.SubKind = c.SubKind;
    m.Owner = 1;
    m.Position = position;
    m.FaceDown = faceDown;
    m.BaseAttack = m.Attack = c.Attack;
    m.BaseDefense = m.Defense = c.Defense;
    m.EffectCode = c.EffectCode;
    m.TurnsInPlay = 1;
    return m;
  }
  core::MagicTrapSlot& MagicTrap(int16_t side, int16_t slot, int16_t card, int16_t faceDown = 0) {
    core::MagicTrapSlot& s = g().Duel.MagicTrapSlots[side][slot];
    s = core::MagicTrapSlot{};
    s.CardNumber = card;
    s.FaceDown = faceDown;
    s.Owner = 1;
    s.TurnsInPlay = 2;
    s.EffectCode = g().CardLibrary[card].EffectCode;
    return s;
  }
  // Sets a side's hand.
  void Hand(int16_t side, std::initializer_list<int16_t> cards) {
    auto& d = g().Duel;
    d.Hand[side].fill(0);
    d.HandCount[side] = 0;
    for (int16_t c : cards) d.Hand[side][++d.HandCount[side]] = c;
  }
  void Cemetery(int16_t side, std::initializer_list<int16_t> cards) {
    auto& d = g().Duel;
    d.Cemetery[side].fill(0);
    d.CemeteryCount[side] = 0;
    for (int16_t c : cards) d.Cemetery[side][++d.CemeteryCount[side]] = c;
  }
  void Deck(int16_t side, int count, int16_t card) {
    auto& d = g().Duel;
    d.Deck[side].fill(0);
    d.DeckCount[side] = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) d.Deck[side][i] = card;
  }
  // Each box still to come answered with OK.
  void AnswerOk(int times = 1) { ui().QueueAnswer(forms::AnswerOk, times); }
  // The last box shown; a test failure (and an empty record) when none came.
  const forms::BoxRecord& LastBox() {
    static const forms::BoxRecord kNoBox{};
    if (ui().Boxes().empty()) {
      ADD_FAILURE() << "no message box came";
      return kNoBox;
    }
    return ui().Boxes().back();
  }

  TestGame t;
};

// Whether a picture path names that file (letter case ignored).
inline bool Shows(const forms::Control& c, const std::string& file) {
  if (c.picture.size() < file.size()) return false;
  std::string tail = c.picture.substr(c.picture.size() - file.size());
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(tail[i])) != std::toupper(static_cast<unsigned char>(file[i]))) return false;
  return true;
}

}  // namespace morvask::testing
