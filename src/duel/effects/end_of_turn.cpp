// The end of a side's turn: the per-turn marks of every slot cleared, the
// monsters borrowed until the end of the turn given back, the end-phase
// effects of the cards in play, the turns in play counted, the timed records
// and both countdowns counted down (a countdown that runs out wins the duel),
// the spirit returns, the battle-triggered special summons, and last the set
// cards that fire at the change of turn.
//
// A duel that ends part-way (a countdown, a payment, a completed piece set)
// stops there: no later step runs.

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/control_change.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/entering_play.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/effects/turn_boundary.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::MagicTrap;

bool Occupied(const core::MonsterSlot& m) { return m.CardNumber > 0; }

// The card in a zone slot a card attached to the other side's monster points at (slot + 6).
int16_t OtherSideSlotOf(int16_t attachedTo) { return attachedTo >= 7 && attachedTo <= 11 ? attachedTo - 6 : 0; }

void ClearSlotMarks(Game& g, int16_t s) {
  for (int16_t sd = 1; sd <= 2; ++sd) {
    core::MagicTrapSlot& t = MagicTrap(g, sd, s);
    t.Guard = 0;
    t.Placed = 0;
    t.Spare = 0;
    core::MonsterSlot& m = Mon(g, sd, s);
    m.EnteredThisTurn = 0;
    m.PiercingMark = 0;
    m.ActedThisTurn = 0;
    m.DirectAttackThisTurn = 0;
    // The per-turn uses of these cards.
    if (t.EffectCode == 437) t.EffectParam1 = 0;
    if (t.EffectCode == 560 || t.EffectCode == 590) t.EffectParam2 = 0;
    // An effect-496 monster keeps its battle marks until the removals below.
    if (m.EffectCode != 496) {
      m.AttackLock = 0;
      for (int j = 1; j <= 5; ++j) m.AttackedSlot[static_cast<size_t>(j)] = 0;
    }
    if (m.EffectCode == 189) m.EffectParam3 = 0;
    if (m.EffectCode == 706) m.EffectParam2 = 0;
  }
}

// The per-turn uses of codes 120, 708 and 517, for the side whose turn ends.
void ClearSideUses(Game& g, int16_t side) {
  for (int16_t s = 1; s <= 5; ++s) {
    core::MonsterSlot& m = Mon(g, side, s);
    if (m.EffectCode == 120 || m.EffectCode == 708) m.EffectParam3 = 0;
    core::MagicTrapSlot& t = MagicTrap(g, side, s);
    if (t.EffectCode == 517) t.EffectParam2 = 0;
  }
}

// Monsters the side took control of until the end of the turn go back to
// their owner, face up in attack position with their record kept; an owner
// with five monsters already sees the monster destroyed.
void ReturnBorrowedMonsters(Game& g, int16_t side) {
  const int16_t owner = core::OtherSide(side);
  for (int16_t b = 1; b <= 5; ++b) {
    core::MonsterSlot& m = Mon(g, side, b);
    if (!Occupied(m) || m.Owner != -1) continue;
    const int16_t card = m.CardNumber;
    TellEffect(g, Mirror(side, "Your " + core::CardName(g, card) + " returns to your opponent!",
                         "Your opponent's " + core::CardName(g, card) + " returns to your control!"),
               "Effect");
    if (core::CountMonsters(g, owner) == 5) {
      TellEffect(g, Mirror(side, "But your opponent already has five monsters, so it is destroyed!",
                           "But you already have five monsters, so it is destroyed!"),
                 "Effect");
      DestroyMonster(g, side, b, 0);
    } else {
      m.Owner = 1;
      // The monster goes back with its record under the effect that took
      // it, face up in attack position, as its owner's own card.
      core::ChangeControl(g, side, b, core::ControlChange{.code = 93, .owner = 1, .keepNormalSummon = 0});
    }
    SettleBoard(g, 1, 0);
  }
}

