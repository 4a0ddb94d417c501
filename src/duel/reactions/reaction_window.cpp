// The reaction window: the one moment at which a side may answer what the
// other side does. The player is asked about each eligible card in turn; the
// computer opponent uses its eligible cards by fixed rules. Every answer is
// an activation too and opens the first side's window in turn.

#include "duel/reactions/reaction_window.h"

#include <span>
#include <string>

#include "base/numbers.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/sacrifice.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// What the window answers.
struct Window {
  int16_t side;
  int16_t eventKind;
  int16_t summonKind;
};

// Where an answering code is looked for in a slot number's turn.
enum class Where {
  Set,            // the answering side's face-down card in the magic/trap slot of this number
  FaceUpMagicNegatorBoth,  // a face-up effect-162 card in the player's slot of this number, then the opponent's
  FaceUpMagicNegatorOwn,   // a face-up effect-162 card in the answering side's slot of this number
  Monster,        // the answering side's monster in the monster slot of this number
};

struct AnswerRow {
  int16_t code;
  Where where;
};

int16_t& Negated(Game& g) { return g.Duel.NegatedFlag; }
void FlipNegated(Game& g) { Negated(g) = Negated(g) == 0 ? 1 : 0; }

// The chained window of an answer: the other side may cancel it. Afterwards
// the flag reads 1 when the answer stands, 0 when it was cancelled.
void AnswerStands(Game& g, int16_t side) {
  ReactionWindow(g, core::OtherSide(side), 3, 0);
  FlipNegated(g);
}

// The answering card leaves play, unless something took it out meanwhile.
void RemoveAnswer(Game& g, int16_t side, int16_t slot, int16_t card) {
  if (core::MagicTrap(g, side, slot).CardNumber == card && card > 0) RemoveMagicTrap(g, side, slot);
}

int16_t MonsterCardsInCemetery(Game& g, int16_t side) {
  int16_t n = 0;
  for (int16_t i = 1; i <= g.Duel.CemeteryCount[side]; ++i)
    if (core::CardOf(g, g.Duel.Cemetery[side][i]).Kind == cards::KindMonster) ++n;
  return n;
}

using core::HasFaceUpMonster;

// The discard dialog shown `times` times for the player's discards.
void ShowDiscardDialog(Game& g, int16_t times) {
  for (int16_t k = 0; k < times; ++k) {
    g.Duel.DiscardsRemaining = static_cast<int16_t>(times - k);
    if (!g.Services.ShowDuelDialog(g, core::DuelDialog::Discard)) break;
  }
  g.Duel.DiscardsRemaining = 0;
}

// ---- The player's answers ----

// The player is offered the placed card; a Yes turns it face up.
bool PlayerActivatesPlacedCard(Game& g, core::MagicTrapSlot& t) {
  const int16_t card = t.CardNumber;
  if (!core::AskAbout(g, card, "You have a " + core::CardName(g, card) + " placed. " + "Would you like to activate it now?",
                      "Confirmation"))
    return false;
  t.FaceDown = 0;
  return true;
}

// Chooses one of the monsters in the side's slots by asking about each in
// turn; the passes start again after the last one and end at once when no
// monster is left to ask about. 0 when there was none.
int16_t AskForMonster(Game& g, int16_t side, bool faceUpOnly, const std::string& question) {
  for (;;) {
    bool any = false;
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.CardNumber <= 0 || (faceUpOnly && m.FaceDown != 0)) continue;
      any = true;
      if (core::AskAbout(g, m.CardNumber, question, "Confirmation")) return s;
    }
    if (!any) return 0;
  }
}

// Effect 321's second effect: the player destroys a face-up monster of the
// opponent and deals its attack as battle damage.
void OfferDestructionForDamage(Game& g) {
  if (!HasFaceUpMonster(g, Opponent)) return;
  if (!core::AskYesNo(g, "Would you like to use this card's second effect?", "Confirmation")) return;
  const int16_t chosen = AskForMonster(g, Opponent, true, "Choose this Monster?");
  if (chosen == 0) return;
  const int16_t attack = core::Mon(g, Opponent, chosen).Attack;
  DestroyMonster(g, Opponent, chosen, 0);
  core::LoseLifePoints(g, Opponent, attack, 1, 0);
}

