// The on-summon effects of the player's monsters, codes 218 to 462. The
// player is asked; a choice among candidates starts again from the first
// until one is taken and is opened only while a candidate is left.

#include "core/activation_locks.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/pending_completion.h"
#include "duel/reactions/summon_stages.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

bool AskMonsterEffect(Game& g, const SummonEvent& e) {
  return AskEffect(g, e.card, "Would you like to activate this Monster's effect?");
}

// The match is one-sided: a wanted 3 also accepts 10, but a wanted 10 does not accept 3.
bool SubKindFits(int16_t subKind, int16_t wanted) { return subKind == wanted || (wanted == 3 && subKind == 10); }

// ---- The codes ----

void SearchNamedCard(Game& g, const SummonEvent& e) {
  // The question comes before the deck is searched, so the player may agree and then be told that
  // there is no legal card.
  if (!IsKind(e.summonKind, {1, 2, 7}) || !AskMonsterEffect(g, e)) return;
  DeckEntryToHandOrRefuse(g, PlayerSide, FirstIndexInPile(g, PlayerSide, Pile::Deck, SummonedCard(g, e).EffectParam1),
                          "This card is put into your hand!", "EffecT", "You have no legal cards left in your deck.");
}

void DestroyOfSubType(Game& g, const SummonEvent& e) {
  const int16_t subType = SummonedCard(g, e).EffectParam1;
  // The summoned monster is not excluded. If it is face up and of the wanted SubType itself, it
  // counts as a candidate like the rest.
  auto matches = [&](int16_t side, int16_t s) { return core::IsFaceUpMonster(Mon(g, side, s)) && Mon(g, side, s).SubType == subType; };
  const bool any = FirstMonsterSlot(g, OpponentSide, [&](const core::MonsterSlot& m) {
                     return m.FaceDown == 0 && m.SubType == subType;
                   }) > 0 ||
                   FirstMonsterSlot(g, PlayerSide, [&](const core::MonsterSlot& m) {
                     return m.FaceDown == 0 && m.SubType == subType;
                   }) > 0;
  // The effect is announced only when a target exists on either field, so the choice that follows
  // starts with at least one candidate.
  if (!IsKind(e.summonKind, {1, 2, 7}) || !any) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const FieldPlace chosen = ChooseMonsterOnBothFields(g, OpponentSide, matches, [&](int16_t side, int16_t s) {
    return AskEffect(g, Mon(g, side, s).CardNumber, "Choose this Monster?");
  });
  if (chosen.side == 0)
    RefuseEffect(g, "There are no legal targets on the Field.");
  else
    DestroyMonster(g, chosen.side, chosen.slot, 0);
}

void SearchBySubKind(Game& g, const SummonEvent& e) {
  // Unlike the codes that test for candidates first, this one announces itself whatever the deck
  // holds. An empty result is reported after the loop, unless the duel has ended meanwhile.
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const int16_t wanted = SummonedCard(g, e).EffectParam1;
  const int16_t entry = OfferLoop(
      g, PileCount(g, PlayerSide, Pile::Deck),
      [&](int16_t i) { return SubKindFits(core::CardOf(g, PileCard(g, PlayerSide, Pile::Deck, i)).SubKind, wanted); },
      [&](int16_t i) { return AskEffectDefaultNo(g, PileCard(g, PlayerSide, Pile::Deck, i), "Put this card into your hand?"); });
  if (entry > 0)
    PileEntryToHand(g, PlayerSide, Pile::Deck, entry);
  else if (!core::DuelOver(g))
    RefuseEffect(g, "You have no legal cards left in your deck.");
  // The deck is shuffled whether or not a card was taken, since the player may have been shown
  // entries in their deck order.
  core::ShuffleDeck(g, PlayerSide);
}

void CopyStrength(Game& g, const SummonEvent& e) {
  // A field of face-down monsters ends the effect silently, because only face-up strength can be
  // copied.
  if (e.summonKind < 1 || core::CountMonsters(g, OpponentSide) == 0 ||
      FirstMonsterSlot(g, OpponentSide, [](const core::MonsterSlot& m) { return m.FaceDown == 0; }) == 0)
    return;
  const int16_t chosen = PickMonsterSlot(
      g, OpponentSide, [](const core::MonsterSlot& m) { return m.FaceDown == 0; }, "Choose this Monster to copy?");
  // The choice runs through dialogs, so the summoned monster is looked for again before its slot
  // is written. Without this check the values could land on a slot it no longer holds.
  if (chosen == 0 || !SummonedIsThere(g, e)) return;
  // Base values are copied, so battle modifiers lying on the chosen monster are not carried over.
  SummonedMonster(g, e).BaseAttack = Mon(g, OpponentSide, chosen).BaseAttack;
  SummonedMonster(g, e).BaseDefense = Mon(g, OpponentSide, chosen).BaseDefense;
}

