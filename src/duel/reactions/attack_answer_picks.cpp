// The answers to a declared attack that pick a monster or a card: the
// player picks by answering one candidate at a time, the opponent by rule.
#include <algorithm>
#include <string>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/attack_answer_parts.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Announce;
using core::CardOf;
using core::Num;
using core::Say;

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The player's answers below ask this after their own preconditions and before they change
// anything, so a No can return false with the card still placed and no cost paid.
bool AskSetCard(Game& g, int16_t card) {
  return core::AskAbout(g, card, "You have a Set [" + CardOf(g, card).Name + "].  Would you like to activate it now?",
                        "Confirmation");
}

// The attacking side's strongest monster in attack position (the lowest
// slot on a tie), the attacker itself when it shares that strength; 0 none.
int16_t StrongestAttacker(AttackAnswerPass& p) {
  // Slots count from 1, so 0 is free to mean that no monster in attack position has been found
  // yet.
  int16_t best = 0;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(p.g, p.other, s);
    if (m.CardNumber <= 0 || m.Position != 0) continue;
    if (best == 0 || m.Attack > core::Mon(p.g, p.other, best).Attack) best = s;
  }
  // The loop keeps the lowest slot on a tie, so the attacker is put first here. With 1800 attack
  // in slots 2 and 4 and the attacker in 4, the loop ends on 2 and this step changes it to 4.
  if (best != 0 && p.AttackerPresent() && core::Mon(p.g, p.other, p.attackerSlot).Attack == core::Mon(p.g, p.other, best).Attack)
    best = p.attackerSlot;
  return best;
}

// The target is looked up here and not before the chained window, so a monster that left or
// changed during that window is judged as it is now. With no monster in attack position nothing is
// destroyed, though the caller still uses up the card.
void DestroyStrongest(AttackAnswerPass& p) {
  const int16_t slot = StrongestAttacker(p);
  if (slot == 0) return;
  Announce(p.g, core::Mon(p.g, p.other, slot).CardNumber,
           p.own == Player ? "Your opponent's Monster is destroyed!" : "Your Monster is destroyed!", "Effect");
  p.ActingForOwnSide([&] { DestroyMonster(p.g, p.other, slot, 0); });
}

// The chained window of the other side, then, unless it cancelled the
// answer, the attacking side's strongest monster destroyed; the answering
// card of `side`'s slot leaves play either way.
void DestroyStrongestUnlessCancelled(AttackAnswerPass& p, int16_t side, int16_t slot) {
  // The window has to run first, because Negated reads the flag as the window left it.
  ReactionWindow(p.g, core::OtherSide(side), 3, 0);
  if (!Negated(p.g)) DestroyStrongest(p);
  RemoveMagicTrap(p.g, side, slot);
  SettleBoard(p.g, 1, 1);
}

// The same with the attacker destroyed, when it is still there.
void DestroyAttackerUnlessCancelled(AttackAnswerPass& p, int16_t side, int16_t slot) {
  ReactionWindow(p.g, core::OtherSide(side), 3, 0);
  // The attacker is looked for again because the chained window may have taken it off the field;
  // the answering card is spent even then.
  if (!Negated(p.g) && p.AttackerPresent())
    p.ActingForOwnSide([&] { DestroyMonster(p.g, core::OtherSide(side), p.attackerSlot, 0); });
  RemoveMagicTrap(p.g, side, slot);
  SettleBoard(p.g, 1, 1);
}

// The own face-up monsters bearing the card named by the answering card's record.
bool IsNamedMonster(Game& g, int16_t side, int16_t slot, int16_t named) {
  // A face-down copy of the named card does not count, and a record that names no card (0) matches
  // nothing.
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  return m.CardNumber > 0 && m.FaceDown == 0 && named > 0 && m.CardNumber == named;
}

}  // namespace

// False means only that the player declined. Once he accepts, the card is spent and the result is
// true, even when the answer is cancelled or finds no target.
bool PlayerDestroysStrongest(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  if (!AskSetCard(g, core::MagicTrap(g, Player, slot).CardNumber)) return false;
  DestroyStrongestUnlessCancelled(p, Player, slot);
  return true;
}

bool OpponentDestroysStrongest(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  const int16_t card = core::MagicTrap(g, Opponent, slot).CardNumber;
  core::ShowCard(g, card);
  // The card is turned up before the announcement and the chained window, so both take place with
  // it already face-up.
  core::MagicTrap(g, Opponent, slot).FaceDown = 0;
  SettleBoard(g, 0, 1);
  Say(g, "Your opponent activates a " + CardOf(g, card).Name + "!", "Trap Activation");
  core::ShowCard(g, 0);
  DestroyStrongestUnlessCancelled(p, Opponent, slot);
  return true;
}

