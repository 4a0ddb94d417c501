// The opponent's second main phase: monsters that turn face-down, one
// removal card from the hand, a placed damage card, set traps of effect 65,
// two kinds of placed cards, and the position changes for the player's turn.

#include <initializer_list>
#include <string>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/drawing.h"
#include "core/life_points.h"
#include "core/zones.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// Step 1: monsters of effects 400, 524 and 745 turn themselves face-down once a turn.
void TurnFaceDown(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.TurnMark != 0) continue;
    if (m.EffectCode != 400 && m.EffectCode != 524 && m.EffectCode != 745) continue;
    core::Announce(g, m.CardNumber, "Your opponent activates this Monster's effect!", "Effect");
    m.FaceDown = 1;
    SetBattlePosition(g, Opponent, s, 1, 0);
    m.TurnMark = 1;
    SettleBoard(g, 1, 0);
  }
}

// Step 2: effect 72 destroys the weakest face-up monster of the player, or
// the last effect monster when several are as weak or weaker in turn.
void PlayWeakestRemoval(Game& g) {
  ScanOpponentHand(g, [&g](int16_t index, int16_t card) {
    if (OpponentMagicLocked(g)) return;
    if (card <= 0 || core::CardOf(g, card).EffectCode != 72) return;
    bool any = false;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) any = any || core::IsFaceUpMonster(core::Mon(g, Player, s));
    if (!any) return;
    AnnounceOpponentPlay(g, card, "Magic Card");
    ReactionWindow(g, Player, 2, 0);
    if (g.Duel.NegatedFlag == 0) {
      int16_t target = 0;
      int16_t counter = 0;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MonsterSlot& m = core::Mon(g, Player, s);
        if (!core::IsFaceUpMonster(m)) continue;
        if (target == 0) {
          target = s;
          ++counter;
        } else if (m.Attack < core::Mon(g, Player, target).Attack) {
          target = s;
          ++counter;
        } else if (m.Attack == core::Mon(g, Player, target).Attack) {
          ++counter;
        }
      }
      if (counter == 1) {
        const std::string name = core::CardOf(g, core::Mon(g, Player, target).CardNumber).Name;
        DestroyMonster(g, Player, target, 0);
        core::Say(g, "Your " + name + " is destroyed!", "Effect");
      } else if (counter > 1) {
        for (int16_t s = core::ZoneSlots; s >= 1; --s) {
          const core::MonsterSlot& m = core::Mon(g, Player, s);
          if (core::IsFaceUpMonster(m) && m.EffectCode > 0) {
            target = s;
            break;
          }
        }
        core::Say(g, "Your " + core::CardOf(g, core::Mon(g, Player, target).CardNumber).Name + " is destroyed!",
                  "Effect");
        DestroyMonster(g, Player, target, 0);
      }
    }
    PlayedCardToCemetery(g, index, card);
  });
}

// Step 3, the placed effect-442 cards, is the main phase's own (OpponentUsesDamageCounters).

// Step 4: set traps of effect 65 turn face up, without a reaction window.
void TurnUpCode65Traps(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (t.CardNumber <= 0 || core::CardOf(g, t.CardNumber).Kind != cards::KindTrap || t.TurnsInPlay <= 0 || t.EffectCode != 65)
      continue;
    t.FaceDown = 0;
    core::ShowCard(g, t.CardNumber);
    SettleBoard(g, 0, 1);
    core::Say(g, "Your opponent activates " + core::CardOf(g, t.CardNumber).Name + "!", "Trap Activate");
    core::ShowCard(g, 0);
  }
}

bool SameCardPlaced(Game& g, int16_t card) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber == card) return true;
  return false;
}

// A card placed face up from the hand: announced, answered, and written into
// the first free slot unless negated (then to the cemetery).
void PlaceFromHand(Game& g, int16_t index, int16_t card) {
  AnnounceOpponentPlay(g, card, "Place");
  ReactionWindow(g, Player, 2, 0);
  const bool negated = g.Duel.NegatedFlag != 0;
  if (TakePlayedCardFromHand(g, index, card)) {
    if (negated || PlaceOpponentMagicTrap(g, card) == 0) core::SendToCemetery(g, Opponent, card);
  }
  CloseOpponentPlay(g, 0, 1);
}

