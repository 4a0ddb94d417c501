// The standby step of a side: every effect that acts once at the beginning
// of a side's turn, after its draw, as one routine of fixed passes in a
// fixed order. Its last pass may run the whole step once more (the other
// side's effect-710 card). Once the duel has ended, the step stops before
// its next pass.
//
// This file holds the entry, the order of the passes, the repeat, the
// revival queues and the first fourteen passes.

#include <array>

#include "base/numbers.h"
#include "base/files.h"
#include "core/activation_locks.h"
#include "core/duel_access.h"
#include "core/drawing.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/continuous_stats_work.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/standby_passes.h"
#include "duel/effects/turn_boundary.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel::standby {

using core::MagicTrap;
using core::Mon;

const std::string& Run::Say(int16_t cardSide, const std::string& player, const std::string& opponent) const {
  return Mirror(cardSide, player, opponent);
}

std::string Run::GainText(int16_t gainer, int64_t amount) const {
  return gainer == core::PlayerSide ? "You gain " + core::Num(amount) + " Life Points!"
                                    : "Your opponent gains " + core::Num(amount) + " Life Points!";
}

namespace {

// The player's choice cycle over the side's monster slots that qualify, each
// asked "Choose this Monster?"; 0 when no monster qualifies.
int16_t ChooseMonster(Run& r, int16_t side, const std::function<bool(int16_t)>& qualifies) {
  return OfferLoop(r.g, 5, qualifies,
                   [&](int16_t slot) { return AskEffect(r.g, Mon(r.g, side, slot).CardNumber, "Choose this Monster?"); });
}

void AddTurnAttack(Game& g, int16_t side, int16_t slot, int16_t amount) {
  core::MonsterSlot& m = Mon(g, side, slot);
  m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + amount);
}

}  // namespace

void TurnCounters(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    core::MagicTrapSlot& t = MagicTrap(r.g, r.S, s);
    if (!core::IsFaceUpCard(t)) continue;
    if (t.EffectCode == 258 || t.EffectCode == 306) t.TurnsInPlay = core::StoreClamped(int64_t{t.TurnsInPlay} + 1);
    if (t.EffectCode == 442) t.EffectParam2 = core::StoreClamped(int64_t{t.EffectParam2} + 1);
  }
}

void OfferFaceUpDestruction339(Run& r) {
  bool opposingFaceUp = false;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, 1, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 339 || m.TurnMark != 0) continue;
    if (core::FirstFaceUpMonsterSlot(r.g, 2) != 0) opposingFaceUp = true;
    if (opposingFaceUp && AskEffect(r.g, m.CardNumber, "Would you like to activate this Monster's effect?"))
      ResolveMonsterEffect(r.g, 1, 339, s, 0);
  }
}

void AttackGrowth(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (!core::IsFaceUpMonster(m)) continue;
    if (m.EffectCode == 377 || m.EffectCode == 501) {
      AnnounceMonsterEffect(r.g, r.S, m.CardNumber, "Effect");
      core::MonsterSlot& now = Mon(r.g, r.S, s);
      now.BaseAttack = core::StoreClamped(int64_t{now.BaseAttack} + (now.EffectCode == 377 ? now.EffectParam1 : now.EffectParam2));
    } else if (m.EffectCode == 724 && m.Position == 0) {
      AnnounceMonsterEffect(r.g, r.S, m.CardNumber, "Effect");
      core::MonsterSlot& now = Mon(r.g, r.S, s);
      // The level rises by one at the next refresh.
      now.LevelCounter = core::StoreClamped(int64_t{now.LevelCounter} + 1);
      now.BaseAttack = core::StoreClamped(int64_t{now.BaseAttack} + now.EffectParam1);
    }
  }
}

void LifeFromOther114(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.O, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 114) continue;
    const int16_t amount = m.EffectParam1;
    AnnounceEffect(r.g, m.CardNumber, r.GainText(r.S, amount), "Gain Life");
    GainLifeByEffect(r.g, r.S, amount);
  }
}