// Makes the attacker battle another monster of its own side, by attack or defence depending on the
// other's position. Because both monsters are the opponent's, the life points lost in either
// direction are the opponent's too. The card is spent even when it is cancelled.
bool PlayerTurnsAttackAround(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  auto candidate = [&](int16_t s) { return s != p.attackerSlot && core::Mon(g, Opponent, s).CardNumber > 0; };
  // The attacker must still be there to battle, and another of its side's monsters to battle it.
  if (core::CountMonsters(g, Player) < 1 || core::CountMonsters(g, Opponent) < 2 || !p.AttackerPresent() ||
      FirstThat(core::ZoneSlots, candidate) == 0)
    return false;
  if (!AskSetCard(g, core::MagicTrap(g, Player, slot).CardNumber)) return false;
  ReactionWindow(g, Opponent, 3, 0);
  // The conditions tested before the question are tested again, since the chained window can
  // remove the attacker or the last other monster.
  if (!Negated(g) && p.AttackerPresent() && FirstThat(core::ZoneSlots, candidate) != 0) {
    const int16_t picked = OfferPasses(core::ZoneSlots, candidate, [&](int16_t s) {
      const core::MonsterSlot& m = core::Mon(g, Opponent, s);
      // For a face-down monster -1 is passed in place of its card number, so the question does not
      // carry which card it is.
      return core::AskAbout(g, m.FaceDown == 1 ? int16_t{-1} : m.CardNumber, "Choose this monster?", "Effect");
    });
    const core::MonsterSlot& attacker = core::Mon(g, Opponent, p.attackerSlot);
    const core::MonsterSlot& other = core::Mon(g, Opponent, picked);
    if (other.Position == 0) {
      // The difference is taken before a destruction can change either slot. Attacker 1800 against
      // 1500 gives 300: the picked monster falls and the opponent loses 300. Attacker 1500 against
      // 1800 gives -300: the attacker falls and the loss is again 300. On 0 both fall and no life
      // points are lost.
      const int32_t diff = int32_t{attacker.Attack} - other.Attack;
      if (diff > 0) {
        DestroyMonster(g, Opponent, picked, 1);
        core::LoseLifePoints(g, Opponent, core::StoreClamped(diff), 1, 1);
      } else if (diff < 0) {
        DestroyMonster(g, Opponent, p.attackerSlot, 1);
        core::LoseLifePoints(g, Opponent, core::StoreClamped(-int64_t{diff}), 1, 1);
      } else {
        DestroyMonster(g, Opponent, p.attackerSlot, 1);
        DestroyMonster(g, Opponent, picked, 1);
      }
    } else {
      // Against a defender the attacker is never destroyed. 1800 against 2000 costs the opponent
      // 200 and both monsters stay; 2000 against 1800 destroys the defender without a loss; equal
      // values change nothing.
      const int32_t diff = int32_t{attacker.Attack} - other.Defense;
      if (diff > 0)
        DestroyMonster(g, Opponent, picked, 1);
      else if (diff < 0)
        core::LoseLifePoints(g, Opponent, core::StoreClamped(-int64_t{diff}), 1, 1);
    }
    // Reached only when the card was not cancelled, so a cancelled card leaves the declared attack
    // as it was.
    AttackContinues(g) = 0;
  }
  RemoveMagicTrap(g, Player, slot);
  SettleBoard(g, 1, 1);
  return true;
}

