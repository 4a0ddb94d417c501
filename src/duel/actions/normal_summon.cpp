#include "duel/actions/normal_summon.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/actions/action_helpers.h"
#include "duel/actions/special_summon_conditions.h"
#include "duel/actions/tribute_selection.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

bool IsFusionMonster(const cards::CardRecord& c) { return c.SubKind == 2 || c.SubKind == 12; }
bool IsRitualMonster(const cards::CardRecord& c) { return c.SubKind == 3 || c.SubKind == 10; }

// The level modifier of the field: a field card of effect 432 for the
// monster's Main-Type lowers the counted level by one; face-up cards of
// effect 698 on either side raise it; an effect-917 monster counts higher
// for each face-up trap card on the field.
int32_t LevelModifier(Game& g, const cards::CardRecord& c) {
  const core::DuelState& d = g.Duel;
  int32_t r = 0;
  if (d.FieldCardSlot.EffectCode == 432 && c.MainType == d.FieldCardSlot.EffectParam1) r = 1;
  for (int16_t side : {core::PlayerSide, core::OpponentSide})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 698) r -= t.EffectParam1;
    }
  if (c.EffectCode == 917)
    for (int16_t side : {core::PlayerSide, core::OpponentSide})
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
        if (t.CardNumber > 0 && t.FaceDown == 0 && core::CardOf(g, t.CardNumber).Kind == cards::KindTrap) r += c.EffectParam1;
      }
  return r;
}

// Whether the player's cemetery holds more monster cards than magic cards
// and more than trap cards.
bool CemeteryIsMonsterHeavy(const Game& g) {
  const core::DuelState& d = g.Duel;
  int monsters = 0, magic = 0, traps = 0;
  for (int16_t i = 1; i <= d.CemeteryCount[core::PlayerSide] && i <= core::CemeteryCapacity; ++i) {
    switch (core::CardOf(g, d.Cemetery[core::PlayerSide][i]).Kind) {
      case 1: ++monsters; break;
      case 2: ++magic; break;
      case 3: ++traps; break;
      default: break;
    }
  }
  return monsters > magic && monsters > traps;
}

}  // namespace

int16_t BaseSacrificeCount(Game& g, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  // Worked out wide: the modifiers on the field are unbounded sums.
  const int32_t level = int32_t{c.Level} - LevelModifier(g, c) - g.Targeting.SummonLevelReduction;
  int16_t count = level <= 4 ? 0 : level <= 6 ? 1 : 2;
  if (c.MainType == 7) ++count;
  return count;
}

void SummonMonster(Game& g, int16_t card, int16_t& setFlag) {
  core::DuelState& d = g.Duel;
  core::TargetingState& t = g.Targeting;
  t.PendingSummonSet = setFlag;
  if (ApplySpecialSummonRule(g, card, setFlag)) return;

  const cards::CardRecord& c = core::CardOf(g, card);
  const int16_t duelistLevel = g.Campaign.DuelistLevel;
  if ((IsFusionMonster(c) && duelistLevel < 5) || (IsRitualMonster(c) && duelistLevel < 7)) {
    core::Say(g, "You cannot play that Monster from your hand.", "Can't");
    return;
  }
  d.FoundSlot = 0;
  t.SummonEffectChosen = 0;
  if (core::FindFaceUpEffect(g, core::PlayerSide, 85, core::FieldBoth) > 0) {
    core::Say(g, "You can't summon a monster.", "Can't");
    return;
  }
  if (core::CountMonsters(g, core::PlayerSide) >= 5 && c.Level <= 4) {
    core::Say(g, "You already have five monsters on the Field.", "Can't");
    return;
  }
  if (d.NormalSummonDone[core::PlayerSide] != 0) {
    core::Say(g, "You already played a monster during this turn.", "Can't");
    return;
  }

  int16_t count = BaseSacrificeCount(g, card);
  switch (c.EffectCode) {
    case 381:
    case 448:
    case 663:
    case 522:
      if (core::AskAbout(g, card, "Would you like to use this Monster's effect?", "Confirmation")) {
        t.SummonEffectChosen = -1;
        ++count;
      }
      break;
    default: break;
  }
  if (c.EffectCode == 675 && CemeteryIsMonsterHeavy(g) && count > 0) --count;
  if (duelistLevel == 11) count = 0;
  // Sacrifices the player's field cannot give are refused at once: no
  // selection waits for monsters that are not there.
  if (count > SacrificesOnField(g, card)) {
    t.SummonEffectChosen = 0;
    core::Say(g, "You don't have enough monsters to sacrifice.", "Can't");
    return;
  }
  t.SelectionRemaining = count;

  if (count > 0) {
    StartSelection(g, count);
    ArmWait(g, 61, "Choose " + core::Num(count) + " monsters to sacrifice.", "Choose");
    return;
  }
  // A monster that needs no sacrifice needs a free slot: with five monsters
  // in play it stays in the hand instead of being lost on the way in.
  if (OwnMonsterZoneFull(g)) {
    core::Say(g, "You already have five monsters on the Field.", "Can't");
    return;
  }
  core::TakeFromHand(g, card, t.SelectedHandIndex);
  t.SelectedHandIndex = 1;
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, setFlag, setFlag, 1, 0, setFlag == 0 ? 1 : 0);
  core::ShowCardPreview(g, core::SelectedHandCard(g));
}

namespace {

// 61: a tribute, refused for a monster that cannot be sacrificed.
void CollectTributeUnlessShielded(Game& g, int16_t& slot) {
  if (core::Mon(g, core::PlayerSide, slot).EffectCode == 42)
    core::Say(g, "That monster cannot be sacrificed.", "Can't");
  else
    CollectSummonSacrifices(g, slot);
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {61, CollectTributeUnlessShielded},
};

}  // namespace

std::span<const CompletionRow> NormalSummonCompletions() { return kCompletions; }

}  // namespace morvask::duel