// A magic/trap slot's turns in play grow at the end of its side's turns,
// except a face-down magic card's and those of codes 258 and 306 on magic
// cards, whose turns the standby step counts. `code` is the card record's
// code for the player's cards and the slot's for the opponent's.
void CountMagicTrapTurn(Game& g, int16_t side, int16_t s) {
  core::MagicTrapSlot& t = MagicTrap(g, side, s);
  if (t.CardNumber <= 0) return;
  const cards::CardRecord& c = core::CardOf(g, t.CardNumber);
  const int16_t code = side == core::PlayerSide ? c.EffectCode : t.EffectCode;
  if (c.Kind == cards::KindMagic && (t.FaceDown != 0 || code == 258 || code == 306)) return;
  t.TurnsInPlay = core::StoreClamped(int64_t{t.TurnsInPlay} + 1);
}

// The other side's effect-359 card on one of the side's monsters counts the
// ends of the side's turns and destroys the monster at the P1-th.
void CountDownEquippedMonster(Game& g, int16_t side, int16_t s) {
  const int16_t other = core::OtherSide(side);
  core::MagicTrapSlot& t = MagicTrap(g, other, s);
  if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 359) return;
  t.EffectParam2 = core::StoreClamped(int64_t{t.EffectParam2} + 1);
  if (t.EffectParam2 != t.EffectParam1) return;
  const int16_t target = OtherSideSlotOf(t.AttachedTo);
  AnnounceEffect(g, t.CardNumber, Mirror(side, "Your opponent's card's effect is activated!", "Your card's effect is activated!"),
                 "Effect");
  core::ReturnMagicTrapToHand(g, other, s);
  if (MonsterOccupied(g, side, target)) DestroyMonster(g, side, target, 0);
}

void GrowAttackAtTurnEnd(Game& g, int16_t side, int16_t s) {
  core::MonsterSlot& m = Mon(g, side, s);
  if (!core::IsFaceUpMonster(m) || m.EffectCode != 477 || m.BaseAttack >= 10000) return;
  AnnounceMonsterEffect(g, side, m.CardNumber, "Effect");
  Mon(g, side, s).BaseAttack = core::StoreClamped(int64_t{Mon(g, side, s).BaseAttack} + Mon(g, side, s).EffectParam2);
}

void DestroyAtTurnEnd(Game& g, int16_t side, int16_t s) {
  const core::MonsterSlot& m = Mon(g, side, s);
  if (Occupied(m) && m.DestroyAtTurnEnd == -1) {
    AnnounceEffect(g, m.CardNumber, Mirror(side, "Your ", "Your opponent's ") + core::CardName(g, m.CardNumber) + " is destroyed!",
                   "Effect");
    core::SpecialSummonFromHandOrDeck(g, side, Mon(g, side, s).EffectCode, 0);
    if (MonsterOccupied(g, side, s)) DestroyMonster(g, side, s, 0);
  }
  core::SpecialSummonFromHandOrDeck(g, side, 0, -1);
  const core::MonsterSlot& now = Mon(g, side, s);
  if (Occupied(now) && now.EffectCode == 895) {
    AnnounceEffect(g, now.CardNumber, Mirror(side, "Your ", "Your opponent's ") + core::CardName(g, now.CardNumber) + " is destroyed!",
                   "Effect");
    DestroyMonster(g, side, s, 0);
  }
}

void PlayerSlotSteps(Game& g, int16_t s) {
  ClearSideUses(g, 1);
  ReturnBorrowedMonsters(g, 1);
  DestroyAtTurnEnd(g, 1, s);
  CountDownEquippedMonster(g, 1, s);
  // 655: the player may change the monster's position once in the end phase.
  if (const core::MonsterSlot& m = Mon(g, 1, s); core::IsFaceUpMonster(m) && m.EffectCode == 655) {
    if (AskEffect(g, m.CardNumber, "Would like to activate this card's effect?")) {
      SetBattlePosition(g, 1, s, Mon(g, 1, s).Position == 0 ? 1 : 0, 0);
      SettleBoard(g, 1, 0);
    }
  }
  // 273: the player may pay to give control of the monster to the opponent.
  if (const core::MonsterSlot& m = Mon(g, 1, s); Occupied(m) && m.EffectCode == 273 && core::CountMonsters(g, 2) < 5) {
    const int16_t card = m.CardNumber;
    const int16_t price = m.EffectParam2;
    if (AskEffect(g, card, "Would you like to pay " + core::Num(price) +
                               " Life Points to give control of this monster to your opponent?")) {
      PayLifeByEffect(g, 1, price, 0, 0);
      core::PutMonsterIntoPlay(g, 2, card, 0, 0, 0, 0, 0);
      core::ClearMonsterSlot(g, 1, s);
      core::DestroyEquipment(g, 1, s);
    }
  }
  if (Occupied(Mon(g, 1, s))) Mon(g, 1, s).TurnsInPlay = core::StoreClamped(int64_t{Mon(g, 1, s).TurnsInPlay} + 1);
  CountMagicTrapTurn(g, 1, s);
  GrowAttackAtTurnEnd(g, 1, s);
}

