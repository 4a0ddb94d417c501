/*
 * Fills the card viewer from one of four sources: the field card, a monster zone, a magic or trap
 * zone, or the printed card record. DisplayCard says which card is shown, while DisplaySide and
 * DisplaySlot say where its current values are read, so an opener sets all three before the load.
 * OnLoad gathers the values first, then builds the rule text in steps that add to its front or its
 * end. Unloading resets side and slot, so the next card is not read from an old zone.
 */
#include "duel/screen/display_form.h"

#include <algorithm>
#include <string>

#include "cards/card_text.h"
#include "core/card_names.h"
#include "core/activation_locks.h"
#include "core/duel_access.h"
#include "window_kit/card_pictures.h"
#include "window_kit/form_style.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr const char* kBreak = "\r\n";

// The values the viewer shows, gathered from the card record or the zone
// record the opener named.
struct ShownValues {
  // Values a source does not supply stay 0. The field card and the magic and trap zones leave
  // level, attack and defense that way, and OnLoad prints those for monsters only.
  int16_t Kind = 0;
  int16_t SubKind = 0;
  int16_t MainType = 0;
  int16_t SubType = 0;
  int16_t Level = 0;
  int16_t Attack = 0;
  int16_t Defense = 0;
  int16_t EffectCode = 0;
  int16_t EffectParam1 = 0;
  // Filled from a monster zone only; above 0, it makes the viewer show that card's rule text in
  // place of the card's own.
  int16_t CopiedCard = 0;
};

// Picks the source by DisplaySlot: -1 is the field card, 1 to 5 a monster zone, 6 to 10 a magic or
// trap zone, and anything else the card record. The zone cases also need side 1 or 2. The card
// argument is used only in the last case; the others go by what lies in the zone.
ShownValues Gather(const Game& g, int16_t card) {
  const core::DuelState& d = g.Duel;
  const core::TargetingState& t = g.Targeting;
  ShownValues v;
  if (t.DisplaySlot == -1) {
    // The field card, whatever side the last menu left.
    const core::FieldCard& f = d.FieldCardSlot;
    const cards::CardRecord& r = core::CardOf(g, f.CardNumber);
    v.Kind = r.Kind;
    v.SubKind = r.SubKind;
    v.EffectCode = f.EffectCode;
    v.EffectParam1 = f.EffectParam1;
    return v;
  }
  if ((t.DisplaySide == 1 || t.DisplaySide == 2) && t.DisplaySlot >= 1 && t.DisplaySlot <= 5) {
    // Everything comes from the zone record and nothing from the printed card, so values changed
    // during the duel are shown as they now stand.
    const core::MonsterSlot& m = d.MonsterSlots[t.DisplaySide][t.DisplaySlot];
    v.Kind = m.Kind;
    v.SubKind = m.SubKind;
    v.MainType = m.MainType;
    v.SubType = m.SubType;
    v.Level = m.Level;
    v.Attack = m.Attack;
    v.Defense = m.Defense;
    v.EffectCode = m.EffectCode;
    v.EffectParam1 = m.EffectParam1;
    v.CopiedCard = m.CopiedCard;
    return v;
  }
  if ((t.DisplaySide == 1 || t.DisplaySide == 2) && t.DisplaySlot >= 6 && t.DisplaySlot <= 10) {
    // Slots 6 to 10 are the magic and trap zones 1 to 5, so slot 8 reads zone 3. Kind and sub-kind
    // come from the card record, the effect values from the zone.
    const core::MagicTrapSlot& s = d.MagicTrapSlots[t.DisplaySide][t.DisplaySlot - 5];
    const cards::CardRecord& r = core::CardOf(g, s.CardNumber);
    v.Kind = r.Kind;
    v.SubKind = r.SubKind;
    v.EffectCode = s.EffectCode;
    v.EffectParam1 = s.EffectParam1;
    return v;
  }
  // The card record: printed values.
  const cards::CardRecord& r = core::CardOf(g, card);
  v.Kind = r.Kind;
  v.SubKind = r.SubKind;
  v.MainType = r.MainType;
  v.SubType = r.SubType;
  v.Level = r.Level;
  v.Attack = r.Attack;
  v.Defense = r.Defense;
  v.EffectCode = r.EffectCode;
  v.EffectParam1 = r.EffectParam1;
  return v;
}

}  // namespace

