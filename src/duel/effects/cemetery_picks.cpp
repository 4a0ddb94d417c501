#include "duel/effects/cemetery_picks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "core/activation_locks.h"
#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/drawing.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zones.h"
#include "duel/effects/revive_and_search.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/screen/cemetery_form.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr const char* kCant = "Can't";

void Refuse(Game& g, const std::string& text) { g.ui.MsgBox(text, forms::OkOnly, kCant); }

bool IsMonster(const cards::CardRecord& c) { return c.Kind == cards::KindMonster; }
bool IsNormalMonster(const cards::CardRecord& c) { return c.Kind == cards::KindMonster && c.SubKind == 0; }

// Sets CemeterySummonFlag for the button's run and clears it on every way out.
struct SummonFlagScope {
  explicit SummonFlagScope(Game& g) : g(g) { g.Targeting.CemeterySummonFlag = -1; }
  ~SummonFlagScope() { g.Targeting.CemeterySummonFlag = 0; }
  Game& g;
};

// Takes the card at `entry` out of a side's cemetery, closing the gap.
void TakeOutOfCemetery(Game& g, int16_t side, int16_t entry) { core::RemoveFromCemetery(g, side, entry); }

// Takes the card at `entry` out of a side's cemetery and out of the game.
void RemoveFromGameOutOfCemetery(Game& g, int16_t side, int16_t entry) {
  const int16_t card = CemeteryCard(g, side, entry);
  TakeOutOfCemetery(g, side, entry);
  core::RemoveFromGame(g, side, card);
}

// The player's cemetery card at `entry` leaves the cemetery and then enters
// play. Out first: a trigger of its own entry may move the cemetery, and the
// entry read before would then point at another card or at none.
void SummonOutOfCemetery(Game& g, int16_t entry, int16_t position, int16_t faceDown,
                         const core::EntryContext& how = {}) {
  const int16_t card = CemeteryCard(g, core::PlayerSide, entry);
  if (card == 0) return;
  TakeOutOfCemetery(g, core::PlayerSide, entry);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, faceDown, 1, 1, 3, how);
}

// The selected hand card leaves the hand and then enters play, for the same
// reason: an answer to its summon that discards or draws moves the hand.
void SummonSelectedHandCard(Game& g, int16_t position, int16_t keep) {
  const int16_t card = core::SelectedHandCard(g);
  if (card == 0) return;
  core::RemoveHandCard(g, core::PlayerSide, g.Targeting.SelectedHandIndex);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, 0, 1, keep, 1);
}

// The picked cemetery positions, highest first, so that the lower ones stay
// valid while the gaps close.
std::vector<int16_t> PickedPositionsDescending(const Game& g) {
  std::vector<int16_t> picked;
  for (size_t i = 1; i < g.Targeting.SelectedSlots.size(); ++i)
    if (g.Targeting.SelectedSlots[i] > 0) picked.push_back(g.Targeting.SelectedSlots[i]);
  std::sort(picked.begin(), picked.end(), std::greater<>());
  return picked;
}

void TakePickedCards(Game& g) {
  for (int16_t position : PickedPositionsDescending(g)) RemoveFromGameOutOfCemetery(g, core::PlayerSide, position);
}

// The effect is over: the waiting code cleared and the dialog closed.
void Ends(Game& g, ShowDiscardForm& dialog) {
  g.Targeting.PendingEffect = 0;
  g.Targeting.CemeteryViewSide = 0;
  dialog.Close();
}

// A card that would go into a deck already holding 40 cards stays where it
// is, and the effect ends.
bool RefuseFullDeck(Game& g, ShowDiscardForm& dialog, int16_t side) {
  if (g.Duel.DeckCount[side] < core::DeckCapacity) return false;
  Refuse(g, side == core::PlayerSide ? "Your deck is already full." : "Your opponent's deck is already full.");
  Ends(g, dialog);
  return true;
}

// ---- The waiting code's pick ----

// The pick of the waiting code; nullptr when the code has none.
const CemeteryPick* PickOf(int16_t code) {
  const CompletionRow* row = FindCompletion(code);
  return row == nullptr ? nullptr : row->inCemetery;
}