void OpponentSlotSteps(Game& g, int16_t s) {
  ClearSideUses(g, 2);
  ReturnBorrowedMonsters(g, 2);
  DestroyAtTurnEnd(g, 2, s);
  CountDownEquippedMonster(g, 2, s);
  // 655: the computer only ever turns its monster from attack to defence.
  if (const core::MonsterSlot& m = Mon(g, 2, s); core::IsFaceUpMonster(m) && m.EffectCode == 655 && m.Position == 0) {
    AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect.", "Effect");
    SetBattlePosition(g, 2, s, 1, 0);
    SettleBoard(g, 1, 0);
  }
  // 273: the computer gives a monster away while it has clearly more monsters.
  if (const core::MonsterSlot& m = Mon(g, 2, s); Occupied(m)) {
    const int16_t players = core::CountMonsters(g, 1);
    if (players >= 1 && players <= 4 && core::CountMonsters(g, 2) > players + 1 && m.EffectCode == 273) {
      const int16_t card = m.CardNumber;
      if (int64_t{g.Duel.LifePoints[2]} > 2 * int64_t{m.EffectParam2}) {
        if (!core::DuelOver(g)) core::ShowCard(g, card);
        PayLifeByEffect(g, 2, m.EffectParam2, 0, 0);
        TellEffect(g, "Your opponent gives control of the monster to you!", "Effect");
        core::PutMonsterIntoPlay(g, 1, card, 0, 0, 0, 0, 0);
        core::ClearMonsterSlot(g, 2, s);
        core::DestroyEquipment(g, 2, s);
      }
      core::ShowCard(g, 0);
    }
  }
  // 340: at the end of the opponent's turn the player may change the
  // position of one of the opponent's face-up monsters.
  if (const core::MonsterSlot& m = Mon(g, 1, s);
      core::IsFaceUpMonster(m) && m.EffectCode == 340 && m.TurnMark == 0 && core::FirstFaceUpMonsterSlot(g, 2) != 0) {
    if (AskEffect(g, m.CardNumber, "Would you like to activate this Monster's effect?"))
      ResolveMonsterEffect(g, 1, 340, s, 0);
  }
  if (Occupied(Mon(g, 2, s))) Mon(g, 2, s).TurnsInPlay = core::StoreClamped(int64_t{Mon(g, 2, s).TurnsInPlay} + 1);
  CountMagicTrapTurn(g, 2, s);
  GrowAttackAtTurnEnd(g, 2, s);
}

std::string CountdownText(int16_t side, int16_t n) {
  const std::string whose = side == core::PlayerSide ? "your" : "your opponent's";
  if (n == 1) return "There is 1 turn left in " + whose + " countdown.";
  return "There are " + core::Num(n) + " turns left in " + whose + " countdown.";
}

void CountDown(Game& g, int16_t side) {
  core::CountdownRecord& c = g.Duel.CountdownEffect[side];
  if (c.Code != 609 || c.TurnsLeft <= 0) return;
  --c.TurnsLeft;
  TellEffect(g, CountdownText(side, c.TurnsLeft), "Effect");
}

// A countdown that has run out wins the duel for its side, the ending
// side's first; a duel that has already ended is not won again.
void CountdownWins(Game& g, int16_t first) {
  for (int16_t side : {first, core::OtherSide(first)}) {
    const core::CountdownRecord& c = g.Duel.CountdownEffect[side];
    if (c.Code != 609 || c.TurnsLeft != 0) continue;
    if (core::DuelOver(g)) return;
    TellEffect(g, side == core::PlayerSide ? "You win!" : "Your opponent wins!", "Effect");
    // The duel window closes and the duel's end is paid out once the turn's
    // routines have returned.
    core::EndTheDuel(g, side == core::PlayerSide ? core::DuelEnd::PlayerPieceSet : core::DuelEnd::OpponentPieceSet);
    return;
  }
}

