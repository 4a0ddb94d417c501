#pragma once
// The stages of the summon triggers, each in the file of its own: the
// answering passes against a summon of either side, the sacrifice-and-summon
// trades, and the on-summon effects of each side by effect code. The frame
// (summon_triggers.cpp) puts them in their order; the steps several of them
// share are declared at the end.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "cards/card_record.h"
#include "core/duel_state.h"
#include "core/entering_play.h"
#include "duel/effects/effect_helpers.h"
#include "duel/reactions/summon_triggers.h"

namespace morvask::duel {

// ---- The answers to a monster of the player ----

void OpponentPlacedEvensMonsterCounts(Game& g, const SummonEvent& e);  // 254
void OpponentPlacedCopiesSummoned(Game& g, const SummonEvent& e);  // 259
void OpponentPlacedTokenMatchesSummoned(Game& g, const SummonEvent& e);  // 549
void OpponentPlacedTurnsSetMonsterUp(Game& g, const SummonEvent& e);  // 147
void OpponentPlacedDestroysStrongMonster(Game& g, const SummonEvent& e);  // 366
void OpponentPlacedDestroysAllMonsters(Game& g, const SummonEvent& e);  // 214
void PlayerOwnPlacedDestroysAllMonsters(Game& g, const SummonEvent& e);  // 214
void OpponentPlacedRemovesCopies(Game& g, const SummonEvent& e);  // 109
void OpponentPlacedSummonsFromHand(Game& g, const SummonEvent& e);  // 376
void OpponentPlacedDrawsAgainstSpirit(Game& g, const SummonEvent& e);  // 662
void OpponentMonstersDestroyLowDefense(Game& g, const SummonEvent& e);  // effect-60 monsters
// The player's trade of a special-summoned monster through an effect-734
// card, from the hand (in the player's own turn) and then placed.
void PlayerTradesSummonedMonster(Game& g, const SummonEvent& e);

// ---- The answers to a monster of the opponent ----

void PlayerPlacedEvensMonsterCounts(Game& g, const SummonEvent& e);  // 254
void PlayerPlacedCopiesSummoned(Game& g, const SummonEvent& e);  // 259
void PlayerPlacedTokenMatchesSummoned(Game& g, const SummonEvent& e);  // 549
void PlayerPlacedTurnsSetMonsterUp(Game& g, const SummonEvent& e);  // 147
void PlayerPlacedDestroysStrongMonster(Game& g, const SummonEvent& e);  // 366
void PlayerPlacedDestroysAllMonsters(Game& g, const SummonEvent& e);  // 214
void PlayerPlacedRemovesCopies(Game& g, const SummonEvent& e);  // 109
void PlayerPlacedSummonsFromHand(Game& g, const SummonEvent& e);  // 376
void PlayerPlacedDrawsAgainstSpirit(Game& g, const SummonEvent& e);  // 662
void PlayerMonstersDestroyLowDefense(Game& g, const SummonEvent& e);  // effect-60 monsters
// The opponent's trade through an effect-734 hand card in its own turn.
void OpponentTradesSummonedMonster(Game& g, const SummonEvent& e);

// ---- The on-summon effects ----

// One code's on-summon effect for one side (or for both, in the both-sides table).
struct OnSummonEffect {
  int16_t code;
  SummonStageRun run;
};

std::span<const OnSummonEffect> PlayerOnSummon218To462();
std::span<const OnSummonEffect> PlayerOnSummon467To675();
std::span<const OnSummonEffect> PlayerOnSummon682To932();
std::span<const OnSummonEffect> OpponentOnSummon218To534();
std::span<const OnSummonEffect> OpponentOnSummon551To932();

// The on-summon effects that are one rule for both sides, the wording
// mirrored by the summoning side (on_summon_both_sides.cpp): each row is the
// player's branch and the opponent's of its code.
std::span<const OnSummonEffect> BothSidesOnSummon();
// 733's sweep, once its side has decided: that side pays half its life
// points, then every monster of both fields, that side's first, calls its
// copies out of hand or deck and is destroyed.
void DestroyBothFieldsFor733(Game& g, int16_t side);

// ---- Steps the summon stages share ----

// The summoned monster's slot, and whether it still holds a card.
core::MonsterSlot& SummonedMonster(Game& g, const SummonEvent& e);
bool SummonedIsThere(Game& g, const SummonEvent& e);
// The summoned card's record (the card argument, valid once it has left).
const cards::CardRecord& SummonedCard(const Game& g, const SummonEvent& e);
bool IsKind(int16_t summonKind, std::initializer_list<int> kinds);

// Whether the side's placed card in magic/trap slot `s` has that effect code
// and may be used now.
bool PlacedCardUsable(Game& g, int16_t side, int16_t s, int16_t code);
// The first of the side's magic/trap slots 1 to 5 whose card of that code may
// be used now and meets the test; 0 when none.
int16_t FirstUsablePlacedCard(Game& g, int16_t side, int16_t code, const std::function<bool(int16_t s)>& test);

// "Your Monster's effect is activated!" / "Your opponent's Monster's effect
// is activated!" on the summoned card under that title.
void AnnounceOnSummon(Game& g, const SummonEvent& e, const std::string& title);
// A Yes/No question on a card with No as the default button; false once the duel has ended.
bool AskEffectDefaultNo(Game& g, int16_t card, const std::string& text, const std::string& title = "Confirmation");

// A choice over the monster slots of both fields, `first` side's slots 1 to
// 5 first: each slot the test accepts is asked about, the first Yes chooses,
// and a pass without a Yes starts again while a candidate is left. The
// chosen side and slot, or {0, 0} when no candidate is left.
struct FieldPlace {
  int16_t side = 0;
  int16_t slot = 0;
};
FieldPlace ChooseMonsterOnBothFields(Game& g, int16_t first, const std::function<bool(int16_t side, int16_t slot)>& test,
                                    const std::function<bool(int16_t side, int16_t slot)>& ask);

// Takes the card at that entry out of the side's pile and puts it into play
// after it, so that no trigger of the new monster finds it in the pile.
void SummonFromPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t position, int16_t keep,
                    const core::EntryContext& entry = {});

// Every copy of `card` leaves the side's hand and then its deck for its
// cemetery, each copy told first with its pile's text.
void RemoveCopiesFromHandAndDeck(Game& g, int16_t side, int16_t card, const std::string& handText,
                                 const std::string& deckText);

// Destroys the monster on behalf of `actor` (the side whose destructions
// count), then hands the acting side back as `after`.
void DestroyActingFor(Game& g, int16_t actor, int16_t side, int16_t slot, int16_t after);

// The first entry of a side's pile whose card meets the test; 0 when none.
int16_t FirstInPileWhere(Game& g, int16_t side, Pile pile, const std::function<bool(const cards::CardRecord&)>& test);

// The card at that entry of the side's pile goes to its hand, out of the
// pile first, so that it is never in both.
void PileEntryToHand(Game& g, int16_t side, Pile pile, int16_t entry);
// A deck search's end: the deck card at the entry (0 for none found) is shown
// with the text under the title, unless the text is empty, and goes to the
// side's hand; without one the refusal is told. The deck is shuffled either way.
void DeckEntryToHandOrRefuse(Game& g, int16_t side, int16_t entry, const std::string& shownText,
                             const std::string& title, const std::string& refusal);

}  // namespace morvask::duel
