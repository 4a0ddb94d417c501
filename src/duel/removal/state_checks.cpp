/*
 * Takes cards off the field once their condition for staying in play no longer holds. One sweep
 * goes over both sides' attached cards first, then over each side's face-up monsters and
 * magic/trap cards, choosing the test by effect code. Some tests only refresh or clear a monster's
 * stored values instead of removing it. Removing a card runs its leave-play effect and settles the
 * board, so slots are looked at again after a removal instead of relying on an earlier look.
 */
#include "duel/removal/state_checks.h"

#include <algorithm>
#include <string>

#include "base/files.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::Announce;
using core::CardOf;

const char* CardWording(int16_t side) {
  return side == core::PlayerSide ? "Your card is destroyed!" : "Your opponent's card is destroyed!";
}
const char* MonsterWording(int16_t side) {
  return side == core::PlayerSide ? "Your Monster is destroyed!" : "Your opponent's Monster is destroyed!";
}

// Both sub-kinds need a monster to stay face up, while the monster with code 122 strips only
// sub-kind 5.
bool IsEquipment(Game& g, int16_t card) {
  const int16_t subKind = CardOf(g, card).SubKind;
  return subKind == 5 || subKind == 9;
}

// The monster an equipment card of `side` is attached to: own slots 1 to 5,
// the other side's slot AttachedTo - 6 from 6 on; 0 when none.
int16_t AttachedMonsterCard(Game& g, int16_t side, int16_t attachedTo) {
  // For a card of the player, 3 means the player's slot 3 and 8 the opponent's slot 2 (8 - 6). The
  // value 6 gives slot 0 and so no monster, as does 0 for an unattached card.
  if (attachedTo >= 1 && attachedTo <= core::ZoneSlots) return core::Mon(g, side, attachedTo).CardNumber;
  const int16_t otherSlot = static_cast<int16_t>(attachedTo - 6);
  if (otherSlot >= 1 && otherSlot <= core::ZoneSlots) return core::Mon(g, core::OtherSide(side), otherSlot).CardNumber;
  return 0;
}

// Code 606 stays while a face-up card of its side bears the text in its name.
bool NameConditionHolds(Game& g, int16_t side, const std::string& text) {
  // Face-down cards do not count, and the name match ignores case. One match in either row is
  // enough.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = core::Mon(g, side, s);
    if (m.CardNumber > 0 && m.FaceDown == 0 && base::ContainsNoCase(CardOf(g, m.CardNumber).Name, text)) return true;
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, s);
    if (t.CardNumber > 0 && t.FaceDown == 0 && base::ContainsNoCase(CardOf(g, t.CardNumber).Name, text)) return true;
  }
  return false;
}

void EquipmentPass(Game& g, int16_t side) {
  // Read once, so the whole pass keeps the same exemption even if a removal's effects change the
  // pending code meanwhile.
  const int16_t pending = g.Targeting.PendingEffect;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    {
      // Face-up equipment needs its monster; so does any other card attached
      // to a monster (a card that took control of it, a bound trap, an
      // absorbed monster), whose monster may have left without taking it along.
      const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
      if (t.CardNumber <= 0) continue;
      // Face-up equipment attached to nothing also qualifies: AttachedTo 0 finds no monster, so it
      // leaves. A face-down card with AttachedTo 0 is left alone.
      const bool needsMonster = t.AttachedTo != 0 || (t.FaceDown == 0 && IsEquipment(g, t.CardNumber));
      // While an effect moves a monster that carries equipment, the equipment waits.
      if (needsMonster && pending != 266 && pending != 267 && pending != 300 &&
          AttachedMonsterCard(g, side, t.AttachedTo) <= 0) {
        Announce(g, t.CardNumber, CardWording(side), "Effect");
        RemoveMagicTrap(g, side, i);
      }
    }
    // The slot is tested again because the step above may just have emptied it.
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
    if (t.CardNumber <= 0) continue;
    const cards::CardRecord& r = CardOf(g, t.CardNumber);
    if (r.EffectCode == 606) {
      // Removal through RemoveMagicTrap matters here: the leave-play effect of code 606 hands the
      // attached monster to the other side.
      if (!NameConditionHolds(g, side, t.EffectTextParam)) {
        Announce(g, t.CardNumber,
                 side == core::PlayerSide ? "This card of yours is destroyed!" : "This card of your opponent's is destroyed!",
                 "Effect");
        RemoveMagicTrap(g, side, i);
      }
    } else if (r.EffectCode == 692) {
      // The limit itself is already too many: with EffectParam2 at 5, a hand of 4 keeps the card
      // and a hand of 5 removes it.
      if (g.Duel.HandCount[side] >= r.EffectParam2) {
        Announce(g, t.CardNumber, CardWording(side), "Effect");
        RemoveMagicTrap(g, side, i);
      }
    }
  }
}

