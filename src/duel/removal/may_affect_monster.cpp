/*
 * Decides whether the effect being carried out may touch one monster, by asking in turn the
 * monster itself, the equipment attached to it, the guards on both sides and the name guardians of
 * its own side. The answer starts as true and can only turn false, so a later test never lifts an
 * earlier refusal. It is more than a question: on the player's turn a refusal can destroy the
 * monster or spend the pending card, so it should be asked once per attempt.
 */
#include "duel/removal/may_affect_monster.h"

#include "base/files.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "duel/effects/waiting_card.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

// Matters only for the player's monsters, since the opponent's use their protections against every
// pending code. A PendingEffect of 0 takes the default and answers true.
bool IsProtectableEffect(int16_t effectCode) {
  switch (effectCode) {
    case 4:
    case 5:
    case 24:
    case 25:
    case 29:
    case 30:
    case 39:
    case 43:
    case 59:
    case 61:
    case 71:
    case 72:
    case 79:
    case 83:
    case 103:
    case 113:
    case 120:
    case 211:
    case 214:
    case 220:
    case 221:
    case 248:
    case 275:
    case 276:
    case 279:
    case 284:
    case 285:
    case 333:
    case 336:
    case 365:
    case 708: return false;
    default: return true;
  }
}

namespace {

// The player's card that was aiming at the monster leaves play, and the wait ends.
void DiscardPendingCard(Game& g) {
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
}

}  // namespace

bool MayAffectMonster(Game& g, int16_t side, int16_t slot, int16_t sourceKind) {
  // A target outside the monster zone has no protection to test, so it is allowed.
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) return true;
  core::DuelState& d = g.Duel;
  const bool playerActs = d.WhoseTurn == core::PlayerSide;
  bool answer = true;

  if (side == core::OpponentSide || IsProtectableEffect(g.Targeting.PendingEffect)) {
    const core::MonsterSlot& target = core::Mon(g, side, slot);
    switch (target.EffectCode) {
      case 536:
      case 538:
        if (target.FaceDown != 0) break;
        // The refusal holds on either side's turn, but the monster is destroyed and the card spent
        // only on the player's turn.
        answer = false;
        if (playerActs) {
          core::Announce(g, target.CardNumber,
                         side == core::PlayerSide ? "Your Monster is destroyed!" : "Your opponent's Monster is destroyed!",
                         "Effect");
          DestroyMonster(g, side, slot, 0);
          DiscardPendingCard(g);
        }
        break;
      case 580:
        // This protection works only on the other side's turn: an opponent's monster refuses a
        // magic card while the player is acting, but not during the opponent's own turn.
        if (sourceKind == cards::KindMagic && d.WhoseTurn == core::OtherSide(side)) answer = false;
        break;
      default: break;
    }
    for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
      if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 589 || t.AttachedTo != slot || sourceKind != cards::KindMagic) continue;
      answer = false;
      if (playerActs) {
        core::Announce(g, core::Mon(g, side, slot).CardNumber, "That Magic card is destroyed!", "Effect");
        DiscardPendingCard(g);
        // Stopping here keeps a second attached copy from spending the pending card again.
        break;
      }
    }
  }

  const core::MonsterSlot& target = core::Mon(g, side, slot);
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    for (int16_t s : {core::PlayerSide, core::OpponentSide}) {
      const core::MonsterSlot& guard = core::Mon(g, s, i);
      if (!IsFaceUpMonster(guard)) continue;
      // Guards on either side shield matching monsters on both, whatever the source kind or
      // pending code. Code 405 keeps the protected SubType in EffectParam1, code 707 in
      // EffectParam2.
      if ((guard.EffectCode == 405 && guard.EffectParam1 == target.SubType) ||
          (guard.EffectCode == 707 && guard.EffectParam2 == target.SubType))
        answer = false;
    }
  }

  // A name guardian shields the monsters of its own zone during the other side's turn.
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MonsterSlot& guard = core::Mon(g, side, i);
    if (!IsFaceUpMonster(guard) || guard.EffectCode != 845) continue;
    if (d.WhoseTurn != core::OtherSide(side)) continue;
    if (target.CardNumber > 0 && base::ContainsNoCase(core::CardOf(g, target.CardNumber).Name, guard.EffectTextParam))
      answer = false;
  }
  return answer;
}

}  // namespace morvask::duel
