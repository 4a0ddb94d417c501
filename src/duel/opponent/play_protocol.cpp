/*
 * Supplies the shared steps from which the opponent's card plays are built, and the walks that
 * find cards for them. RunHandPass goes over the hand for one effect code, turns a matching entry
 * into an OpponentPlay and hands it to the pass's own routine, which announces the card, asks for
 * the player's reaction and lets the card leave the hand. Hand positions go stale once a card has
 * left, so the card number travels with the index and is compared again at removal. Other helpers
 * search piles and zones and bring in monsters and field cards.
 */
#include "duel/opponent/play_protocol.h"

#include <algorithm>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Opponent = core::OpponentSide;

}  // namespace

void ScanOpponentHand(Game& g, const std::function<void(int16_t index, int16_t card)>& visit) {
  // With five cards and the second one played, the old third card slides to position 2 and is
  // passed over, positions 3 and 4 show the old fourth and fifth, and position 5 gives 0.
  const int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
  // A play that decided the duel is the last: the walk stops there.
  for (int16_t i = 1; i <= bound && !core::DuelOver(g); ++i) {
    const int16_t card = i <= g.Duel.HandCount[Opponent] ? g.Duel.Hand[Opponent][i] : 0;
    visit(i, card);
  }
}

bool OpponentMagicLocked(Game& g) {
  if (core::FindFaceUpEffect(g, core::BothSides, 162, core::FieldMagicTraps) != 0) return true;
  return core::FindFaceUpEffect(g, core::BothSides, 434, core::FieldBoth) != 0;
}

void AnnounceOpponentPlay(Game& g, int16_t card, const std::string& title) {
  core::Announce(g, card, "Your opponent plays this card!", title);
}

// The index counts only while it still holds this card, since a reaction may have shifted the hand
// after it was read. Otherwise the first copy goes, which is as good: the hand stores plain card
// numbers.
bool TakePlayedCardFromHand(Game& g, int16_t index, int16_t card) {
  core::DuelState& d = g.Duel;
  if (card <= 0) return false;
  int16_t at = 0;
  if (index >= 1 && index <= d.HandCount[Opponent] && d.Hand[Opponent][index] == card) {
    at = index;
  } else {
    for (int16_t i = 1; i <= d.HandCount[Opponent] && at == 0; ++i)
      if (d.Hand[Opponent][i] == card) at = i;
  }
  if (at == 0) return false;
  core::RemoveHandCard(g, Opponent, at);
  return true;
}

void PlayedCardToCemetery(Game& g, int16_t index, int16_t card) {
  if (TakePlayedCardFromHand(g, index, card)) core::SendToCemetery(g, Opponent, card);
}

int16_t PlaceOpponentMagicTrap(Game& g, int16_t card) {
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, Opponent);
  if (slot == 0) return 0;
  core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  // The slot is reset before the fill so that nothing of an earlier card lingers in it.
  t = core::MagicTrapSlot{};
  core::FillMagicTrapFromCard(g, t, card);
  t.FaceDown = 0;
  t.TurnsInPlay = 0;
  t.Owner = 1;
  return slot;
}

OpponentPlay OpponentPlayAt(Game& g, int16_t index) {
  // OpponentPlay holds its record by reference, so the empty record must outlive this call; a
  // plain local would leave the reference dangling.
  static const cards::CardRecord noCard{};
  const int16_t card = index >= 1 && index <= g.Duel.HandCount[Opponent] ? g.Duel.Hand[Opponent][index] : 0;
  return OpponentPlay{index, card, card > 0 ? core::CardOf(g, card) : noCard};
}

bool HandCardFitsPass(Game& g, const HandPass& pass, const OpponentPlay& p) {
  if (p.card <= 0 || OpponentMagicLocked(g)) return false;
  if (!pass.anyKind && p.rec.Kind != cards::KindMagic) return false;
  if (p.rec.EffectCode != pass.code) return false;
  return pass.qualifies == nullptr || pass.qualifies(g, p);
}

