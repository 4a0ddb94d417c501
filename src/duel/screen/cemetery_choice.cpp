#include "duel/screen/cemetery_choice.h"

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
#include "duel/actions/revive_and_search.h"
#include "duel/actions/targeting.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/screen/board_refresh.h"
#include "duel/screen/cemetery_form.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr const char* kCant = "Can't";

void Refuse(Game& g, const std::string& text) { g.ui.MsgBox(text, forms::OkOnly, kCant); }

bool IsMonster(const cards::CardRecord& c) { return c.Kind == cards::KindMonster; }
bool IsNormalMonster(const cards::CardRecord& c) { return c.Kind == cards::KindMonster && c.SubKind == 0; }

bool NameContains(const std::string& name, const std::string& part) {
  return base::ToUpper(name).find(base::ToUpper(part)) != std::string::npos;
}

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

// Takes the player's hand card at `index` out of the hand, closing the gap.
void TakeOutOfHand(Game& g, int16_t index) {
  core::DuelState& d = g.Duel;
  if (index < 1 || index > d.HandCount[core::PlayerSide] || index > core::HandCapacity) return;
  d.Hand[core::PlayerSide][index] = 0;
  core::CompactHand(g, core::PlayerSide);
  d.HandCount[core::PlayerSide] -= 1;
}

int16_t SelectedHandCard(const Game& g) {
  int16_t index = g.Targeting.SelectedHandIndex;
  if (index < 1 || index > g.Duel.HandCount[core::PlayerSide] || index > core::HandCapacity) return 0;
  return g.Duel.Hand[core::PlayerSide][index];
}

// The player's cemetery card at `entry` leaves the cemetery and then enters
// play. Out first: a trigger of its own entry may move the cemetery, and the
// entry read before would then point at another card or at none.
void SummonOutOfCemetery(Game& g, int16_t entry, int16_t position, int16_t faceDown) {
  const int16_t card = CemeteryCard(g, core::PlayerSide, entry);
  if (card == 0) return;
  TakeOutOfCemetery(g, core::PlayerSide, entry);
  core::PutMonsterIntoPlay(g, core::PlayerSide, card, position, faceDown, 1, 1, 3);
}