void DrawWhenArmed774(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 774 || m.EffectParam3 != 1) continue;
    const int16_t count = m.EffectParam2;
    AnnounceMonsterEffect(r.g, r.S, m.CardNumber, "Effect");
    if (!core::DuelOver(r.g)) core::DrawCards(r.g, r.S, count);
    Mon(r.g, r.S, s).EffectParam3 = 0;
  }
}

// Every code-601 monster of the zone's side gives a monster of its side whose
// name holds its text an attack bonus for the turn. With no such monster
// (the monster's own name lacking the text) nothing is chosen.
void NamedBonus601(Run& r, int16_t zoneSide) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, zoneSide, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 601) continue;
    const std::string text = m.EffectTextParam;
    const int16_t bonus = m.EffectParam4;
    AnnounceMonsterEffect(g, zoneSide, m.CardNumber, "Effect");
    const auto candidate = [&](int16_t slot) {
      const core::MonsterSlot& c = Mon(g, zoneSide, slot);
      return core::IsFaceUpMonster(c) && base::ContainsNoCase(core::CardName(g, c.CardNumber), text);
    };
    int16_t chosen = 0;
    if (zoneSide == core::PlayerSide) {
      chosen = ChooseMonster(r, zoneSide, candidate);
    } else {
      chosen = FirstCandidate(5, candidate);
      if (chosen != 0) AnnounceEffect(g, Mon(g, zoneSide, chosen).CardNumber, "Your opponent chooses this Monster.", "Effect");
    }
    if (chosen != 0) AddTurnAttack(g, zoneSide, chosen, bonus);
  }
}

void ChosenBonus705(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, r.S, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 705) continue;
    const int16_t bonus = m.EffectParam1;
    const auto candidate = [&](int16_t slot) { return core::IsFaceUpMonster(Mon(g, r.S, slot)); };
    int16_t chosen = 0;
    if (r.Player()) {
      if (!AskEffect(g, m.CardNumber, "Would you like to activate this card's effect?")) continue;
      chosen = ChooseMonster(r, 1, candidate);
    } else {
      AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
      chosen = FirstCandidate(5, candidate);
      if (chosen != 0) AnnounceEffect(g, Mon(g, 2, chosen).CardNumber, "Your opponent chooses this Monster.", "Effect");
    }
    if (chosen != 0) AddTurnAttack(g, r.S, chosen, bonus);
  }
}

void WeakenOpposingMonster444(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (core::IsFaceUpMonster(m) && m.EffectCode == 444) ResolveMonsterEffect(r.g, r.S, 444, s, 0);
  }
}

namespace {

// Every face-up card of `code` in the magic/trap zone of `zoneSide` that may
// act gives the side whose standby step runs its first parameter in life points.
void LifeFromFaceUpCards(Run& r, int16_t zoneSide, int16_t code) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(r.g, zoneSide, s);
    if (t.CardNumber <= 0 || t.EffectCode != code || t.FaceDown != 0 || !core::CheckActivationLocks(r.g, zoneSide, s))
      continue;
    const int16_t amount = t.EffectParam1;
    AnnounceEffect(r.g, t.CardNumber, r.GainText(r.S, amount), "Gain Life");
    GainLifeByEffect(r.g, r.S, amount);
  }
}

}  // namespace

void LifeFromOther300(Run& r) { LifeFromFaceUpCards(r, r.O, 300); }

void OfferFaceDown390(Run& r) {
  Game& g = r.g;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, r.S, s);
    if (t.CardNumber <= 0 || t.EffectCode != 390 || t.FaceDown != 1) continue;
    if (!core::MayActivateMagicTrap(g, r.S, core::CardOf(g, t.CardNumber).Kind, s)) continue;
    if (r.Player()) {
      if (!AskEffect(g, t.CardNumber, "You have a face-down " + core::CardName(g, t.CardNumber) + ". Would " +
                                          "you like to activate it now?"))
        continue;
    } else {
      AnnounceEffect(g, t.CardNumber, "Your opponent activates this card!", "Card Activation");
    }
    if (ActivationStands(g, r.O, 3)) {
      MagicTrap(g, r.S, s).FaceDown = 0;
      SettleBoard(g, 0, 1);
    } else {
      RemoveMagicTrap(g, r.S, s);
    }
  }
}

