// The set cards that fire at the change of turn: the set cards of effects 67,
// 327 and 820 that either side may turn over at the end of any turn once
// they have been in play for a turn, and the two piece chains. A face-up
// effect-327 card brings the next numbered effect-328 piece from its side's
// hand or deck at the end of the other side's turn (five pieces win the
// duel); a face-up effect-820 card brings effect-817 pieces, and once three
// such cards are face up they go to the cemetery and summon the monster the
// effect-820 card names. A face-up effect-62 card anywhere stops it all.

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/duel_end.h"
#include "core/entering_play.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/turn_boundary.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::MagicTrap;

// A set card: occupied, face down, and in play since before this end of turn.
bool IsSetCard(const core::MagicTrapSlot& t, int16_t code) {
  return t.CardNumber > 0 && t.FaceDown == 1 && t.TurnsInPlay > 0 && t.EffectCode == code;
}

bool IsFaceUpCard(const core::MagicTrapSlot& t, int16_t code) {
  return t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == code;
}

bool OfferSetCard(Game& g, int16_t card) {
  return AskEffect(g, card, "You have a " + core::CardName(g, card) + " placed.  Would you " + "like to activate it now?");
}

// A piece laid face up from a pile into the side's first empty magic/trap
// slot, filled from its card record.
void LayPiece(Game& g, int16_t side, int16_t card) {
  const int16_t slot = core::FirstFreeMagicTrapSlot(g, side);
  if (slot == 0) {
    core::SendToCemetery(g, side, card);
    return;
  }
  core::MagicTrapSlot t;
  core::FillMagicTrapFromCard(g, t, card);
  t.FaceDown = 0;
  t.TurnsInPlay = 0;
  t.Owner = 1;
  t.Placed = 1;
  MagicTrap(g, side, slot) = t;
}

// The next number of a chain: one more than the side's pieces numbered 1 to 3.
int16_t NextPieceNumber(Game& g, int16_t side, int16_t pieceCode) {
  int16_t count = 0;
  for (int16_t k = 1; k <= 3; ++k)
    for (int16_t s = 1; s <= 5; ++s) {
      const core::MagicTrapSlot& t = MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.EffectCode == pieceCode && t.EffectParam1 == k) ++count;
    }
  return static_cast<int16_t>(count + 1);
}

// The last entry of the pile holding a piece of that code and number.
int16_t LastPieceIndex(Game& g, int16_t side, Pile pile, int16_t pieceCode, int16_t number) {
  for (int16_t i = PileCount(g, side, pile); i >= 1; --i) {
    const cards::CardRecord& c = core::CardOf(g, PileCard(g, side, pile, i));
    if (c.EffectCode == pieceCode && c.EffectParam1 == number) return i;
  }
  return 0;
}

void TakePieceFromPile(Game& g, int16_t side, Pile pile, int16_t index, const std::string& from) {
  const int16_t card = PileCard(g, side, pile, index);
  TakeFromPile(g, side, pile, index);
  LayPiece(g, side, card);
  SettleBoard(g, 0, 1);
  AnnounceEffect(g, card, core::CardName(g, card) + " was played from " + from + "!", "Card Effect");
}

// One fetch of the player's chain: the hand copy of the next piece when the
// player plays it, else the deck copy without a question.
void PlayerFetchesPiece(Game& g, int16_t pieceCode) {
  const int16_t next = NextPieceNumber(g, 1, pieceCode);
  bool played = false;
  if (const int16_t index = LastPieceIndex(g, 1, Pile::Hand, pieceCode, next); index != 0) {
    const int16_t card = PileCard(g, 1, Pile::Hand, index);
    if (AskEffect(g, card, "Would you like to play this card from your hand?")) {
      // The piece goes face up into the first free slot, as the player's own placing does.
      int16_t handIndex = index;
      int16_t faceDown = 0;
      PlaceMagicTrapCard(g, handIndex, faceDown);
      g.Targeting.SelectedHandIndex = 1;
      core::ShowCardPreview(g, g.Duel.Hand[1][1]);
      played = true;
    }
  }
  if (!played)
    if (const int16_t index = LastPieceIndex(g, 1, Pile::Deck, pieceCode, next); index != 0)
      TakePieceFromPile(g, 1, Pile::Deck, index, "your deck");
}