// Every chooser code special summons the card it takes: a card that can't be
// special summoned is never taken.
bool ChooserGate(const Game& g, int16_t card) {
  return card != 0 && core::IsChoosableMonsterCard(g, card) && core::CanBeSpecialSummoned(g, card);
}

// The chooser's test of the waiting code after its gate.
bool ChooserTest(const Game& g, int16_t code, int16_t card) {
  const CemeteryPick* pick = PickOf(code);
  return pick == nullptr || pick->chooserTakes == nullptr || pick->chooserTakes(g, card);
}

// The side a picker code takes its card from.
int16_t PickerSide(int16_t code) {
  const CemeteryPick* pick = PickOf(code);
  return pick == nullptr ? core::PlayerSide : pick->side;
}

bool TakesOneCard(int16_t code) {
  const CemeteryPick* pick = PickOf(code);
  return pick != nullptr && pick->takes != nullptr;
}

// Whether the picker's button would accept the card at `entry` (the codes
// that take one card).
bool PickerAccepts(const Game& g, int16_t code, int16_t entry) {
  int16_t card = CemeteryCard(g, PickerSide(code), entry);
  if (card == 0) return false;
  const CemeteryPick* pick = PickOf(code);
  return pick == nullptr || pick->takes == nullptr || pick->takes(g, entry, card);
}

// ---- What the one-card codes take ----

bool AnyCard(const Game&, int16_t, int16_t) { return true; }
bool MonsterCard(const Game& g, int16_t, int16_t card) { return IsMonster(core::CardOf(g, card)); }
bool OfChosenSubType(const Game& g, int16_t, int16_t card) {
  return core::CardOf(g, card).SubType == g.Targeting.EffectChoice;
}
bool OfChosenMainType(const Game& g, int16_t, int16_t card) {
  return core::CardOf(g, card).MainType == g.Targeting.EffectChoice;
}
bool EquipmentCard(const Game& g, int16_t, int16_t card) { return core::CardOf(g, card).SubKind == 5; }
bool NormalMonsterCard(const Game& g, int16_t, int16_t card) { return IsNormalMonster(core::CardOf(g, card)); }
bool SummonableMonster(const Game& g, int16_t, int16_t card) {
  return core::CanBeSpecialSummoned(g, card) && IsMonster(core::CardOf(g, card));
}
// Not the last entry: that is the card being played.
bool OfChosenKindButThePlayedCard(const Game& g, int16_t entry, int16_t card) {
  return core::CardOf(g, card).Kind == g.Targeting.EffectChoiceKind && entry != g.Duel.CemeteryCount[core::PlayerSide];
}

// ---- The multi-pick tests ----

constexpr const char* kNotSelectable = "That card cannot be selected.";

const char* WeakerMonsterOfAnotherSubKind(Game& g, ShowDiscardForm&, int16_t card, bool) {
  const core::TargetingState& t = g.Targeting;
  const cards::CardRecord& c = core::CardOf(g, card);
  if (t.EffectChoice > 0 && !(IsMonster(c) && c.SubKind != t.EffectChoice && c.Attack <= t.EffectChoiceValue))
    return kNotSelectable;
  return nullptr;
}

const char* CardOfChosenSubType(Game& g, ShowDiscardForm&, int16_t card, bool) {
  const core::TargetingState& t = g.Targeting;
  if (t.EffectChoice > 0 && core::CardOf(g, card).SubType != t.EffectChoice) return kNotSelectable;
  return nullptr;
}

const char* CardOfChosenMainType(Game& g, ShowDiscardForm&, int16_t card, bool) {
  const core::TargetingState& t = g.Targeting;
  if (t.EffectChoice > 0 && core::CardOf(g, card).MainType != t.EffectChoice) return kNotSelectable;
  return nullptr;
}

