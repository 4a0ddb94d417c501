// The on-summon effects of the opponent's monsters, codes 218 to 534. The
// opponent is never asked: it uses each effect whose condition holds and
// announces it; the codes 264, 316 and 474 act for the player's monsters alone.

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/battle/battle_helpers.h"
#include "duel/reactions/summon_stages.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Mon;
using core::OpponentSide;
using core::PlayerSide;

// ---- The codes ----

void SearchNamedCard(Game& g, const SummonEvent& e) {
  // A copy is looked for from the front of the deck, while the player's SearchNamedCopy takes the
  // last one. Finding none is left to DeckEntryToHandOrRefuse, which receives 0 and the refusal
  // text.
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  DeckEntryToHandOrRefuse(g, OpponentSide,
                          FirstIndexInPile(g, OpponentSide, Pile::Deck, SummonedCard(g, e).EffectParam1),
                          "Your opponent chooses this card.", "Effect", "You have no legal cards left in your deck.");
}

void SearchBySubKind(Game& g, const SummonEvent& e) {
  if (!IsKind(e.summonKind, {1, 2, 7})) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  const int16_t wanted = SummonedCard(g, e).EffectParam1;
  const int16_t entry = FirstInPileWhere(g, OpponentSide, Pile::Deck, [&](const cards::CardRecord& c) {
    // A wanted sub-kind of 3 also accepts 10, while a wanted 5 accepts 5 alone.
    // SearchByEitherSubKind, for the player's monsters, uses the same pairing in its test for a
    // legal search.
    return c.SubKind == wanted || (wanted == 3 && c.SubKind == 10);
  });
  DeckEntryToHandOrRefuse(g, OpponentSide, entry, "Your opponent puts this card into his or her hand.", "effect",
                          "There are no legal cards left in his or her deck.");
}

// 378: the player's first monster it may affect is the countdown's target.
void MarkCountdownTarget(Game& g, const SummonEvent& e) {
  if (e.summonKind != 1 || core::CountMonsters(g, PlayerSide) == 0) return;
  // The lowest slot that passes both tests wins. When every monster of the player is beyond the
  // effect, the function ends without a message.
  const int16_t target = FirstCandidate(core::ZoneSlots, [&](int16_t s) {
    return MonsterOccupied(g, PlayerSide, s) && MayAffectMonster(g, PlayerSide, s, 1);
  });
  if (target == 0) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  AnnounceEffect(g, Mon(g, PlayerSide, target).CardNumber, "Your opponent chooses this Monster.", "Effect");
  // What is stored is the slot number, 1 or higher, not the card number, so the mark follows the
  // place and not the monster in it. Nothing is stored if the summoned monster left during the
  // messages.
  if (SummonedIsThere(g, e)) SummonedMonster(g, e).EffectParam2 = target;
}

void SummonLowLevelFromHand(Game& g, const SummonEvent& e) {
  const int16_t maxLevel = SummonedCard(g, e).EffectParam2;
  // The limit is inclusive: with a parameter of 4 a level 4 monster fits and a level 5 does not.
  auto fits = [&](const cards::CardRecord& c) { return c.Kind == cards::KindMonster && c.Level <= maxLevel; };
  const int16_t entry = FirstInPileWhere(g, OpponentSide, Pile::Hand, fits);
  // The hand has already been searched, but that changes nothing, so every failed condition can
  // still end the effect silently here.
  if (!IsKind(e.summonKind, {1, 7}) || core::CountMonsters(g, OpponentSide) >= 5 || entry == 0) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Hand, entry), "Your opponent Special Summons this Monster!", "Special Summon");
  SummonFromPile(g, OpponentSide, Pile::Hand, entry, 0, 0);
}

void AttackDirectly(Game& g, const SummonEvent& e) {
  // The player needs at least two monsters; with one or none the effect stays unused and the
  // attack is not lowered.
  if (e.summonKind < 1 || !SummonedIsThere(g, e) || core::CountMonsters(g, PlayerSide) <= 1) return;
  AnnounceEffect(g, e.card, "Your opponent activates this Monster's effect!", "Effect");
  if (!SummonedIsThere(g, e)) return;
  core::MonsterSlot& m = SummonedMonster(g, e);
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - m.EffectParam1);
  // No attack happens here. The 1 in the slot's second parameter is the mark left behind for
  // later, paid for by the lower base attack.
  m.EffectParam2 = 1;
}

