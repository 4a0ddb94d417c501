// The opponent's cards that bring monsters in after its summon choice: a
// named monster given up for the monster it names, a monster from the top
// of the deck for half the life points, a monster played by destroying a
// named one of its own, the ritual, and a named card from hand or deck.
// The first three are stopped by a face-up card that forbids sacrifices.

#include <string>

#include "core/announcements.h"
#include "base/files.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/opponent/summon_choice.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The player may first use set cards that forbid sacrifices; a face-up one
// in either magic/trap zone then stops the play. A card used in that window
// stays face-up in its slot, so the face-up test covers it.
bool SacrificesForbidden(Game& g) {
  TrapWindowByCode(g, Player, 168, 0, 1);
  return core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) != 0;
}

int16_t HandCardAt(Game& g, int16_t i) { return PileCard(g, Opponent, Pile::Hand, i); }

// ---- Effect 855: a monster given up for the monster it names ----

void SacrificeForNamedMonster(Game& g, int16_t i) {
  const OpponentPlay p = OpponentPlayAt(g, i);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.FaceDown != 0 || m.EffectParam4 == 0) continue;
    if (!base::ContainsNoCase(core::CardOf(g, m.CardNumber).Name, p.rec.EffectTextParam)) continue;
    const int16_t target = m.EffectParam4;
    if (FirstIndexInPile(g, Opponent, Pile::Hand, target) == 0 && FirstIndexInPile(g, Opponent, Pile::Deck, target) == 0)
      continue;
    core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
    PlayedCardLeaves(g, p);
    SacrificeMonster(g, Opponent, s, 2);
    if (PlayerLetsPlayStand(g)) {
      const bool inHand = FirstIndexInPile(g, Opponent, Pile::Hand, target) != 0;
      const Pile pile = inHand ? Pile::Hand : Pile::Deck;
      const int16_t at = FirstIndexInPile(g, Opponent, pile, target);
      if (at != 0) {
        core::Announce(g, target,
                       inHand ? "Your opponent Special Summons this card from his or her hand."
                              : "Your opponent Special Summons this card from his or her deck.",
                       "Effect");
        if (TakeCardOutOfPile(g, Opponent, pile, at, target)) BringOpponentMonsterIn(g, target, 0, 3);
      }
    }
    return;
  }
}

// ---- Effect 430: one of three named cards from the top five ----

void SummonFromDeckTop(Game& g, int16_t i) {
  const OpponentPlay p = OpponentPlayAt(g, i);
  int16_t at = 0;
  for (int16_t d = 1; d <= 5 && d <= g.Duel.DeckCount[Opponent]; ++d) {
    const int16_t c = g.Duel.Deck[Opponent][d];
    if (c > 0 && (c == p.rec.EffectParam1 || c == p.rec.EffectParam2 || c == p.rec.EffectParam3)) at = d;
  }
  if (at == 0 || g.Duel.LifePoints[Opponent] > 4000) return;
  // Half the life points, written directly: no damage is dealt.
  g.Duel.LifePoints[Opponent] = core::HalfToEven(g.Duel.LifePoints[Opponent]);
  SettleBoard(g, 0, 0);
  AnnounceOpponentPlay(g, p.card, "Card Activation");
  if (PlayerLetsPlayStand(g)) {
    const int16_t card = g.Duel.Deck[Opponent][at];
    core::Announce(g, card, "Your opponent Special Summons this card!", "Special Summon");
    if (TakeCardOutOfPile(g, Opponent, Pile::Deck, at, card))
      core::PutMonsterIntoPlay(g, Opponent, card, core::ChooseSummonPosition(g, Opponent, card), 0, 1, 1, 3);
    core::ShuffleDeck(g, Opponent);
  }
  PlayedCardLeaves(g, p);
}

// ---- Effect 32: a named own monster destroyed for this monster ----

void DestroyNamedForSummon(Game& g, int16_t i) {
  const OpponentPlay p = OpponentPlayAt(g, i);
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.CardNumber != p.rec.EffectParam1) continue;
    DestroyMonster(g, Opponent, s, 0);
    // The destruction may have moved the hand: the card is looked up again.
    const int16_t at = HandCardAt(g, i) == p.card ? i : FirstIndexInPile(g, Opponent, Pile::Hand, p.card);
    if (at != 0) OpponentSummon(g, at, 1, 0, 1, OpponentSetOrSummon);
    ShowDebugHandList(g);
    return;
  }
}

// ---- Effect 29: the ritual ----