// One Light and one Dark monster.
const char* OneLightOneDark(Game& g, ShowDiscardForm& dialog, int16_t card, bool take) {
  const core::TargetingState& t = g.Targeting;
  const cards::CardRecord& c = core::CardOf(g, card);
  if (c.MainType == 5) {
    if (dialog.NeedLight == 0) return "That Main-Type has already been chosen.";
    if (take) dialog.NeedLight = 0;
  } else if (c.MainType == 6) {
    if (dialog.NeedDark == 0) return "That Main-Type has already been chosen.";
    if (take) dialog.NeedDark = 0;
  }
  if (t.EffectChoice > 0 && c.MainType != 5 && c.MainType != 6) return kNotSelectable;
  return nullptr;
}

// ---- The picker's buttons ----

void TakeToHand(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  core::AddCardToHand(g, core::PlayerSide, card);
  TakeOutOfCemetery(g, core::PlayerSide, entry);
  Ends(g, dialog);
  g.Services.ShowHandText(g);
}

void PickedToHand(Game& g, ShowDiscardForm& dialog, int16_t, int16_t) {
  for (int16_t position : PickedPositionsDescending(g)) {
    core::AddCardToHand(g, core::PlayerSide, CemeteryCard(g, core::PlayerSide, position));
    TakeOutOfCemetery(g, core::PlayerSide, position);
  }
  Ends(g, dialog);
}

void SummonForSubTypePicks(Game& g, ShowDiscardForm& dialog, int16_t, int16_t) {
  if (g.Targeting.SelectionRemaining != 0) {
    // Not all picks made: the summon is abandoned.
    Ends(g, dialog);
    g.Services.ShowHandText(g);
    return;
  }
  TakePickedCards(g);
  SummonSelectedHandCard(g, 0, 0);
  Ends(g, dialog);
}

void RemoveOpponentMonster(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  if (!IsMonster(core::CardOf(g, card))) return Refuse(g, "That card is invalid.");
  RemoveFromGameOutOfCemetery(g, core::OpponentSide, entry);
  // The opener takes the next pick; the code and the side stay.
  dialog.Close();
}

void SummonForMainTypePicks(Game& g, ShowDiscardForm& dialog, int16_t, int16_t) {
  core::TargetingState& t = g.Targeting;
  if (t.SelectionRemaining != 0) return;
  TakePickedCards(g);
  SummonSelectedHandCard(g, t.PendingSummonSet, 1);
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, g.Duel.Hand[core::PlayerSide][1]);
  Ends(g, dialog);
}

void ToDeckBottom(Game& g, ShowDiscardForm& dialog, int16_t deckSide, int16_t entry, int16_t card) {
  if (RefuseFullDeck(g, dialog, deckSide)) return;
  core::PutCardAtDeckBottom(g, deckSide, card);
  TakeOutOfCemetery(g, deckSide, entry);
  core::ShuffleDeck(g, deckSide);
  Ends(g, dialog);
}

void OpponentCardToDeck(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  if (g.Targeting.CemeteryViewSide != core::OpponentSide) return;
  ToDeckBottom(g, dialog, core::OpponentSide, entry, card);
}

void OwnCardToDeck(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  ToDeckBottom(g, dialog, core::PlayerSide, entry, card);
}

void ReviveOfSubType(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  if (core::CardOf(g, card).SubType != g.Targeting.EffectChoice) return Refuse(g, "That Monster is invalid.");
  int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, card);
  // The monsters this brings back may not attack.
  core::EntryContext locked;
  locked.attackLocked = true;
  SummonOutOfCemetery(g, entry, position, 0, locked);
  Ends(g, dialog);
}

void SummonForLightAndDark(Game& g, ShowDiscardForm& dialog, int16_t, int16_t) {
  core::TargetingState& t = g.Targeting;
  if (t.SelectionRemaining != 0) return;
  TakePickedCards(g);
  SummonSelectedHandCard(g, 0, 1);
  t.EffectChoice = 0;
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, g.Duel.Hand[core::PlayerSide][1]);
  Ends(g, dialog);
}

void RemoveOpponentCard(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t) {
  RemoveFromGameOutOfCemetery(g, core::OpponentSide, entry);
  Ends(g, dialog);
}