void ClosingSteps(Game& g, int16_t side) {
  const int16_t other = core::OtherSide(side);
  // Code 28 keeps the side from attacking for P1 turns; code 260 lasts P1 turns.
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, other, s);
    if (t.CardNumber > 0 && t.EffectCode == 28 && t.TurnsInPlay >= t.EffectParam1) RemoveMagicTrap(g, other, s);
  }
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, other, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 260 && t.TurnsInPlay >= t.EffectParam1)
      RemoveMagicTrap(g, other, s);
  }
  // 492: its upkeep is one discard per end phase.
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, side, s);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 492) continue;
    if (side == core::PlayerSide) {
      if (AskEffect(g, t.CardNumber, "You would like to keep this card on the Field?"))
        ShowDiscardDialog(g);
      else
        RemoveMagicTrap(g, 1, s);
    } else if (g.Duel.HandCount[2] > 2) {
      AnnounceEffect(g, t.CardNumber, "Your opponent keeps this card on the Field!", "Effect");
      OpponentDiscards(g, 1);
    } else {
      RemoveMagicTrap(g, 2, s);
    }
  }
  // The draw-discard effect works on the opponent's draws only: the
  // player's own record always stays empty.
  if (side == core::OpponentSide) {
    core::DrawDiscardRecord& r = g.Duel.DrawDiscardEffect;
    if (r.TurnsLeft > 0 && --r.TurnsLeft == 0) {
      r.Threshold = 0;
      AnnounceEffect(g, 552, "The [" + core::CardName(g, 552) + "] effect against your opponent has ended.", "End of Effect");
    }
  }
  CountDown(g, side);
  CountDown(g, other);
  CountdownWins(g, side);
  // 774: the other side's monster is armed to draw in its next standby step.
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, other, s);
    if (core::IsFaceUpMonster(m) && m.EffectCode == 774 && m.EffectParam1 == g.Duel.HandCount[other]) {
      AnnounceEffect(g, m.CardNumber, Mirror(other, "Your Monster's effect is triggered!", "Your opponent's Monster's effect is triggered!"),
                     "Effect");
      Mon(g, other, s).EffectParam3 = 1;
    }
  }
}

// 499 loses attack every end of turn; spirit monsters go back to their
// owners' hands unless the player keeps an effect-492 card face up.
void SpiritReturns(Game& g, int16_t side) {
  bool keepSpirits = false;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, 1, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 492) keepSpirits = true;
  }
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MonsterSlot& m = Mon(g, side, s);
    if (!core::IsFaceUpMonster(m) || m.EffectCode != 499) continue;
    AnnounceMonsterEffect(g, side, m.CardNumber, "Effect");
    Mon(g, side, s).BaseAttack = core::StoreClamped(int64_t{Mon(g, side, s).BaseAttack} - Mon(g, side, s).EffectParam2);
  }
  if (keepSpirits) return;
  for (int16_t sd : {side, core::OtherSide(side)})
    for (int16_t s = 1; s <= 5; ++s) {
      const core::MonsterSlot& m = Mon(g, sd, s);
      if (!core::IsFaceUpMonster(m) || !core::IsSpiritCard(g, m.CardNumber)) continue;
      AnnounceEffect(g, m.CardNumber, Mirror(sd, "Your Monster returns to your hand!", "Your opponent's Monster returns to his or her hand!"),
                     "Effect");
      core::ReturnMonsterToHand(g, sd, s);
    }
}

void RemoveBattledCode496(Game& g, int16_t side, int16_t j) {
  const core::MonsterSlot& m = Mon(g, side, j);
  if (!core::IsFaceUpMonster(m) || m.EffectCode != 496 || m.AttackLock != 1) return;
  AnnounceEffect(g, m.CardNumber, Mirror(side, "Your Monster is removed from the game!", "Your opponent's Monster is removed from the game!"),
                 "Effect");
  core::RemoveMonsterAndEquipment(g, side, j);
}

void CountDownCounters(core::MonsterSlot& m) {
  if ((m.EffectCode == 181 || m.EffectCode == 420) && m.EffectParam1 > 0) --m.EffectParam1;
}

