// The opponent's cards that deal damage to the player, often at a cost in
// its own life points: fifteen passes in a fixed order, two over its placed
// cards and the rest over its hand. Amounts are worked out wide and stored
// once, so no product or sum wraps round.

#include <algorithm>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/effect_helpers.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

int16_t Wide(int64_t value) { return core::StoreClamped(value); }

void Damage(Game& g, int64_t amount, int16_t kind) { core::LoseLifePoints(g, Player, Wide(amount), kind, 0); }

// ---- Placed cards (passes 1 and 15) ----

// Each of the opponent's placed cards of the code, set or face-up as asked,
// that may be used now and passes `fits`; announced, answered with the
// card's kind, used when it stands, then taken out of play.
void UsePlacedCards(Game& g, int16_t code, int16_t faceDown, bool (*fits)(Game&, const core::MagicTrapSlot&),
                    void (*effect)(Game&, const core::MagicTrapSlot&)) {
  for (int16_t slot = 1; slot <= core::ZoneSlots && !core::DuelOver(g); ++slot) {
    const core::MagicTrapSlot t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0 || t.EffectCode != code || t.FaceDown != faceDown || !fits(g, t)) continue;
    const int16_t kind = core::CardOf(g, t.CardNumber).Kind;
    if (!core::MayActivateMagicTrap(g, Opponent, kind, slot)) continue;
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Card Activation");
    if (PlayerLetsPlayStand(g, kind)) effect(g, t);
    RemoveMagicTrap(g, Opponent, slot);
  }
}

// ---- Shapes of the hand plays ----

// The card leaves the hand before the answer (A) or after it (B).
enum class Leaves { First, Last };

void PlayThenDamage(Game& g, const OpponentPlay& p, const char* title, Leaves leaves, int16_t answerKind,
                    void (*effect)(Game&, const OpponentPlay&), bool refresh) {
  AnnounceOpponentPlay(g, p.card, title);
  if (leaves == Leaves::First) PlayedCardLeaves(g, p);
  const bool stands = PlayerLetsPlayStand(g, answerKind);
  if (stands) effect(g, p);
  if (leaves == Leaves::Last) PlayedCardLeaves(g, p);
  if (refresh) CloseOpponentPlay(g, 0, 0);
}

// ---- The hand passes ----

// Effect 695: damage by the highest level among the player's monster cards in hand.
void HandLevelDamage(Game& g, const OpponentPlay& p) {
  int16_t level = 0;
  for (int16_t i = 1; i <= g.Duel.HandCount[Player]; ++i) {
    const cards::CardRecord& c = core::CardOf(g, g.Duel.Hand[Player][i]);
    if (c.Kind == cards::KindMonster) level = std::max(level, c.Level);
  }
  if (level > 0) Damage(g, int64_t{p.rec.EffectParam1} * level, 1);
}

// Effect 856: the last face-up, unlocked copy of the named monster deals its base attack.
int16_t NamedSourceSlot(Game& g, const OpponentPlay& p) {
  int16_t source = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && m.CardNumber == p.rec.EffectParam1 && m.AttackLock == 0) source = s;
  }
  return source;
}
void NamedMonsterDamage(Game& g, const OpponentPlay& p) {
  const int16_t source = NamedSourceSlot(g, p);
  core::Announce(g, p.card, "Your opponent activates this card!", "Card Activation");
  if (PlayerLetsPlayStand(g) && source > 0) {
    Damage(g, core::Mon(g, Opponent, source).BaseAttack, 1);
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber == p.rec.EffectParam1 && m.FaceDown == 0) m.AttackLock = 1;
    }
  }
  PlayedCardLeaves(g, p);
}

// Effect 644: the player's face-up cards of one kind are destroyed, damage for each.
bool FaceUpOfKind(Game& g, int16_t slot, int16_t kind) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
  return t.CardNumber > 0 && t.FaceDown == 0 && core::CardOf(g, t.CardNumber).Kind == kind;
}
bool KindSweepFits(Game& g, const OpponentPlay& p) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (FaceUpOfKind(g, s, p.rec.EffectParam1)) return true;
  return false;
}
void KindSweep(Game& g, const OpponentPlay& p) {
  core::Announce(g, p.card, "Your opponent plays this card!", "Card Activation");
  g.Targeting.PendingEffect = 644;
  const bool stands = PlayerLetsPlayStand(g);
  g.Targeting.PendingEffect = 0;
  if (stands) {
    int16_t removed = 0;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      if (!FaceUpOfKind(g, s, p.rec.EffectParam1)) continue;
      ++removed;
      g.Targeting.PendingEffect = 644;
      RemoveMagicTrap(g, Player, s);
      g.Targeting.PendingEffect = 0;
    }
    if (removed > 0) Damage(g, int64_t{p.rec.EffectParam2} * removed, 1);
  }
  PlayedCardLeaves(g, p);
}

