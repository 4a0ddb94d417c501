// The on-summon effects of the player's monsters, codes 467 to 675.

#include <algorithm>

#include "core/announcements.h"
#include "base/files.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/reactions/summon_stages.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

bool AskCardEffect(Game& g, int16_t card) { return AskEffect(g, card, "Would you like to activate this card's effect?"); }

// Tells whether a choice from the cemetery has at least one candidate. Callers pass the same test
// on to PickFromPile, so the check and the choice cannot disagree.
bool CemeteryHolds(Game& g, const std::function<bool(int16_t card)>& fits) {
  return FirstCandidate(PileCount(g, PlayerSide, Pile::Cemetery),
                        [&](int16_t i) { return fits(PileCard(g, PlayerSide, Pile::Cemetery, i)); }) > 0;
}

// ---- The codes ----

// 474: one card anywhere on the field, the opponent's monsters and
// magic/trap cards offered first, is destroyed or removed.
void DestroyAnyCard(Game& g, const SummonEvent& e) {
  const int cards = core::CountMonsters(g, PlayerSide) + core::CountMonsters(g, OpponentSide) +
                    core::CountMagicTraps(g, PlayerSide) + core::CountMagicTraps(g, OpponentSide);
  // Only summon kind 3 sets this off. The count covers both fields and includes the summoned
  // monster, which can therefore be chosen itself.
  if (e.summonKind != 3 || cards == 0) return;
  AnnounceOnSummon(g, e, "Effect");
  // Candidates 1 to 20: the opponent's monsters, its magic/trap cards, the
  // player's monsters, his magic/trap cards.
  auto sideOf = [](int16_t i) { return i <= 10 ? OpponentSide : PlayerSide; };
  // The 20 candidates form four blocks of five, with monsters in the even blocks. Number 7 is the
  // opponent's magic/trap slot 2, since 6 / 5 is 1 and 6 % 5 + 1 is 2; number 13 is the player's
  // monster slot 3.
  auto isMonster = [](int16_t i) { return ((i - 1) / 5) % 2 == 0; };
  auto slotOf = [](int16_t i) { return static_cast<int16_t>((i - 1) % 5 + 1); };
  const int16_t chosen = OfferLoop(
      g, 20,
      [&](int16_t i) {
        return isMonster(i) ? MonsterOccupied(g, sideOf(i), slotOf(i))
                            : core::MagicTrap(g, sideOf(i), slotOf(i)).CardNumber > 0;
      },
      [&](int16_t i) {
        const int16_t s = slotOf(i);
        const std::string n = core::Num(s);
        if (sideOf(i) == OpponentSide) {
          const int16_t card = isMonster(i) ? Mon(g, OpponentSide, s).CardNumber : core::MagicTrap(g, OpponentSide, s).CardNumber;
          const bool down = isMonster(i) ? Mon(g, OpponentSide, s).FaceDown == 1 : core::MagicTrap(g, OpponentSide, s).FaceDown == 1;
          // A face-down card of the opponent is passed as -1, so only its position is told. The
          // player's own cards are shown by number even when face down.
          return AskEffect(g, down ? int16_t{-1} : card,
                           isMonster(i) ? "Choose this card of your opponent's? (Monster Position " + n + ")"
                                        : "Choose this card of your opponent's? (Magic/Trap Position " + n + ")");
        }
        if (isMonster(i))
          return AskEffect(g, Mon(g, PlayerSide, s).CardNumber, "Choose this card of yours (Monster Position " + n + ")");
        return AskEffect(g, core::MagicTrap(g, PlayerSide, s).CardNumber,
                         "Choose this card of yours? (Magic/Trap Position " + n + ")");
      });
  // A result of 0 means that nothing was chosen, and it has to stop here: the helpers above would
  // turn it into a slot that does not exist.
  if (chosen == 0) return;
  if (isMonster(chosen))
    DestroyMonster(g, sideOf(chosen), slotOf(chosen), 0);
  else
    RemoveMagicTrap(g, sideOf(chosen), slotOf(chosen));
}

// 530: a cemetery card whose name holds the card's text comes back.
void ReviveByName(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7 || !AskCardEffect(g, e.card)) return;
  const std::string part = SummonedCard(g, e).EffectTextParam;
  auto fits = [&](int16_t card) { return card > 0 && base::ContainsNoCase(core::CardOf(g, card).Name, part); };
  // The cemetery is tested after the player has agreed, so a cemetery without a fitting name gives
  // a visible refusal and not silence.
  if (!CemeteryHolds(g, fits)) {
    RefuseEffect(g, "You have no legal targets in your Cemetery.");
    return;
  }
  const int16_t entry = PickFromPile(g, Pile::Cemetery, fits, "Choose this card?");
  const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, entry);
  // A card number of 0 means that no choice was made, and the effect ends before anything leaves
  // the cemetery.
  if (card == 0) return;
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, card);
  // The entry is searched for again by card number, because choosing the position comes between
  // the pick and the move.
  SummonFromPile(g, PlayerSide, Pile::Cemetery, FirstIndexInPile(g, PlayerSide, Pile::Cemetery, card), position, 1);
}

