// The opponent's equipment magic: every card goes onto the first of its own
// face-up monsters that accepts it, while the opponent holds at most three
// magic/trap cards, so a slot stays free. One pass per code, in a fixed order.

#include "core/announcements.h"
#include "base/files.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/opponent/opponent_magic.h"
#include "duel/opponent/opponent_turn.h"
#include "duel/opponent/play_protocol.h"
#include "duel/removal/may_affect_monster.h"
#include "duel/removal/removal_helpers.h"
#include "duel/screen/board_refresh.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

using MonsterTest = bool (*)(Game& g, const OpponentPlay& p, int16_t slot);
using CardTest = bool (*)(Game& g, const OpponentPlay& p);

// What a pass does beyond the attachment.
enum class Extra { None, FirstOption, RedrawZone, Discard };

// One row of kPasses. The rows are filled by position, so a change to the field order here must be
// repeated in each of them.
struct EquipPass {
  int16_t code;
  // The 0 has to be tested before the comparison, as CardFits does; otherwise a card whose
  // EffectCode is 0 would match each row that has no second code.
  int16_t secondCode;  // 0 none
  bool anyKind;
  // Asked once per hand card, before any slot is looked at; monsterTest is asked for each slot
  // that passed the common checks in EquipSlot.
  CardTest cardTest;        // null: none
  MonsterTest monsterTest;  // null: any monster
  Extra extra;
};

const core::MonsterSlot& Own(Game& g, int16_t slot) { return core::Mon(g, Opponent, slot); }

bool MainTypeIsP1(Game& g, const OpponentPlay& p, int16_t s) { return Own(g, s).MainType == p.rec.EffectParam1; }
bool SubTypeIsP1(Game& g, const OpponentPlay& p, int16_t s) { return Own(g, s).SubType == p.rec.EffectParam1; }
bool BothTypes(Game& g, const OpponentPlay& p, int16_t s) {
  return Own(g, s).MainType == p.rec.EffectParam1 && Own(g, s).SubType == p.rec.EffectParam2;
}
// P1 is the highest level allowed and P2 the wanted SubKind, where 2 also admits 12 and 3 also
// admits 10. With P1 = 4 and P2 = 2, a monster of SubKind 12 and level 4 passes, and one of level
// 5 does not.
bool KindAndLevel(Game& g, const OpponentPlay& p, int16_t s) {
  const core::MonsterSlot& m = Own(g, s);
  const int16_t p2 = p.rec.EffectParam2;
  const bool kind = m.SubKind == p2 || (p2 == 2 && m.SubKind == 12) || (p2 == 3 && m.SubKind == 10);
  return kind && m.Level <= p.rec.EffectParam1;
}
// Compares the card number, not the effect code, so a second copy moves on to the next monster
// that has none.
bool NoCopyAttached(Game& g, const OpponentPlay& p, int16_t s) { return !core::IsCardAttachedToSlot(g, Opponent, s, p.card); }
bool NameHoldsText(Game& g, const OpponentPlay& p, int16_t s) {
  return base::ContainsNoCase(core::CardOf(g, Own(g, s).CardNumber).Name, p.rec.EffectTextParam);
}
bool NamedByParams(Game& g, const OpponentPlay& p, int16_t s) {
  const int16_t card = Own(g, s).CardNumber;
  const int16_t alias = core::CardOf(g, card).NameAlias;
  return card == p.rec.EffectParam1 || card == p.rec.EffectParam2 || alias == p.rec.EffectParam1 ||
         alias == p.rec.EffectParam2;
}

// The discarding equipment needs a hand card besides itself to discard.
bool AnotherHandCard(Game& g, const OpponentPlay&) { return g.Duel.HandCount[Opponent] >= 2; }