int16_t RunHandPass(Game& g, const HandPass& pass) {
  int16_t played = 0;
  for (int16_t sweep = 0; sweep < pass.sweeps; ++sweep) {
    const int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
    for (int16_t i = 1; i <= bound; ++i) {
      // A card that decided the duel is the last one played.
      if (core::DuelOver(g)) return played;
      // Most hand cards are not of the pass's code: test that on the card
      // table before copying the card's record out for the play.
      const int16_t card = g.Duel.Hand[Opponent][i];
      if (card <= 0 || OpponentMagicLocked(g)) continue;
      const cards::CardRecord& rec = core::CardOf(g, card);
      if (rec.EffectCode != pass.code || (!pass.anyKind && rec.Kind != cards::KindMagic)) continue;
      // An earlier play may have shrunk the hand below the bound. Past the present count
      // OpponentPlayAt gives card 0, which HandCardFitsPass refuses, whatever the array still
      // holds there.
      const OpponentPlay p = OpponentPlayAt(g, i);
      if (!HandCardFitsPass(g, pass, p)) continue;
      pass.play(g, p);
      ++played;
      // This leaves the current sweep only; a further sweep would start with a fresh bound. With
      // one sweep it means at most one card is played.
      if (pass.endsWalk) break;
    }
  }
  return played;
}

bool PlayerLetsPlayStand(Game& g, int16_t kind) { return ActivationStands(g, core::PlayerSide, kind); }

bool PlayerLetsTargetStand(Game& g, int16_t slot, int16_t kind) {
  // Both calls are made before their results are joined, because an && between them would skip the
  // monster's answer once the window had refused. NegatedFlag is read after both, so a change by
  // either one counts.
  const bool stands = PlayerLetsPlayStand(g, kind);
  const bool answered = TargetedMonsterResponse(g, core::PlayerSide, slot);
  return stands && !answered && g.Duel.NegatedFlag == 0;
}

bool FaceDownMonsterAnswers(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  if (m.CardNumber <= 0 || m.EffectCode != 514 || m.FaceDown != 1) return false;
  m.FaceDown = 0;
  SettleBoard(g, 1, 0);
  core::Announce(g, m.CardNumber, "Your Monster's effect is activated!", "Can't");
  return true;
}

bool TakeSummonedCardFromHand(Game& g, const OpponentPlay& p) { return TakePlayedCardFromHand(g, p.index, p.card); }

void CloseOpponentPlay(Game& g, int16_t redrawMonsters, int16_t redrawMagicTraps) {
  ShowDebugHandList(g);
  SettleBoard(g, redrawMonsters, redrawMagicTraps);
}

// ---- Monsters the opponent brings in from its piles and zones ----

int16_t FirstPileEntryWhere(Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& test) {
  const int16_t n = PileCount(g, side, pile);
  for (int16_t i = 1; i <= n; ++i) {
    const int16_t card = PileCard(g, side, pile, i);
    if (card > 0 && test(card)) return i;
  }
  return 0;
}

int16_t LastPileEntryWhere(Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& test) {
  for (int16_t i = PileCount(g, side, pile); i >= 1; --i) {
    const int16_t card = PileCard(g, side, pile, i);
    if (card > 0 && test(card)) return i;
  }
  return 0;
}

bool TakeCardOutOfPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t card) {
  if (card <= 0) return false;
  int16_t at = PileCard(g, side, pile, index) == card ? index : FirstIndexInPile(g, side, pile, card);
  if (at == 0) return false;
  TakeFromPile(g, side, pile, at);
  return true;
}

void BringOpponentMonsterIn(Game& g, int16_t card, int16_t position, int16_t summonKind,
                            const core::EntryContext& entry) {
  core::PutMonsterIntoPlay(g, Opponent, card, position, 0, 1, 1, summonKind, entry);
}

int16_t PositionByAttack(const Game& g, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  // Equal values mean attack position: 1200/1200 gives 0, 1200/1300 gives 1.
  return c.Attack < c.Defense ? 1 : 0;
}

int16_t OpponentFaceUpSlotOf(Game& g, int16_t card, bool last) {
  int16_t found = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (card > 0 && m.CardNumber == card && m.FaceDown == 0) {
      found = s;
      if (!last) break;
    }
  }
  return found;
}

void ReplaceFieldCardForOpponent(Game& g, const OpponentPlay& p) {
  core::FieldCard& f = g.Duel.FieldCardSlot;
  // The old card goes first because the fill overwrites its number and owner. Owner 1 means the
  // player here, unlike the Owner 1 that PlaceOpponentMagicTrap writes into the opponent's own
  // slot.
  if (f.CardNumber > 0) core::SendToCemetery(g, f.Owner == 1 ? core::PlayerSide : Opponent, f.CardNumber);
  core::FillFieldCardFromCard(g, f, p.card, 0);
}

}  // namespace morvask::duel