void DisplayForm::Design() {
  kit::StyleDuelWindow(*this, "Card Name", 6735, 6870);
  // Not over the middle of the screen but beside the window that opens it,
  // which often asks about the card shown (a trade, a gift, a found
  // password): its question and buttons stay in sight.
  centered = false;
  forms::Control& name = kit::AddLabel(*this, "DisplayNamePanel", 120, 120, 6375, 495, "Card Name");
  name.font = kit::BoldFont(14);
  name.alignment = forms::AlignCenter;
  kit::AddLabel(*this, "DisplayCardTypePanel", 120, 720, 3615, 495);
  kit::AddLabel(*this, "DisplayMonsterTypesPanel", 120, 1320, 3615, 735);
  kit::AddLabel(*this, "DisplayLevelPanel", 120, 2160, 3615, 495);
  kit::AddLabel(*this, "DisplayAttackPanel", 120, 2760, 3615, 495);
  kit::AddLabel(*this, "DisplayDefensePanel", 120, 3360, 3615, 495);
  kit::AddPicture(*this, "PictureBox", 4080, 720, 2415, 3495);
  forms::Control& text = Add(forms::ControlKind::TextBox, "DisplayEffectText");
  text.left = 120;
  text.top = 4320;
  text.width = 6375;
  text.height = 1335;
  text.multiLine = true;
  text.locked = true;
  text.scrollBars = forms::ScrollVertical;
  text.backColor = forms::colors::Window;
  text.foreColor = forms::colors::WindowText;
  text.font = kit::BoldFont();
  kit::AddLabel(*this, "lblOrigin", 120, 5880, 4335, 375);
  forms::Control& ok = kit::AddButton(*this, "CloseButton", 4800, 5760, 1695, 495, "&OK");
  ok.isDefault = true;
  // Enter and Escape both close the viewer, as its button does.
  ok.isCancel = true;
}