void RemoveAcceptedOwnCard(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t) {
  if (!PickerAccepts(g, g.Targeting.PendingEffect, entry)) return Refuse(g, "That card is invalid.");
  RemoveFromGameOutOfCemetery(g, core::PlayerSide, entry);
  Ends(g, dialog);
}

void NormalMonsterToHand(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  if (!IsNormalMonster(core::CardOf(g, card))) return Refuse(g, "That card is invalid.");
  core::AddCardToHand(g, core::PlayerSide, card);
  core::RemoveFromCemetery(g, core::PlayerSide, entry);
  dialog.Close();
}

// The chosen entry goes back to the opener in EffectChoiceValue.
void ChooseMonsterToSummon(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  core::TargetingState& t = g.Targeting;
  if (!(core::CanBeSpecialSummoned(g, card) && IsMonster(core::CardOf(g, card)))) return Refuse(g, "That card is invalid.");
  t.EffectChoiceValue = entry;
  t.CemeteryViewSide = 0;
  dialog.Close();
}

// The chosen entry goes back to the opener in EffectChoiceKind.
void ChooseCardOfKind(Game& g, ShowDiscardForm& dialog, int16_t entry, int16_t card) {
  core::TargetingState& t = g.Targeting;
  if (core::CardOf(g, card).Kind != t.EffectChoiceKind) return Refuse(g, "That card is invalid.");
  if (entry == g.Duel.CemeteryCount[core::PlayerSide])
    return Refuse(g, "You can't choose that card (it is the card that is currently being played).");
  t.EffectChoiceKind = entry;
  t.CemeteryViewSide = 0;
  dialog.Close();
}

void EmptyChosenEntry(Game& g) { g.Targeting.EffectChoiceValue = 0; }
void EmptyChosenKind(Game& g) { g.Targeting.EffectChoiceKind = 0; }

// ---- The chooser's revives ----

bool OfChosenSubTypeRevived(const Game& g, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  return IsMonster(c) && c.SubType == g.Targeting.EffectChoice;
}
bool NamedRevived(const Game& g, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  return core::CanBeSpecialSummoned(g, card) && IsMonster(c) && base::ContainsNoCase(c.Name, g.Targeting.ReviveNamePart);
}
bool NormalRevived(const Game& g, int16_t card) {
  return core::CanBeSpecialSummoned(g, card) && IsNormalMonster(core::CardOf(g, card));
}

bool ReviveSetFaceDown(Game& g, ShowDiscardForm&, int16_t) {
  SummonOutOfCemetery(g, g.Targeting.ViewIndex, 1, 1);
  return true;
}

// The revived monster takes the waiting card as its attachment (266), the
// card turned face up first when it was set (267).
void ReviveTakingWaitingCard(Game& g, ShowDiscardForm& dialog, bool revealsCard) {
  forms::Unload(g, dialog);
  core::EntryContext attached;
  attached.attachedCardSlot = g.Targeting.PendingMagicTrapSlot;
  attached.revealsAttachedCard = revealsCard;
  SummonOutOfCemetery(g, g.Targeting.ViewIndex, 0, 0, attached);
}

bool ReviveInAttackWithCard(Game& g, ShowDiscardForm& dialog, int16_t) {
  ReviveTakingWaitingCard(g, dialog, false);
  return true;
}

bool ReviveInAttackWithRevealedCard(Game& g, ShowDiscardForm& dialog, int16_t) {
  ReviveTakingWaitingCard(g, dialog, true);
  return true;
}

bool ReviveInChosenPosition(Game& g, int16_t card) {
  int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, card);
  SummonOutOfCemetery(g, g.Targeting.ViewIndex, position, 0);
  return true;
}

bool ReviveOfChosenSubType(Game& g, ShowDiscardForm&, int16_t card) {
  if (!OfChosenSubTypeRevived(g, card)) {
    Refuse(g, "You cannot choose that card.");
    return false;
  }
  return ReviveInChosenPosition(g, card);
}

bool ReviveByNamePart(Game& g, ShowDiscardForm&, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  if (!(core::CanBeSpecialSummoned(g, card) && IsMonster(c))) {
    Refuse(g, "You cannot choose that card.");
    return false;
  }
  if (!base::ContainsNoCase(c.Name, g.Targeting.ReviveNamePart)) {
    Refuse(g, "You cannot choose that Monster.");
    return false;
  }
  return ReviveInChosenPosition(g, card);
}

