/*
 * Answers yes-or-no questions about the cards in the zones and lets the player pick one of the own
 * monsters. The checks go by the card numbers in slots 1 to 5, where 0 marks an empty slot.
 */
#include "duel/actions/action_helpers.h"

#include "base/files.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zones.h"
#include "game/game.h"

namespace morvask::duel {

bool OwnMonsterZoneFull(Game& g) { return core::FirstFreeMonsterSlot(g, core::PlayerSide) == 0; }

bool HasOwnMonster(Game& g, int16_t card, bool faceUpOnly) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, s);
    // Without the test for a positive number, card 0 would match an empty slot.
    if (m.CardNumber > 0 && m.CardNumber == card && (!faceUpOnly || m.FaceDown == 0)) return true;
  }
  return false;
}

bool HasMagicTrapCard(Game& g, int16_t side, int16_t card) {
  if (!core::IsSide(side) || card <= 0) return false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, side, s).CardNumber == card) return true;
  return false;
}

int16_t ChooseOwnMonster(Game& g, const std::function<bool(int16_t slot)>& candidate, const std::string& question) {
  bool any = false;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::Mon(g, core::PlayerSide, s).CardNumber > 0 && candidate(s)) any = true;
  if (!any) return 0;
  // Only an acceptance ends this loop: with candidates 2 and 4, refusing both asks about 2 again.
  // The candidate test runs anew on each pass, so it must keep holding for some slot.
  for (;;) {
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, s);
      if (m.CardNumber <= 0 || !candidate(s)) continue;
      if (core::AskAbout(g, m.CardNumber, question, "Confirmation")) return s;
    }
  }
}

}  // namespace morvask::duel
