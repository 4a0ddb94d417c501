#pragma once
// Small shapes that destruction, removal and the battle answers share: the
// owner of a zone card, the offer passes the player answers card by card, the opponent's first
// pick, taking a card back out of a pile it went to, and the summons,
// searches and life point losses that several on-destruction and
// on-sacrifice effects make alike.

#include <cstdint>
#include <functional>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::core {
struct RevivalRecord;
}

namespace morvask::duel {

// The side a zone card belongs to: the zone's side when its owner word is 1,
// the other side otherwise.
int16_t OwnerSideOf(int16_t side, int16_t ownerWord);

// Passes over entries 1 to `count`: each entry that `qualifies` is put to
// the player by `ask`; the first Yes chooses it. A pass without a Yes starts
// again from entry 1. A pass that finds no candidate at all ends the offer
// with 0, so a list without candidates never asks for ever.
int16_t OfferPasses(int16_t count, const std::function<bool(int16_t)>& qualifies,
                    const std::function<bool(int16_t)>& ask);
// One pass only: the first Yes, or 0 when every candidate was refused.
int16_t OfferOnePass(int16_t count, const std::function<bool(int16_t)>& qualifies,
                     const std::function<bool(int16_t)>& ask);
// The first entry that qualifies, 0 when none.
int16_t FirstThat(int16_t count, const std::function<bool(int16_t)>& qualifies);

// Deck passes of the player over the side's deck with a question per
// qualifying card; 0 when no card qualifies.
int16_t OfferFromDeck(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies,
                      const std::string& question);
// The same over the side's hand.
int16_t OfferFromHand(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies,
                      const std::string& question);
// The opponent's pick: the first deck entry that qualifies, announced with
// "Your opponent chooses this card."; 0 (and nothing shown) when none.
int16_t OpponentPicksFromDeck(Game& g, int16_t side, const std::function<bool(int16_t card)>& qualifies);

// The last cemetery entry of `side` holding `card`, 0 when none.
int16_t LastCemeteryIndexOf(Game& g, int16_t side, int16_t card);
// Takes the last copy of `card` out of the side's cemetery; false when the
// cemetery holds none.
bool TakeFromCemetery(Game& g, int16_t side, int16_t card);
// Whether the card lies in the side's hand or deck.
bool InHandOrDeck(Game& g, int16_t side, int16_t card);

// The player's special summon of a named card from the hand or the deck:
// cycles of a hand pass ("... from your hand?") and a deck pass ("... from
// your deck?"), each ended by the first No, until a copy is chosen. The
// chosen copy leaves its pile before it enters play (a full zone sends it to
// the cemetery instead). Ends at once when no copy is left in either pile.
void OfferSummonFromHandOrDeck(Game& g, int16_t card);

// A deck card summoned by an effect: it leaves the deck first; a full zone
// sends it to its owner's cemetery instead.
void SummonFromDeck(Game& g, int16_t side, int16_t index, int16_t position, int16_t faceDown);

// The player's deck passes for a monster that `fits`, asked "Summon this
// card to the field?"; the chosen one is summoned in attack position, face
// up. "There are no legal monsters left in your deck." when none fits.
void PlayerSummonsFromDeck(Game& g, const std::function<bool(int16_t card)>& fits);

// A die roll, then one pass over the side's cemetery for a monster of the
// named Sub-Type whose level matches the roll (6 stands for 6 or more): the
// player answers card by card, the opponent takes the first. The monster
// leaves the cemetery before it enters play.
void ReviveByRoll(Game& g, int16_t side, int16_t subType);

// A monster of the named Sub-Type and at most `maxDefense` Defense from the
// side's deck into its hand, announced as the destroyed or sacrificed
// `card`'s effect; the player picks by answering card by card, the opponent
// takes the first. The deck is shuffled afterwards.
void SearchDeckForHand(Game& g, int16_t side, int16_t card, int16_t subType, int16_t maxDefense);

// A life total lowered directly, without the damage answers or the end test.
void LowerLifePointsDirectly(Game& g, int16_t side, int16_t amount);

// One more return of `card` waiting in a revival record.
void QueueRevival(core::RevivalRecord& record, int16_t card);

}  // namespace morvask::duel