// 459: weak monsters of the summoned monster's type come back from the
// opponent's cemetery, drawn at random; the draws end once none is left.
void ReviveOfSubType(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  const cards::CardRecord& c = SummonedCard(g, e);
  const core::MonsterSlot& slot = SummonedMonster(g, e);
  // The type is copied out of the slot before any card moves, so all draws look for the same type.
  // An attack of 1399 still fits below; 1400 does not.
  const int16_t subType = slot.EffectParam3;
  auto fits = [&](int16_t card) {
    const cards::CardRecord& r = core::CardOf(g, card);
    return card > 0 && r.Kind == cards::KindMonster && r.SubType == subType && r.Attack < 1400;
  };
  auto qualifying = [&] {
    int16_t m = 0;
    for (int16_t i = 1; i <= PileCount(g, OpponentSide, Pile::Cemetery); ++i)
      if (fits(PileCard(g, OpponentSide, Pile::Cemetery, i))) ++m;
    return m;
  };
  int16_t n = core::CountMonsters(g, OpponentSide) + slot.EffectParam2 > 5 ? 2 : 0;
  if (n < c.EffectParam2) n = c.EffectParam2;
  // The life points must exceed the cost, so paying cannot bring them to zero: 1000 against a cost
  // of 1000 stops here. The cemetery must also hold at least as many fitting cards as the
  // parameter says.
  if (qualifying() < c.EffectParam2 || g.Duel.LifePoints[OpponentSide] <= c.EffectParam1) return;
  AnnounceEffect(g, e.card, "Your opponent activates this Monster's effect!", "Effect");
  // This check stands between the announcement and the payment, so an effect stopped by it has
  // been shown but costs no life points.
  if (core::FaceUpMonsterCheck(g, OpponentSide, 459)) return;
  PayLifeByEffect(g, OpponentSide, c.EffectParam1, 0, 0);
  // The fitting cards are counted again on each pass, as every summon takes one away. The inner
  // loop relies on this: with none left it would draw forever.
  for (int16_t i = 0; i < n && qualifying() > 0 && !core::DuelOver(g); ++i) {
    int16_t entry = 0;
    // Draws from the whole cemetery and throws back what does not fit, until a fitting card comes
    // up.
    while (entry == 0) {
      const int16_t drawn = RandomIndex(g, PileCount(g, OpponentSide, Pile::Cemetery));
      if (fits(PileCard(g, OpponentSide, Pile::Cemetery, drawn))) entry = drawn;
    }
    // The effect's code is pending while the monsters enter and is cleared after the loop, so it
    // does not reach a later summon. The returns above leave before it is set.
    g.Targeting.PendingEffect = 459;
    AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Cemetery, entry), "Your opponent Special Summons this Monster!", "Special Summon");
    core::EntryContext locked;
    // Each revived monster enters with its attack locked; the lock travels with the entry, not
    // with a later change to the slot.
    locked.attackLocked = true;
    SummonFromPile(g, OpponentSide, Pile::Cemetery, entry, 0, 1, locked);
  }
  g.Targeting.PendingEffect = 0;
}

// 462: the player's first face-up monster loses attack, else one of the opponent's own.
void WeakenFaceUpMonster(Game& g, const SummonEvent& e) {
  if (e.summonKind < 1) return;
  AnnounceOnSummon(g, e, "Effect Activation");
  // The announcement has already been shown, so a field without a face-up monster gets a refusal
  // and not silence.
  if (core::FirstFaceUpMonsterSlot(g, PlayerSide) == 0 && core::FirstFaceUpMonsterSlot(g, OpponentSide) == 0) {
    RefuseEffect(g, "There are no legal cards on the Field.");
    return;
  }
  int16_t side = 0, slot = 0;
  if (core::CountMonsters(g, PlayerSide) > 0 && core::FirstFaceUpMonsterSlot(g, PlayerSide) != 0) {
    side = PlayerSide;
    slot = core::FirstFaceUpMonsterSlot(g, PlayerSide);
  } else if (core::CountMonsters(g, OpponentSide) > 0) {
    side = OpponentSide;
    slot = core::PickTargetMonsterSlot(g, OpponentSide);
  }
  // Slot numbers start at 1, so 0 means no target was found and must not reach the lookup below.
  if (slot == 0) return;
  core::MonsterSlot& m = Mon(g, side, slot);
  AnnounceEffect(g, m.CardNumber, Mirror(side, "Your Monster is affected!", "Your opponent's Monster is affected!"),
                 "Effect");
  // The loss is taken from the base attack: 1500 with a parameter of 500 becomes 1000. The amount
  // comes from the summoned card's record, not from the target.
  m.BaseAttack = core::StoreClamped(int64_t{m.BaseAttack} - SummonedCard(g, e).EffectParam1);
}

// 530: the first cemetery card whose name holds the card's text comes back.
void ReviveByName(Game& g, const SummonEvent& e) {
  if (e.summonKind != 7) return;
  AnnounceEffect(g, e.card, "Your opponent activates this card's effect!", "Effect");
  const std::string part = SummonedCard(g, e).EffectTextParam;
  // Upper and lower case count as equal, and the text may stand anywhere in the name. The search
  // runs from entry 1, so the lowest matching place is taken.
  const int16_t entry = FirstCandidate(PileCount(g, OpponentSide, Pile::Cemetery), [&](int16_t i) {
    return base::ContainsNoCase(core::CardOf(g, PileCard(g, OpponentSide, Pile::Cemetery, i)).Name, part);
  });
  if (entry == 0) {
    RefuseEffect(g, "Your opponent has no legal targets in his or her Cemetery.");
    return;
  }
  AnnounceEffect(g, PileCard(g, OpponentSide, Pile::Cemetery, entry), "Your opponent chooses this card.", "Effect");
  // Unlike ReviveOfSubType, this summon costs no life, sets no pending effect and passes no attack
  // lock.
  SummonFromPile(g, OpponentSide, Pile::Cemetery, entry, 0, 1);
}

// A code without a row here gets no effect from this table; code 459 also appears inside
// ReviveOfSubType and must change together with its row.
constexpr OnSummonEffect kEffects[] = {
    {218, SearchNamedCard},
    {291, SearchBySubKind},
    {378, MarkCountdownTarget},
    {392, SummonLowLevelFromHand},
    {403, AttackDirectly},
    {459, ReviveOfSubType},
    {462, WeakenFaceUpMonster},
    {530, ReviveByName},
};

}  // namespace

// Hands out a view of the constant table above, not a copy; it stays valid for the whole run.
std::span<const OnSummonEffect> OpponentOnSummon218To534() { return kEffects; }

}  // namespace morvask::duel
