// Taking a magic/trap card or the field card out of play: the card's
// leave-play effect by its printed code, then its owner's cemetery unless
// the effect sent it elsewhere, then the slot emptied and the row redrawn.
#include <string>

#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/effects/board_settling.h"
#include "duel/reactions/sacrifice.h"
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

void RemoveCard(Game& g, int16_t side, int16_t slot, bool companion);

bool IsToonCode(int16_t code) { return code == 128 || code == 380 || (code >= 418 && code <= 421); }

// What the frame read of the slot before any effect ran.
struct LeavingCard {
  int16_t side = 0;
  int16_t slot = 0;
  int16_t card = 0;
  int16_t attachedTo = 0;  // own monster slot 1 to 5 when attached to one of the side's monsters
  bool attached = false;
  bool faceUp = false;
  core::MagicTrapSlot copy;  // the slot's own parameter copies
};

// The side's own monster the card is attached to, 0 when none.
int16_t AttachedOwnMonster(Game& g, const LeavingCard& c) {
  if (c.attachedTo < 1 || c.attachedTo > core::ZoneSlots) return 0;
  return core::Mon(g, c.side, c.attachedTo).CardNumber;
}

// The companions of a linked set leave with the removed card, in slot
// order; they start no linked removal of their own.
void RemoveLinkedCards(Game& g, const LeavingCard& c, int16_t a, int16_t b, bool companion) {
  if (companion) return;
  for (int16_t j = 1; j <= core::ZoneSlots; ++j) {
    if (j == c.slot) continue;
    const core::MagicTrapSlot& t = core::MagicTrap(g, c.side, j);
    if (t.CardNumber > 0 && t.FaceDown == 0 && (t.EffectCode == a || t.EffectCode == b)) RemoveCard(g, c.side, j, true);
  }
}

// Whether a deck top has room for one more card.
bool DeckHasRoom(Game& g, int16_t side) { return g.Duel.DeckCount[side] < core::DeckCapacity; }

// The slot is emptied by the effect itself (the card went elsewhere), as
// long as it still holds the card that is leaving.
void VacateIfStill(Game& g, const LeavingCard& c) {
  core::MagicTrapSlot& t = core::MagicTrap(g, c.side, c.slot);
  if (t.CardNumber == c.card) core::ClearMagicTrapSlot(g, c.side, c.slot);
}

// A monster given back to the side that lost it; the card that held it
// stays shown until the monster has moved.
void GiveMonsterBack(Game& g, const LeavingCard& c, const std::string& text, bool saveSlot) {
  const int16_t monster = AttachedOwnMonster(g, c);
  const int16_t other = core::OtherSide(c.side);
  core::ShowCard(g, c.card);
  Say(g, text, "Effect");
  if (saveSlot) core::SaveMonsterSlot(g, c.side, c.attachedTo);
  core::Mon(g, c.side, c.attachedTo).CardNumber = 0;
  core::ClearMonsterSlot(g, c.side, c.attachedTo);
  // The other cards attached to the monster do not stay on its empty slot.
  core::DestroyEquipmentBesides(g, c.side, c.attachedTo, c.side, c.slot);
  // With no free slot on the receiving side the monster goes to its cemetery.
  core::PutMonsterIntoPlay(g, other, monster, 0, 0, 1, 1, 0);
  core::ShowCard(g, 0);
}

// The leaving card's effect told to the player, as the player's card or the
// opponent's.
void AnnounceActivated(Game& g, const LeavingCard& c) {
  Announce(g, c.card, c.side == Player ? "Your card's effect is activated!" : "Your opponent's card's effect is activated!",
           "Effect");
}

void AnnounceTriggered(Game& g, const LeavingCard& c) {
  Announce(g, c.card, c.side == Player ? "Your card's effect is triggered!" : "Your opponent's card's effect is triggered!",
           "Triggered Effect");
}

// The leaving card's effect, announced, does `amount` damage to the other side.
void DamageOtherSide(Game& g, const LeavingCard& c, int16_t amount) {
  AnnounceActivated(g, c);
  core::LoseLifePoints(g, core::OtherSide(c.side), amount, 1, 0);
}

