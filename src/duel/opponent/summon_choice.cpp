// The opponent's summon choice: the hand order, one summon from the hand,
// and the stages of the choice with the normal and sacrifice summon in full.

#include "duel/opponent/summon_choice.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/code_sets.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/reactions/sacrifice.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using core::OneOf;

int16_t HandCard(Game& g, int16_t i) {
  return i >= 1 && i <= g.Duel.HandCount[Opponent] ? g.Duel.Hand[Opponent][i] : 0;
}

int16_t CemeteryKindCount(Game& g, int16_t side, int16_t kind) {
  int16_t n = 0;
  for (int16_t i = 1; i <= g.Duel.CemeteryCount[side]; ++i)
    if (core::CardOf(g, g.Duel.Cemetery[side][i]).Kind == kind) ++n;
  return n;
}

// ---- Stage 11: the normal and sacrifice summon ----

// The summon level reduction of the field and magic/trap cards in play.
int16_t LevelReduction(Game& g, const cards::CardRecord& c) {
  int64_t r = 0;
  const core::FieldCard& field = g.Duel.FieldCardSlot;
  if (field.CardNumber > 0 && field.EffectCode == 432 && field.EffectParam1 == c.MainType) r = 1;
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
      if (t.CardNumber > 0 && t.FaceDown == 0 && t.EffectCode == 698) r -= t.EffectParam1;
    }
  if (c.EffectCode == 917)
    for (int16_t side : {Opponent, Player})
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
        if (t.CardNumber > 0 && t.FaceDown == 0) r += c.EffectParam1;
      }
  return core::StoreClamped(r);
}

// The monsters an ability asks as its extra sacrifice; `more` is the count
// of own monsters the ability needs beyond which it is asked (1 for the
// first count, 2 for the two-sacrifice path).
int16_t AbilitySacrifice(Game& g, const cards::CardRecord& c, int16_t more) {
  const int16_t own = core::CountMonsters(g, Opponent);
  const int16_t theirs = core::CountMonsters(g, Player);
  switch (c.EffectCode) {
    case 381: return theirs > 1 && own > more ? 1 : 0;
    case 448:
    case 663: return own > more && g.Duel.HandCount[Player] > 2 ? 1 : 0;
    case 522: return own > more && core::CountMagicTraps(g, Player) > 0 ? 1 : 0;
    default: return 0;
  }
}

// Extra sacrifices by Main-Type and ability, the ability flag, and the
// cemetery rule of code 675.
int16_t AdjustSacrifices(Game& g, const cards::CardRecord& c, int16_t n, int16_t more) {
  if (c.MainType == 7) ++n;
  if (AbilitySacrifice(g, c, more) > 0) {
    ++n;
    g.Targeting.SummonEffectChosen = -1;
  }
  if (c.EffectCode == 675) {
    const int16_t monsters = CemeteryKindCount(g, Opponent, 1);
    if (monsters > CemeteryKindCount(g, Opponent, 2) && monsters > CemeteryKindCount(g, Opponent, 3)) --n;
  }
  return n;
}

// A veto that keeps an otherwise summonable card in the hand.
bool Vetoed(Game& g, int16_t card, const cards::CardRecord& c) {
  if (core::NeedsSupportCard(g, card) && !core::IsSupportCardFaceUp(g, Opponent, card)) return true;
  switch (c.EffectCode) {
    case 602: {
      // The name test holds for this card alone.
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MonsterSlot& m = core::Mon(g, Opponent, s);
        if (m.CardNumber > 0 && m.FaceDown == 0 && base::ContainsNoCase(core::CardOf(g, m.CardNumber).Name, c.EffectTextParam))
          return false;
      }
      return true;
    }
    case 682: return int64_t{c.EffectParam1} * 3 > int64_t{g.Duel.LifePoints[Opponent]} * 2;
    case 924:
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
        if (t.CardNumber > 0 && t.FaceDown != 0) return false;
      }
      return true;
    case 128:
    case 505:
      g.Duel.FoundSlot = 0;
      return core::FindCardInZone(g, Opponent, c.EffectParam1, core::ZoneMagicTraps) == 0;
    case 380: return core::FindCardInZone(g, Opponent, 397, core::ZoneMagicTraps) == 0;
    case 379: return true;
    default: return false;
  }
}