void PlayerSetAnswer(Game& g, const Window& w, int16_t slot) {
  core::MagicTrapSlot& t = core::MagicTrap(g, Player, slot);
  const int16_t card = t.CardNumber;
  const int16_t code = t.EffectCode;
  const int16_t p1 = t.EffectParam1;
  core::DuelState& d = g.Duel;
  switch (code) {
    case 187:
      if (!PlayerActivatesPlacedCard(g, t)) return;
      if (w.eventKind == 1) {
        // Answering a summon, half the life points are paid only when the answer stands.
        AnswerStands(g, Player);
        if (Negated(g) == 1) core::LoseLifePoints(g, Player, core::HalfToEven(d.LifePoints[Player]), 0, 0);
      } else {
        core::LoseLifePoints(g, Player, core::HalfToEven(d.LifePoints[Player]), 0, 0);
        AnswerStands(g, Player);
      }
      RemoveAnswer(g, Player, slot, card);
      return;
    case 301: {
      if (!PlayerActivatesPlacedCard(g, t)) return;
      // The monster to give up is chosen before the chained window; with no
      // monster really in a slot the answer ends without effect.
      const int16_t chosen = AskForMonster(g, Player, false, "Sacrifice this monster?");
      if (chosen == 0) return;
      AnswerStands(g, Player);
      if (Negated(g) == 1) {
        DestroyMonster(g, Player, chosen, 0);
        RemoveAnswer(g, Player, slot, card);
      } else {
        Negated(g) = 0;
      }
      return;
    }
    case 134:
    case 138:
    case 188:
      if (!PlayerActivatesPlacedCard(g, t)) return;
      core::LoseLifePoints(g, Player, p1, 0, 0);
      AnswerStands(g, Player);
      RemoveAnswer(g, Player, slot, card);
      return;
    case 162:
      if (!PlayerActivatesPlacedCard(g, t)) return;
      AnswerStands(g, Player);
      // A standing answer stays face up and from then on cancels every magic card.
      if (Negated(g) == 0) RemoveAnswer(g, Player, slot, card);
      return;
    case 302:
      if (!PlayerActivatesPlacedCard(g, t)) return;
      ShowDiscardDialog(g, 1);
      AnswerStands(g, Player);
      RemoveAnswer(g, Player, slot, card);
      return;
    case 321:
      if (!PlayerActivatesPlacedCard(g, t)) return;
      ShowDiscardDialog(g, p1);
      AnswerStands(g, Player);
      if (Negated(g) == 1) OfferDestructionForDamage(g);
      RemoveAnswer(g, Player, slot, card);
      return;
    case 702:
      if (!core::AskAbout(g, card, "Would you like to activate this card?", "Confirmation")) return;
      t.FaceDown = 0;
      AnswerStands(g, Player);
      RemoveAnswer(g, Player, slot, card);
      return;
    default: return;
  }
}

void PlayerMonsterAnswer(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, Player, slot);
  const int16_t card = m.CardNumber;
  switch (m.EffectCode) {
    case 410: {
      const int16_t discards = m.EffectParam1;
      if (!core::AskAbout(g, card, "Would you like to activate this Monster's effect?", "Confirmation")) return;
      ShowDiscardDialog(g, discards);
      FlipNegated(g);
      return;
    }
    case 837:
    case 872:
      if (!core::AskAbout(g, card, "Would you like to activate this Monster's effect?", "Confirmation")) return;
      FlipNegated(g);
      return;
    case 676:
      if (!core::AskAbout(g, card, "Would you like to activate this card's effect?", "Confirmation")) return;
      SacrificeMonster(g, Player, slot, 2);
      Negated(g) = 1;
      return;
    default: return;
  }
}

// ---- The opponent's answers ----