// 378: the opponent's monster that the standby countdown will destroy.
void MarkCountdownTarget(Game& g, const SummonEvent& e) {
  auto affectable = [&](int16_t s) { return MonsterOccupied(g, OpponentSide, s) && MayAffectMonster(g, OpponentSide, s, 1); };
  // The same test is used here and in the loop below, so the announcement is made only when some
  // monster can really be offered.
  if (e.summonKind != 1 || FirstCandidate(core::ZoneSlots, affectable) == 0 || core::CountMonsters(g, OpponentSide) == 0)
    return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const int16_t chosen = OfferLoop(g, core::ZoneSlots, affectable, [&](int16_t s) {
    const core::MonsterSlot& m = Mon(g, OpponentSide, s);
    // A face-down monster is offered as card -1 with its slot number, which lets the player tell
    // the choices apart without learning the card.
    if (m.FaceDown == 1) return AskEffect(g, -1, "Choose this Monster (Slot " + core::Num(s) + ")");
    return AskEffect(g, m.CardNumber, "Choose this Monster?");
  });
  // What is kept is a slot number, not a card number, and it is stored on the summoned monster. If
  // that monster has gone by now, nothing is marked.
  if (chosen > 0 && SummonedIsThere(g, e)) SummonedMonster(g, e).EffectParam2 = chosen;
}

void SummonLowLevelFromHand(Game& g, const SummonEvent& e) {
  const int16_t maxLevel = SummonedCard(g, e).EffectParam2;
  auto fits = [&](int16_t card) {
    const cards::CardRecord& c = core::CardOf(g, card);
    // The limit is inclusive: with an EffectParam2 of 4, a monster of level 4 fits and one of
    // level 5 does not.
    return c.Kind == cards::KindMonster && c.Level <= maxLevel;
  };
  auto anyFits = [&] {
    return FirstCandidate(PileCount(g, PlayerSide, Pile::Hand),
                          [&](int16_t i) { return fits(PileCard(g, PlayerSide, Pile::Hand, i)); }) > 0;
  };
  // The player is asked last, after the free slot and a fitting hand card are certain, so a yes
  // can be carried out.
  if (!IsKind(e.summonKind, {1, 7}) || core::CountMonsters(g, PlayerSide) >= 5 || !anyFits() || !AskMonsterEffect(g, e))
    return;
  const int16_t entry = OfferLoop(
      g, PileCount(g, PlayerSide, Pile::Hand), [&](int16_t i) { return fits(PileCard(g, PlayerSide, Pile::Hand, i)); },
      [&](int16_t i) {
        return AskEffect(g, PileCard(g, PlayerSide, Pile::Hand, i), "Special Summon this Monster?", "confirmation");
      });
  if (entry == 0) return;
  const int16_t card = PileCard(g, PlayerSide, Pile::Hand, entry);
  const int16_t position = core::ChooseSummonPosition(g, PlayerSide, card);
  // The card is found again by number after the position was chosen, instead of relying on the
  // earlier hand index. Another copy may be the one that is taken, which makes no difference to
  // the result.
  SummonFromPile(g, PlayerSide, Pile::Hand, FirstIndexInPile(g, PlayerSide, Pile::Hand, card), position, 0);
}

// 403: weaker, but marked to attack directly.
void AttackDirectly(Game& g, const SummonEvent& e) {
  // Presence is checked on both sides of the question, because the slot is written straight
  // afterwards.
  if (e.summonKind < 1 || !SummonedIsThere(g, e) || !AskMonsterEffect(g, e) || !SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  // The price is a lasting cut of the base value, not a battle modifier that is rebuilt: 1800 with
  // an EffectParam1 of 1000 becomes 800.
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - m.EffectParam1);
  m.EffectParam2 = 1;
}