bool ReviveNormalInDefense(Game& g, ShowDiscardForm&, int16_t card) {
  if (!NormalRevived(g, card)) {
    Refuse(g, "You cannot choose that Monster.");
    return false;
  }
  // The monster this brings back may not attack.
  core::EntryContext barred;
  barred.cannotAttack = true;
  SummonOutOfCemetery(g, g.Targeting.ViewIndex, 1, 0, barred);
  return true;
}

}  // namespace

// ---- The codes' picks ----

const CemeteryPick kPickToHand{.takes = AnyCard, .button = TakeToHand};
const CemeteryPick kPickedMonstersToHand{.multiPick = true, .pickTest = WeakerMonsterOfAnotherSubKind, .button = PickedToHand};
const CemeteryPick kPickedForSubTypeSummon{.multiPick = true, .pickTest = CardOfChosenSubType, .button = SummonForSubTypePicks};
const CemeteryPick kOpponentMonsterOut{.side = core::OpponentSide, .takes = MonsterCard, .button = RemoveOpponentMonster};
const CemeteryPick kReviveFaceDown{.revive = ReviveSetFaceDown};
const CemeteryPick kReviveInAttack{.revive = ReviveInAttackWithCard};
const CemeteryPick kReviveInAttackOrPicks{.multiPick = true, .revive = ReviveInAttackWithRevealedCard};
const CemeteryPick kPickedForMainTypeSummon{
    .multiPick = true, .pickTest = CardOfChosenMainType, .needsAllPicks = true, .button = SummonForMainTypePicks};
const CemeteryPick kOpponentCardToDeck{.side = core::OpponentSide, .takes = AnyCard, .button = OpponentCardToDeck};
const CemeteryPick kOwnCardToDeck{.takes = AnyCard, .button = OwnCardToDeck};
const CemeteryPick kReviveOfChosenSubType{.takes = OfChosenSubType, .button = ReviveOfSubType};
const CemeteryPick kPickedLightAndDark{.multiPick = true,
                                       .pickTest = OneLightOneDark,
                                       .lightAndDark = true,
                                       .needsAllPicks = true,
                                       .button = SummonForLightAndDark};
const CemeteryPick kOpponentCardOutOrRevive{.side = core::OpponentSide,
                                            .takes = AnyCard,
                                            .button = RemoveOpponentCard,
                                            .chooserTakes = OfChosenSubTypeRevived,
                                            .revive = ReviveOfChosenSubType};
const CemeteryPick kReviveByName{.chooserTakes = NamedRevived, .revive = ReviveByNamePart};
const CemeteryPick kReviveNormalMonster{.chooserTakes = NormalRevived, .revive = ReviveNormalInDefense};
const CemeteryPick kOwnCardOfMainTypeOut{.takes = OfChosenMainType, .button = RemoveAcceptedOwnCard};
const CemeteryPick kOwnEquipmentCardOut{.takes = EquipmentCard, .button = RemoveAcceptedOwnCard};
const CemeteryPick kOwnCardOfSubTypeOut{.takes = OfChosenSubType, .button = RemoveAcceptedOwnCard};
const CemeteryPick kNormalMonsterToHand{.takes = NormalMonsterCard, .button = NormalMonsterToHand};
const CemeteryPick kMonsterToSummon{.takes = SummonableMonster, .button = ChooseMonsterToSummon, .noLegalCard = EmptyChosenEntry};
const CemeteryPick kCardOfKind{.takes = OfChosenKindButThePlayedCard, .button = ChooseCardOfKind, .noLegalCard = EmptyChosenKind};