// The opponent's use of a set card: turned face up, announced, its cost
// paid, the player's chained window, then out of play.
void OpponentUsesPlacedCard(Game& g, int16_t slot, int16_t cost) {
  core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  const int16_t card = t.CardNumber;
  core::ShowCard(g, card);
  t.FaceDown = 0;
  SettleBoard(g, 0, 1);
  core::Say(g, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Card");
  core::ShowCard(g, 0);
  if (cost > 0) core::LoseLifePoints(g, Opponent, cost, 0, 0);
  AnswerStands(g, Opponent);
}

// Effect 302: the opponent throws away its last monster card (else its last card).
void DiscardLastMonster302(Game& g, int16_t slot) {
  core::DuelState& d = g.Duel;
  core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  const int16_t card = t.CardNumber;
  core::ShowCard(g, card);
  t.FaceDown = 0;
  core::Say(g, "Your opponent activates a " + core::CardName(g, card) + "!", "Trap Reaction");
  core::ShowCard(g, 0);
  int16_t at = 0;
  for (int16_t i = 1; i <= d.HandCount[Opponent]; ++i)
    if (core::CardOf(g, d.Hand[Opponent][i]).Kind == cards::KindMonster && d.Hand[Opponent][i] > 0) at = i;
  if (at == 0) at = d.HandCount[Opponent];
  Negated(g) = 1;
  RemoveAnswer(g, Opponent, slot, card);
  if (at >= 1 && at <= d.HandCount[Opponent]) {
    const int16_t discard = d.Hand[Opponent][at];
    core::SendToCemetery(g, Opponent, discard);
    core::Announce(g, discard, "Your opponent discard this card.", "Discard");
    core::RemoveHandCard(g, Opponent, at);
  }
  AnswerStands(g, Opponent);
}

// Effect 321: discards, then the destruction effect on the player's first face-up monster.
void DiscardThenDestroy321(Game& g, int16_t slot) {
  core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  const int16_t card = t.CardNumber;
  int16_t discards = t.EffectParam1;
  t.FaceDown = 0;
  SettleBoard(g, 0, 1);
  core::Announce(g, card, "Your opponent activates this card!", "Card Activation");
  ChooseDiscards(g, discards);
  AnswerStands(g, Opponent);
  if (Negated(g) == 1) {
    const int16_t chosen = core::FirstFaceUpMonsterSlot(g, Player);
    if (chosen != 0) {
      core::Say(g, "Your opponent uses this card's destruction effect!", "Effect");
      core::Announce(g, core::Mon(g, Player, chosen).CardNumber, "Your opponent chooses this Monster.", "Effect");
      const int16_t attack = core::Mon(g, Player, chosen).Attack;
      DestroyMonster(g, Player, chosen, 0);
      core::LoseLifePoints(g, Player, attack, 1, 0);
    }
  }
  RemoveAnswer(g, Opponent, slot, card);
}

void OpponentSetAnswer(Game& g, const Window& w, int16_t slot) {
  core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
  const int16_t card = t.CardNumber;
  const int16_t code = t.EffectCode;
  const int16_t p1 = t.EffectParam1;
  core::DuelState& d = g.Duel;
  const int16_t life = d.LifePoints[Opponent];
  switch (code) {
    case 187:
      if (life <= core::HalfToEven(life)) return;
      OpponentUsesPlacedCard(g, slot, core::HalfToEven(life));
      RemoveAnswer(g, Opponent, slot, card);
      return;
    case 134:
    case 138:
    case 188:
      if (life <= p1) return;
      OpponentUsesPlacedCard(g, slot, p1);
      RemoveAnswer(g, Opponent, slot, card);
      return;
    case 162:
      OpponentUsesPlacedCard(g, slot, 0);
      if (Negated(g) == 0) RemoveAnswer(g, Opponent, slot, card);
      return;
    case 302:
      if (d.HandCount[Opponent] < 1) return;
      DiscardLastMonster302(g, slot);
      return;
    case 321:
      if (!core::IsAnsweredByPaidNegation(g.Targeting.PendingEffect) || d.HandCount[Opponent] < p1) return;
      DiscardThenDestroy321(g, slot);
      return;
    case 702: {
      if (MonsterCardsInCemetery(g, Opponent) < p1) return;
      core::Announce(g, card, "Your opponent activates this card!", "Card Activation");
      t.FaceDown = 0;
      AnswerStands(g, Opponent);
      RemoveAnswer(g, Opponent, slot, card);
      return;
    }
    default: (void)w; return;
  }
}

void OpponentMonsterAnswer(Game& g, int16_t slot) {
  core::MonsterSlot& m = core::Mon(g, Opponent, slot);
  const int16_t card = m.CardNumber;
  switch (m.EffectCode) {
    case 410: {
      const int16_t times = m.EffectParam1;
      core::Announce(g, card, "Your opponent activates this Monster's effect!", "Effect Activation");
      for (int16_t k = 0; k < times; ++k) {
        int16_t one = 1;
        ChooseDiscards(g, one);
      }
      FlipNegated(g);
      return;
    }
    case 837:
      core::Announce(g, card, "Your opponent activates this Monster's effect!", "Effect Activation");
      FlipNegated(g);
      return;
    case 676:
      m.FaceDown = 0;
      SettleBoard(g, 1, 0);
      core::Announce(g, card, "Your opponent activates this card's effect.", "Effect");
      SacrificeMonster(g, Opponent, slot, 2);
      Negated(g) = 1;
      return;
    default: return;
  }
}

// ---- Which cards are looked for ----

// The player's answering codes for each event kind, in scan order within a slot number.
const AnswerRow kPlayerSummonRows[] = {{187, Where::Set}, {301, Where::Set}, {188, Where::Set}};
const AnswerRow kPlayerMagicRows[] = {
    {162, Where::FaceUpMagicNegatorBoth}, {134, Where::Set}, {162, Where::Set}, {162, Where::FaceUpMagicNegatorOwn},
    {187, Where::Set},           {302, Where::Set}, {321, Where::Set}, {702, Where::Set},
    {410, Where::Monster},       {837, Where::Monster}, {676, Where::Monster},
};
const AnswerRow kPlayerTrapRows[] = {{138, Where::Set}, {187, Where::Set}, {872, Where::Monster}};

const AnswerRow kOpponentSummonRows[] = {{187, Where::Set}, {188, Where::Set}};
const AnswerRow kOpponentMagicRows[] = {
    {162, Where::FaceUpMagicNegatorBoth}, {134, Where::Set}, {162, Where::Set}, {162, Where::FaceUpMagicNegatorOwn},
    {302, Where::Set},           {321, Where::Set}, {702, Where::Set}, {187, Where::Set},
    {410, Where::Monster},       {837, Where::Monster}, {676, Where::Monster},
};
const AnswerRow kOpponentTrapRows[] = {{138, Where::Set}, {187, Where::Set}};

std::span<const AnswerRow> RowsFor(const Window& w) {
  const bool player = w.side == Player;
  switch (w.eventKind) {
    case 1: return player ? std::span<const AnswerRow>(kPlayerSummonRows) : kOpponentSummonRows;
    case 2: return player ? std::span<const AnswerRow>(kPlayerMagicRows) : kOpponentMagicRows;
    case 3: return player ? std::span<const AnswerRow>(kPlayerTrapRows) : kOpponentTrapRows;
    default: return {};
  }
}

bool FaceUpMagicNegator(Game& g, int16_t side, int16_t slot) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, side, slot);
  return t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 162;
}

