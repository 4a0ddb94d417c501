// The opponent's cards that search its deck and its two-effect cards (the
// first effect takes a named card from the deck, the second acts on the
// board or the player's hand when the named card lies in the cemetery),
// and the deck search and field magic played before the last summon choice.

#include <algorithm>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// A deck card of the opponent comes into its hand, announced.
void DeckCardToHand(Game& g, int16_t at) {
  const int16_t card = PileCard(g, Opponent, Pile::Deck, at);
  if (card <= 0) return;
  core::Announce(g, card, "Your opponent chooses this card.", "Effect");
  TakeFromPile(g, Opponent, Pile::Deck, at);
  core::AddCardToHand(g, Opponent, card);
}

// ---- Effect 429: a monster of a sub-type and level from the deck ----

int16_t FittingMonster(Game& g, const OpponentPlay& p) {
  return FirstPileEntryWhere(g, Opponent, Pile::Deck, [&](int16_t c) {
    const cards::CardRecord& r = core::CardOf(g, c);
    return r.SubType == p.rec.EffectParam1 && r.Level <= p.rec.EffectParam2;
  });
}

// The deck is shuffled after every such card of the pass, played or not.
void SearchMonster(Game& g, const OpponentPlay& p) {
  if (FittingMonster(g, p) != 0) {
    AnnounceOpponentPlay(g, p.card, "Card Play");
    if (PlayerLetsPlayStand(g)) DeckCardToHand(g, FittingMonster(g, p));
    PlayedCardLeaves(g, p);
  }
  core::ShuffleDeck(g, Opponent);
}

void RunMonsterSearchPass(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card > 0 && p.rec.EffectCode == 429) SearchMonster(g, p);
  });
}

// ---- Codes 717 to 720: the two-effect cards ----

void AnnounceEffectChoice(Game& g, const OpponentPlay& p, bool first) {
  core::ShowCard(g, p.card);
  core::Say(g, "Your opponent plays this card!", "Card Activation");
  core::Say(g, first ? "The first effect is chosen." : "The second effect is chosen.", "Card Activation");
  core::ShowCard(g, 0);
}

using core::HasFaceUpMonster;

// A change of standing attack computed wide and kept within 16 bits.
void AddToBaseAttack(core::MonsterSlot& m, int64_t amount) {
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} + amount);
}

// Whether the second effect's own condition holds, by code.
bool SecondEffectHolds(Game& g, const OpponentPlay& p) {
  switch (p.rec.EffectCode) {
    case 717: return core::CountMonsters(g, Player) >= 1 && HasFaceUpMonster(g, Player);
    case 718:
    case 719: return g.Duel.HandCount[Player] >= 1;
    case 720: return HasFaceUpMonster(g, Opponent);
    default: return false;
  }
}

void SecondEffect(Game& g, const OpponentPlay& p) {
  const int16_t kind = p.rec.Kind;
  switch (p.rec.EffectCode) {
    case 717: {
      const int16_t target = core::FirstFaceUpMonsterSlot(g, Player);
      core::Announce(g, core::Mon(g, Player, target).CardNumber, "Your opponent chooses this Monster of yours.", "Choice");
      if (PlayerLetsPlayStand(g, kind)) DestroyMonster(g, Player, core::FirstFaceUpMonsterSlot(g, Player), 0);
      return;
    }
    case 718: {
      if (!PlayerLetsPlayStand(g, kind)) return;
      const int16_t n = std::min<int16_t>(p.rec.EffectParam2, g.Duel.HandCount[Player]);
      for (int16_t k = 0; k < n; ++k) {
        const int16_t r = RandomIndex(g, g.Duel.HandCount[Player]);
        if (r == 0) break;
        core::Announce(g, g.Duel.Hand[Player][r], "You discard this card from your hand.", "Effect");
        core::DiscardFromHand(g, Player, r);
      }
      return;
    }
    case 719:
      if (!PlayerLetsPlayStand(g, kind)) return;
      for (int16_t side : {Player, Opponent})
        for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
          core::MonsterSlot& m = core::Mon(g, side, s);
          if (m.CardNumber > 0 && m.FaceDown == 0) AddToBaseAttack(m, -int64_t{p.rec.EffectParam2});
        }
      SettleBoard(g, 0, 0);
      return;
    case 720:
      if (!PlayerLetsPlayStand(g, kind)) return;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        core::MonsterSlot& m = core::Mon(g, Opponent, s);
        if (m.CardNumber > 0 && m.FaceDown == 0) AddToBaseAttack(m, p.rec.EffectParam2);
      }
      SettleBoard(g, 0, 0);
      return;
    default: return;
  }
}