void RunLeavePlayEffect(Game& g, const LeavingCard& c, bool companion) {
  const cards::CardRecord& r = CardOf(g, c.card);
  const int16_t side = c.side;
  const bool player = side == Player;
  core::DuelState& duel = g.Duel;
  switch (r.EffectCode) {
    case 88:
      Say(g, r.Name + (player ? " is placed on top of your deck!" : " is placed on top of your opponent's deck!"), "Effect");
      core::ReturnMagicTrapToDeckTop(g, side, c.slot);
      SettleBoard(g, 0, 1);
      break;
    case 89: {
      if (!player) break;
      // A full deck has no room on top: the card goes to the cemetery.
      if (!DeckHasRoom(g, Player)) break;
      const int16_t cost = r.EffectParam3;
      if (!core::AskYesNo(g, "Would you like to pay " + Num(cost) + " Life Points to put the " + r.Name + " on top of your deck?",
                          "Confirmation"))
        break;
      // The card leaves its slot before the payment: a trap the loss springs
      // redraws the board, whose checks would take the card out a second time.
      VacateIfStill(g, c);
      core::LoseLifePoints(g, Player, cost, 0, 0);
      Say(g, r.Name + " is placed on top of your deck!", "Effect");
      core::PutCardOnDeckTop(g, Player, c.card);
      SettleBoard(g, 0, 1);
      break;
    }
    case 96: DamageOtherSide(g, c, player ? r.EffectParam3 : c.copy.EffectParam3); break;
    case 127:
      for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
        for (int16_t s : {side, core::OtherSide(side)}) {
          const core::MonsterSlot& m = core::Mon(g, s, i);
          if (m.CardNumber > 0 && IsToonCode(m.EffectCode)) DestroyMonster(g, s, i, 0);
        }
      }
      break;
    case 249:
      if (!player) break;
      Say(g, "Your Life Points are reduced by half!", "Reaction");
      core::LoseLifePoints(g, Player, core::HalfToEven(duel.LifePoints[Player]), 0, 0);
      break;
    case 266:
    case 267: {
      if (!player || g.Targeting.PendingEffect == r.EffectCode) break;
      const int16_t monster = AttachedOwnMonster(g, c);
      if (monster <= 0) break;
      Say(g, "Your " + CardOf(g, monster).Name + " is destroyed!", "Effect");
      DestroyMonster(g, Player, c.attachedTo, 0);
      break;
    }
    case 299: {
      if (!player || core::CountMonsters(g, Player) < 1) break;
      // The choice needs a monster to offer and the deck room on top.
      auto occupied = [&](int16_t s) { return core::Mon(g, Player, s).CardNumber > 0; };
      if (FirstThat(core::ZoneSlots, occupied) == 0 || !DeckHasRoom(g, Player)) break;
      if (!core::AskYesNo(g, "Would you like to activate this card's effect?", "Confirmation")) break;
      const int16_t picked = OfferPasses(core::ZoneSlots, occupied, [&](int16_t s) {
        return core::AskAbout(g, core::Mon(g, Player, s).CardNumber, "Choose this monster?", "Confirmation");
      });
      VacateIfStill(g, c);
      core::PutCardOnDeckTop(g, Player, c.card);
      SettleBoard(g, 0, 1);
      if (picked != 0 && core::Mon(g, Player, picked).CardNumber > 0) SacrificeMonster(g, Player, picked, 2);
      break;
    }
    case 300:
    case 606:
      if (AttachedOwnMonster(g, c) <= 0) break;
      // The card that held the monster reaches no pile: it is removed from the game.
      if (core::MagicTrap(g, c.side, c.slot).CardNumber == c.card) {
        VacateIfStill(g, c);
        core::RemoveFromGame(g, side, c.card);
      }
      GiveMonsterBack(g, c, player ? "You opponent regains control of the Monster!" : "You regain control of the Monster!",
                      true);
      break;
    case 327:
    case 328: RemoveLinkedCards(g, c, 327, 328, companion); break;
    case 337:
      if (!player || AttachedOwnMonster(g, c) <= 0) break;
      GiveMonsterBack(g, c, "You opponent regains control of the monster!", false);
      break;
    case 545:
      AnnounceActivated(g, c);
      core::GainLifePoints(g, side, player ? r.EffectParam4 : c.copy.EffectParam4);
      break;
    case 573: {
      const int16_t monster = AttachedOwnMonster(g, c);
      if (monster <= 0) break;
      Announce(g, monster, player ? "You Monster is removed from the game!" : "Your opponent's Monster is removed from the game!",
               "Effect");
      core::ClearMonsterSlot(g, side, c.attachedTo);
      core::RemoveFromGame(g, side, monster);
      break;
    }
    case 585:
      if (!c.attached) break;
      if (player && !core::AskAbout(g, c.card, "Would you like to return this card to your hand?", "Confirmation")) break;
      if (!player) Announce(g, c.card, "Your opponent returns this card to his or her hand.", "Effect");
      VacateIfStill(g, c);
      core::AddCardToHand(g, side, c.card);
      SettleBoard(g, 0, 1);
      break;
    case 625: DamageOtherSide(g, c, player ? r.EffectParam2 : c.copy.EffectParam2); break;
    case 812:
      AnnounceActivated(g, c);
      core::GainLifePoints(g, side, r.EffectParam3);
      break;
    case 817:
      if (!player) RemoveLinkedCards(g, c, 820, 817, companion);
      break;
    case 820: RemoveLinkedCards(g, c, 820, 817, companion); break;
    case 874: {
      auto tied = [&](int16_t card) { return card > 0 && (card == r.EffectParam1 || card == r.EffectParam2); };
      bool any = false;
      for (int16_t i = 1; i <= core::ZoneSlots; ++i)
        if (tied(core::Mon(g, side, i).CardNumber)) any = true;
      if (!c.faceUp || !any) break;
      AnnounceTriggered(g, c);
      for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
        if (!tied(core::Mon(g, side, i).CardNumber)) continue;
        core::SpecialSummonFromHandOrDeck(g, side, core::Mon(g, side, i).EffectCode, 0);
        core::RemoveMonsterAndEquipment(g, side, i);
      }
      core::SpecialSummonFromHandOrDeck(g, side, 0, -1);
      break;
    }
    case 938:
      AnnounceActivated(g, c);
      core::DrawCards(g, side, c.copy.EffectParam1);
      break;
    case 944: {
      if (core::CountMonsters(g, side) >= 5) break;
      AnnounceTriggered(g, c);
      const int16_t monster = r.EffectParam1;
      const int16_t position = core::ChooseSummonPosition(g, side, monster);
      // The card still lies in its slot until the tail sends it away; held
      // to no monster meanwhile, the summon's board check cannot take it out
      // a second time (and summon a second monster for it).
      core::MagicTrapSlot& own = core::MagicTrap(g, side, c.slot);
      if (own.CardNumber == c.card) own.AttachedTo = 0;
      core::MakeCard(g, side, monster);
      core::PutMonsterIntoPlay(g, side, monster, position, 0, 1, 1, 3);
      break;
    }
    default: break;
  }
}