void DestroyForCondition(Game& g, int16_t side, int16_t slot, const char* wording) {
  // Announced first, while the slot still holds the card number to show.
  Announce(g, core::Mon(g, side, slot).CardNumber, wording, "Effect");
  DestroyMonster(g, side, slot, 0);
}

bool HoldsCard(Game& g, int16_t side, int16_t card) {
  // A wanted card of 0 would match empty slots, so it counts as not held.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s)
    if (card > 0 && core::Mon(g, side, s).CardNumber == card) return true;
  return false;
}

// Tests a slot number stored in an effect parameter before it is used as an index.
bool InRange(int16_t slot) { return slot >= 1 && slot <= core::ZoneSlots; }

void MonsterCondition(Game& g, int16_t side, int16_t i) {
  const int16_t other = core::OtherSide(side);
  // A live reference, so the parameter and base value changes below stay on the field. The caller
  // passes only occupied, face-up slots.
  core::MonsterSlot& m = core::Mon(g, side, i);
  switch (m.EffectCode) {
    case 122:
      for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
        for (int16_t owner : {side, other}) {
          const core::MagicTrapSlot& t = core::MagicTrap(g, owner, j);
          // Attachments are numbered from the card's own side: for a monster in slot 2, its own
          // side's cards carry 2 and the other side's carry 8.
          const int16_t wanted = owner == side ? i : static_cast<int16_t>(i + 6);
          if (t.CardNumber <= 0 || t.AttachedTo != wanted || CardOf(g, t.CardNumber).SubKind != 5) continue;
          Announce(g, t.CardNumber, CardWording(owner), "Effect");
          RemoveMagicTrap(g, owner, j);
        }
      }
      break;
    case 378:
      // EffectParam2 names a slot on the other side. Once that slot is empty the link is cleared,
      // but this monster stays.
      if (m.EffectParam2 > 0 && (!InRange(m.EffectParam2) || core::Mon(g, other, m.EffectParam2).CardNumber <= 0)) {
        m.EffectParam1 = 0;
        m.EffectParam2 = 0;
      }
      break;
    case 501:
      // The count covers different pieces, so 5 means the whole set lies in the cemetery; losing
      // one destroys the monster.
      if (CountZolmarPieces(g, side) != 5) DestroyForCondition(g, side, i, MonsterWording(side));
      break;
    case 505: {
      bool present = false;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s)
        if (m.EffectParam1 > 0 && core::MagicTrap(g, side, s).CardNumber == m.EffectParam1) present = true;
      if (!present) DestroyForCondition(g, side, i, CardWording(side));
      break;
    }
    case 515: {
      bool all = true;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
        const core::MonsterSlot& o = core::Mon(g, side, s);
        // The monster itself is among those tested; face-down monsters are passed over.
        if (o.CardNumber > 0 && o.FaceDown == 0 && o.MainType != m.EffectParam1) all = false;
      }
      if (!all) DestroyForCondition(g, side, i, CardWording(side));
      break;
    }
    case 526:
      if (InRange(m.EffectParam2) && core::Mon(g, side, m.EffectParam2).CardNumber > 0) {
        const core::MonsterSlot& linked = core::Mon(g, side, m.EffectParam2);
        // Copied anew at each check, so the base values follow the linked monster's current Attack
        // and Defense.
        m.BaseAttack = linked.Attack;
        m.BaseDefense = linked.Defense;
      } else {
        DestroyForCondition(g, side, i, CardWording(side));
      }
      break;
    case 552:
      if (m.EffectParam1 != 0 && (!InRange(m.EffectParam1) || core::Mon(g, other, m.EffectParam1).CardNumber <= 0))
        m.EffectParam1 = 0;
      break;
    case 619:
      // The card stays only while it is in attack position.
      if (m.Position == 1) DestroyForCondition(g, side, i, MonsterWording(side));
      break;
    case 924: {
      bool setCard = false;
      for (int16_t s = 1; s <= core::ZoneSlots; ++s)
        if (core::MagicTrap(g, side, s).CardNumber > 0 && core::MagicTrap(g, side, s).FaceDown == 1) setCard = true;
      if (!setCard) DestroyForCondition(g, side, i, MonsterWording(side));
      break;
    }
    case 929:
    case 930:
    case 931:
      if (!HoldsCard(g, side, m.EffectParam1)) DestroyForCondition(g, side, i, MonsterWording(side));
      break;
    default: break;
  }
}

