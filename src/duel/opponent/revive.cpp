// The opponent brings monsters back from the cemeteries: its revive magic
// (the strongest monster of either cemetery), the normal-monster revive and
// the placed card that calls a monster back by name. From the revive step to
// the end of the named revive a monster entering play counts as one brought
// back from a cemetery.

#include <string>

#include "core/activation_locks.h"
#include "base/files.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/drawing.h"
#include "core/entering_play.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/play_protocol.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/removal/removal.h"
#include "duel/removal/removal_helpers.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

bool Revivable(const Game& g, int16_t card) {
  return card > 0 && core::CanBeSpecialSummoned(g, card) && core::CardOf(g, card).Kind == cards::KindMonster;
}

bool AnyRevivable(Game& g) {
  for (int16_t side : {Player, Opponent})
    if (FirstPileEntryWhere(g, side, Pile::Cemetery, [&](int16_t c) { return Revivable(g, c); }) != 0) return true;
  return false;
}

// The strongest monster of both cemeteries, the player's first: a greater
// printed Attack wins, then a greater Defense; a full tie keeps the earlier.
struct ReviveChoice {
  int16_t side = 0;
  int16_t index = 0;
  int16_t card = 0;
  int16_t attack = 0;
  int16_t defense = 0;
};

ReviveChoice StrongestInCemeteries(Game& g) {
  ReviveChoice best;
  for (int16_t side : {Player, Opponent})
    for (int16_t i = 1; i <= g.Duel.CemeteryCount[side]; ++i) {
      const int16_t card = g.Duel.Cemetery[side][i];
      if (!Revivable(g, card)) continue;
      const cards::CardRecord& c = core::CardOf(g, card);
      if (c.Attack > best.attack || (c.Attack == best.attack && c.Defense > best.defense))
        best = {side, i, card, c.Attack, c.Defense};
    }
  return best;
}

// The first monster of the opponent's cemetery passing the test enters
// play in face-up defence position, unable to attack while it stays.
void SummonFromOwnCemetery(Game& g, int16_t index, int16_t monster) {
  core::Announce(g, monster, "Your opponent Special Summons this card!", "Effect");
  g.Targeting.PendingEffect = 548;
  core::EntryContext entry;
  entry.cannotAttack = true;
  if (TakeCardOutOfPile(g, Opponent, Pile::Cemetery, index, monster)) BringOpponentMonsterIn(g, monster, 1, 3, entry);
  g.Targeting.PendingEffect = 0;
}

}  // namespace

void OpponentRevive(Game& g, int16_t index) {
  const int16_t reviveCard = index >= 1 && index <= g.Duel.HandCount[Opponent] ? g.Duel.Hand[Opponent][index] : 0;
  // A zone filled by an earlier revive of the same pass takes no monster:
  // the card is not played and nothing is announced.
  if (reviveCard <= 0 || core::CountMonsters(g, Opponent) >= 5) return;
  const ReviveChoice best = StrongestInCemeteries(g);
  if (best.side == 0 || best.attack < 1000) return;
  const bool fromPlayer = best.side == Player;
  core::Announce(g, reviveCard, fromPlayer ? "Your opponent plays this card! " : "Your opponent plays this card!",
                 "Magic card");
  core::Announce(g, best.card,
                 core::CardOf(g, best.card).Name + (fromPlayer ? " raises from your Cemetery!" : " raises from its Cemetery!"),
                 "Revive");
  // A negated revive leaves the chosen monster where it lay; a standing one
  // takes it out of its cemetery before it enters play.
  if (PlayerLetsPlayStand(g) && TakeCardOutOfPile(g, best.side, Pile::Cemetery, best.index, best.card))
    core::PutMonsterIntoPlay(g, Opponent, best.card, 0, 0, fromPlayer ? 0 : 1, 1, 3);
  PlayedCardToCemetery(g, index, reviveCard);
  TriggerDrawCards(g, best.side, 215);
}

void OpponentRevives(Game& g) {
  g.Targeting.CemeterySummonFlag = -1;
  if (core::CountMonsters(g, Opponent) >= 5 || !AnyRevivable(g)) return;
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    if (OpponentMagicLocked(g) || core::FaceUpMonsterCheck(g, Opponent, 6)) return;
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card > 0 && p.rec.EffectCode == 6) OpponentRevive(g, i);
  });
}

void OpponentRevivesNormalMonster(Game& g) {
  if (core::CountMonsters(g, Opponent) >= 5) return;
  ScanOpponentHand(g, [&](int16_t i, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, i);
    if (p.card <= 0 || core::CountMonsters(g, Opponent) >= 5 || OpponentMagicLocked(g) ||
        core::FaceUpMonsterCheck(g, Opponent, 548))
      return;
    auto normal = [&](int16_t c) { return core::CardOf(g, c).Kind == cards::KindMonster && core::CardOf(g, c).SubKind == 0; };
    const int16_t at = FirstPileEntryWhere(g, Opponent, Pile::Cemetery, normal);
    if (at == 0 || p.rec.EffectCode != 548) return;
    AnnounceOpponentPlay(g, p.card, "Card Play");
    // The card is spent on the summon: it goes to the opponent's cemetery.
    TakePlayedCardFromHand(g, p.index, p.card);
    SummonFromOwnCemetery(g, at, g.Duel.Cemetery[Opponent][at]);
    core::SendToCemetery(g, Opponent, p.card);
  });
}

void OpponentRevivesByName(Game& g) {
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    if (OpponentMagicLocked(g)) continue;
    const core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, slot);
    if (t.CardNumber <= 0) continue;
    const std::string text = t.EffectTextParam;
    auto named = [&](int16_t c) {
      return core::CardOf(g, c).Kind == cards::KindMonster && base::ContainsNoCase(core::CardOf(g, c).Name, text);
    };
    const int16_t at = FirstPileEntryWhere(g, Opponent, Pile::Cemetery, named);
    if (at == 0 || !core::MayActivateMagicTrap(g, Opponent, core::CardOf(g, t.CardNumber).Kind, slot)) continue;
    if (core::CardOf(g, t.CardNumber).EffectCode != 541) continue;
    core::MagicTrap(g, Opponent, slot).FaceDown = 0;
    SettleBoard(g, 0, 1);
    core::Announce(g, t.CardNumber, "Your opponent activates this card!", "Card Play");
    const int16_t card = t.CardNumber;
    SummonFromOwnCemetery(g, at, g.Duel.Cemetery[Opponent][at]);
    g.Targeting.PendingEffect = 548;
    if (core::MagicTrap(g, Opponent, slot).CardNumber == card) RemoveMagicTrap(g, Opponent, slot);
    g.Targeting.PendingEffect = 0;
  }
  g.Targeting.CemeterySummonFlag = 0;
}

}  // namespace morvask::duel