// Effect 689: half the opponent's life points from both sides; the cost is
// paid before the answer.
bool HalfLifeFits(Game& g, const OpponentPlay&) {
  return g.Duel.LifePoints[Opponent] / 2.0 >= g.Duel.LifePoints[Player];
}
void HalfLifeBoth(Game& g, const OpponentPlay& p) {
  const int16_t half = core::HalfToEven(g.Duel.LifePoints[Opponent]);
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  core::LoseLifePoints(g, Opponent, half, 0, 0);
  if (PlayerLetsPlayStand(g, p.rec.Kind)) core::LoseLifePoints(g, Player, half, 0, 0);
  PlayedCardLeaves(g, p);
  CloseOpponentPlay(g, 0, 0);
}

// Effect 686: the opponent's top deck card to its cemetery, damage by its kind.
void TopCardDamage(Game& g, const OpponentPlay& p) {
  core::DuelState& d = g.Duel;
  if (d.DeckCount[Opponent] <= 0) return;
  const int16_t top = d.Deck[Opponent][1];
  core::Announce(g, top, "This card is put into your opponent's Cemetery.", "Effect");
  const int16_t kind = core::CardOf(g, top).Kind;
  const int16_t amount = kind == cards::KindMonster ? p.rec.EffectParam1 : kind == cards::KindMagic ? p.rec.EffectParam2 : kind == cards::KindTrap ? p.rec.EffectParam3 : 0;
  core::SendToCemetery(g, Opponent, top);
  core::RemoveFromDeck(g, Opponent, 1, 0);
  Damage(g, amount, 1);
}

// Effect 205: P1 dice, a hundred for each pip.
void DiceDamage(Game& g, const OpponentPlay& p) {
  int64_t total = 0;
  for (int16_t i = 0; i < p.rec.EffectParam1; ++i) total += core::RollDie(g, Opponent, 6);
  const int16_t amount = Wide(total * 100);
  core::Say(g, "It does " + core::Num(amount) + " damage to you!", "Damage");
  Damage(g, amount, 1);
}

// Effect 152: damage by the copies of the card in both cemeteries; the
// message follows once the card has left the hand.
void CopiesDamage(Game& g, const OpponentPlay& p) {
  AnnounceOpponentPlay(g, p.card, "Card Play");
  const bool stands = PlayerLetsPlayStand(g);
  int16_t amount = 0;
  if (stands) {
    int64_t copies = 0;
    for (int16_t side : {Player, Opponent})
      for (int16_t i = 1; i <= g.Duel.CemeteryCount[side]; ++i)
        if (g.Duel.Cemetery[side][i] == p.card) ++copies;
    amount = Wide(int64_t{p.rec.EffectParam2} * copies + p.rec.EffectParam1);
    Damage(g, amount, 1);
  }
  PlayedCardLeaves(g, p);
  if (stands) core::Say(g, "It does " + core::Num(amount) + " damage to you!", "Magic Card");
}