void PlayRitual(Game& g, int16_t i) {
  const OpponentPlay p = OpponentPlayAt(g, i);
  const int16_t ritual = p.rec.EffectParam2;
  int32_t levels = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber > 0 && m.CardNumber != ritual) levels += core::CardOf(g, m.CardNumber).Level;
  }
  const int16_t inDeck = LastIndexInPile(g, Opponent, Pile::Deck, ritual);
  const int16_t inHand = LastIndexInPile(g, Opponent, Pile::Hand, ritual);
  if (ritual <= 0 || levels < p.rec.EffectParam1 || (inDeck == 0 && inHand == 0)) return;
  const Pile from = inDeck != 0 ? Pile::Deck : Pile::Hand;
  AnnounceOpponentPlay(g, p.card, "Magic Card");

  auto& chosen = g.Targeting.SelectedSlots;
  chosen.fill(0);
  int32_t remaining = p.rec.EffectParam1;
  int16_t taken = 0;
  for (int16_t s = 1; s <= core::ZoneSlots && remaining > 0; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0 || m.CardNumber == ritual) continue;
    chosen[static_cast<size_t>(++taken)] = s;
    remaining -= core::CardOf(g, m.CardNumber).Level;
  }
  for (int16_t k = 1; k <= taken; ++k) {
    const int16_t s = chosen[static_cast<size_t>(k)];
    core::Say(g, "Your opponent sacrifices a " + core::CardOf(g, core::Mon(g, Opponent, s).CardNumber).Name + "!",
              "Effect");
    DestroyMonster(g, Opponent, s, 0);
  }
  const int16_t at = from == Pile::Deck ? LastIndexInPile(g, Opponent, Pile::Deck, ritual)
                                        : LastIndexInPile(g, Opponent, Pile::Hand, ritual);
  if (TakeCardOutOfPile(g, Opponent, from, at, ritual)) core::PutMonsterIntoPlay(g, Opponent, ritual, 0, 0, 1, 0, 5);
  PlayedCardLeaves(g, p);
  core::Announce(g, ritual, "Your opponent summons a " + core::CardOf(g, ritual).Name + "!", "Summon");
}

// ---- Effect 16: a named card from hand or deck ----

bool IsOrAliases(const Game& g, int16_t card, int16_t named) {
  return card > 0 && named > 0 && (card == named || core::CardOf(g, card).NameAlias == named);
}

bool NamedFaceUpOnEitherField(Game& g, int16_t named) {
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.FaceDown == 0 && IsOrAliases(g, m.CardNumber, named)) return true;
    }
  return false;
}

void SummonNamedCard(Game& g, int16_t i) {
  const OpponentPlay p = OpponentPlayAt(g, i);
  if (!NamedFaceUpOnEitherField(g, p.rec.EffectParam1)) return;
  // Four searches, each later match replacing the earlier: the second
  // named card wins over the first, the deck over the hand.
  Pile from = Pile::Hand;
  int16_t at = 0;
  for (int16_t named : {p.rec.EffectParam1, p.rec.EffectParam2})
    for (Pile pile : {Pile::Hand, Pile::Deck}) {
      const int16_t found = LastPileEntryWhere(g, Opponent, pile, [&](int16_t c) { return IsOrAliases(g, c, named); });
      if (found != 0) {
        from = pile;
        at = found;
      }
    }
  if (at == 0) return;
  const int16_t chosen = PileCard(g, Opponent, from, at);
  AnnounceOpponentPlay(g, p.card, "Play");
  core::ShowCard(g, chosen);
  if (TakeCardOutOfPile(g, Opponent, from, at, chosen)) core::PutMonsterIntoPlay(g, Opponent, chosen, 0, 0, 1, 0, 6);
  core::ShowCard(g, chosen);
  core::Say(g,
            std::string("Your opponent Special Summons this card from his or her ") +
                (from == Pile::Hand ? "hand!" : "deck!"),
            "Special Summon");
  core::ShowCard(g, 0);
  PlayedCardLeaves(g, p);
}

}  // namespace

void OpponentSacrificesForNamedMonster(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (SacrificesForbidden(g)) return;
    const int16_t card = HandCardAt(g, i);
    if (card > 0 && core::CardOf(g, card).EffectCode == 855) SacrificeForNamedMonster(g, i);
  });
}

void OpponentSummonsFromDeckTop(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (SacrificesForbidden(g)) return;
    const int16_t card = HandCardAt(g, i);
    if (card > 0 && core::CountMonsters(g, Opponent) < 5 && core::CardOf(g, card).EffectCode == 430)
      SummonFromDeckTop(g, i);
  });
}

void OpponentDestroysNamedForSummon(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const int16_t card = HandCardAt(g, i);
    if (card <= 0 || core::CardOf(g, card).EffectCode != 32 || SacrificesForbidden(g)) return;
    DestroyNamedForSummon(g, i);
  });
}

void OpponentPlaysRitual(Game& g) {
  if (core::CountMonsters(g, Opponent) < 1) return;
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (OpponentMagicLocked(g)) return;
    const int16_t card = HandCardAt(g, i);
    if (card > 0 && core::CardOf(g, card).EffectCode == 29) PlayRitual(g, i);
  });
}

void OpponentSummonsNamedCard(Game& g) {
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const int16_t card = HandCardAt(g, i);
    if (card > 0 && core::CountMonsters(g, Opponent) < 5 && core::CardOf(g, card).EffectCode == 16)
      SummonNamedCard(g, i);
  });
}

}  // namespace morvask::duel
