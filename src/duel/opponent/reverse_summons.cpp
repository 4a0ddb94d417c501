// Step 67 of the opponent's main phase: its face-down monsters whose effect
// it wants are reverse summoned, then its monsters take their positions for
// the battle.

#include <initializer_list>

#include "core/announcements.h"
#include "base/files.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_phases.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/reaction_window.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::OneOf;

// A card of the player of effect 178, 427 or 439 attached to the opponent's monster in `slot`.
bool HeldByPlayerCard(Game& g, int16_t slot) {
  for (int16_t t = 1; t <= core::ZoneSlots; ++t) {
    const core::MagicTrapSlot& c = core::MagicTrap(g, Player, t);
    if (c.CardNumber > 0 && c.AttachedTo == slot + 6 && OneOf(c.EffectCode, {178, 427, 439})) return true;
  }
  return false;
}

// Whether one of the opponent's face-up monsters bears a name that occurs in the text.
bool PartnerNamedIn(Game& g, const std::string& text) {
  const std::string upper = base::ToUpper(text);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
    const std::string name = base::ToUpper(core::CardOf(g, m.CardNumber).Name);
    if (!name.empty() && upper.find(name) != std::string::npos) return true;
  }
  return false;
}

// Whether the face-down monster in `slot` is reverse summoned. The decision
// starts at no for every monster: what an earlier monster decided does not
// carry over.
bool ReverseSummonDecision(Game& g, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  bool decision = false;
  if (OneOf(m.EffectCode, {33, 40, 75, 78, 100, 142, 143, 159, 400, 524, 529, 745})) decision = true;
  if (m.EffectCode == 158 && core::CountMonsters(g, Player) > 0) decision = true;
  if (m.EffectCode == 602 && !PartnerNamedIn(g, core::CardOf(g, m.CardNumber).EffectTextParam)) decision = false;
  if (HeldByPlayerCard(g, slot)) decision = false;
  if (core::CountMonsters(g, Player) == 0) decision = true;
  return decision;
}

void ReverseSummons(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.FaceDown != 1 || m.ActedThisTurn != 0 || m.EnteredThisTurn != 0) continue;
    if (!ReverseSummonDecision(g, s)) continue;
    const int16_t card = m.CardNumber;
    const int16_t code = m.EffectCode;
    m.FaceDown = 0;
    SetBattlePosition(g, Opponent, s, 0, 1);
    SettleBoard(g, 1, 0);
    core::Announce(g, card, "Your opponent Reverse Summons this Monster!", "Reverse Summon");
    ResolveReverseEffect(g, Opponent, card, code, 0, s);
    ResolveSummonTriggers(g, Opponent, s, card, 2);
  }
}

int16_t PositionChangeDecision(Game& g, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  int16_t decision = 1;
  if (core::FindFaceUpEffect(g, core::BothSides, 151, core::FieldBoth) != 0 && m.EffectCode != 151) decision = 0;
  if (HeldByPlayerCard(g, slot)) decision = 0;
  if (m.ActedThisTurn == 1 || m.AttackLock == 1) decision = 0;
  if ((m.EffectCode == 181 || m.EffectCode == 420) && m.EffectParam1 > 0) decision = 0;
  if (int32_t{m.Attack} < 2 * int32_t{m.Defense}) decision = 0;
  // A monster whose attack is above its defence always may move.
  if (m.Attack > m.Defense) decision = 1;
  return decision;
}

void PositionsForBattle(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.EnteredThisTurn != 0) continue;
    if (PositionChangeDecision(g, s) == 0) continue;
    const int16_t card = m.CardNumber;
    const int16_t code = m.EffectCode;
    if (m.Position == 0) {
      if (core::CardOf(g, card).Level <= 2) {
        const bool stronger = m.Attack > m.Defense;
        SetBattlePosition(g, Opponent, s, 1, 1);
        if (m.CardNumber == card) {
          if (stronger && m.FaceDown != 0) {
            m.FaceDown = 0;
            ResolveReverseEffect(g, Opponent, card, code, 0, s);
          }
          if (!stronger) {
            SettleBoard(g, 1, 0);
            TrapWindowByCode(g, Player, 905, 0, 0);
          }
          if (m.CardNumber == card) m.ActedThisTurn = 1;
        }
      }
      SettleBoard(g, 1, 0);
    } else if (CardBeatsPlayerMonster(g, card)) {
      m.Position = 0;
      if (m.FaceDown != 0) {
        m.FaceDown = 0;
        SettleBoard(g, 1, 0);
        core::Announce(g, card, "Your opponent Reverse Summons this card!", "Reverse Summon");
        ResolveReverseEffect(g, Opponent, card, code, 0, s);
      }
      SettleBoard(g, 1, 0);
    }
  }
}

}  // namespace

void ReverseSummonsBeforeBattle(Game& g) {
  ReverseSummons(g);
  PositionsForBattle(g);
}

}  // namespace morvask::duel