void RemovalsAndCounters(Game& g, int16_t side) {
  for (int16_t j = 1; j <= 5; ++j) {
    if (side == core::PlayerSide) {
      if (core::IsFaceUpMonster(Mon(g, 1, j))) {
        RemoveBattledCode496(g, 1, j);
        if (core::IsFaceUpMonster(Mon(g, 1, j))) CountDownCounters(Mon(g, 1, j));
      }
      RemoveBattledCode496(g, 2, j);
    } else {
      RemoveBattledCode496(g, 2, j);
      // The opponent's counters count down face up or face down.
      CountDownCounters(Mon(g, 2, j));
      RemoveBattledCode496(g, 1, j);
    }
  }
}

bool IsBattleSummoner(int16_t code) { return code == 835 || code == 836 || code == 840 || code == 841 || code == 843; }

// A monster that destroyed a monster in battle this turn (P3 = 1) may go to
// the cemetery to special summon card P4 from its side's hand or deck.
void BattleTriggeredSummons(Game& g) {
  for (int16_t c = 1; c <= 5; ++c) {
    const core::MonsterSlot& m = Mon(g, 1, c);
    if (!core::IsFaceUpMonster(m) || !IsBattleSummoner(m.EffectCode) || m.EffectParam3 != 1) continue;
    if (!AskEffect(g, m.CardNumber, "Activate this card's effect?")) {
      Mon(g, 1, c).EffectParam3 = 0;
      continue;
    }
    const int16_t target = m.EffectParam4;
    SacrificeMonster(g, 1, c, 2);
    const auto copyIndex = [&](int16_t choice) {
      return FirstIndexInPile(g, 1, choice == 1 ? Pile::Hand : Pile::Deck, target);
    };
    if (copyIndex(1) == 0 && copyIndex(2) == 0) {
      TellEffect(g, "You have no legal cards in your deck.", "Can't");
      continue;
    }
    const int16_t choice = OfferLoop(
        g, 2, [&](int16_t i) { return copyIndex(i) != 0; },
        [&](int16_t i) {
          return AskEffect(g, target, i == 1 ? "Special Summon this Monster from your hand?"
                                             : "Special Summon this Monster from your deck?");
        });
    if (choice == 0) continue;
    const int16_t position = core::ChooseSummonPosition(g, 1, 0);
    // The copy leaves its pile before it enters play.
    TakeFromPile(g, 1, choice == 1 ? Pile::Hand : Pile::Deck, copyIndex(choice));
    core::PutMonsterIntoPlay(g, 1, target, position, 0, 1, 1, 6);
  }
  for (int16_t c = 1; c <= 5; ++c) {
    const core::MonsterSlot& m = Mon(g, 2, c);
    if (!core::IsFaceUpMonster(m) || !IsBattleSummoner(m.EffectCode) || m.EffectParam3 != 1) continue;
    const int16_t target = m.EffectParam4;
    const int16_t inHand = FirstIndexInPile(g, 2, Pile::Hand, target);
    const int16_t inDeck = FirstIndexInPile(g, 2, Pile::Deck, target);
    if (inHand == 0 && inDeck == 0) {
      Mon(g, 2, c).EffectParam3 = 0;
      continue;
    }
    AnnounceEffect(g, m.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
    OpponentSacrificesForCopy(g, c, target, "Your opponent Special Summons this Monster from his or her hand.",
                              "Your opponent Special Summons this Monster from your his or her deck.", 6);
  }
}

}  // namespace

void EndTurn(Game& g, int16_t side) {
  if (!core::IsSide(side)) return;
  SettleBoard(g, 0, 0);
  // Every step stops once a step before it has decided the duel.
  for (int16_t s = 1; s <= 5 && !core::DuelOver(g); ++s) {
    ClearSlotMarks(g, s);
    if (side == core::PlayerSide)
      PlayerSlotSteps(g, s);
    else
      OpponentSlotSteps(g, s);
  }
  for (void (*step)(Game&, int16_t) : {ClosingSteps, SpiritReturns, RemovalsAndCounters}) {
    if (core::DuelOver(g)) return;
    step(g, side);
  }
  if (core::DuelOver(g)) return;
  BattleTriggeredSummons(g);
  if (core::DuelOver(g)) return;
  RunTurnChangeEffects(g, side);
  if (core::DuelOver(g)) return;
  SettleBoard(g, 0, 0);
}

}  // namespace morvask::duel
