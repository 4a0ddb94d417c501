#include "duel/removal/removal.h"

#include <string>

#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/destruction_groups.h"
#include "duel/removal/duel_words.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// Cards that go to no cemetery when destroyed: tokens, the monsters that
// leave the game whenever they leave the field, and the one that never leaves.
bool VanishesWhenDestroyed(int16_t code) {
  switch (code) {
    case 42:
    case 480:
    case 551:
    case 552:
    case 553:
    case 665:
    case 668:
    case 677: return true;
    default: return false;
  }
}

// Whether the monster's code protects it against the effect being carried out now.
bool IsProtected(Game& g, const core::MonsterSlot& m) {
  const int16_t source = EffectSourceKind(g);
  switch (m.EffectCode) {
    case 308: {
      if (source != 2) return false;
      const int16_t field = g.Duel.FieldCardSlot.CardNumber;
      if (field <= 0) return false;
      return field == m.EffectParam1 || core::CardOf(g, field).NameAlias == m.EffectParam1;
    }
    case 776:
    case 836:
    case 580: return source == 2;
    case 501: return source == 2 || source == 3;
    default: return false;
  }
}

// Effect 581: the monster that was sacrificed for it comes back from the
// cemetery into another slot while the destroyed one still stands.
void BringBackSacrificed(Game& g, int16_t side, const core::MonsterSlot& m, const DestructionSnapshot& snap) {
  const int16_t wanted = m.EffectParam2;
  if (wanted <= 0 || core::CountMonsters(g, side) >= 5) return;
  const int16_t index = LastCemeteryIndexOf(g, side, wanted);
  if (index == 0) return;
  core::Announce(g, snap.CardNumber,
                 side == core::PlayerSide ? "Your Monster's effect is activated!"
                                          : "Your opponent's Monster's effect is activated!",
                 "Effect Activation");
  core::ShowCard(g, wanted);
  if (side == core::OpponentSide) core::Say(g, "Your opponent Special Summons this card.", "Special Summon");
  const int16_t position = core::ChooseSummonPosition(g, side, side == core::OpponentSide ? wanted : int16_t{0});
  // The card leaves the cemetery before it enters play, so that it is never in two places.
  core::RemoveFromCemetery(g, side, index);
  core::PutMonsterIntoPlay(g, side, wanted, position, 0, 1, 1, 3);
  core::ShowCard(g, 0);
}

}  // namespace

void DestroyMonster(Game& g, int16_t side, int16_t slot, int16_t byBattle) {
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) {
    SettleBoard(g, 1, 1);
    return;
  }
  const int16_t other = core::OtherSide(side);

  // The level counts before any test, so a protected monster or a token
  // still raises the side's highest destroyed level of the turn.
  {
    const core::MonsterSlot& m = core::Mon(g, side, slot);
    if (m.CardNumber > 0 && m.Level > g.Duel.HighestDestroyedLevel[side]) g.Duel.HighestDestroyedLevel[side] = m.Level;
  }
  const bool isProtected = IsProtected(g, core::Mon(g, side, slot));

  // The other side's damage traps answer every destruction, also one that destroys nothing.
  TrapWindowByCode(g, other, 357, side, 1);

  // The damage traps may have moved things: the slot is read afresh.
  const core::MonsterSlot m = core::Mon(g, side, slot);
  if (m.CardNumber <= 0 || isProtected) {
    SettleBoard(g, 1, 1);
    return;
  }

  Destruction d;
  d.side = side;
  d.byBattle = byBattle;
  DestructionSnapshot& snap = d.snapshot;
  const cards::CardRecord& record = core::CardOf(g, m.CardNumber);
  snap.CardNumber = m.CardNumber;
  snap.Name = record.Name;
  snap.Position = m.Position;
  snap.SummonKind = m.SummonKind;
  snap.OwnedByThisSide = m.Owner == 1;
  snap.WasFaceDown = m.FaceDown == 1;
  snap.PrintedLevel = record.Level;
  const int16_t code = record.EffectCode;

  if (code == 581) BringBackSacrificed(g, side, m, snap);

  // The slot is read again: the summon above never takes it, but the card
  // must still be the one this call destroys.
  core::MonsterSlot& live = core::Mon(g, side, slot);
  if (live.CardNumber != snap.CardNumber) {
    SettleBoard(g, 1, 1);
    return;
  }
  if (code == 677) {
    live.FaceDown = 0;
  } else {
    live.CardNumber = 0;
  }

  // A token linked to this slot falls with it.
  {
    const core::MonsterSlot& partner = core::Mon(g, other, slot);
    if (partner.CardNumber > 0 && partner.EffectCode == 552) {
      core::Announce(g, partner.CardNumber,
                     side == core::PlayerSide ? "Your opponent's Monster is destroyed!" : "Your Monster is destroyed!",
                     "Effect");
      DestroyMonster(g, other, slot, 0);
    }
  }

  // The slot is emptied before its equipment leaves: a monster that an
  // attached card's leave effect puts into play may take this slot, and it
  // stays there.
  if (code != 677) {
    core::ClearMonsterSlot(g, side, slot);
    core::DestroyEquipment(g, side, slot);
  }
  if (!VanishesWhenDestroyed(code)) core::SendToCemetery(g, d.OwnerSide(), snap.CardNumber);
  else if (code != 677) core::RemoveFromGame(g, side, snap.CardNumber);

  // The opponent's monster that never leaves only turned face up.
  if (code == 677 && side == core::OpponentSide) return;

  if (BattleInProgress(g) == -1 || g.Duel.PlayerPhase != 4) {
    RunFirstDestructionGroup(g, d);
    if (side == core::PlayerSide)
      RunPlayerDestructionChain(g, d);
    else
      RunOpponentDestructionChain(g, d);
    RunDestructionAnswers(g, d);
  }
  SettleBoard(g, 1, 1);
}

int16_t Destruction::OwnerSide() const { return snapshot.OwnedByThisSide ? side : core::OtherSide(side); }

bool DestroyedCardInCemetery(Game& g, const Destruction& d) {
  return LastCemeteryIndexOf(g, d.OwnerSide(), d.snapshot.CardNumber) != 0;
}

bool ReviveDestroyedCard(Game& g, const Destruction& d, int16_t position, int16_t keep, int16_t summonKind,
                         const core::EntryContext& entry) {
  if (!TakeFromCemetery(g, d.OwnerSide(), d.snapshot.CardNumber)) return false;
  core::PutMonsterIntoPlay(g, d.side, d.snapshot.CardNumber, position, 0, 1, keep, summonKind, entry);
  return true;
}

}  // namespace morvask::duel
