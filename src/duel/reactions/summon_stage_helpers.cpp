// The steps the stages of the summon triggers share.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

// The reference is to the live slot, not a copy, so a value needed after the monster leaves must
// be read first, as Trade does with Attack before its sacrifice.
core::MonsterSlot& SummonedMonster(Game& g, const SummonEvent& e) { return core::Mon(g, e.side, e.slot); }

// Only the side and slot are tested; e.card plays no part in the answer.
bool SummonedIsThere(Game& g, const SummonEvent& e) { return MonsterOccupied(g, e.side, e.slot); }

const cards::CardRecord& SummonedCard(const Game& g, const SummonEvent& e) { return core::CardOf(g, e.card); }

bool IsKind(int16_t summonKind, std::initializer_list<int> kinds) {
  return std::find(kinds.begin(), kinds.end(), summonKind) != kinds.end();
}

bool PlacedCardUsable(Game& g, int16_t side, int16_t s, int16_t code) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
  // The card number is tested first, so that an empty slot is never looked up as a card record.
  return t.CardNumber > 0 && t.EffectCode == code &&
         core::MayActivateMagicTrap(g, side, core::CardOf(g, t.CardNumber).Kind, s);
}

int16_t FirstUsablePlacedCard(Game& g, int16_t side, int16_t code, const std::function<bool(int16_t s)>& test) {
  // The caller's test runs only on slots that already passed PlacedCardUsable, so it can read the
  // slot's card without checking for an empty slot.
  return FirstCandidate(core::ZoneSlots, [&](int16_t s) { return PlacedCardUsable(g, side, s, code) && test(s); });
}

void AnnounceOnSummon(Game& g, const SummonEvent& e, const std::string& title) {
  AnnounceEffect(g, e.card,
                 Mirror(e.side, "Your Monster's effect is activated!", "Your opponent's Monster's effect is activated!"),
                 title);
}

bool AskEffectDefaultNo(Game& g, int16_t card, const std::string& text, const std::string& title) {
  // A duel that has ended gives the same false as a No, so callers simply skip the effect.
  if (core::DuelOver(g)) return false;
  return core::AskAbout(g, card, text, title, true);
}

FieldPlace ChooseMonsterOnBothFields(Game& g, int16_t first, const std::function<bool(int16_t side, int16_t slot)>& test,
                                    const std::function<bool(int16_t side, int16_t slot)>& ask) {
  const int16_t second = core::OtherSide(first);
  // Maps one running index onto two fields: with five slots a side, 5 is the first side's slot 5,
  // 6 the second side's slot 1 and 10 its slot 5. The 5 subtracted has to match ZoneSlots.
  auto at = [&](int16_t i) { return i <= core::ZoneSlots ? FieldPlace{first, i} : FieldPlace{second, int16_t(i - 5)}; };
  const int16_t chosen = OfferLoop(
      g, 2 * core::ZoneSlots,
      [&](int16_t i) {
        const FieldPlace f = at(i);
        return MonsterOccupied(g, f.side, f.slot) && test(f.side, f.slot);
      },
      [&](int16_t i) {
        const FieldPlace f = at(i);
        return ask(f.side, f.slot);
      });
  // Zero needs its own case, because at(0) would give the first side with slot 0 instead of {0,
  // 0}.
  return chosen == 0 ? FieldPlace{} : at(chosen);
}

void SummonFromPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t position, int16_t keep,
                    const core::EntryContext& entry) {
  // The number is read before the card is taken, since the index no longer stands for this card
  // afterwards.
  const int16_t card = PileCard(g, side, pile, index);
  if (card == 0) return;
  TakeFromPile(g, side, pile, index);
  core::PutMonsterIntoPlay(g, side, card, position, 0, 1, keep, 3, entry);
}

void RemoveCopiesFromHandAndDeck(Game& g, int16_t side, int16_t card, const std::string& handText,
                                 const std::string& deckText) {
  for (Pile pile : {Pile::Hand, Pile::Deck}) {
    const int16_t count = PileCount(g, side, pile);
    // Counts the copies sent to the cemetery, so the second pass takes out no more than that. With
    // copies at entries 2 and 4, both are told first, then 4 is removed and then 2.
    int16_t copies = 0;
    for (int16_t i = 1; i <= count; ++i) {
      if (PileCard(g, side, pile, i) != card) continue;
      TellEffect(g, pile == Pile::Hand ? handText : deckText, "Effect");
      core::SendToCemetery(g, side, card);
      ++copies;
    }
    // Each copy leaves its pile once it has been told, the last first, so
    // that no other card moves before it is looked at.
    for (int16_t i = PileCount(g, side, pile); i >= 1 && copies > 0; --i)
      if (PileCard(g, side, pile, i) == card) {
        TakeFromPile(g, side, pile, i);
        --copies;
      }
  }
}

void DestroyActingFor(Game& g, int16_t actor, int16_t side, int16_t slot, int16_t after) {
  g.Duel.ActingSide = actor;
  DestroyMonster(g, side, slot, 0);
  // The earlier acting side is not saved, so the caller must name the one to continue with.
  g.Duel.ActingSide = after;
}

int16_t FirstInPileWhere(Game& g, int16_t side, Pile pile, const std::function<bool(const cards::CardRecord&)>& test) {
  return FirstCandidate(PileCount(g, side, pile), [&](int16_t i) { return test(core::CardOf(g, PileCard(g, side, pile, i))); });
}

void PileEntryToHand(Game& g, int16_t side, Pile pile, int16_t entry) {
  const int16_t card = PileCard(g, side, pile, entry);
  TakeFromPile(g, side, pile, entry);
  core::AddCardToHand(g, side, card);
}

void DeckEntryToHandOrRefuse(Game& g, int16_t side, int16_t entry, const std::string& shownText,
                             const std::string& title, const std::string& refusal) {
  if (entry > 0) {
    // Shown while still in the deck, because the entry is what finds the card.
    if (!shownText.empty()) AnnounceEffect(g, PileCard(g, side, Pile::Deck, entry), shownText, title);
    PileEntryToHand(g, side, Pile::Deck, entry);
  } else {
    RefuseEffect(g, refusal);
  }
  // The shuffle comes last, as it would make the entry point to a different card.
  core::ShuffleDeck(g, side);
}

}  // namespace morvask::duel
