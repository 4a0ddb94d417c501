// The opponent's cards already on its field used in its main phase: the
// equipment that feeds on equipment cards in its cemetery, the union
// monsters joining their partners, the monsters that turn themselves
// face-down, and the set card that sends a monster of the player back.

#include <initializer_list>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/battle/battle_services.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool FaceUpMonster(Game& g, int16_t side, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  return m.CardNumber > 0 && m.FaceDown == 0;
}

// ---- Effect 684: equipment cards taken out of the cemetery ----

void FeedOnEquipment(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 0 || t.EffectCode != 684) continue;
    const int16_t at =
        FirstPileEntryWhere(g, Opponent, Pile::Cemetery, [&](int16_t c) { return core::CardOf(g, c).SubKind == 5; });
    if (at == 0) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates this card's effect!", "Effect Activation");
    core::Announce(g, g.Duel.Cemetery[Opponent][at], "Your opponent removes this card from his or her Cemetery.",
                   "Effect");
    RemoveFromGameOutOfPile(g, Opponent, Pile::Cemetery, at);
    // The growth is lasting: it goes to the standing attack, within 16 bits.
    if (t.AttachedTo >= 1 && t.AttachedTo <= core::ZoneSlots) {
      core::MonsterSlot& m = core::Mon(g, Opponent, t.AttachedTo);
      if (m.CardNumber > 0) m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} + t.EffectParam1);
    }
  }
}

// ---- Union monsters ----

bool WantsPartner(const core::MonsterSlot& u, int16_t partner) {
  if (partner <= 0) return false;
  switch (u.EffectCode) {
    case 412:
    case 435:
    case 436:
    case 555:
    case 557:
    case 572:
    case 651: return partner == u.EffectParam1;
    case 413: return partner == u.EffectParam1 || partner == u.EffectParam2;
    default: return false;
  }
}

// A union monster stays where it is while the magic/trap zone has no room
// for it: it would otherwise leave its zone for nowhere.
void JoinPartners(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    if (!FaceUpMonster(g, Opponent, s)) continue;
    const core::MonsterSlot u = core::Mon(g, Opponent, s);
    int16_t partner = 0;
    for (int16_t t = 1; t <= core::ZoneSlots && partner == 0; ++t)
      if (t != s && FaceUpMonster(g, Opponent, t) && WantsPartner(u, core::Mon(g, Opponent, t).CardNumber) &&
          !core::HasUnionEquipped(g, Opponent, t))
        partner = t;
    if (partner == 0 || core::FirstFreeMagicTrapSlot(g, Opponent) == 0) continue;
    core::Announce(g, u.CardNumber, "Your opponent activates this card's Union effect!", "Effect");
    core::Announce(g, core::Mon(g, Opponent, partner).CardNumber, "It Equips on this Monster.", "Effect");
    if (!OpponentAttachCard(g, u.CardNumber, partner)) continue;
    core::ClearMonsterSlot(g, Opponent, s);
    core::DestroyEquipment(g, Opponent, s);
  }
}

// ---- Effects 400, 524 and 745: monsters that turn face-down ----

void TurnFaceDown(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    for (int16_t code : {400, 524, 745}) {
      core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectCode != code || m.TurnMark != 0) continue;
      core::Announce(g, m.CardNumber, "Your opponent activates this Monster's effect!", "Effect");
      m.FaceDown = 1;
      SetBattlePosition(g, Opponent, s, 1, 0);
      core::Mon(g, Opponent, s).TurnMark = 1;
      SettleBoard(g, 1, 0);
    }
}

// ---- Effect 767: a monster of the player back to the hand ----

int16_t ReturnTarget(Game& g) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    if (m.CardNumber > 0 && m.Position == 0) return s;
  }
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::Mon(g, Player, s).CardNumber > 0) return s;
  return 0;
}

void SendMonsterBack(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    if (core::CountMonsters(g, Player) <= 0) continue;
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.FaceDown != 1) continue;
    const int16_t kind = core::CardOf(g, t.CardNumber).Kind;
    if (!core::MayActivateMagicTrap(g, Opponent, kind, slot) || t.EffectCode != 767) continue;
    const int16_t target = ReturnTarget(g);
    if (target == 0) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Card Activation");
    core::Announce(g, core::Mon(g, Player, target).CardNumber, "Your opponent chooses this Monster of yours.", "Choice");
    if (PlayerLetsTargetStand(g, target, kind)) core::ReturnMonsterToHand(g, Player, target);
    if (core::MagicTrap(g, Opponent, slot).CardNumber == t.CardNumber) RemoveMagicTrap(g, Opponent, slot);
  }
}

}  // namespace

void OpponentFeedsOnEquipment(Game& g) { FeedOnEquipment(g); }
void OpponentJoinsUnionMonsters(Game& g) { JoinPartners(g); }
void OpponentTurnsMonstersFaceDown(Game& g) { TurnFaceDown(g); }
void OpponentSendsMonsterBack(Game& g) { SendMonsterBack(g); }

}  // namespace morvask::duel