// Whether the set card in the answering side's slot may answer as this row.
bool SetCardQualifies(Game& g, const Window& w, int16_t slot, int16_t code) {
  const core::MagicTrapSlot& t = core::MagicTrap(g, w.side, slot);
  if (t.CardNumber <= 0 || t.FaceDown != 1 || t.EffectCode != code) return false;
  if (!core::MayActivateMagicTrap(g, w.side, core::CardOf(g, t.CardNumber).Kind, slot)) return false;
  const core::DuelState& d = g.Duel;
  switch (code) {
    case 187:
    case 188: return w.eventKind != 1 || w.summonKind > 0;
    case 301: return w.summonKind > 0 && core::CountMonsters(g, Player) > 0;
    case 302: return d.HandCount[w.side] >= 1;
    case 321: return core::IsAnsweredByPaidNegation(g.Targeting.PendingEffect) && d.HandCount[w.side] >= t.EffectParam1;
    case 702: return MonsterCardsInCemetery(g, w.side) >= t.EffectParam1;
    default: return true;
  }
}

bool MonsterQualifies(Game& g, const Window& w, int16_t slot, int16_t code) {
  const core::MonsterSlot& m = core::Mon(g, w.side, slot);
  if (m.CardNumber <= 0 || m.EffectCode != code) return false;
  if (code != 676 && m.FaceDown != 0) return false;
  if (code == 410) return g.Duel.HandCount[w.side] >= m.EffectParam1;
  return true;
}

void LookAt(Game& g, const Window& w, int16_t slot, const AnswerRow& row) {
  switch (row.where) {
    case Where::FaceUpMagicNegatorBoth:
      if (FaceUpMagicNegator(g, Player, slot) || FaceUpMagicNegator(g, Opponent, slot)) Negated(g) = 1;
      return;
    case Where::FaceUpMagicNegatorOwn:
      if (FaceUpMagicNegator(g, w.side, slot)) Negated(g) = 1;
      return;
    case Where::Set:
      if (Negated(g) != 0 || !SetCardQualifies(g, w, slot, row.code)) return;
      if (w.side == Player)
        PlayerSetAnswer(g, w, slot);
      else
        OpponentSetAnswer(g, w, slot);
      return;
    case Where::Monster:
      if (Negated(g) != 0 || !MonsterQualifies(g, w, slot, row.code)) return;
      if (w.side == Player)
        PlayerMonsterAnswer(g, slot);
      else
        OpponentMonsterAnswer(g, slot);
      return;
  }
}

}  // namespace

void ReactionWindow(Game& g, int16_t side, int16_t eventKind, int16_t summonKind) {
  EffectSourceKind(g) = eventKind;
  PlaceMagicCounters(g, side, eventKind);
  if (eventKind == 2) PowerUpOnMagic(g);
  Negated(g) = 0;
  if (core::IsSide(side)) {
    const Window w{side, eventKind, summonKind};
    const std::span<const AnswerRow> rows = RowsFor(w);
    for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot)
      for (const AnswerRow& row : rows) LookAt(g, w, slot, row);
  }
  SettleBoard(g, 0, 1);
}

void PowerUpOnMagic(Game& g) {
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 358)
        m.TurnAttackModifier = core::StoreClamped(int64_t{m.TurnAttackModifier} + m.EffectParam2);
    }
}

}  // namespace morvask::duel