void PlayTwoEffectCard(Game& g, const OpponentPlay& p) {
  const int16_t named = p.rec.EffectParam1;
  int16_t at = LastIndexInPile(g, Opponent, Pile::Deck, named);
  if (FirstIndexInPile(g, Opponent, Pile::Hand, named) != 0) at = 0;
  if (named > 0 && at != 0) {
    AnnounceEffectChoice(g, p, true);
    if (PlayerLetsPlayStand(g, p.rec.Kind)) {
      const int16_t again = PileCard(g, Opponent, Pile::Deck, at) == named ? at : LastIndexInPile(g, Opponent, Pile::Deck, named);
      const int16_t card = PileCard(g, Opponent, Pile::Deck, again);
      if (card > 0) {
        TakeFromPile(g, Opponent, Pile::Deck, again);
        core::AddCardToHand(g, Opponent, card);
      }
    }
    PlayedCardLeaves(g, p);
    return;
  }
  if (named <= 0 || LastIndexInPile(g, Opponent, Pile::Cemetery, named) == 0 || !SecondEffectHolds(g, p)) return;
  AnnounceEffectChoice(g, p, false);
  SecondEffect(g, p);
  PlayedCardLeaves(g, p);
}

void RunTwoEffectPass(Game& g, int16_t code) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (OpponentMagicLocked(g)) return;
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card > 0 && p.rec.EffectCode == code) PlayTwoEffectCard(g, p);
  });
}

// ---- Effect 433 and the field magic ----

int16_t FirstDeckEntryOfSubKind(Game& g, const OpponentPlay& p) {
  return FirstPileEntryWhere(g, Opponent, Pile::Deck, [&](int16_t c) { return core::CardOf(g, c).SubKind == p.rec.EffectParam1; });
}

// Played only while the deck holds a card to find: the card is never spent for nothing.
bool DeckHoldsSubKind(Game& g, const OpponentPlay& p) { return FirstDeckEntryOfSubKind(g, p) != 0; }

void SearchSubKind(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Play");
  if (PlayerLetsPlayStand(g)) {
    const int16_t at = FirstDeckEntryOfSubKind(g, p);
    if (at != 0)
      DeckCardToHand(g, at);
    else
      core::Say(g, "Your opponent has no legal targets in his or her deck.", "Can't");
  }
  core::ShuffleDeck(g, Opponent);
  PlayedCardLeaves(g, p);
}

const HandPass kSubKindSearch{433, true, 1, false, DeckHoldsSubKind, SearchSubKind};

// A field card is played unless the opponent's own copy is already in play.
bool NotOwnFieldCard(Game& g, const OpponentPlay& p) {
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  return f.CardNumber != p.card || f.Owner == 1;
}

void PlayFieldCard(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  if (stands)
    ReplaceFieldCardForOpponent(g, p);
  else
    core::SendToCemetery(g, Opponent, p.card);
  SettleBoard(g, 0, 1);
}

const HandPass kField145{145, true, 1, false, NotOwnFieldCard, PlayFieldCard};
const HandPass kField144{144, true, 1, false, NotOwnFieldCard, PlayFieldCard};

bool OtherFieldCard(Game& g, const OpponentPlay& p) { return p.rec.SubKind == 11 && NotOwnFieldCard(g, p); }

}  // namespace

void OpponentPlaysChoiceCards(Game& g) {
  RunMonsterSearchPass(g);
  RunMonsterSearchPass(g);
  for (int16_t code : {717, 718, 719, 720}) RunTwoEffectPass(g, code);
}

void OpponentPlaysSearchMagic(Game& g) {
  RunHandPass(g, kSubKindSearch);
  RunHandPass(g, kField145);
  RunHandPass(g, kField144);
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card > 0 && !OpponentMagicLocked(g) && OtherFieldCard(g, p)) PlayFieldCard(g, p);
  });
}

}  // namespace morvask::duel