void DisplayForm::OnLoad() {
  Game& g = game();
  const core::TargetingState& t = g.Targeting;
  // A number from 1 up is a card to show in full and -1 a face-down card. Any other value skips
  // both branches and leaves the types and the rule text empty.
  int16_t card = g.Duel.DisplayCard;
  std::string types;
  std::string text;
  if (card >= 1) {
    const cards::CardRecord& record = core::CardOf(g, card);
    ShownValues v = Gather(g, card);
    caption = record.Name;
    C("DisplayNamePanel").caption = record.Name;
    C("DisplayCardTypePanel").caption = core::CardKindName(g, card, v.SubKind) + " Card";
    // For other kinds the types string stays empty, and the assignment at the end of the method
    // then blanks the types panel.
    if (v.Kind == cards::KindMonster) {
      types = core::AttributeOrTypeName(1, v.MainType) + " / " + kBreak + core::AttributeOrTypeName(2, v.SubType);
      if (core::IsToonCard(g, card)) types += " / Toon";
      if (core::IsSpiritCard(g, card)) types += " / Spirit";
      if (core::IsUnionCard(g, card)) types += " / Union";
      // A monster of effect 60 is as strong as its owner's hand is large.
      bool handStrength = v.EffectCode == 60;
      C("DisplayLevelPanel").caption = std::string("Level:") + kBreak + std::to_string(v.Level);
      C("DisplayAttackPanel").caption =
          std::string("Attack:") + kBreak + (handStrength ? std::string("X000") : std::to_string(v.Attack));
      C("DisplayDefensePanel").caption =
          std::string("Defense:") + kBreak + (handStrength ? std::string("X000") : std::to_string(v.Defense));
    }
    kit::ShowBigCardPicture(g, C("PictureBox"), card);
    // Name, picture and materials remain those of the card itself even when the rule text is a
    // copied card's.
    text = cards::BuildEffectText(g, v.CopiedCard > 0 ? v.CopiedCard : card);

    if (record.MaterialCount > 0) {
      std::string materials = "[" + core::CardName(g, record.Material1) + "]";
      const int16_t more[] = {record.Material2, record.Material3};
      // Material1 is already in the text, so the loop adds one fewer than the count: 2 materials
      // run it once and give "[A] + [B]". The cap of 3 keeps the index inside the two entries of
      // the array, so a count of 5 still adds only two.
      for (int i = 0; i < std::min<int>(record.MaterialCount, 3) - 1; ++i) materials += " + [" + core::CardName(g, more[i]) + "]";
      text = materials + kBreak + text + kBreak;
    }
    if (v.EffectCode == 552 && v.EffectParam1 > 0 && (t.DisplaySide == 1 || t.DisplaySide == 2)) {
      // A token that copies a monster of the other side.
      int16_t otherSide = t.DisplaySide == 1 ? core::OpponentSide : core::PlayerSide;
      // The parameter is the slot of the copied monster on the other side. For a slot above
      // ZoneSlots the name is left empty rather than read outside the zones, while the sentence
      // still gives the number.
      int16_t slot = v.EffectParam1;
      std::string copied = slot <= core::ZoneSlots ? core::CardName(g, g.Duel.MonsterSlots[otherSide][slot].CardNumber) : "";
      text += (t.DisplaySide == 1 ? " This Monster is a clone of your opponent's [" : " This Monster is a clone of your [") +
              copied + "] in Slot " + std::to_string(slot) + ".  If that Monster is " +
              "destroyed and goes to a Cemetery, this Token is destroyed.";
    }
    // Placed in front after the materials and the token sentence have been added, so the name rule
    // opens the whole text. The Magic Counter line below is appended later and stays last.
    if (record.NameAlias > 0 && v.SubKind > 0)
      text = "For the rules, this card's name is [" + core::CardName(g, record.NameAlias) + "]. " + text;
    if ((t.DisplaySide == 1 || t.DisplaySide == 2) && t.DisplaySlot >= 1 && t.DisplaySlot <= 5) {
      const core::MonsterSlot& m = g.Duel.MonsterSlots[t.DisplaySide][t.DisplaySlot];
      // Goes by the limit and not by the number of counters, so a monster that can hold them but
      // has none reports 0.
      if (m.MagicCounterLimit > 0)
        text += std::string(kBreak) + " { There are currently " + std::to_string(m.MagicCounters) +
                " Magic Counter(s) on this card. }";
    }
    switch (record.Origin) {
      case 1: C("lblOrigin").caption = "Based On The Comic Card"; break;
      case 2: C("lblOrigin").caption = "Qel's PC Game Original Card"; break;
      case 3: C("lblOrigin").caption = "Based on the Animated Series Card"; break;
      default: break;
    }
  } else if (card == -1) {
    // A face-down card: nothing about it is revealed.
    caption = "???";
    C("DisplayNamePanel").caption = "???";
    // ResultText belongs to the game, not to this window, so opening a face-down card overwrites
    // whatever it held.
    g.ResultText = "This card is currently face-down.";
    text = g.ResultText;
    C("PictureBox").picture = kit::CardPicturePath(g, "BACK.JPG");
  }
  C("DisplayMonsterTypesPanel").caption = types;
  C("DisplayEffectText").text = text;
}

// Runs for every unload, not just the button's. DisplayCard is deliberately not touched here:
// ShowCardViewer unloads an open viewer to reload it, and the new load still has to find the card
// there.
void DisplayForm::OnUnload() {
  game().Targeting.DisplaySide = 0;
  game().Targeting.DisplaySlot = 0;
}

void DisplayForm::OnClick(forms::Control& control) {
  if (control.name != "CloseButton") return;
  Game& g = game();
  g.Targeting.DisplaySide = 0;
  g.Targeting.DisplaySlot = 0;
  // Only the button forgets the card as well; an unload from elsewhere leaves it set.
  g.Duel.DisplayCard = 0;
  forms::Hide(g, *this);
  forms::Unload(g, *this);
}

}  // namespace morvask::duel