void LifeFrom390(Run& r) { LifeFromFaceUpCards(r, r.S, 390); }

void LifeFromMonsters(Run& r) {
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(r.g, r.S, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
    int16_t amount = 0;
    if (m.EffectCode == 229 && m.Position == 0)
      amount = m.EffectParam1;
    else if (m.EffectCode == 286 && m.Position == 1)
      amount = m.EffectParam1;
    else if (m.EffectCode == 785)
      amount = core::StoreClamped(int64_t{core::CountMonsters(r.g, r.S)} * m.EffectParam1);
    else
      continue;
    AnnounceEffect(r.g, m.CardNumber, r.GainText(r.S, amount), "Gain Life");
    GainLifeByEffect(r.g, r.S, amount);
  }
}

void LifeFromCemetery212(Run& r) {
  const int16_t count = PileCount(r.g, r.S, Pile::Cemetery);
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t card = PileCard(r.g, r.S, Pile::Cemetery, i);
    const cards::CardRecord& c = core::CardOf(r.g, card);
    if (card <= 0 || c.EffectCode != 212) continue;
    AnnounceEffect(r.g, card, r.GainText(r.S, c.EffectParam1), "Gain Life");
    GainLifeByEffect(r.g, r.S, c.EffectParam1);
  }
}

// The side's revival records, each while revivals are pending: the last copy
// of the card in the cemetery comes back while the side has room; a revival
// that cannot take place is dropped.
void RevivalQueues(Run& r) {
  Game& g = r.g;
  core::DuelState& d = g.Duel;
  struct Queue {
    core::RevivalRecord& record;
    bool defence;  // revived in defence position on both sides
  };
  std::array<Queue, 3> queues{{{d.BattleRevival[r.S], true}, {d.EffectRevival[r.S], false}, {d.FaceUpRevival[r.S], false}}};
  for (Queue& q : queues) {
    while (q.record.Pending > 0) {
      if (core::DuelOver(g)) return;
      const int16_t card = q.record.Card;
      const int16_t index = LastIndexInPile(g, r.S, Pile::Cemetery, card);
      if (index != 0 && core::CountMonsters(g, r.S) < 5) {
        AnnounceEffect(g, card, Mirror(r.S, "Your Monster is Special Summoned to the Field!",
                                       "Your opponent's Monster is Special Summoned to the Field!"),
                       "Special Summon");
        int16_t position = 0;
        if (q.defence)
          position = 1;
        else if (r.Player())
          position = core::ChooseSummonPosition(g, 1, 0);
        // The card leaves the cemetery before it enters play, so an answered
        // summon that sends it back leaves it there.
        TakeFromPile(g, r.S, Pile::Cemetery, index);
        core::PutMonsterIntoPlay(g, r.S, card, position, 0, 1, 1, 3);
        TriggerDrawCards(g, r.S, 215);
      }
      q.record.Pending = static_cast<int16_t>(q.record.Pending - 1);
    }
  }
}