// 551: a cemetery card of the card's kind goes to the hand.
void CemeteryCardToHand(Game& g, const SummonEvent& e) {
  const int16_t kind = SummonedCard(g, e).EffectParam1;
  auto fits = [&](int16_t card) { return card > 0 && core::CardOf(g, card).Kind == kind; };
  // Here the cemetery is tested before the question, so a player with no card of the wanted kind
  // is never asked.
  if (!IsKind(e.summonKind, {1, 3, 7}) || !CemeteryHolds(g, fits) || !AskCardEffect(g, e.card)) return;
  const int16_t entry = PickFromPile(g, Pile::Cemetery, fits, "Choose this card?");
  const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, entry);
  if (card == 0) return;
  PileEntryToHand(g, PlayerSide, Pile::Cemetery, entry);
}

// 554, 556: the last hand copy of the card it names may be special-summoned.
void SummonNamedFromHand(Game& g, const SummonEvent& e) {
  const int16_t named = SummonedCard(g, e).EffectParam1;
  // The last copy is looked up twice, first to learn whether there is one and again after the
  // dialogs for the actual summon, so that an outdated index is not used.
  const int16_t entry = LastIndexInPile(g, PlayerSide, Pile::Hand, named);
  // A full field of five monsters stops the effect before the question, since the summoned card
  // would have no slot.
  if (!IsKind(e.summonKind, {1, 7}) || core::CountMonsters(g, PlayerSide) > 4 || entry == 0) return;
  if (!AskEffect(g, named, "Special Summon this card from your hand?")) return;
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, named);
  SummonFromPile(g, PlayerSide, Pile::Hand, LastIndexInPile(g, PlayerSide, Pile::Hand, named), position, 1);
}

// 576: an equipment magic card from the cemetery is played onto the summoned monster.
void EquipFromCemetery(Game& g, const SummonEvent& e) {
  auto fits = [&](int16_t card) { return card > 0 && core::CardOf(g, card).SubKind == 5; };
  // Playing the equipment needs a free magic/trap slot, so five cards there end the effect before
  // anything is taken from the cemetery.
  if (!SummonedIsThere(g, e) || !IsKind(e.summonKind, {1, 3}) || core::CountMagicTraps(g, PlayerSide) >= 5 ||
      !CemeteryHolds(g, fits) || !AskCardEffect(g, SummonedMonster(g, e).CardNumber))
    return;
  const int16_t entry = PickFromPile(g, Pile::Cemetery, fits, "Choose this card?");
  const int16_t card = PileCard(g, PlayerSide, Pile::Cemetery, entry);
  if (card == 0) return;
  PileEntryToHand(g, PlayerSide, Pile::Cemetery, entry);
  // The card is played from the hand at once, so it leaves the hand as it enters its slot.
  int16_t handIndex = PileCount(g, PlayerSide, Pile::Hand);
  // The card just moved is expected at the end of the hand. If another card is found there the
  // effect stops, so a wrong card is never played, and the chosen one is not put on the field.
  if (PileCard(g, PlayerSide, Pile::Hand, handIndex) != card) return;
  int16_t target = e.slot;
  int16_t choice = 0;
  // The mark is set only around this one call and cleared directly after it, so later plays do not
  // inherit it.
  g.Targeting.PendingFromHand = 1;
  PlayMagicCard(g, handIndex, target, choice);
  g.Targeting.PendingFromHand = 0;
}

// 664: the card it names is created on the field, taken from no pile.
void CreateNamedMonster(Game& g, const SummonEvent& e) {
  // A free monster slot is required before the announcement, because the new card goes straight
  // into play.
  if (e.summonKind < 1 || core::CountMonsters(g, PlayerSide) > 4 || core::DuelOver(g)) return;
  AnnounceOnSummon(g, e, "Effect");
  const int16_t card = SummonedCard(g, e).EffectParam1;
  // The card is shown while the player picks its position, and the closing call with 0 ends the
  // display once the monster is in play.
  core::ShowCard(g, card);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, card);
  core::MakeCard(g, PlayerSide, card);
  core::PutMonsterIntoPlay(g, PlayerSide, card, position, 0, 1, 1, 3);
  core::ShowCard(g, 0);
}

// Codes 554 and 556 share one function, which works for both because the card to summon is read
// from the summoned card's own EffectParam1.
constexpr OnSummonEffect kEffects[] = {
    {474, DestroyAnyCard},
    {530, ReviveByName},
    {551, CemeteryCardToHand},
    {554, SummonNamedFromHand},
    {556, SummonNamedFromHand},
    {576, EquipFromCemetery},
    {664, CreateNamedMonster},
};

}  // namespace

std::span<const OnSummonEffect> PlayerOnSummon467To675() { return kEffects; }

}  // namespace morvask::duel