const HandPass kHandPasses[] = {
    // Effect 2: plain damage.
    {2, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       PlayThenDamage(g, p, "Magic Card", Leaves::First, 2,
                      [](Game& g, const OpponentPlay& p) { Damage(g, p.rec.EffectParam1, 0); }, true);
     }},
    // Effect 794: damage, and the same gained.
    {794, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       PlayThenDamage(g, p, "Magic Card", Leaves::First, 2,
                      [](Game& g, const OpponentPlay& p) {
                        Damage(g, p.rec.EffectParam1, 0);
                        core::GainLifePoints(g, Opponent, p.rec.EffectParam1);
                      },
                      true);
     }},
    {695, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) { PlayThenDamage(g, p, "Magic Card", Leaves::Last, 2, HandLevelDamage, true); }},
    {856, true, 1, false,
     [](Game& g, const OpponentPlay& p) { return core::CountMonsters(g, Player) > 0 && NamedSourceSlot(g, p) > 0; },
     NamedMonsterDamage},
    {644, false, 3, false, KindSweepFits, KindSweep},
    // Effect 690: damage, then the player draws.
    {690, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) {
       PlayThenDamage(g, p, "Magic Card", Leaves::Last, p.rec.Kind,
                      [](Game& g, const OpponentPlay& p) {
                        Damage(g, p.rec.EffectParam1, 0);
                        core::DrawCards(g, Player, p.rec.EffectParam2);
                      },
                      true);
     }},
    {689, false, 3, false, HalfLifeFits, HalfLifeBoth},
    {686, false, 3, false, [](Game& g, const OpponentPlay&) { return g.Duel.DeckCount[Opponent] > 1; },
     [](Game& g, const OpponentPlay& p) { PlayThenDamage(g, p, "Effect", Leaves::Last, p.rec.Kind, TopCardDamage, false); }},
    // Effect 443: damage while the opponent is low.
    {443, false, 3, false,
     [](Game& g, const OpponentPlay& p) { return g.Duel.LifePoints[Opponent] <= p.rec.EffectParam2; },
     [](Game& g, const OpponentPlay& p) {
       PlayThenDamage(g, p, "Magic Card", Leaves::First, 2,
                      [](Game& g, const OpponentPlay& p) { Damage(g, p.rec.EffectParam3, 0); }, true);
     }},
    {205, false, 3, false, nullptr,
     [](Game& g, const OpponentPlay& p) { PlayThenDamage(g, p, "Magic Card", Leaves::Last, 2, DiceDamage, true); }},
    // Effect 38: damage for each card in the player's hand, counted at the announcement.
    {38, false, 3, false, [](Game& g, const OpponentPlay&) { return g.Duel.HandCount[Player] > 1; },
     [](Game& g, const OpponentPlay& p) {
       const int64_t amount = int64_t{p.rec.EffectParam1} * g.Duel.HandCount[Player];
       AnnounceOpponentPlay(g, p.card, "Magic Card");
       PlayedCardLeaves(g, p);
       if (PlayerLetsPlayStand(g)) Damage(g, amount, 1);
       CloseOpponentPlay(g, 0, 0);
     }},
    {152, false, 1, false, nullptr, CopiesDamage},
    // Effect 37: damage to both sides.
    {37, false, 2, false,
     [](Game& g, const OpponentPlay& p) { return g.Duel.LifePoints[Opponent] >= 6 * int64_t{p.rec.EffectParam2}; },
     [](Game& g, const OpponentPlay& p) {
       PlayThenDamage(g, p, "Magic Card", Leaves::Last, 2,
                      [](Game& g, const OpponentPlay& p) {
                        Damage(g, p.rec.EffectParam1, 1);
                        core::LoseLifePoints(g, Opponent, p.rec.EffectParam2, 1, 0);
                      },
                      true);
     }},
};

}  // namespace

void OpponentPlaysDamageMagic(Game& g) {
  // Effect 861, set: damage for each card in the player's cemetery.
  UsePlacedCards(
      g, 861, 1,
      [](Game& g, const core::MagicTrapSlot&) {
        return core::CountMonsters(g, Player) > 0 && g.Duel.CemeteryCount[Player] >= 15;
      },
      [](Game& g, const core::MagicTrapSlot& t) { Damage(g, int64_t{t.EffectParam1} * g.Duel.CemeteryCount[Player], 1); });
  for (const HandPass& pass : kHandPasses) {
    // The hand-level damage needs a card in the player's hand; the kind
    // sweep a card in the player's zone, both tested as the pass begins.
    if (pass.code == 695 && g.Duel.HandCount[Player] <= 0) continue;
    if (pass.code == 644 && core::CountMagicTraps(g, Player) <= 0) continue;
    RunHandPass(g, pass);
  }
  // Effect 640, face-up: damage once the opponent's cemetery is full enough.
  UsePlacedCards(
      g, 640, 0,
      [](Game& g, const core::MagicTrapSlot& t) { return g.Duel.CemeteryCount[Opponent] >= t.EffectParam1; },
      [](Game& g, const core::MagicTrapSlot& t) { Damage(g, t.EffectParam2, 1); });
}

}  // namespace morvask::duel
