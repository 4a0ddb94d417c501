// The opponent's permanent cards placed after its summons: the hand-limit
// card, the extra-draw card, the quick-trap card and others that go face-up
// into its magic/trap zone, and the field card that gives an extra turn.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Opponent = core::OpponentSide;

int16_t CopiesInZone(Game& g, int16_t card) {
  int16_t n = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (core::MagicTrap(g, Opponent, s).CardNumber == card) ++n;
  return n;
}

// One placing step: its code, its lock, the copies it allows in the zone
// (0 any number) and whether the card is placed by the attachment routine.
struct Placement {
  int16_t code;
  bool quickTrapLock;  // no face-up effect-209 card anywhere, instead of the magic lock
  int16_t copyLimit;
  bool attach;
};

bool Fits(Game& g, const Placement& step, const OpponentPlay& p) {
  if (p.card <= 0) return false;
  const bool locked = step.quickTrapLock ? core::FindFaceUpEffect(g, core::BothSides, 209, core::FieldMagicTraps) != 0
                                         : OpponentMagicLocked(g);
  if (locked || core::CountMagicTraps(g, Opponent) >= 4 || p.rec.EffectCode != step.code) return false;
  return step.copyLimit == 0 || CopiesInZone(g, p.card) < step.copyLimit;
}

void Place(Game& g, const Placement& step, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Place");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  const bool placed = stands && (step.attach ? OpponentAttachCard(g, p.card, 0) : PlaceOpponentMagicTrap(g, p.card) > 0);
  if (!placed) core::SendToCemetery(g, Opponent, p.card);
  ShowDebugHandList(g);
  SettleBoard(g, 0, 1);
}

void RunPlacement(Game& g, const Placement& step) {
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (Fits(g, step, p)) Place(g, step, p);
  });
}

}  // namespace

void OpponentPlacesHandLimitCard(Game& g) { RunPlacement(g, {99, false, 1, false}); }
void OpponentPlacesAttackDeckDiscardCard(Game& g) { RunPlacement(g, {105, false, 0, false}); }
void OpponentPlacesSideBoostCard(Game& g) { RunPlacement(g, {112, false, 0, false}); }
void OpponentPlacesExtraDrawCard(Game& g) { RunPlacement(g, {126, false, 0, false}); }
void OpponentPlacesAttachedCard(Game& g) { RunPlacement(g, {494, false, 2, true}); }
void OpponentPlacesQuickTrapCard(Game& g) { RunPlacement(g, {209, true, 0, false}); }

void OpponentPlaysExtraTurnField(Game& g) {
  core::DuelState& d = g.Duel;
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (p.card <= 0 || OpponentMagicLocked(g) || p.rec.EffectCode != 196) return;
    // The opponent's own copy already in play is left there.
    if (d.FieldCardSlot.CardNumber == p.card && d.FieldCardSlot.Owner != 1) return;
    AnnounceOpponentPlay(g, p.card, "Magic Card");
    const bool stands = PlayerLetsPlayStand(g);
    TakePlayedCardFromHand(g, p.index, p.card);
    if (stands) {
      ReplaceFieldCardForOpponent(g, p);
    } else {
      core::SendToCemetery(g, Opponent, p.card);
    }
    SettleBoard(g, 0, 1);
  });
}

}  // namespace morvask::duel