// One sacrifice for the card: the highest occupied own slot holding another
// card. The one-sacrifice path looks at the highest occupied slot only and
// refuses a copy of the card or a monster of effect 677 there. The
// sacrificed monster's code and first parameter are handed back.
bool SacrificeChoice(Game& g, int16_t card, bool lastSlotOnly, int16_t& sacrificedCode, int16_t& sacrificedParam) {
  int16_t chosen = 0;
  for (int16_t s = core::ZoneSlots; s >= 1 && chosen == 0; --s) {
    const core::MonsterSlot& m = core::Mon(g, Opponent, s);
    if (m.CardNumber <= 0) continue;
    if (m.CardNumber != card && !(lastSlotOnly && m.EffectCode == 677)) chosen = s;
    if (lastSlotOnly) break;
  }
  if (chosen == 0) return false;
  core::MonsterSlot& m = core::Mon(g, Opponent, chosen);
  m.FaceDown = 0;
  SettleBoard(g, 1, 0);
  core::Say(g, "Your opponent sacrifices " + core::CardOf(g, m.CardNumber).Name + "!", "Sacrifice");
  core::TargetingState& t = g.Targeting;
  t.SacrificeAttackTotal = core::StoreClamped(int64_t{t.SacrificeAttackTotal} + m.Attack);
  t.SacrificeDefenseTotal = core::StoreClamped(int64_t{t.SacrificeDefenseTotal} + m.Defense);
  t.LastSacrificedCard = m.CardNumber;
  sacrificedCode = m.EffectCode;
  sacrificedParam = m.EffectParam1;
  SacrificeMonster(g, Opponent, chosen, 1);
  return true;
}

// The defence choice of the low-level path, from the printed values.
bool DefenceChoice(Game& g, int16_t card, const cards::CardRecord& c) {
  bool d = (c.Defense > int32_t{c.Attack} + 200 || c.Level <= 2) &&
           (int32_t{c.Attack} < 5 * int32_t{c.Defense} || c.Level <= 1);
  if (c.EffectCode == 101) d = false;
  const int16_t code = c.EffectCode;
  if (OneOf(code, {75, 78, 142, 143, 158, 159, 190, 226, 242, 270, 330, 401, 440, 460, 666, 841, 882, 884})) return true;
  if (OneOf(code, {201, 213, 218, 382, 398, 451, 473, 477, 510, 522, 621, 679, 846})) return false;
  switch (code) {
    case 378: return core::CountMonsters(g, Player) == 0;
    case 391: return g.Duel.LifePoints[Opponent] <= c.EffectParam1;
    case 462: return core::CountMonsters(g, Player) < 3;
    case 484: return core::CountMonsters(g, Player) >= 1;
    case 509:
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MonsterSlot& m = core::Mon(g, Player, s);
        if (m.CardNumber > 0 && m.FaceDown != 0) return false;
      }
      return true;
    case 672: return core::CountMonsters(g, Player) > 2;
    case 708:
    case 709: return core::CountMonsters(g, Opponent) >= 1;
    default: break;
  }
  if (card == 17 || core::IsUnionCard(g, card)) return false;
  return d;
}

// The summon of code 141: a special summon paid for by the player having
// more monsters.
bool Code141Holds(Game& g, const cards::CardRecord& c) {
  return core::CountMonsters(g, Player) - core::CountMonsters(g, Opponent) >= c.EffectParam1;
}

// What became of one card of stage 11.
enum class Outcome { NextCard, StageEnds };