// Step 5: an effect-85 magic card placed while the opponent has more than two monsters.
void PlaceSummonLockCard(Game& g) {
  ScanOpponentHand(g, [&g](int16_t index, int16_t card) {
    if (core::CountMonsters(g, Opponent) <= 2 || OpponentMagicLocked(g)) return;
    if (card <= 0 || core::CountMagicTraps(g, Opponent) >= 4) return;
    const cards::CardRecord& c = core::CardOf(g, card);
    if (c.Kind != cards::KindMagic || c.EffectCode != 85 || SameCardPlaced(g, card)) return;
    if (core::FirstFreeMagicTrapSlot(g, Opponent) == 0) return;
    PlaceFromHand(g, index, card);
  });
}

// Step 6: an effect-208 card placed while none is face up in either zone.
void PlaceSingleAttackerLock(Game& g) {
  ScanOpponentHand(g, [&g](int16_t index, int16_t card) {
    if (core::FindFaceUpEffect(g, core::BothSides, 208, core::FieldMagicTraps) != 0) return;
    if (card <= 0 || core::CountMagicTraps(g, Opponent) >= 4) return;
    if (core::CardOf(g, card).EffectCode != 208 || core::FirstFreeMagicTrapSlot(g, Opponent) == 0) return;
    PlaceFromHand(g, index, card);
  });
}

// A card of the player of effect 178, 427 or 439 attached to the opponent's monster in `slot`.
bool HeldByPlayerCard(Game& g, int16_t slot) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MagicTrapSlot& t = core::MagicTrap(g, Player, s);
    if (t.CardNumber > 0 && t.AttachedTo == slot + 6 &&
        (t.EffectCode == 178 || t.EffectCode == 427 || t.EffectCode == 439))
      return true;
  }
  return false;
}

bool MayChangePosition(Game& g, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  if (core::FindFaceUpEffect(g, core::BothSides, 151, core::FieldBoth) != 0 && m.EffectCode != 151) return false;
  if (m.EffectCode == 479 || HeldByPlayerCard(g, slot)) return false;
  if (m.ActedThisTurn == 1 || m.AttackLock == 1 || m.EnteredThisTurn == 1) return false;
  if (core::NeedsSupportCard(g, m.CardNumber) && !core::IsSupportCardFaceUp(g, Opponent, m.CardNumber) &&
      m.FaceDown != 0)
    return false;
  return int32_t{m.Attack} >= 2 * int32_t{m.Defense};
}

// Step 7: monsters that cannot win go to defence; strong defenders go to attack.
void ChangePositions(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.ActedThisTurn != 0 || m.EnteredThisTurn != 0) continue;
    if (!MayChangePosition(g, s)) continue;
    const int16_t card = m.CardNumber;
    if (m.Position == 0) {
      if (!CardBeatsPlayerMonster(g, card) && core::CardOf(g, card).Level <= 2) {
        SetBattlePosition(g, Opponent, s, 1, 0);
        SettleBoard(g, 1, 0);
      }
    } else if (CardBeatsPlayerMonster(g, card)) {
      m.Position = 0;
      if (m.FaceDown != 0) {
        m.FaceDown = 0;
        SettleBoard(g, 1, 0);
        ResolveReverseEffect(g, Opponent, card, core::Mon(g, Opponent, s).EffectCode, 0, s);
      }
      SettleBoard(g, 1, 0);
    }
  }
}

}  // namespace

bool CardBeatsPlayerMonster(Game& g, int16_t card) {
  if (core::CountMonsters(g, Player) == 0) return true;
  const int16_t attack = core::CardOf(g, card).Attack;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0) continue;
    if (m.FaceDown != 0 || m.Attack <= attack) return true;
  }
  return false;
}

void OpponentSecondMainPhase(Game& g) {
  // The steps in order; none runs once the duel is decided.
  for (void (*step)(Game&) : {TurnFaceDown, PlayWeakestRemoval, OpponentUsesDamageCounters, TurnUpCode65Traps,
                              PlaceSummonLockCard, PlaceSingleAttackerLock, ChangePositions}) {
    if (core::DuelOver(g)) return;
    step(g);
  }
}

}  // namespace morvask::duel