// One strength value works in both directions: the sacrifice must have at most that attack, while
// the opponent's monsters on the field and in the hand are hit from that attack upwards. With
// 1000, a monster of exactly 1000 can be sacrificed and would also be destroyed on the other side.
bool PlayerSacrificesAndPoisons(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  core::DuelState& d = g.Duel;
  // This is a copy, not a reference, so the values read from it do not depend on what later
  // happens to the slot.
  const core::MagicTrapSlot t = core::MagicTrap(g, Player, slot);
  const int16_t mainType = t.EffectParam1;
  const int16_t strength = t.EffectParam2;
  auto sacrifice = [&](int16_t s) {
    const core::MonsterSlot& m = core::Mon(g, Player, s);
    return m.CardNumber > 0 && m.MainType == mainType && m.Attack <= strength;
  };
  if (FirstThat(core::ZoneSlots, sacrifice) == 0) return false;
  if (!AskSetCard(g, t.CardNumber)) return false;
  // The player chooses before the chained window, but the monster is given up only after it, so a
  // cancelled card costs no monster.
  const int16_t picked = OfferPasses(core::ZoneSlots, sacrifice, [&](int16_t s) {
    return core::AskAbout(g, core::Mon(g, Player, s).CardNumber, "Sacrifice this monster?", "Confirmation");
  });
  ReactionWindow(g, Opponent, 3, 0);
  if (!Negated(g)) {
    core::MagicTrap(g, Player, slot).FaceDown = 0;
    if (picked != 0) DestroyMonster(g, Player, picked, 0);
    SettleBoard(g, 1, 1);
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber <= 0) continue;
      Announce(g, m.CardNumber, "Your opponent's Monster is revealed.", "Reveal");
      // The slot is read afresh after the announcement, and one that is empty by then is passed
      // over.
      if (core::Mon(g, Opponent, s).CardNumber > 0 && core::Mon(g, Opponent, s).Attack >= strength)
        p.ActingForOwnSide([&] { DestroyMonster(g, Opponent, s, 0); });
    }
    // The same hand position is looked at again after a discard: the next card moved into it.
    const int16_t start = std::clamp<int16_t>(d.HandCount[Opponent], 0, core::HandCapacity);
    int16_t index = 1;
    // The count taken at the start limits the looks, and the current count keeps the index inside
    // the shrinking hand. If the second and third of three cards are strong monsters, index 2
    // discards both in turn, then exceeds the remaining count of 1 and the loop ends.
    for (int16_t seen = 0; seen < start && index <= d.HandCount[Opponent]; ++seen) {
      const int16_t card = d.Hand[Opponent][index];
      const cards::CardRecord& r = CardOf(g, card);
      if (r.Kind != cards::KindMonster || r.Attack < strength) {
        ++index;
        continue;
      }
      core::ShowCard(g, card);
      Say(g, "Your opponent discards this card.", "Effect");
      core::RemoveHandCard(g, Opponent, index);
      core::SendToCemetery(g, Opponent, card);
      core::ShowCard(g, 0);
    }
    // The strength and the count of 3 stay in the duel state after this answer. A second use
    // overwrites them and does not add to them; a cancelled card sets neither.
    d.DrawDiscardEffect.Threshold = strength;
    d.DrawDiscardEffect.TurnsLeft = 3;
  }
  RemoveMagicTrap(g, Player, slot);
  SettleBoard(g, 0, 1);
  return true;
}

// Only a cancelled card is removed here. Otherwise it stays in its slot, which is why the
// turning-up below first checks whether it is still face-down.
bool PlayerMovesAttackToNamed(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  const int16_t card = core::MagicTrap(g, Player, slot).CardNumber;
  if (core::CountMonsters(g, Player) < 2) return false;
  if (!AskSetCard(g, card)) return false;
  ReactionWindow(g, Opponent, 3, 0);
  if (Negated(g)) {
    RemoveMagicTrap(g, Player, slot);
    return true;
  }
  const int16_t named = CardOf(g, card).EffectParam1;
  auto legal = [&](int16_t s) { return IsNamedMonster(g, Player, s, named); };
  if (FirstThat(core::ZoneSlots, legal) == 0) {
    Say(g, "You don't have a legal Monster on the Field.", "Can't");
    return true;
  }
  if (core::MagicTrap(g, Player, slot).FaceDown == 1) {
    core::MagicTrap(g, Player, slot).FaceDown = 0;
    SettleBoard(g, 0, 1);
  }
  // The target is a reference held by the pass, so this assignment redirects the attack for the
  // caller as well.
  p.targetSlot = OfferPasses(core::ZoneSlots, legal, [&](int16_t s) {
    return core::AskAbout(g, core::Mon(g, Player, s).CardNumber, "Choose this monster?", "Confirmation");
  });
  return true;
}