namespace {

// ---- The chooser: a revive ----

void ChooserButton(Game& g, ShowDiscardForm& dialog) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t shownCard = CemeteryCard(g, ShownCemeterySide(g), t.ViewIndex);
  if (!ChooserGate(g, shownCard)) {
    Refuse(g, "You can't choose that Monster.");
    return;
  }
  forms::Hide(g, dialog);
  // The revives of the waiting codes always take the card from the player's cemetery.
  int16_t card = CemeteryCard(g, core::PlayerSide, t.ViewIndex);
  const CemeteryPick* pick = PickOf(t.PendingEffect);
  bool summoned = true;
  if (pick != nullptr && pick->revive != nullptr) {
    summoned = pick->revive(g, dialog, card);
  } else {
    // The revive effect 6: the revive routine summons the monster and
    // spends the revive card.
    int16_t side = t.CemeteryViewSide;
    int16_t entry = t.ViewIndex;
    int16_t reserved = 0;
    FinishRevive(g, side, entry, reserved);
  }
  if (summoned) {
    // The player's cards that draw for a monster special summoned from a cemetery.
    TriggerDrawCards(g, core::PlayerSide, 215);
    t.CemeteryViewSide = 0;
    forms::Unload(g, dialog);
    d.CemeteryViewMode = 0;
    t.PendingEffect = 0;
    SettleBoard(g, 1, 1);
  } else {
    forms::Unload(g, dialog);
    t.CemeteryViewSide = 0;
    d.CemeteryViewMode = 0;
    t.PendingEffect = 0;
  }
}

// ---- The picker: an effect takes cards ----

void PickerButton(Game& g, ShowDiscardForm& dialog) {
  core::TargetingState& t = g.Targeting;
  int16_t code = t.PendingEffect;
  int16_t entry = t.ViewIndex;
  int16_t card = CemeteryCard(g, PickerSide(code), entry);
  const CemeteryPick* pick = PickOf(code);
  // Nothing is shown to take (an empty pile): the effect has nothing to do.
  // A plain viewing closes; a waiting code without a button here is cleared.
  if (pick == nullptr || pick->button == nullptr || (pick->takes != nullptr && card == 0)) {
    Ends(g, dialog);
    return;
  }
  pick->button(g, dialog, entry, card);
}

}  // namespace

void StartCemeteryPicks(Game& g, ShowDiscardForm& dialog) {
  core::TargetingState& t = g.Targeting;
  t.SelectedSlots.fill(0);
  const CemeteryPick* pick = PickOf(t.PendingEffect);
  const bool lightAndDark = pick != nullptr && pick->lightAndDark;
  dialog.NeedLight = lightAndDark ? 5 : 0;
  dialog.NeedDark = lightAndDark ? 6 : 0;
}

bool IsMultiPickCode(int16_t code) {
  const CemeteryPick* pick = PickOf(code);
  return pick != nullptr && pick->multiPick;
}

void CompletePendingEffect(Game& g, ShowDiscardForm& dialog) {
  SummonFlagScope flag(g);
  if (g.Duel.CemeteryViewMode == 1) ChooserButton(g, dialog);
  else PickerButton(g, dialog);
}

namespace {

// The pick test of one entry; `refuse` shows the box of a refusal. The
// Light-and-Dark picks consume their want only when `take` is set.
bool PickTest(Game& g, ShowDiscardForm& dialog, int16_t entry, bool refuse, bool take) {
  int16_t card = CemeteryCard(g, ShownCemeterySide(g), entry);
  const CemeteryPick* pick = PickOf(g.Targeting.PendingEffect);
  const char* refusal = nullptr;
  if (card == 0) refusal = kNotSelectable;
  else if (pick != nullptr && pick->pickTest != nullptr) refusal = pick->pickTest(g, dialog, card, take);
  if (refusal == nullptr) return true;
  if (refuse) Refuse(g, refusal);
  return false;
}

// How many more picks the cemetery can still give the multi-pick codes that
// need all of theirs.
int PicksAvailable(Game& g, ShowDiscardForm& dialog) {
  const core::TargetingState& t = g.Targeting;
  const CemeteryPick* pick = PickOf(t.PendingEffect);
  const bool lightOrDark = pick != nullptr && pick->lightAndDark;
  int16_t side = ShownCemeterySide(g);
  int16_t count = side == 0 ? 0 : g.Duel.CemeteryCount[side];
  int light = 0, dark = 0, other = 0;
  for (int16_t entry = 1; entry <= count && entry <= core::CemeteryCapacity; ++entry) {
    if (!PickTest(g, dialog, entry, false, false)) continue;
    int16_t mainType = core::CardOf(g, CemeteryCard(g, side, entry)).MainType;
    if (lightOrDark && mainType == 5) ++light;
    else if (lightOrDark && mainType == 6) ++dark;
    else ++other;
  }
  return std::min(light, 1) + std::min(dark, 1) + other;
}

}  // namespace

