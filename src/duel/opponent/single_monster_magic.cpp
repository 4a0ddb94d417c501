// The opponent's magic against one monster of the player: the strongest
// attacker's base attack halved, a monster called to attack position and
// one sent to defence position.

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Runs three passes over the opponent's hand, each giving RunHandPass an effect code, a condition
// and an action. Condition and action use the same target search, so the action takes the slot as
// found and does not test for 0 itself. Each action picks its target before the card is announced,
// changes the monster only if PlayerLetsTargetStand agrees, and hands the card to PlayedCardLeaves
// either way.
constexpr int16_t Player = core::PlayerSide;

// Effect 656's target: the face-up attack-position monster with the highest
// attack, then defence, then the lowest slot; 0 when none.
int16_t StrongestAttacker(Game& g) {
  int16_t best = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.Position != 0) continue;
    // Slot 0 stands for no choice yet, so the first candidate is taken before anything is
    // compared.
    if (best == 0) {
      best = s;
      continue;
    }
    const core::MonsterSlot& b = core::Mon(g, Player, best);
    // Both comparisons are strict, so a full tie keeps the earlier slot: 1800/1200 in slots 2 and
    // 4 gives 2.
    if (m.Attack > b.Attack || (m.Attack == b.Attack && m.Defense > b.Defense)) best = s;
  }
  return best;
}

void HalveAttack(Game& g, const OpponentPlay& p) {
  const int16_t target = StrongestAttacker(g);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsTargetStand(g, target)) {
    core::MonsterSlot& m = core::Mon(g, Player, target);
    core::Say(g, "Your " + core::CardOf(g, m.CardNumber).Name + " is affected!", "Effect");
    // Half of the base attack comes off the turn modifier, so earlier changes still count: base
    // 1800 with modifier 300 leaves 300 - 900 = -600. The 64-bit subtraction cannot wrap before
    // the result is clamped for storage.
    m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} - core::HalfToEven(m.BaseAttack));
    SettleBoard(g, 1, 0);
  }
  PlayedCardLeaves(g, p);
}

// The first slot the card may affect whose monster stands in `position` and
// is weaker in that position's value than in the other; 0 when none.
int16_t FirstPositionTarget(Game& g, const OpponentPlay& p, int16_t position) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!MayAffectMonster(g, Player, s, p.rec.Kind)) continue;
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber <= 0 || m.Position != position) continue;
    // Equal values never qualify. In position 1 a 1000/2000 monster does, in position 0 a
    // 1900/1200 one; face-down monsters are not excluded.
    if (position == 1 ? m.Attack < m.Defense : m.Defense < m.Attack) return s;
  }
  return 0;
}

void CallToAttack(Game& g, const OpponentPlay& p) {
  const int16_t target = FirstPositionTarget(g, p, 1);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  // Shown before the player's answer is known, so it appears even when the change does not follow.
  core::Announce(g, core::Mon(g, Player, target).CardNumber, "Your Monster changes to Attack mode!", "Effect");
  if (PlayerLetsTargetStand(g, target)) {
    core::MonsterSlot& m = core::Mon(g, Player, target);
    m.Position = 0;
    // The monster is already in attack position and face-up when its reverse effect resolves.
    if (m.FaceDown == 1) {
      m.FaceDown = 0;
      ResolveReverseEffect(g, Player, m.CardNumber, m.EffectCode, 0, target);
    }
  }
  PlayedCardLeaves(g, p);
  SettleBoard(g, 1, 0);
  ShowDebugHandList(g);
}

void CallToDefence(Game& g, const OpponentPlay& p) {
  const int16_t target = FirstPositionTarget(g, p, 0);
  const std::string& name = core::CardOf(g, core::Mon(g, Player, target).CardNumber).Name;
  core::Announce(g, p.card, "Your opponent plays this card! Your " + name + " changes to Defense mode!", "Magic Card");
  if (PlayerLetsTargetStand(g, target)) {
    // A true result leaves position and facing untouched here; otherwise the monster is turned
    // face-up before it goes to defence.
    if (!FaceDownMonsterAnswers(g, target)) {
      core::Mon(g, Player, target).FaceDown = 0;
      SetBattlePosition(g, Player, target, 1, 0);
    }
  }
  PlayedCardLeaves(g, p);
  SettleBoard(g, 1, 0);
  ShowDebugHandList(g);
}

}  // namespace

void OpponentHalvesStrongestAttack(Game& g) {
  RunHandPass(g, HandPass{656, false, 1, true,
                          [](Game& g, const OpponentPlay&) { return StrongestAttacker(g) > 0; }, HalveAttack});
}

void OpponentCallsToAttack(Game& g) {
  // Without a monster on the player's side no slot could qualify, so the hand is not walked.
  if (core::CountMonsters(g, Player) <= 0) return;
  RunHandPass(g, HandPass{15, false, 1, false,
                          [](Game& g, const OpponentPlay& p) { return FirstPositionTarget(g, p, 1) > 0; },
                          CallToAttack});
}

void OpponentCallsToDefence(Game& g) {
  if (core::CountMonsters(g, Player) <= 0) return;
  RunHandPass(g, HandPass{14, false, 1, false,
                          [](Game& g, const OpponentPlay& p) { return FirstPositionTarget(g, p, 0) > 0; },
                          CallToDefence});
}

}  // namespace morvask::duel
