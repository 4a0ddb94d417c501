// The opponent's magic cards that take control of one of the player's
// monsters: effect 93 takes it outright; effects 300 and 606 are equipment
// that holds it while it stays attached.

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/announcements.h"
#include "core/control_change.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool CountsAllow(Game& g) { return core::CountMonsters(g, Opponent) < 5 && core::CountMonsters(g, Player) >= 1; }

const core::MonsterSlot& Target(Game& g, int16_t slot) { return core::Mon(g, Player, slot); }

// ---- Effect 93 ----

bool OutrightTarget(Game& g, const OpponentPlay& p, int16_t j) {
  return Target(g, j).CardNumber > 0 && MayAffectMonster(g, Player, j, p.rec.Kind) && core::ControlMayChange(g, Player, j) &&
         core::MayMagicAffectMonster(g, Player, j, 2) && !TargetedMonsterResponse(g, Player, j);
}

// The first monster the card may take, beaten by a stronger one (attack,
// then defence at equal attack).
int16_t ChooseOutrightTarget(Game& g, const OpponentPlay& p) {
  int16_t target = 0;
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    const core::MonsterSlot& m = Target(g, j);
    if (m.CardNumber <= 0 || !MayAffectMonster(g, Player, j, p.rec.Kind)) continue;
    if (target != 0) {
      const core::MonsterSlot& t = Target(g, target);
      if (m.Attack < t.Attack || (m.Attack == t.Attack && m.Defense <= t.Defense)) continue;
    }
    if (!TargetedMonsterResponse(g, Player, j)) target = j;
  }
  return target;
}

void TakeOutright(Game& g, const OpponentPlay& p) {
  if (!CountsAllow(g)) return;
  const int16_t target = ChooseOutrightTarget(g, p);
  if (target == 0 || !core::ControlMayChange(g, Player, target) || TargetedMonsterResponse(g, Player, target) ||
      !core::MayMagicAffectMonster(g, Player, target, 2))
    return;
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (PlayerLetsPlayStand(g)) {
    const core::MonsterSlot& m = core::Mon(g, Player, target);
    if (!FaceDownMonsterAnswers(g, target)) {
      core::Say(g, "Your opponent gains control of your " + core::CardOf(g, m.CardNumber).Name + "!", "Control");
      // This transfer attaches no card: no earlier slot number may be left over.
      g.Targeting.PendingMagicTrapSlot = 0;
      // The monster moves with its whole record until the end of the turn.
      g.Targeting.EffectChoiceValue = m.TurnsInPlay;
      g.Targeting.PendingEffect = 93;
      core::ChangeControl(g, Player, target,
                          core::ControlChange{.code = 93, .position = m.Position, .owner = -1, .summonKind = -1});
      g.Targeting.PendingEffect = 0;
    }
  }
  PlayedCardLeaves(g, p);
}

// ---- Effects 300 and 606 ----

bool EquipTarget(Game& g, const OpponentPlay& p, int16_t j, bool askLegal) {
  const core::MonsterSlot& m = Target(g, j);
  return m.CardNumber > 0 && m.FaceDown == 0 && MayAffectMonster(g, Player, j, p.rec.Kind) &&
         core::ControlMayChange(g, Player, j) && (!askLegal || core::MayMagicAffectMonster(g, Player, j, 2));
}

// The strongest eligible monster: attack, then defence, then the lowest slot.
int16_t StrongestEquipTarget(Game& g, const OpponentPlay& p, bool askLegal) {
  if (core::CountMonsters(g, Player) <= 0 || core::CountMonsters(g, Opponent) >= 5) return 0;
  // The card needs a slot of its own to stay in play.
  if (core::FirstFreeMagicTrapSlot(g, Opponent) == 0) return 0;
  int16_t best = 0;
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    if (!EquipTarget(g, p, j, askLegal)) continue;
    const core::MonsterSlot& m = Target(g, j);
    if (best == 0 || m.Attack > Target(g, best).Attack ||
        (m.Attack == Target(g, best).Attack && m.Defense > Target(g, best).Defense))
      best = j;
  }
  return best;
}

void TakeWhileAttached(Game& g, const OpponentPlay& p, bool askLegal) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  if (!PlayerLetsPlayStand(g)) {
    PlayedCardLeaves(g, p);
    return;
  }
  const int16_t target = StrongestEquipTarget(g, p, askLegal);
  if (target == 0) {
    PlayedCardLeaves(g, p);
    return;
  }
  core::Say(g, "Your opponent gains control of your " + core::CardOf(g, Target(g, target).CardNumber).Name + "!",
            "Control");
  TakePlayedCardFromHand(g, p.index, p.card);
  g.Targeting.EffectChoiceValue = Target(g, target).TurnsInPlay;
  // While the monster moves, the card placed for it waits for it (the
  // state checks leave an attached card without its monster alone under 300).
  g.Targeting.PendingEffect = 300;
  // The monster keeps its record and the card follows it to its new slot.
  core::ControlChange change{.code = 300, .position = Target(g, target).Position, .summonKind = -1};
  change.placeControlCard = [&g, &p] {
    const int16_t slot = core::FirstFreeMagicTrapSlot(g, Opponent);
    if (!OpponentAttachCard(g, p.card, 0)) {
      core::SendToCemetery(g, Opponent, p.card);
      return int16_t{0};
    }
    // The card's slot is the one of the card in play while the monster enters.
    g.Targeting.PendingMagicTrapSlot = slot;
    return slot;
  };
  core::ChangeControl(g, Player, target, change);
  g.Targeting.PendingEffect = 0;
  g.Targeting.PendingMagicTrapSlot = 0;
}

// Effect 606 waits for a face-up card of the opponent whose name holds the card's text.
bool NamedCardFaceUp(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && base::ContainsNoCase(core::CardOf(g, m.CardNumber).Name, p.rec.EffectTextParam))
      return true;
    const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && base::ContainsNoCase(core::CardOf(g, t.CardNumber).Name, p.rec.EffectTextParam))
      return true;
  }
  return false;
}

}  // namespace

void OpponentPlaysControlMagic(Game& g) {
  if (CountsAllow(g))
    RunHandPass(g, HandPass{93, true, 1, false,
                            [](Game& g, const OpponentPlay& p) {
                              for (int16_t j = 1; j <= core::ZoneSlots; ++j)
                                if (OutrightTarget(g, p, j)) return true;
                              return false;
                            },
                            TakeOutright});
  if (CountsAllow(g))
    RunHandPass(g, HandPass{300, true, 1, false,
                            [](Game& g, const OpponentPlay& p) { return StrongestEquipTarget(g, p, true) > 0; },
                            [](Game& g, const OpponentPlay& p) { TakeWhileAttached(g, p, true); }});
  if (CountsAllow(g))
    RunHandPass(g, HandPass{606, true, 1, false,
                            [](Game& g, const OpponentPlay& p) {
                              return NamedCardFaceUp(g, p) && StrongestEquipTarget(g, p, false) > 0;
                            },
                            [](Game& g, const OpponentPlay& p) { TakeWhileAttached(g, p, false); }});
}

}  // namespace morvask::duel