// The row order decides which card gets a slot when few are left, whatever the order in the hand.
// Card tests run while the card is still in the hand and so count it: for code 692 with P2 = 3, a
// hand of three passes and a hand of four does not.
const EquipPass kPasses[] = {
    {9, 0, false, nullptr, MainTypeIsP1, Extra::None},
    {10, 118, false, nullptr, SubTypeIsP1, Extra::None},
    {858, 0, false, nullptr, KindAndLevel, Extra::None},
    {362, 0, false, nullptr, SubTypeIsP1, Extra::None},
    {608, 0, false, nullptr, SubTypeIsP1, Extra::None},
    {148, 0, false, nullptr, SubTypeIsP1, Extra::FirstOption},
    {110, 0, false, nullptr, BothTypes, Extra::RedrawZone},
    {88, 0, false, nullptr, nullptr, Extra::None},
    {586, 0, false, nullptr, NoCopyAttached, Extra::None},
    {587, 0, false, nullptr, nullptr, Extra::None},
    {588, 0, false, AnotherHandCard, nullptr, Extra::Discard},
    {589, 0, false, AnotherHandCard, nullptr, Extra::Discard},
    {590, 0, false, AnotherHandCard, nullptr, Extra::Discard},
    {89, 0, false, nullptr, nullptr, Extra::None},
    {585, 0, false, nullptr, nullptr, Extra::None},
    {96, 0, false, nullptr, nullptr, Extra::None},
    {625, 0, false, nullptr, NameHoldsText, Extra::None},
    {299, 0, false, nullptr, nullptr, Extra::None},
    {200, 0, false, nullptr, nullptr, Extra::None},
    {684, 0, false, nullptr, nullptr, Extra::None},
    {699, 0, false, nullptr, nullptr, Extra::None},
    {692, 0, false, [](Game& g, const OpponentPlay& p) { return p.rec.EffectParam2 >= g.Duel.HandCount[Opponent]; },
     nullptr, Extra::None},
    {935, 0, false, nullptr, nullptr, Extra::None},
    {183, 0, false, nullptr, nullptr, Extra::None},
    {573, 0, false, nullptr, nullptr, Extra::None},
    {13, 0, false,
     [](Game& g, const OpponentPlay&) { return g.Duel.LifePoints[Opponent] < g.Duel.LifePoints[Player]; }, nullptr,
     Extra::None},
    {17, 545, true, nullptr, NamedByParams, Extra::None},
};

// The first own monster the card goes onto; 0 when none accepts it.
int16_t EquipSlot(Game& g, const EquipPass& pass, const OpponentPlay& p) {
  // Slots count from 1, which leaves 0 free to mean that no monster accepts the card.
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    const core::MonsterSlot& m = Own(g, s);
    if (m.EffectCode == 122 || !MayAffectMonster(g, Opponent, s, p.rec.Kind)) continue;
    if (m.CardNumber <= 0 || m.FaceDown != 0) continue;
    if (pass.monsterTest == nullptr || pass.monsterTest(g, p, s)) return s;
  }
  return 0;
}

bool CardFits(Game& g, const EquipPass& pass, const OpponentPlay& p) {
  // The count is tested again for each card because an attachment earlier in the same scan may
  // have used a slot. Starting from three, one that raises it to four stops the rest of the hand.
  if (p.card <= 0 || OpponentMagicLocked(g) || core::CountMagicTraps(g, Opponent) >= 4) return false;
  if (!pass.anyKind && p.rec.Kind != cards::KindMagic) return false;
  if (p.rec.EffectCode != pass.code && (pass.secondCode == 0 || p.rec.EffectCode != pass.secondCode)) return false;
  return pass.cardTest == nullptr || pass.cardTest(g, p);
}

void Equip(Game& g, const EquipPass& pass, const OpponentPlay& p, int16_t slot) {
  AnnounceOpponentPlay(g, p.card, "Magic Card");
  const bool stands = PlayerLetsPlayStand(g);
  TakePlayedCardFromHand(g, p.index, p.card);
  if (stands && pass.extra == Extra::FirstOption) g.Targeting.EffectChoiceValue = 1;
  // The card has already left the hand here, so a play that was stopped or an attachment that
  // failed must send it to the cemetery, or it would be in no pile. Only the FirstOption step
  // depends on the play standing; the discard and the settling below run either way.
  if (!stands || !OpponentAttachCard(g, p.card, slot)) core::SendToCemetery(g, Opponent, p.card);
  if (pass.extra == Extra::Discard) {
    int16_t discards = 1;
    ChooseDiscards(g, discards);
  }
  ShowDebugHandList(g);
  if (pass.extra == Extra::RedrawZone) SettleBoard(g, 0, 1);
}

// The early return spares the scan when no card could be placed. A card that fits but finds no
// monster stays in the hand, and nothing is announced for it.
void RunEquipPass(Game& g, const EquipPass& pass) {
  if (core::CountMagicTraps(g, Opponent) > 3 || core::CountMonsters(g, Opponent) < 1) return;
  ScanOpponentHand(g, [&](int16_t index, int16_t) {
    const OpponentPlay p = OpponentPlayAt(g, index);
    if (!CardFits(g, pass, p)) return;
    const int16_t slot = EquipSlot(g, pass, p);
    if (slot > 0) Equip(g, pass, p, slot);
  });
}

}  // namespace

void OpponentPlaysEquipMagic(Game& g) {
  // Each pass scans the hand afresh, so it sees the hand and board as the earlier passes left
  // them.
  for (const EquipPass& pass : kPasses) RunEquipPass(g, pass);
}

}  // namespace morvask::duel
