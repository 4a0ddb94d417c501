#include "duel/actions/tribute_selection.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/sacrifice.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// A monster of effect 516 counts as several sacrifices for a monster of its Main-Type.
int16_t SacrificeWorth(Game& g, const core::MonsterSlot& m, int16_t card) {
  return m.EffectCode == 516 && m.EffectParam1 == core::CardOf(g, card).MainType ? m.EffectParam2 : int16_t{1};
}

}  // namespace

int32_t SacrificesOnField(Game& g, int16_t card) {
  int32_t n = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, s);
    if (m.CardNumber > 0) n += SacrificeWorth(g, m, card);
  }
  return n;
}

void CollectSummonSacrifices(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  const int16_t waiting = core::SelectedHandCard(g);
  if (AlreadySelected(g, slot)) {
    core::Say(g, "That monster has already been selected.", "Can't");
  } else if (RecordSelection(g, slot)) {
    const int16_t worth = SacrificeWorth(g, core::Mon(g, core::PlayerSide, slot), waiting);
    t.SelectionRemaining = core::StoreClamped(int32_t{t.SelectionRemaining} - worth);
  }
  if (t.SelectionRemaining > 0) {
    core::Say(g, "You still have " + core::Num(t.SelectionRemaining) + " monsters left to sacrifice.", "Info");
    return;
  }
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Summon")) {
    t.PendingEffect = 0;
    return;
  }
  // The monster waiting for the sacrifices must still be the selected hand
  // card; were it gone, nothing is sacrificed for it.
  if (core::CardOf(g, waiting).Kind != cards::KindMonster) {
    t.PendingEffect = 0;
    return;
  }
  // The sums are taken from the printed values of the sacrificed cards,
  // worked out wide and kept within 16 bits.
  int32_t attack = 0, defense = 0;
  t.SacrificeAttackTotal = 0;
  t.SacrificeDefenseTotal = 0;
  for (size_t i = 1; i < t.SelectedSlots.size(); ++i) {
    const int16_t chosen = t.SelectedSlots[i];
    if (chosen < 1 || chosen > core::ZoneSlots) continue;
    const int16_t card = core::Mon(g, core::PlayerSide, chosen).CardNumber;
    if (card <= 0) continue;
    attack += core::CardOf(g, card).Attack;
    defense += core::CardOf(g, card).Defense;
    t.LastSacrificedCard = card;
    SacrificeMonster(g, core::PlayerSide, chosen, 1);
  }
  t.SacrificeAttackTotal = core::StoreClamped(attack);
  t.SacrificeDefenseTotal = core::StoreClamped(defense);
  SettleBoard(g, 1, 0);
  core::TakeFromHand(g, waiting, t.SelectedHandIndex);
  t.SelectedHandIndex = 1;
  const int16_t set = t.PendingSummonSet;
  core::PutMonsterIntoPlay(g, core::PlayerSide, waiting, set, set, 1, 0, set == 0 ? 7 : 0);
  core::ShowCardPreview(g, core::SelectedHandCard(g));
  g.Duel.NormalSummonDone[core::PlayerSide] = 1;
  t.PendingEffect = 0;
  SettleBoard(g, 1, 0);
  t.SacrificeAttackTotal = 0;
  t.SacrificeDefenseTotal = 0;
}

}  // namespace morvask::duel