bool OpponentMovesAttackToNamed(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  const int16_t card = core::MagicTrap(g, Opponent, slot).CardNumber;
  const int16_t named = CardOf(g, card).EffectParam1;
  auto legal = [&](int16_t s) { return IsNamedMonster(g, Opponent, s, named); };
  // The opponent needs a legal monster before it announces the card, whereas the player's version
  // looks for one only after the chained window.
  if (core::CountMonsters(g, Opponent) < 2 || FirstThat(core::ZoneSlots, legal) == 0) return false;
  Announce(g, card, "Your opponent activates this card!", "Effect");
  ReactionWindow(g, Player, 3, 0);
  if (Negated(g)) {
    RemoveMagicTrap(g, Opponent, slot);
    // False lets the pass go on to further cards although this one has been removed.
    return false;
  }
  if (core::MagicTrap(g, Opponent, slot).FaceDown == 1) {
    core::MagicTrap(g, Opponent, slot).FaceDown = 0;
    SettleBoard(g, 0, 1);
  }
  // The choice is made again after the window, as the monster found earlier may be gone. The
  // lowest legal slot wins; with none left the target stays unchanged and the pass still ends.
  const int16_t chosen = FirstThat(core::ZoneSlots, legal);
  if (chosen == 0) return true;
  Announce(g, core::Mon(g, Opponent, chosen).CardNumber, "Your opponent chooses this Monster. (Slot" + Num(chosen) + ")",
           "Effect");
  p.targetSlot = chosen;
  return true;
}

// The discards are paid before the chained window opens, so they are lost even when the answer is
// then cancelled.
bool PlayerDiscardsToDestroy(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  core::DuelState& d = g.Duel;
  const int16_t card = core::MagicTrap(g, Player, slot).CardNumber;
  const int16_t cost = core::MagicTrap(g, Player, slot).EffectParam1;
  if (!p.AttackerPresent() || d.HandCount[Player] < cost) return false;
  if (!AskSetCard(g, card)) return false;
  for (int16_t k = 0; k < cost; ++k) {
    const int16_t index = OfferPasses(
        std::clamp<int16_t>(d.HandCount[Player], 0, core::HandCapacity), [](int16_t) { return true; },
        [&](int16_t i) { return core::AskAbout(g, d.Hand[Player][i], "Discard this card?", "Confirmation"); });
    if (index == 0) break;
    // The card number must be read before the removal, because the next card moves into this
    // position.
    const int16_t discarded = d.Hand[Player][index];
    core::RemoveHandCard(g, Player, index);
    core::SendToCemetery(g, Player, discarded);
  }
  DestroyAttackerUnlessCancelled(p, Player, slot);
  return true;
}

void OpponentDiscardsToDestroy(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  core::DuelState& d = g.Duel;
  const int16_t card = core::MagicTrap(g, Opponent, slot).CardNumber;
  const int16_t cost = core::MagicTrap(g, Opponent, slot).EffectParam1;
  if (!p.AttackerPresent() || d.HandCount[Opponent] < cost) return;
  Announce(g, card, "Your opponent activates this card!", "Confirmation");
  // The hand is searched anew for each discard. With monster, spell, monster, trap and a cost of
  // 2, position 3 goes first, then position 1, and the spell and trap are kept. The count test
  // ends the loop if the hand runs out early.
  for (int16_t k = 0; k < cost && d.HandCount[Opponent] > 0; ++k) {
    // The monster with the highest hand position, else the last card.
    const int16_t count = std::clamp<int16_t>(d.HandCount[Opponent], 0, core::HandCapacity);
    int16_t index = count;
    for (int16_t i = count; i >= 1; --i)
      if (CardOf(g, d.Hand[Opponent][i]).Kind == cards::KindMonster) {
        index = i;
        break;
      }
    const int16_t discarded = d.Hand[Opponent][index];
    core::RemoveHandCard(g, Opponent, index);
    core::SendToCemetery(g, Opponent, discarded);
    Announce(g, discarded, "Your opponent discard this card.", "Discard");
  }
  DestroyAttackerUnlessCancelled(p, Opponent, slot);
}

bool PlayerMovesAttackToOwn(AttackAnswerPass& p, int16_t slot) {
  Game& g = p.g;
  // The monster already under attack is left out, so a choice always changes the target.
  auto candidate = [&](int16_t s) { return s != p.targetSlot && core::Mon(g, Player, s).CardNumber > 0; };
  if (core::CountMonsters(g, Player) < 2 || FirstThat(core::ZoneSlots, candidate) == 0) return false;
  if (!AskSetCard(g, core::MagicTrap(g, Player, slot).CardNumber)) return false;
  ReactionWindow(g, Opponent, 3, 0);
  if (!Negated(g)) {
    const int16_t picked = OfferPasses(core::ZoneSlots, candidate, [&](int16_t s) {
      return core::AskAbout(g, core::Mon(g, Player, s).CardNumber, "Change to this monster?", "Confirmation");
    });
    // Without a pick the attack keeps its old target, but the card is still spent.
    if (picked != 0) p.targetSlot = picked;
  }
  RemoveMagicTrap(g, Player, slot);
  SettleBoard(g, 1, 1);
  return true;
}

}  // namespace morvask::duel