void OpponentFetchesPiece(Game& g, int16_t pieceCode) {
  const int16_t next = NextPieceNumber(g, 2, pieceCode);
  if (const int16_t index = LastPieceIndex(g, 2, Pile::Hand, pieceCode, next); index != 0)
    TakePieceFromPile(g, 2, Pile::Hand, index, "your opponent's hand");
  else if (const int16_t index = LastPieceIndex(g, 2, Pile::Deck, pieceCode, next); index != 0)
    TakePieceFromPile(g, 2, Pile::Deck, index, "your opponent's deck");
}

// At three face-up effect-820 and effect-817 cards the side sends them all
// to its cemetery (without their leave-play effects) and summons the monster
// the last effect-820 card names from its hand or deck.
void CompleteSummonChain(Game& g, int16_t side) {
  int16_t total = 0;
  int16_t target = 0;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, side, s);
    if (IsFaceUpCard(t, 820) || IsFaceUpCard(t, 817)) ++total;
    if (IsFaceUpCard(t, 820)) target = t.EffectParam3;
  }
  if (total < 3) return;
  for (int16_t s = 1; s <= 5; ++s) {
    const core::MagicTrapSlot& t = MagicTrap(g, side, s);
    if (!IsFaceUpCard(t, 820) && !IsFaceUpCard(t, 817)) continue;
    const int16_t card = t.CardNumber;
    core::SendToCemetery(g, side, card);
    core::ClearMagicTrapSlot(g, side, s);
  }
  const auto inHand = [&](int16_t i) { return PileCard(g, side, Pile::Hand, i) == target; };
  const auto inDeck = [&](int16_t i) { return PileCard(g, side, Pile::Deck, i) == target; };
  const int16_t handCount = PileCount(g, side, Pile::Hand);
  const int16_t deckCount = PileCount(g, side, Pile::Deck);
  const bool found = target > 0 && (FirstCandidate(handCount, inHand) != 0 || FirstCandidate(deckCount, inDeck) != 0);
  if (side == core::PlayerSide) {
    if (!found) {
      TellEffect(g, "You have no legal cards in your hand or deck.", "Can't");
      return;
    }
    // Every hand copy, then every deck copy, until one is accepted.
    OfferSummonFromHandOrDeck(g, target, handCount, deckCount, OfferEnd::UntilChosen);
    return;
  }
  if (!found) return;
  const int16_t handIndex = FirstCandidate(handCount, inHand);
  AnnounceEffect(g, target, "Your opponent Special Summons this card!", "Special Summon");
  if (handIndex != 0)
    TakeFromPile(g, 2, Pile::Hand, handIndex);
  else
    TakeFromPile(g, 2, Pile::Deck, FirstCandidate(deckCount, inDeck));
  core::PutMonsterIntoPlay(g, 2, target, 0, 0, 1, 1, 6);
}

// A set card of 327 or 820 that the side turns over: face up when the other
// side lets its activation stand, else removed from its slot.
void TurnFaceUpUnlessStopped(Game& g, int16_t side, int16_t slot) {
  if (ActivationStands(g, core::OtherSide(side), 3)) {
    MagicTrap(g, side, slot).FaceDown = 0;
    SettleBoard(g, 1, 1);
  } else {
    RemoveMagicTrap(g, side, slot);
  }
}

void PlayerSetCards(Game& g, int16_t i) {
  // 67: life points for every monster on the field.
  if (const core::MagicTrapSlot& t = MagicTrap(g, 1, i); IsSetCard(t, 67) && OfferSetCard(g, t.CardNumber)) {
    const int16_t card = t.CardNumber;
    if (ActivationStands(g, 2, 3)) {
      const int16_t gain = core::CardOf(g, card).EffectParam1;
      const int n = core::CountMonsters(g, 2) + core::CountMonsters(g, 1);
      for (int k = 0; k < n; ++k) {
        GainLifeByEffect(g, 1, gain);
        TellEffect(g, "You gain " + core::Num(gain) + " Life Points!", "Life Gain");
      }
    }
    RemoveMagicTrap(g, 1, i);
  }
  // 327 and 820 turn face up and start their chains.
  for (int16_t code : {327, 820})
    if (const core::MagicTrapSlot& t = MagicTrap(g, 1, i); IsSetCard(t, code) && OfferSetCard(g, t.CardNumber))
      TurnFaceUpUnlessStopped(g, 1, i);
}