void RemoveCard(Game& g, int16_t side, int16_t slot, bool companion) {
  if (slot == core::FieldSlot) {
    const core::FieldCard field = g.Duel.FieldCardSlot;
    if (field.CardNumber > 0) {
      core::ClearMagicTrapSlot(g, 0, core::FieldSlot);
      core::SendToCemetery(g, field.Owner == 1 ? Player : Opponent, field.CardNumber);
    }
    SettleBoard(g, 0, 1);
    return;
  }
  if (!core::IsSide(side) || slot < 1 || slot > core::ZoneSlots) {
    SettleBoard(g, 0, 1);
    return;
  }
  LeavingCard c;
  c.side = side;
  c.slot = slot;
  c.copy = core::MagicTrap(g, side, slot);
  c.card = c.copy.CardNumber;
  c.attachedTo = c.copy.AttachedTo;
  c.attached = c.copy.AttachedTo > 0;
  c.faceUp = c.copy.FaceDown == 0;
  if (c.card > 0) {
    RunLeavePlayEffect(g, c, companion);
    // The tail: a card the effect left in its slot goes to its owner's
    // cemetery, whichever side owns it, and the slot is emptied.
    core::MagicTrapSlot& t = core::MagicTrap(g, side, slot);
    if (t.CardNumber > 0 && t.CardNumber == c.card) {
      const int16_t owner = OwnerSideOf(side, t.Owner);
      t.CardNumber = 0;
      core::ClearMagicTrapSlot(g, side, slot);
      core::SendToCemetery(g, owner, c.card);
    }
  }
  SettleBoard(g, 0, 1);
}

}  // namespace

void RemoveMagicTrap(Game& g, int16_t side, int16_t slot) { RemoveCard(g, side, slot, false); }

}  // namespace morvask::duel