void PickShownCard(Game& g, ShowDiscardForm& dialog) {
  core::TargetingState& t = g.Targeting;
  if (t.SelectionRemaining > 0) {
    if (AlreadySelected(g, t.ViewIndex)) {
      g.ui.MsgBox("That card has already been selected.", forms::OkOnly, "Can't");
    } else if (PickTest(g, dialog, t.ViewIndex, true, true)) {
      // Picks fill from the highest entry down.
      if (t.SelectionRemaining <= 5) t.SelectedSlots[t.SelectionRemaining] = t.ViewIndex;
      t.SelectionRemaining -= 1;
      g.ui.MsgBox("Selected", forms::OkOnly, "Okay");
    }
  }
  if (t.SelectionRemaining == 0 && dialog.loaded) CompletePendingEffect(g, dialog);
}

std::vector<int16_t> AcceptedCemeteryEntries(Game& g, ShowDiscardForm& dialog) {
  const core::TargetingState& t = g.Targeting;
  const int16_t code = t.PendingEffect;
  const int16_t side = ShownCemeterySide(g);
  const int16_t count = side == 0 ? 0 : std::clamp<int16_t>(g.Duel.CemeteryCount[side], 0, core::CemeteryCapacity);
  std::vector<int16_t> entries;
  for (int16_t entry = 1; entry <= count; ++entry) {
    bool takes = false;
    if (g.Duel.CemeteryViewMode == 1) {
      const int16_t card = CemeteryCard(g, side, entry);
      takes = ChooserGate(g, card) && ChooserTest(g, code, card);
    } else if (TakesOneCard(code)) {
      takes = PickerAccepts(g, code, entry);
    } else if (IsMultiPickCode(code)) {
      takes = t.SelectionRemaining > 0 && !AlreadySelected(g, entry) && PickTest(g, dialog, entry, false, false);
    }
    if (takes) entries.push_back(entry);
  }
  return entries;
}

bool EndChoiceWithoutLegalCard(Game& g, ShowDiscardForm& dialog) {
  core::TargetingState& t = g.Targeting;
  int16_t code = t.PendingEffect;
  int16_t side = ShownCemeterySide(g);
  const CemeteryPick* pick = PickOf(code);
  bool legal = true;
  if (g.Duel.CemeteryViewMode == 1) {
    legal = false;
    int16_t count = side == 0 ? 0 : g.Duel.CemeteryCount[side];
    for (int16_t entry = 1; entry <= count && entry <= core::CemeteryCapacity && !legal; ++entry) {
      int16_t card = CemeteryCard(g, side, entry);
      legal = ChooserGate(g, card) && ChooserTest(g, code, card);
    }
  } else if (TakesOneCard(code)) {
    legal = false;
    int16_t count = g.Duel.CemeteryCount[PickerSide(code)];
    for (int16_t entry = 1; entry <= count && entry <= core::CemeteryCapacity && !legal; ++entry)
      legal = PickerAccepts(g, code, entry);
  } else if (pick != nullptr && pick->needsAllPicks) {
    legal = PicksAvailable(g, dialog) >= t.SelectionRemaining;
  }
  if (legal) return false;
  Refuse(g, "There is no card in this Cemetery that you can choose.");
  // Results the opener would read are emptied with the code.
  if (pick != nullptr && pick->noLegalCard != nullptr) pick->noLegalCard(g);
  t.PendingEffect = 0;
  t.CemeteryViewSide = 0;
  g.Duel.CemeteryViewMode = 0;
  dialog.Close();
  return true;
}

}  // namespace morvask::duel