void MagicTrapCondition(Game& g, int16_t side, int16_t i) {
  // A copy, not a reference: the removals below empty this slot, and the code 812 loop must still
  // compare with the original card number.
  const core::MagicTrapSlot t = core::MagicTrap(g, side, i);
  switch (t.EffectCode) {
    case 292: {
      const core::FieldCard& field = g.Duel.FieldCardSlot;
      bool holds = false;
      // A field card in play decides alone, by number or alias. Only without one can a face-up
      // monster with code 523, on either side, stand in for it.
      if (field.CardNumber > 0) {
        holds = field.CardNumber == t.EffectParam1 || CardOf(g, field.CardNumber).NameAlias == t.EffectParam1;
      } else {
        for (int16_t s : {core::PlayerSide, core::OpponentSide})
          for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
            const core::MonsterSlot& m = core::Mon(g, s, j);
            if (m.CardNumber > 0 && m.FaceDown == 0 && m.EffectCode == 523 && m.EffectParam1 == t.EffectParam1) holds = true;
          }
      }
      if (!holds) {
        Announce(g, t.CardNumber, CardWording(side), "Effect");
        RemoveMagicTrap(g, side, i);
      }
      break;
    }
    case 812: {
      int16_t copies = 0;
      for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
        const core::MagicTrapSlot& o = core::MagicTrap(g, side, j);
        if (o.CardNumber == t.CardNumber && o.FaceDown == 0) ++copies;
      }
      // The card counts itself and the number must match exactly: with EffectParam1 at 3, two
      // copies do nothing, while three draw EffectParam2 cards and then all leave.
      if (copies != t.EffectParam1) break;
      Announce(g, t.CardNumber,
               side == core::PlayerSide ? "Your card's effect is activated!" : "Your opponent's card's effect is activated!",
               "Effect");
      core::DrawCards(g, side, t.EffectParam2);
      for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
        const core::MagicTrapSlot& o = core::MagicTrap(g, side, j);
        // Each slot is read afresh, since every removal settles the board before the next copy is
        // reached.
        if (o.CardNumber == t.CardNumber && o.FaceDown == 0) RemoveMagicTrap(g, side, j);
      }
      break;
    }
    default: break;
  }
}

void SidePass(Game& g, int16_t side) {
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    const core::MonsterSlot& m = core::Mon(g, side, i);
    if (m.CardNumber > 0 && m.FaceDown == 0) MonsterCondition(g, side, i);
    // Looked up after the monster's check, which may have removed the card in this very slot, as
    // code 122 can.
    const core::MagicTrapSlot& t = core::MagicTrap(g, side, i);
    if (t.CardNumber > 0 && t.FaceDown == 0) MagicTrapCondition(g, side, i);
  }
}

}  // namespace

void CheckEquipmentConditions(Game& g) {
  // Attached cards go first, so the conditions checked afterwards no longer count cards that have
  // lost their monster.
  EquipmentPass(g, core::PlayerSide);
  EquipmentPass(g, core::OpponentSide);
  SidePass(g, core::PlayerSide);
  SidePass(g, core::OpponentSide);
}

int16_t CountZolmarPieces(Game& g, int16_t side) {
  if (!core::IsSide(side)) return 0;
  const core::DuelState& d = g.Duel;
  bool seen[5] = {false, false, false, false, false};
  // The stored count is kept within the pile's capacity before it bounds the index.
  const int16_t count = std::clamp<int16_t>(d.CemeteryCount[side], 0, core::CemeteryCapacity);
  for (int16_t i = 1; i <= count; ++i) {
    const int16_t card = d.Cemetery[side][i];
    // Duplicates set the same flag: cards 7, 7 and 9 mark entries 0 and 2 and count as two.
    if (card >= 7 && card <= 11) seen[card - 7] = true;
  }
  return static_cast<int16_t>(std::count(std::begin(seen), std::end(seen), true));
}

}  // namespace morvask::duel