// A summon of stage 11 in attack position when `attack` holds; else face-up
// in defence while a code 65 is face-up, and set without one.
void SummonAttackOrDefence(Game& g, int16_t i, bool attack, int16_t summonKind) {
  if (attack)
    OpponentSummon(g, i, 0, 0, 0, summonKind);
  else if (FaceUpSummonsForced(g))
    OpponentSummon(g, i, 1, 0, 0, summonKind);
  else
    OpponentSummon(g, i, 1, 1, 0, OpponentSetOrSummon);
}

// The same where the position choice decides once `attack` does not hold:
// the chosen position while a code 65 is face-up; without one, a summon in
// attack position or a set, as the choice says.
void SummonAttackOrChosen(Game& g, int16_t i, int16_t card, bool attack, int16_t force, int16_t summonKind) {
  if (attack) {
    OpponentSummon(g, i, 0, 0, force, summonKind);
  } else if (FaceUpSummonsForced(g)) {
    OpponentSummon(g, i, core::ChooseSummonPosition(g, Opponent, card), 0, force, summonKind);
  } else if (core::ChooseSummonPosition(g, Opponent, card) == 0) {
    OpponentSummon(g, i, 0, 0, 0, OpponentSetOrSummon);
  } else {
    OpponentSummon(g, i, 1, 1, 0, OpponentSetOrSummon);
  }
}

Outcome TwoSacrificePath(Game& g, int16_t i, int16_t card, const cards::CardRecord& c, bool& tried) {
  tried = false;
  if (core::CountMonsters(g, Opponent) < 2 || c.Level < 7) return Outcome::NextCard;
  tried = true;
  int16_t n = AdjustSacrifices(g, c, 2, 2);
  if (c.EffectCode == 141) {
    if (!Code141Holds(g, c)) {
      tried = false;
      return Outcome::NextCard;
    }
    SummonAttackOrChosen(g, i, card, c.Attack >= c.Defense || c.EffectCode == 522, 1, OpponentSpecialSummon);
    return Outcome::NextCard;
  }
  if (core::CountMonsters(g, Opponent) < n) {
    tried = false;
    return Outcome::NextCard;
  }
  bool sacrificed = false;
  while (n > 0) {
    int16_t code = 0;
    int16_t param = 0;
    sacrificed = SacrificeChoice(g, card, false, code, param);
    if (!sacrificed) break;
    n -= (code == 516 && param == c.MainType) ? 2 : 1;
  }
  if (!sacrificed) {
    // The sacrifices made stay made; the card goes on to the next path.
    tried = false;
    return Outcome::NextCard;
  }
  SummonAttackOrChosen(g, i, card, c.Attack >= c.Defense || c.EffectCode == 33 || c.EffectCode == 522, 0,
                       OpponentSacrificeSummon);
  return Outcome::StageEnds;
}

Outcome OneSacrificePath(Game& g, int16_t i, int16_t card, const cards::CardRecord& c, bool& tried) {
  tried = false;
  if (c.Level != 5 && c.Level != 6) return Outcome::NextCard;
  if (c.EffectCode == 141) {
    if (!Code141Holds(g, c)) return Outcome::NextCard;
    tried = true;
    SummonAttackOrDefence(g, i, c.Attack >= c.Defense, OpponentSpecialSummon);
    return Outcome::NextCard;
  }
  int16_t code = 0;
  int16_t param = 0;
  if (!SacrificeChoice(g, card, true, code, param)) return Outcome::NextCard;
  tried = true;
  SummonAttackOrDefence(g, i, c.Attack >= c.Defense || c.EffectCode == 33, OpponentSacrificeSummon);
  return Outcome::StageEnds;
}