void PlayerChains(Game& g, int16_t i) {
  if (core::CountMagicTraps(g, 1) < 5 && IsFaceUpCard(MagicTrap(g, 1, i), 327)) {
    AnnounceEffect(g, MagicTrap(g, 1, i).CardNumber, "Your card is activated!", "Effect");
    PlayerFetchesPiece(g, 328);
    core::CheckPieceWin(g, 1);
  }
  if (core::CountMagicTraps(g, 1) < 5 && IsFaceUpCard(MagicTrap(g, 1, i), 820)) {
    AnnounceEffect(g, MagicTrap(g, 1, i).CardNumber, "Your card is activated!", "Effect");
    PlayerFetchesPiece(g, 817);
    CompleteSummonChain(g, 1);
  }
}

void OpponentSetCards(Game& g, int16_t i) {
  // 67: used while more than two monsters are on the field.
  if (const core::MagicTrapSlot& t = MagicTrap(g, 2, i);
      IsSetCard(t, 67) && core::CountMonsters(g, 1) + core::CountMonsters(g, 2) > 2) {
    const int16_t card = t.CardNumber;
    const int16_t gain = core::CardOf(g, card).EffectParam1;
    const int64_t monsters = core::CountMonsters(g, 1) + core::CountMonsters(g, 2);
    AnnounceEffect(g, card, "Your opponent activates a " + core::CardName(g, card) + " and " + "gains " +
                                core::Num(int64_t{gain} * monsters) + " Life Points!",
                   "Life Gains");
    if (ActivationStands(g, 1, 3)) {
      const int n = core::CountMonsters(g, 1) + core::CountMonsters(g, 2);
      for (int k = 0; k < n; ++k) {
        GainLifeByEffect(g, 2, gain);
        TellEffect(g, "Your opponent gains " + core::Num(gain) + " Life Points!", "Life Gain");
      }
    }
    RemoveMagicTrap(g, 2, i);
  }
  for (int16_t code : {327, 820})
    if (const core::MagicTrapSlot& t = MagicTrap(g, 2, i); IsSetCard(t, code)) {
      AnnounceEffect(g, t.CardNumber, "Your opponent activates a " + core::CardName(g, t.CardNumber) + "!", "Trap Activate");
      TurnFaceUpUnlessStopped(g, 2, i);
    }
}

void OpponentChains(Game& g, int16_t i) {
  if (core::CountMagicTraps(g, 2) < 5 && IsFaceUpCard(MagicTrap(g, 2, i), 327)) {
    const int16_t card = MagicTrap(g, 2, i).CardNumber;
    AnnounceEffect(g, card, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Activate");
    OpponentFetchesPiece(g, 328);
    core::CheckPieceWin(g, 2);
  }
  if (core::CountMagicTraps(g, 2) < 5 && IsFaceUpCard(MagicTrap(g, 2, i), 820)) {
    const int16_t card = MagicTrap(g, 2, i).CardNumber;
    AnnounceEffect(g, card, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Activate");
    OpponentFetchesPiece(g, 817);
    CompleteSummonChain(g, 2);
  }
}

}  // namespace

void RunTurnChangeEffects(Game& g, int16_t side) {
  if (!core::IsSide(side)) return;
  // Effect 62 stops trap cards.
  if (core::FindFaceUpEffect(g, 3, 62, core::FieldBoth) != 0) return;
  for (int16_t i = 1; i <= 5; ++i) {
    PlayerSetCards(g, i);
    if (side == core::OpponentSide) PlayerChains(g, i);
    OpponentSetCards(g, i);
    if (side == core::PlayerSide) OpponentChains(g, i);
  }
}

}  // namespace morvask::duel