// The selected hand card leaves the hand and then enters play, for the same
// reason: an answer to its summon that discards or draws moves the hand.
void SummonSelectedHandCard(Game& g, int16_t position, int16_t keep) {
  const int16_t card = SelectedHandCard(g);
  if (card == 0) return;
  TakeOutOfHand(g, g.Targeting.SelectedHandIndex);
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

// ---- Legality of one cemetery entry for the waiting code ----

bool ChooserGate(const Game& g, int16_t card) { return card != 0 && core::IsChoosableMonsterCard(g, card); }

// The chooser's per-code test after its gate (codes 521, 541, 548).
bool ChooserTest(const Game& g, int16_t code, int16_t card) {
  const cards::CardRecord& c = core::CardOf(g, card);
  switch (code) {
    case 521: return IsMonster(c) && c.SubType == g.Targeting.EffectChoice;
    case 541: return core::CanBeSpecialSummoned(g, card) && IsMonster(c) && NameContains(c.Name, g.Targeting.ReviveNamePart);
    case 548: return core::CanBeSpecialSummoned(g, card) && IsNormalMonster(c);
    default: return true;
  }
}

// The side a picker code takes its card from; 0 for a code without a rule.
int16_t PickerSide(int16_t code) {
  switch (code) {
    case 262:
    case 449:
    case 521: return core::OpponentSide;
    default: return core::PlayerSide;
  }
}

// Whether the picker's button would accept the card at `entry` (the codes
// that take one card).
bool PickerAccepts(const Game& g, int16_t code, int16_t entry) {
  int16_t side = PickerSide(code);
  int16_t card = CemeteryCard(g, side, entry);
  if (card == 0) return false;
  const cards::CardRecord& c = core::CardOf(g, card);
  const TargetingState& t = g.Targeting;
  switch (code) {
    case 136:
    case 449:
    case 452:
    case 521: return true;
    case 262: return IsMonster(c);
    case 459: return c.SubType == t.EffectChoice;
    case 620: return c.MainType == t.EffectChoice;
    case 683:
    case 684: return c.SubKind == 5;
    case 713:
    case 714:
    case 715:
    case 716: return c.SubType == t.EffectChoice;
    case 853: return IsNormalMonster(c);
    case 880: return core::CanBeSpecialSummoned(g, card) && IsMonster(c);
    case 903: return c.Kind == t.EffectChoiceKind && entry != g.Duel.CemeteryCount[core::PlayerSide];
    default: return true;
  }
}

bool TakesOneCard(int16_t code) {
  switch (code) {
    case 136: case 262: case 449: case 452: case 459: case 521: case 620: case 683: case 684:
    case 713: case 714: case 715: case 716: case 853: case 880: case 903:
      return true;
    default:
      return false;
  }
}

// ---- The chooser: a revive ----

void ChooserButton(Game& g, ShowDiscardForm& dialog) {
  TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t shownCard = CemeteryCard(g, ShownCemeterySide(g), t.ViewIndex);
  if (!ChooserGate(g, shownCard)) {
    Refuse(g, "You can't choose that Monster.");
    return;
  }
  forms::Hide(g, dialog);
  int16_t code = t.PendingEffect;
  // The codes 265 to 548 always take the card from the player's cemetery.
  int16_t card = CemeteryCard(g, core::PlayerSide, t.ViewIndex);
  const cards::CardRecord& c = core::CardOf(g, card);
  bool summoned = true;
  switch (code) {
    case 265:
      SummonOutOfCemetery(g, t.ViewIndex, 1, 1);
      break;
    case 266:
    case 267:
      forms::Unload(g, dialog);
      SummonOutOfCemetery(g, t.ViewIndex, 0, 0);
      break;
    case 521:
    case 541: {
      if (!(code == 521 ? IsMonster(c) && c.SubType == t.EffectChoice : core::CanBeSpecialSummoned(g, card) && IsMonster(c))) {
        Refuse(g, "You cannot choose that card.");
        summoned = false;
        break;
      }
      if (code == 541 && !NameContains(c.Name, t.ReviveNamePart)) {
        Refuse(g, "You cannot choose that Monster.");
        summoned = false;
        break;
      }
      int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, card);
      SummonOutOfCemetery(g, t.ViewIndex, position, 0);
      break;
    }
    case 548:
      if (!(core::CanBeSpecialSummoned(g, card) && IsNormalMonster(c))) {
        Refuse(g, "You cannot choose that Monster.");
        summoned = false;
        break;
      }
      SummonOutOfCemetery(g, t.ViewIndex, 1, 0);
      break;
    default: {
      // The revive effect 6: the revive routine summons the monster and
      // spends the revive card.
      int16_t side = t.CemeteryViewSide;
      int16_t entry = t.ViewIndex;
      int16_t reserved = 0;
      FinishRevive(g, side, entry, reserved);
      break;
    }
  }
  if (summoned) {
    // The player's cards that draw for a monster special summoned from a cemetery.
    TriggerDrawCards(g, core::PlayerSide, 215);
    t.CemeteryViewSide = 0;
    forms::Unload(g, dialog);
    d.CemeteryViewMode = 0;
    t.PendingEffect = 0;
    RefreshField(g, 1, 1);
  } else {
    forms::Unload(g, dialog);
    t.CemeteryViewSide = 0;
    d.CemeteryViewMode = 0;
    t.PendingEffect = 0;
  }
}

// ---- The picker: an effect takes cards ----

