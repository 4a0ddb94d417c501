#include "duel/actions/magic_trap_placement.h"

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/turn_flow.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr const char* TypeNames[] = {"",          "Dragon", "Magic-User", "Undead",  "Warrior",    "Animal Warrior",
                                     "Animal",    "Bird",   "Demon",      "Angel",   "Insect",     "Dinosaur",
                                     "Reptile",   "Fish",   "Sea Dragon", "Machine", "Electric",   "Water",
                                     "Fire",      "Rock",   "Plant"};

// The effect-117 walk: the types are offered in turn, round and round,
// until the player answers Yes.
int16_t AskMonsterType(Game& g) {
  int16_t n = 1;
  for (;;) {
    if (core::AskYesNo(g, std::string("Do you choose ") + TypeNames[n] + "?", "Confirmation")) return n;
    n = n == 20 ? 1 : static_cast<int16_t>(n + 1);
  }
}


}  // namespace

const char* PlacedCardTypeName(int16_t type) { return type >= 1 && type <= 20 ? TypeNames[type] : ""; }

void PlaceMagicTrapCard(Game& g, int16_t& handIndex, int16_t& faceDown) {
  if (core::CountMagicTraps(g, core::PlayerSide) >= 5) {
    core::ShowPlayLimitMessage(g, 3);
    return;
  }
  const int16_t card = core::HandCardAt(g, handIndex);
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, core::PlayerSide);
  if (card == 0 || slot == 0) return;
  const cards::CardRecord& c = core::CardOf(g, card);
  // The slot is emptied as a whole first: a slot that lost only its card
  // number must not pass an old attachment or mark on to the new card.
  core::ClearMagicTrapSlot(g, core::PlayerSide, slot);
  core::MagicTrapSlot& t = core::MagicTrap(g, core::PlayerSide, slot);
  t.CardNumber = card;
  t.FaceDown = faceDown;
  t.TurnsInPlay = 0;
  t.EffectCode = c.EffectCode;
  if (c.EffectCode == 117) {
    // The monster type is chosen when the card is put down, also when it is set.
    t.EffectParam1 = AskMonsterType(g);
  } else {
    t.EffectParam1 = c.EffectParam1;
    t.EffectParam2 = c.EffectParam2;
    t.EffectParam3 = c.EffectParam3;
    t.EffectParam4 = c.EffectParam4;
    t.EffectTextParam = c.EffectTextParam;
  }
  t.Owner = 1;
  t.Guard = 0;
  core::RemoveHandCard(g, core::PlayerSide, handIndex);
  t.Placed = 1;
  SettleBoard(g, 0, 1);
  core::ShowCardPreview(g, core::SelectedHandCard(g));
}

void PlayMagicCard(Game& g, int16_t& handIndex, int16_t& target, int16_t& choice) {
  core::TargetingState& ts = g.Targeting;
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, core::PlayerSide);
  if (core::CountMagicTraps(g, core::PlayerSide) >= 5 || slot == 0) {
    core::Say(g, "You already have five Magic/Trap cards in play.", "Can't");
    ts.PendingFromHand = 0;
    return;
  }
  const int16_t card = core::HandCardAt(g, handIndex);
  if (card == 0) return;
  const cards::CardRecord& c = core::CardOf(g, card);
  core::ClearMagicTrapSlot(g, core::PlayerSide, slot);
  core::MagicTrapSlot& t = core::MagicTrap(g, core::PlayerSide, slot);
  t.CardNumber = card;
  t.FaceDown = 0;
  t.AttachedTo = target;
  t.TurnsInPlay = 0;
  t.EffectCode = c.EffectCode;
  t.EffectParam1 = c.EffectParam1;
  if (ts.PendingEffect == 148) {
    // An effect-148 card keeps only the one bonus the player chose.
    t.EffectParam2 = choice == 1 ? c.EffectParam2 : 0;
    t.EffectParam3 = choice == 1 ? 0 : c.EffectParam3;
  } else {
    t.EffectParam2 = c.EffectParam2;
    t.EffectParam3 = c.EffectParam3;
    t.EffectParam4 = c.EffectParam4;
    t.EffectTextParam = c.EffectTextParam;
  }
  t.Owner = 1;
  if (ts.PendingFromHand == 1) core::RemoveHandCard(g, core::PlayerSide, handIndex);
  t.Guard = 0;
  ts.SelectedHandIndex = 1;
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
  UpdatePlayButtons(g);
  if (ts.PendingEffect == 266 || ts.PendingEffect == 267)
    ts.PendingMagicTrapSlot = slot;
  else
    ts.PendingEffect = 0;
  SettleBoard(g, 0, 1);
}

}  // namespace morvask::duel
