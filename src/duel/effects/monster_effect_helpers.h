#pragma once
// The steps several monster effect range files share: the acting monster,
// the trigger announcement, arming a wait from an ability, the families of
// like codes (Union monsters, random discards from the other side's hand,
// the battle draws, the magic-counter removals), choosing one monster by
// passes, and finding and taking a named copy out of the own piles.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/duel_state.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/monster_effects.h"

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The acting side's monster in the acting slot (the call's first value).
core::MonsterSlot& ActingMonster(Game& g, const MonsterEffectCall& call);
// Sets TurnMark of the side's slot when it still holds that card; a monster
// that has left the field meanwhile marks nothing.
void MarkAbilityUsed(Game& g, int16_t side, int16_t slot, int16_t card, int16_t mark = 1);

// "Your Monster's effect is activated!" / "Your opponent's Monster's effect
// is activated!" on the card, titled "Triggered Effect".
void AnnounceTrigger(Game& g, int16_t side, int16_t card);

// Arms a wait for the player's next click from a monster's ability. Such a
// wait has no waiting card, so a card an earlier play left named in the
// hand or a magic/trap slot is forgotten: a negated or diverted completion
// then spends nothing.
void ArmAbilityWait(Game& g, int16_t code);

// Union monsters (player only): asks to be attached to an own face-up
// monster of one of the named cards; the next click attaches it.
void UnionAbility(Game& g, const MonsterEffectCall& call, int16_t named1, int16_t named2 = 0);
// The family's branch for the Union monsters that name the card P1.
void UnionOfP1(Game& g, const MonsterEffectCall& call);

// The player's acting monster turns face-down in defence position (not
// counted as a position change) and is marked used for the turn.
void TurnOwnMonsterFaceDown(Game& g, const MonsterEffectCall& call);

// The other side discards up to `count` cards of its hand chosen at random,
// each shown; nothing (not even the announcement) when that hand is empty.
void RandomHandDiscards(Game& g, int16_t side, int16_t actingCard, int16_t count);
// The family's branches: the acting monster's P1 (or P2) cards at random.
void DiscardRandomlyByP1(Game& g, const MonsterEffectCall& call);
void DiscardRandomlyByP2(Game& g, const MonsterEffectCall& call);
// The side draws `count` cards after its trigger; the other side's draw
// answers (traps of effect 94) follow.
void TriggerDraw(Game& g, int16_t side, int16_t actingCard, int16_t count);
// The family's branch: the acting monster's P1 cards.
void DrawByP1(Game& g, const MonsterEffectCall& call);

// The player's magic-counter removal: one counter spent, then the click
// that completes `code` removes or destroys the target.
void SpendMagicCounterToRemove(Game& g, const MonsterEffectCall& call);
// The player's own magic/trap card or field card clicked for that removal:
// the card leaves play and the wait ends (no card waits to be spent).
void RemoveOwnCardForCounter(Game& g, int16_t& slot);
// The opponent's magic/trap card clicked for such a removal is destroyed
// and the wait ends.
void DestroyMagicTrap(Game& g, int16_t& slot);
// 482 and 622: the monster leaves the game and the user's attack is spent.
void RemoveOwnFromGameForUser(Game& g, int16_t& slot);
// The opponent's: the player's first magic/trap card is removed and one
// counter spent; nothing when the player has none.
void OpponentSpendsCounterToRemove(Game& g, const MonsterEffectCall& call);

// Choosing one monster of `side` by passes over its slots 1 to 5: every
// monster `eligible` allows is asked about with `text(slot)` (a face-down
// monster of the other side is shown by its back), the first Yes chooses,
// a pass of No is followed by another. 0 when no candidate is left.
int16_t ChooseMonsterByPasses(Game& g, int16_t side, bool faceUpOnly, const std::function<std::string(int16_t)>& text);
// A test for FirstMonsterSlot that every monster in a slot passes.
inline bool AnyMonster(const core::MonsterSlot&) { return true; }

// One pile of a search for a named copy, with the question asked there.
struct CopySource {
  Pile pile;
  std::string question;
};
struct ChosenCopy {
  Pile pile = Pile::Hand;
  int16_t index = 0;  // 0 none chosen
};
// Whether any of the sources holds the card.
bool AnyCopyIn(const Game& g, int16_t side, int16_t card, std::initializer_list<CopySource> sources);
// Passes over the sources until the player takes a copy: in each pile that
// holds the card its first copy is offered, a No moving on to the next
// pile. Nothing chosen when no pile holds the card or the duel has ended.
ChosenCopy ChooseCopyByPasses(Game& g, int16_t card, std::initializer_list<CopySource> sources);
// Takes the card out of the pile at that entry, or, when what happened
// since moved it, at its last entry; false when it is no longer there.
bool TakeCopyOut(Game& g, int16_t side, Pile pile, int16_t index, int16_t card);
// The player's chosen copy leaves its pile, then is special-summoned in the
// position the player is asked for.
void SummonChosenCopy(Game& g, Pile pile, int16_t index, int16_t card, const core::EntryContext& entry = {});

// ---- Steps of the monster effects of codes 568 to 928 ----

// The player's discard dialog opened `times` times, modal, each opening with
// its "Done" button shown: "Done" skips that one discard and the effect goes
// on. Nothing more once the duel has ended.
void DiscardDialogTimes(Game& g, int16_t times);
// The computer's discard rule run `times` times for one card each.
void OpponentDiscardsOneByOne(Game& g, int16_t times);
// A sweep's destruction with the paired-summon record: the monster's own
// effect code is reported for its side first, then it is destroyed.
void DestroyReportingPair(Game& g, int16_t side, int16_t slot);
// The summon offer the reports of a sweep built up, made and closed for one
// side; ClosePairedSummons does the player's, then the opponent's.
void ClosePairedSummon(Game& g, int16_t side);
void ClosePairedSummons(Game& g);
// Whether the field card in play is `card` (by its number, or also by its
// card's name alias when `byAlias`) and was played by the side.
bool FieldCardOfSide(Game& g, int16_t side, int16_t card, bool byAlias);
// The first entry of the side's pile whose card the test accepts; 0 none.
int16_t FirstPileEntry(const Game& g, int16_t side, Pile pile, const std::function<bool(int16_t card)>& qualifies);
// A card summoned out of a pile leaves it first (at that entry, or at its
// last entry when it moved), then enters play; nothing when it is no
// longer there or the duel has ended.
void SummonOutOfPile(Game& g, int16_t side, Pile pile, int16_t index, int16_t card, int16_t position,
                     int16_t keepNormalSummon, int16_t summonKind);
// The side's deck card at that entry goes to its hand and the deck is
// shuffled (the search of a deck for one card).
void SearchDeckEntryToHand(Game& g, int16_t side, int16_t index);

// ---- Finishes that several monster effects share, on an opponent's monster ----

// 11, 678: the waiting ability of the own monster runs on the clicked one.
void RunAbilityOnOpponentMonster(Game& g, int16_t& slot);
// 369, 417, 424, 568: the monster is destroyed.
void DestroyOpponentAndEnd(Game& g, int16_t& slot);
// 467, 507: a trap monster (467), or a magic or trap monster (507), is destroyed.
void DestroyOpponentOfKind(Game& g, int16_t& slot);
// 482, 622: the monster leaves the game and the user's attack is spent.
void RemoveOpponentFromGameForUser(Game& g, int16_t& slot);
// 412, 413, 435, 436, 555, 557, 572: the union monster whose ability waits
// attaches itself to the monster its parameters name.
void AttachUnionMonster(Game& g, int16_t& slot);

}  // namespace morvask::duel