void PickerButton(Game& g, ShowDiscardForm& dialog) {
  TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t code = t.PendingEffect;
  int16_t side = PickerSide(code);
  int16_t entry = t.ViewIndex;
  int16_t card = CemeteryCard(g, side, entry);
  const cards::CardRecord& c = core::CardOf(g, card);
  if (TakesOneCard(code) && card == 0) {
    // Nothing is shown to take (an empty pile): the effect has nothing to do.
    Ends(g, dialog);
    return;
  }
  switch (code) {
    case 136:
      core::AddCardToHand(g, core::PlayerSide, card);
      TakeOutOfCemetery(g, core::PlayerSide, entry);
      Ends(g, dialog);
      ShowHandText(g);
      return;
    case 180:
      for (int16_t position : PickedPositionsDescending(g)) {
        core::AddCardToHand(g, core::PlayerSide, CemeteryCard(g, core::PlayerSide, position));
        TakeOutOfCemetery(g, core::PlayerSide, position);
      }
      Ends(g, dialog);
      return;
    case 184: {
      if (t.SelectionRemaining != 0) {
        // Not all picks made: the summon is abandoned.
        Ends(g, dialog);
        ShowHandText(g);
        return;
      }
      TakePickedCards(g);
      SummonSelectedHandCard(g, 0, 0);
      Ends(g, dialog);
      return;
    }
    case 262:
      if (!IsMonster(c)) return Refuse(g, "That card is invalid.");
      RemoveFromGameOutOfCemetery(g, core::OpponentSide, entry);
      // The opener takes the next pick; the code and the side stay.
      dialog.Close();
      return;
    case 338: {
      if (t.SelectionRemaining != 0) return;
      TakePickedCards(g);
      SummonSelectedHandCard(g, t.PendingSummonSet, 1);
      t.SelectedHandIndex = 1;
      core::ShowCardPreview(g, d.Hand[core::PlayerSide][1]);
      Ends(g, dialog);
      return;
    }
    case 449:
    case 452: {
      if (code == 449 && t.CemeteryViewSide != core::OpponentSide) return;
      int16_t deckSide = code == 449 ? core::OpponentSide : core::PlayerSide;
      if (RefuseFullDeck(g, dialog, deckSide)) return;
      core::PutCardAtDeckBottom(g, deckSide, card);
      TakeOutOfCemetery(g, deckSide, entry);
      core::ShuffleDeck(g, deckSide);
      Ends(g, dialog);
      return;
    }
    case 459: {
      if (c.SubType != t.EffectChoice) return Refuse(g, "That Monster is invalid.");
      int16_t position = core::ChooseSummonPosition(g, core::PlayerSide, card);
      SummonOutOfCemetery(g, entry, position, 0);
      Ends(g, dialog);
      return;
    }
    case 482:
    case 483:
    case 622: {
      if (t.SelectionRemaining != 0) return;
      TakePickedCards(g);
      SummonSelectedHandCard(g, 0, 1);
      t.EffectChoice = 0;
      t.SelectedHandIndex = 1;
      core::ShowCardPreview(g, d.Hand[core::PlayerSide][1]);
      Ends(g, dialog);
      return;
    }
    case 521:
      RemoveFromGameOutOfCemetery(g, core::OpponentSide, entry);
      Ends(g, dialog);
      return;
    case 620:
    case 683:
    case 684:
    case 713:
    case 714:
    case 715:
    case 716:
      if (!PickerAccepts(g, code, entry)) return Refuse(g, "That card is invalid.");
      RemoveFromGameOutOfCemetery(g, core::PlayerSide, entry);
      Ends(g, dialog);
      return;
    case 853:
      if (!IsNormalMonster(c)) return Refuse(g, "That card is invalid.");
      core::AddCardToHand(g, core::PlayerSide, card);
      core::RemoveFromCemetery(g, core::PlayerSide, entry);
      dialog.Close();
      return;
    case 880:
      if (!(core::CanBeSpecialSummoned(g, card) && IsMonster(c))) return Refuse(g, "That card is invalid.");
      t.EffectChoiceValue = entry;
      t.CemeteryViewSide = 0;
      dialog.Close();
      return;
    case 903:
      if (c.Kind != t.EffectChoiceKind) return Refuse(g, "That card is invalid.");
      if (entry == d.CemeteryCount[core::PlayerSide])
        return Refuse(g, "You can't choose that card (it is the card that is currently being played).");
      t.EffectChoiceKind = entry;
      t.CemeteryViewSide = 0;
      dialog.Close();
      return;
    default:
      // A plain viewing closes; a waiting code without a rule here is cleared.
      Ends(g, dialog);
      return;
  }
}

}  // namespace

bool IsMultiPickCode(int16_t code) {
  switch (code) {
    case 180: case 184: case 267: case 338: case 482: case 483: case 622:
      return true;
    default:
      return false;
  }
}