// 459: monsters of the summoned monster's type come back from the player's
// cemetery through the cemetery dialog, the cost paid once.
void ReviveOfSubType(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  const cards::CardRecord& c = SummonedCard(g, e);
  // The type comes from the monster's slot, while the cost, the maximum number and the dialog's
  // choice value come from the card record.
  const int16_t subType = SummonedMonster(g, e).EffectParam3;
  int16_t n = 0;
  for (int16_t i = 1; i <= PileCount(g, PlayerSide, Pile::Cemetery); ++i) {
    const cards::CardRecord& r = core::CardOf(g, PileCard(g, PlayerSide, Pile::Cemetery, i));
    if (r.Kind == cards::KindMonster && r.SubType == subType) ++n;
  }
  // Life points must exceed the cost: with a cost of 1000, a player at 1000 is not asked and one
  // at 1001 is.
  if (n < 1 || g.Duel.LifePoints[PlayerSide] <= c.EffectParam1) return;
  if (!AskMonsterEffect(g, e) || core::FaceUpMonsterCheck(g, PlayerSide, 459)) return;
  // The smaller number decides how often the dialog opens: two fitting monsters with a maximum of
  // 3 give two openings.
  const int16_t count = std::min(n, c.EffectParam2);
  PayLifeByEffect(g, PlayerSide, c.EffectParam1, 0, 0);
  // Paying the cost or an earlier revival may end the duel, so this is tested before each opening.
  // The dialog's inputs are also written anew each time instead of being expected to survive the
  // previous one.
  for (int16_t i = 0; i < count && !core::DuelOver(g); ++i) {
    g.Targeting.CemeteryViewSide = PlayerSide;
    g.Targeting.PendingEffect = 459;
    g.Targeting.EffectChoice = c.EffectParam3;
    g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
  }
}

// 462: one face-up monster of either field, the opponent's offered first, loses attack.
void WeakenFaceUpMonster(Game& g, const SummonEvent& e) {
  // The same test serves the check before the announcement and the choice itself. The summoned
  // monster is not left out and may be picked to lose attack.
  auto counted = [&](int16_t side, int16_t s) { return core::IsFaceUpMonster(Mon(g, side, s)) && core::CountMonsters(g, side) > 0; };
  const bool any = FirstCandidate(core::ZoneSlots, [&](int16_t s) { return counted(OpponentSide, s); }) > 0 ||
                   FirstCandidate(core::ZoneSlots, [&](int16_t s) { return counted(PlayerSide, s); }) > 0;
  if (e.summonKind < 1 || !any) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const FieldPlace chosen = ChooseMonsterOnBothFields(g, OpponentSide, counted, [&](int16_t side, int16_t s) {
    return AskEffectDefaultNo(g, Mon(g, side, s).CardNumber,
                              Mirror(side, "Choose this Monster of yours?", "Choose this opponent's Monster?"));
  });
  if (chosen.side == 0) {
    RefuseEffect(g, "There are no legal Monsters on the Field.");
  } else {
    core::MonsterSlot& m = Mon(g, chosen.side, chosen.slot);
    AnnounceEffect(g, m.CardNumber, Mirror(chosen.side, "Your Monster is affected!", "Your opponent's Monster is affected!"),
                   "Effect");
    // The amount comes from the summoned monster's card record, not from the chosen monster's. It
    // lowers the base attack, so clearing the battle modifiers does not restore it.
    m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - SummonedCard(g, e).EffectParam1);
  }
  core::ShuffleDeck(g, PlayerSide);
}

// A function above is reached only through its row here, so a new code needs both. Code 459 also
// needs its row in the completion table below, because its choice is finished by the cemetery
// dialog.
constexpr OnSummonEffect kEffects[] = {
    {218, SearchNamedCard},
    {264, DestroyOfSubType},
    {291, SearchBySubKind},
    {316, CopyStrength},
    {378, MarkCountdownTarget},
    {392, SummonLowLevelFromHand},
    {403, AttackDirectly},
    {459, ReviveOfSubType},
    {462, WeakenFaceUpMonster},
};

}  // namespace

// The returned view points at a constant table that lives as long as the program, so callers may
// keep it.
std::span<const OnSummonEffect> PlayerOnSummon218To462() { return kEffects; }

namespace {

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {459, nullptr, nullptr, nullptr, &kReviveOfChosenSubType},
};

}  // namespace

std::span<const CompletionRow> OnSummonCompletions218To462() { return kCompletions; }

}  // namespace morvask::duel