Outcome LowLevelPath(Game& g, int16_t i, int16_t card, const cards::CardRecord& c, int16_t level) {
  if (c.EffectCode == 141) {
    if (Code141Holds(g, c)) {
      if (c.Defense > int32_t{c.Attack} + 200)
        OpponentSummon(g, i, 1, 0, 0, OpponentSpecialSummon);
      else
        OpponentSummon(g, i, 0, 0, 0, OpponentSpecialSummon);
    }
    return Outcome::NextCard;
  }
  if (level > 4) return Outcome::NextCard;
  SummonAttackOrDefence(g, i, !DefenceChoice(g, card, c), OpponentNormalSummon);
  return Outcome::StageEnds;
}

// What stage 11 makes of the card at hand position i.
Outcome NormalOrSacrificeSummon(Game& g, int16_t i) {
  const int16_t card = HandCard(g, i);
  if (card <= 0) return Outcome::NextCard;
  const cards::CardRecord& c = core::CardOf(g, card);
  const int16_t code = c.EffectCode;
  if (!core::IsNormalSummonable(g, Opponent, card) || code == 711 || c.Kind != cards::KindMonster) return Outcome::NextCard;
  if (g.Duel.NormalSummonDone[Opponent] != 0 && code != 128 && code != 380) return Outcome::NextCard;

  // The ability flag and the sacrifice sums belong to the card being prepared.
  core::TargetingState& t = g.Targeting;
  t.SummonEffectChosen = 0;
  t.SacrificeAttackTotal = 0;
  t.SacrificeDefenseTotal = 0;

  const int16_t level = core::StoreClamped(int64_t{c.Level} - LevelReduction(g, c) - t.SummonLevelReduction);
  int16_t needed = level >= 7 ? 2 : level >= 5 ? 1 : 0;
  needed = AdjustSacrifices(g, c, needed, 1);

  int16_t available = core::CountMonsters(g, Opponent);
  if (needed > 0)
    for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
      const core::MonsterSlot& m = core::Mon(g, Opponent, s);
      if (m.CardNumber <= 0) continue;
      if (m.CardNumber == card) --available;
      if (m.BaseAttack > c.Attack && code != 369 && code != 596) --available;
      if (code == 459) ++available;
      if (code == 707) ++available;
    }
  if (available < needed || Vetoed(g, card, c) || OneOf(code, {31, 32, 113})) return Outcome::NextCard;

  bool tried = false;
  if (TwoSacrificePath(g, i, card, c, tried) == Outcome::StageEnds) return Outcome::StageEnds;
  if (tried) return Outcome::NextCard;
  if (OneSacrificePath(g, i, card, c, tried) == Outcome::StageEnds) return Outcome::StageEnds;
  if (tried) return Outcome::NextCard;
  return LowLevelPath(g, i, card, c, level);
}

void NormalAndSacrificeSummonStage(Game& g) {
  const int16_t bound = std::min<int16_t>(g.Duel.HandCount[Opponent], core::HandCapacity);
  for (int16_t i = 1; i <= bound && !core::DuelOver(g); ++i) {
    if (NormalOrSacrificeSummon(g, i) == Outcome::StageEnds) {
      ShowDebugHandList(g);
      return;
    }
  }
}

// The stages in the order the choice runs them.
const SummonStage kStages[] = {
    {"stage 2: code 31", SummonForNamedSacrifice},
    {"stage 3: code 141", SummonWhenOutnumbered},
    {"stage 4: code 927", SummonForLifePoints},
    {"stage 5: codes 482, 483 and 622", SummonForLightAndDark},
    {"stage 6: codes 786 and 801", SummonWithFieldCard},
    {"stage 7: codes 713 to 716", SummonForCemeterySubTypes},
    {"stage 8: code 726", SummonForDiscard},
    {"stage 9: code 730", PlayMonsterCopies},
    {"stage 10: code 578", SummonLastHandCard},
    {"stage 10 b: codes 865 and 866", SummonWithSupportCard},
    {"stage 11: the normal and sacrifice summon", NormalAndSacrificeSummonStage},
    {"stage 12: code 526", SummonBesidePartner},
    {"stage 13: codes 929, 930 and 931", SummonBesideNamedMonster},
};