void CemeteryButtonClick(Game& g, ShowDiscardForm& dialog) {
  SummonFlagScope flag(g);
  if (g.Duel.CemeteryViewMode == 1) ChooserButton(g, dialog);
  else PickerButton(g, dialog);
}

namespace {

// The pick test of one entry; `refuse` shows the box of a refusal. The
// Light-and-Dark picks consume their want only when `take` is set.
bool PickTest(Game& g, ShowDiscardForm& dialog, int16_t entry, bool refuse, bool take) {
  const TargetingState& t = g.Targeting;
  int16_t card = CemeteryCard(g, ShownCemeterySide(g), entry);
  const cards::CardRecord& c = core::CardOf(g, card);
  auto no = [&](const char* text) {
    if (refuse) Refuse(g, text);
    return false;
  };
  if (card == 0) return no("That card cannot be selected.");
  switch (t.PendingEffect) {
    case 180:
      if (t.EffectChoice > 0 && !(IsMonster(c) && c.SubKind != t.EffectChoice && c.Attack <= t.EffectChoiceValue))
        return no("That card cannot be selected.");
      return true;
    case 184:
      if (t.EffectChoice > 0 && c.SubType != t.EffectChoice) return no("That card cannot be selected.");
      return true;
    case 338:
      if (t.EffectChoice > 0 && c.MainType != t.EffectChoice) return no("That card cannot be selected.");
      return true;
    case 482:
    case 483:
    case 622:
      if (c.MainType == 5) {
        if (dialog.NeedLight == 0) return no("That Main-Type has already been chosen.");
        if (take) dialog.NeedLight = 0;
      } else if (c.MainType == 6) {
        if (dialog.NeedDark == 0) return no("That Main-Type has already been chosen.");
        if (take) dialog.NeedDark = 0;
      }
      if (t.EffectChoice > 0 && c.MainType != 5 && c.MainType != 6) return no("That card cannot be selected.");
      return true;
    default:
      return true;
  }
}

// How many more picks the cemetery can still give the multi-pick codes that
// need all of theirs.
int PicksAvailable(Game& g, ShowDiscardForm& dialog) {
  const TargetingState& t = g.Targeting;
  int16_t side = ShownCemeterySide(g);
  int16_t count = side == 0 ? 0 : g.Duel.CemeteryCount[side];
  int light = 0, dark = 0, other = 0;
  for (int16_t entry = 1; entry <= count && entry <= core::CemeteryCapacity; ++entry) {
    if (!PickTest(g, dialog, entry, false, false)) continue;
    int16_t mainType = core::CardOf(g, CemeteryCard(g, side, entry)).MainType;
    bool lightOrDark = t.PendingEffect == 482 || t.PendingEffect == 483 || t.PendingEffect == 622;
    if (lightOrDark && mainType == 5) ++light;
    else if (lightOrDark && mainType == 6) ++dark;
    else ++other;
  }
  return std::min(light, 1) + std::min(dark, 1) + other;
}

}  // namespace

std::vector<int16_t> AcceptedCemeteryEntries(Game& g, ShowDiscardForm& dialog) {
  const TargetingState& t = g.Targeting;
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

bool PassesPickTest(Game& g, ShowDiscardForm& dialog) { return PickTest(g, dialog, g.Targeting.ViewIndex, true, true); }

bool EndChoiceWithoutLegalCard(Game& g, ShowDiscardForm& dialog) {
  TargetingState& t = g.Targeting;
  int16_t code = t.PendingEffect;
  int16_t side = ShownCemeterySide(g);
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
  } else if (code == 338 || code == 482 || code == 483 || code == 622) {
    legal = PicksAvailable(g, dialog) >= t.SelectionRemaining;
  }
  if (legal) return false;
  Refuse(g, "There is no card in this Cemetery that you can choose.");
  // Results the opener would read are emptied with the code.
  if (code == 880) t.EffectChoiceValue = 0;
  if (code == 903) t.EffectChoiceKind = 0;
  t.PendingEffect = 0;
  t.CemeteryViewSide = 0;
  g.Duel.CemeteryViewMode = 0;
  dialog.Close();
  return true;
}

}  // namespace morvask::duel