namespace {

// Pass 44: the other side's effect-710 card makes the whole step run again.
// In the player's standby it is open only after a maintenance cost was paid.
bool RepeatCard710(Run& r) {
  Game& g = r.g;
  if (r.Player() && !r.upkeepPaid) return false;
  bool repeat = false;
  bool used = false;
  for (int16_t s = 1; s <= 5 && !used; ++s) {
    if (core::DuelOver(g)) break;
    const core::MagicTrapSlot& t = MagicTrap(g, r.O, s);
    if (!core::IsFaceUpCard(t) || t.EffectCode != 710) continue;
    const int16_t kind = core::CardOf(g, t.CardNumber).Kind;
    if (!core::MayActivateMagicTrap(g, r.O, kind, s)) continue;
    if (g.Duel.HandCount[r.O] < t.EffectParam1) continue;
    if (r.Player()) {
      AnnounceEffect(g, t.CardNumber, "Your opponent activates this card!", "Card Activation");
      OpponentDiscards(g, t.EffectParam1);
    } else {
      if (!AskEffect(g, t.CardNumber, "Would you like to activate this card?")) continue;
      ShowDiscardDialog(g);
    }
    used = true;
    if (ActivationStands(g, r.S, kind)) repeat = true;
    RemoveMagicTrap(g, r.O, s);
  }
  return repeat && !core::DuelOver(g);
}

using Pass = void (*)(Run&);

void NamedBonusOwnZone(Run& r) { NamedBonus601(r, r.S); }
void NamedBonusOtherZone(Run& r) { NamedBonus601(r, r.O); }

// The passes in order; the opponent's standby has no passes 2, 35, 36 and
// 39, and runs passes 11 and 12 before pass 10.
constexpr Pass PlayerPasses[] = {
    TurnCounters, OfferFaceUpDestruction339, AttackGrowth, LifeFromOther114, DrawWhenArmed774,
    NamedBonusOwnZone, NamedBonusOtherZone, ChosenBonus705, WeakenOpposingMonster444, LifeFromOther300,
    OfferFaceDown390, LifeFrom390, LifeFromMonsters, LifeFromCemetery212, SelfDamage,
    TrapDamage427, MonsterDamage, SelfDamage606, DamageFrom246, ExplodeAttached270,
    CountDownToDestroy378, AutomaticUpkeep, MagicTrapUpkeep, MonsterUpkeep480, PutIntoPlay85,
    SacrificeAndSummon, RevivalQueues, RandomRevival202, SummonEachStandby667, TurnInto673,
    ReturnToHand68, ReturnToHand661, ReturnToHand669, SummonFromCemetery914, DestroyFaceDown940,
    LookAtHand64, DamageFrom170, LifeFrom164, DeckTopToBottom388, SubTypeGrowth107,
    SacrificeUpkeep211, DieTableOfLevels365, DieTableOfSixEffects,
};
constexpr Pass OpponentPasses[] = {
    TurnCounters, AttackGrowth, LifeFromOther114, DrawWhenArmed774, NamedBonusOwnZone,
    NamedBonusOtherZone, ChosenBonus705, WeakenOpposingMonster444, OfferFaceDown390, LifeFrom390,
    LifeFromOther300, LifeFromMonsters, LifeFromCemetery212, SelfDamage, TrapDamage427,
    MonsterDamage, SelfDamage606, DamageFrom246, ExplodeAttached270, CountDownToDestroy378,
    AutomaticUpkeep, MagicTrapUpkeep, MonsterUpkeep480, PutIntoPlay85, SacrificeAndSummon,
    RevivalQueues, RandomRevival202, SummonEachStandby667, TurnInto673, ReturnToHand68,
    ReturnToHand661, ReturnToHand669, SummonFromCemetery914, DamageFrom170, LifeFrom164,
    SubTypeGrowth107, SacrificeUpkeep211, DieTableOfLevels365, DieTableOfSixEffects,
};

}  // namespace

}  // namespace morvask::duel::standby

namespace morvask::duel {

void RunStandbyPhase(Game& g, int16_t side) {
  g.Randomize();
  if (!core::IsSide(side)) return;
  standby::Run run{g, side, core::OtherSide(side)};
  const std::span<const standby::Pass> passes =
      side == core::PlayerSide ? std::span<const standby::Pass>(standby::PlayerPasses)
                               : std::span<const standby::Pass>(standby::OpponentPasses);
  for (standby::Pass pass : passes) {
    if (core::DuelOver(g)) return;
    pass(run);
  }
  if (core::DuelOver(g)) return;
  if (standby::RepeatCard710(run)) RunStandbyPhase(g, side);
}

}  // namespace morvask::duel