void ClearSacrificeWords(Game& g) {
  g.Targeting.SummonEffectChosen = 0;
  g.Targeting.SacrificeAttackTotal = 0;
  g.Targeting.SacrificeDefenseTotal = 0;
}

}  // namespace

bool FaceUpSummonsForced(Game& g) { return core::FindFaceUpEffect(g, core::BothSides, 65, core::FieldBoth) != 0; }

int32_t HandScore(Game& g, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  const int32_t plain = card > 0 ? int32_t{c.Attack} + c.Defense : 0;
  const core::DuelState& d = g.Duel;
  switch (c.EffectCode) {
    case 369: return 3500;
    case 459: return d.CemeteryCount[Opponent] >= 6 ? 3500 : plain;
    case 477: return plain + 1500;
    case 596: {
      const int16_t slot = core::PickTargetMonsterSlot(g, Opponent);
      return slot == 0 ? 0 : 2 * int32_t{core::Mon(g, Opponent, slot).Attack};
    }
    case 621: return int32_t{c.EffectParam1} * CemeteryKindCount(g, Opponent, 1);
    case 707: {
      int32_t score = 1500;
      for (int16_t i = 1; i <= d.HandCount[Opponent]; ++i) {
        const cards::CardRecord& h = core::CardOf(g, d.Hand[Opponent][i]);
        if (d.Hand[Opponent][i] > 0 && h.SubType == c.EffectParam2) score += int32_t{h.Attack} + h.Defense;
      }
      return score;
    }
    case 776:
      if (d.FieldCardSlot.CardNumber > 0 && d.FieldCardSlot.CardNumber == c.EffectParam1 &&
          d.LifePoints[Opponent] > d.LifePoints[Player])
        return int32_t{d.LifePoints[Opponent]} - d.LifePoints[Player];
      return plain;
    default: return plain;
  }
}

void SortOpponentHand(Game& g) {
  core::DuelState& d = g.Duel;
  const int16_t passes = std::min<int16_t>(d.HandCount[Opponent], core::HandCapacity);
  auto& hand = d.Hand[Opponent];
  for (int16_t pass = 1; pass <= passes; ++pass)
    for (int16_t j = 1; j + 1 <= std::min<int16_t>(d.HandCount[Opponent], core::HandCapacity); ++j)
      if (HandScore(g, hand[j + 1]) > HandScore(g, hand[j])) std::swap(hand[j], hand[j + 1]);
}

void OpponentSummon(Game& g, int16_t index, int16_t position, int16_t setFlag, int16_t force, int16_t summonKind) {
  core::DuelState& d = g.Duel;
  if (force != 1 && d.NormalSummonDone[Opponent] != 0) return;
  if (core::CountMonsters(g, Opponent) >= 5) return;
  const int16_t card = HandCard(g, index);
  if (card <= 0) return;
  core::RemoveHandCard(g, Opponent, index);
  ShowDebugHandList(g);
  std::string text = "Your opponent ";
  if (setFlag != 0)
    text += "Sets this card.";
  else if (summonKind == OpponentSpecialSummon)
    text += "Special Summons this card!";
  else
    text += "Normal Summons this card!";
  d.DisplayCard = setFlag != 0 ? -1 : card;
  core::Announce(g, d.DisplayCard, text, "Summon");
  core::PutMonsterIntoPlay(g, Opponent, card, position, setFlag != 0 ? 1 : 0, 1, force, summonKind);
}

void ChooseOpponentSummons(Game& g) {
  ClearSacrificeWords(g);
  for (const SummonStage& stage : kStages) {
    // A summon whose answers decided the duel is the last one.
    if (core::DuelOver(g)) break;
    if (stage.run != nullptr) stage.run(g);
  }
  ClearSacrificeWords(g);
}

}  // namespace morvask::duel
