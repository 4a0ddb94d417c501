/*
 * Paints the cards on the duel board: the picture and tooltip of each slot and, for monsters, the
 * attack or defense caption. The Draw functions walk the slots, ask a StillShown test whether the
 * state kept in board.shown still matches the duel, and call the Paint function for the slots that
 * differ. A Paint function ends by recording what it painted, so its record and the matching test
 * must be changed together: a displayed value missing from the test would go stale on screen.
 * Without kept state, a draw paints all the slots it covers.
 */
#include "duel/screen/zone_pictures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/duel_access.h"
#include "duel/screen/battle_form.h"
#include "window_kit/card_pictures.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The small placeholder of a card in a monster slot: by sub-kind, then a
// magic or trap card by kind; "" (no new picture) for anything else.
std::string_view MonsterSlotPlaceholder(const cards::CardRecord& card) {
  // The sub-kind decides before the kind, so the two kind tests below are reached only with a
  // sub-kind other than 0, 1, 2, 3, 10 and 12.
  switch (card.SubKind) {
    case 0: return "NP_NOR_S.JPG";
    case 1: return "NP_EFF_S.JPG";
    case 2:
    case 12: return "NP_FUS_S.JPG";
    case 3:
    case 10: return "NP_RIT_S.JPG";
    default: break;
  }
  if (card.Kind == cards::KindMagic) return "NP_MAG_S.JPG";
  if (card.Kind == cards::KindTrap) return "NP_TRA_S.JPG";
  return "";
}

// The small placeholder of a card in a magic/trap slot: by kind, a monster
// card (an attached monster) by its sub-kind.
std::string_view MagicTrapSlotPlaceholder(const cards::CardRecord& card) {
  // The kind decides first here, the reverse of the monster slots, so a magic card gets its
  // placeholder whatever its sub-kind. A monster card with an unlisted sub-kind falls back to
  // NP_NOR_S.JPG, not to none.
  switch (card.Kind) {
    case cards::KindMonster:
      switch (card.SubKind) {
        case 1: return "NP_EFF_S.JPG";
        case 2:
        case 12: return "NP_FUS_S.JPG";
        case 3:
        case 10: return "NP_RIT_S.JPG";
        default: return "NP_NOR_S.JPG";
      }
    case cards::KindMagic: return "NP_MAG_S.JPG";
    case cards::KindTrap: return "NP_TRA_S.JPG";
    default: return "";
  }
}

// Shows a picture file of the card picture folder; a file that does not load
// is skipped and the control keeps what it showed.
void SetPicture(Game& g, forms::Control& control, std::string_view file) {
  if (file.empty()) return;
  std::string path = kit::CardPicturePath(g, std::string(file));
  // Comparing the path first spares a load attempt for a picture that is already in place.
  if (control.picture == path || !g.PictureLoads(path)) return;
  control.picture = path;
}

using Painted = BattleForm::Painted;

// The zones' kept state holds for the card picture folder and the program's
// files as they were when the zones were painted: once either changed, every
// zone is painted afresh (which tries a picture that did not load again).
void KeepPicturesCurrent(const Game& g, BattleForm::Shown& shown) {
  const std::pair<uint64_t, uint64_t> age = g.FileAnswersAge();
  if (shown.picturesKnown && shown.fileAnswers == age && shown.folder == g.Session.CardPicFolder) return;
  // Painted::Nothing matches neither the empty nor the card case of the StillShown tests, so a
  // reset slot is painted again even if its card is the same. The new age and folder are stored at
  // the end, and later draws return early until one of them changes.
  for (auto& row : shown.monster)
    for (BattleForm::MonsterSlotShown& slot : row) slot.painted = Painted::Nothing;
  for (auto& row : shown.magicTrap)
    for (BattleForm::MagicTrapSlotShown& slot : row) slot.painted = Painted::Nothing;
  shown.fieldCard.painted = Painted::Nothing;
  shown.picturesKnown = true;
  shown.fileAnswers = age;
  shown.folder = g.Session.CardPicFolder;
}

// The picture file of a monster slot's card.
std::string_view MonsterSlotPicture(const core::MonsterSlot& m, const cards::CardRecord& card) {
  // A face-down card shows its back whatever pictures it has. Otherwise PictureFile decides
  // whether the card has a picture of its own, while SmallPictureFile is the one shown.
  if (m.FaceDown == 1) return "BACK_S.JPG";
  if (!card.PictureFile.empty()) return card.SmallPictureFile;
  return MonsterSlotPlaceholder(card);
}

// Whether a monster slot's controls still show what it holds: the same card,
// face, position, values and counters, and the card's name and picture file
// as they were painted.
bool MonsterSlotStillShown(const Game& g, const BattleForm::MonsterSlotShown& shown, const core::MonsterSlot& m) {
  // For an empty slot the painted mark alone counts; the recorded card fields may still be those
  // of an earlier card.
  if (m.CardNumber < 1) return shown.painted == Painted::Empty;
  if (shown.painted != Painted::Card || shown.card != m.CardNumber || shown.faceDown != m.FaceDown ||
      shown.position != m.Position || shown.attack != m.Attack || shown.defense != m.Defense ||
      shown.turnsInPlay != m.TurnsInPlay || shown.magicCounterLimit != m.MagicCounterLimit ||
      shown.magicCounters != m.MagicCounters)
    return false;
  const cards::CardRecord& card = core::CardOf(g, m.CardNumber);
  return shown.name == card.Name && shown.file == MonsterSlotPicture(m, card);
}

// Paints one slot and records the result. If either control is missing, nothing is painted or
// recorded, so the kept state never claims something that was not drawn.
void PaintMonsterSlot(Game& g, BattleForm::Board& board, int16_t side, int16_t slot) {
  const bool own = side == core::PlayerSide;
  forms::Control* pic = board.monsterPicture[side][slot];
  forms::Control* stat = board.monsterStats[side][slot];
  if (pic == nullptr || stat == nullptr) return;
  const core::MonsterSlot& m = g.Duel.MonsterSlots[side][slot];
  BattleForm::MonsterSlotShown* shown = board.shown != nullptr ? &board.shown->monster[side][slot] : nullptr;
  if (m.CardNumber < 1) {
    if (shown != nullptr) shown->painted = Painted::Empty;
    stat->caption.clear();
    pic->toolTip.clear();
    pic->picture.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, m.CardNumber);
  std::string_view file = MonsterSlotPicture(m, card);
  SetPicture(g, *pic, file);

  // The opponent's face-down card must not reveal its name, so the tooltip is emptied; left alone,
  // it could still hold an earlier text.
  if (!own && m.FaceDown != 0) {
    pic->toolTip.clear();
  } else if (m.MagicCounterLimit >= 1) {
    forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(m.TurnsInPlay),
                                  ", Current Magic Counters: ", forms::NumberText(m.MagicCounters)});
  } else {
    forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(m.TurnsInPlay)});
  }

  // Position 0 shows the attack value, so 1800 attack reads "A 1800"; other positions show the
  // defense. The player's own face-down monster shows its real defense, the opponent's is masked.
  if (m.Position == 0) forms::SetText(stat->caption, {"A ", forms::NumberText(m.Attack)});
  else if (!own && m.FaceDown == 1) stat->caption = "D ????";
  else forms::SetText(stat->caption, {"D ", forms::NumberText(m.Defense)});

  if (shown == nullptr) return;
  // Records the values just painted. The file is recorded even if SetPicture could not load it, so
  // a missing picture does not cause a repaint on every draw; it is tried again when the slot
  // changes or KeepPicturesCurrent resets it.
  shown->painted = Painted::Card;
  shown->card = m.CardNumber;
  shown->faceDown = m.FaceDown;
  shown->position = m.Position;
  shown->attack = m.Attack;
  shown->defense = m.Defense;
  shown->turnsInPlay = m.TurnsInPlay;
  shown->magicCounterLimit = m.MagicCounterLimit;
  shown->magicCounters = m.MagicCounters;
  shown->name = card.Name;
  shown->file = file;
}

// The picture file of a magic/trap slot's card: a set card shows its back on
// either side.
std::string_view MagicTrapSlotPicture(const core::MagicTrapSlot& t, const cards::CardRecord& card) {
  // MagicTrapSlotStillShown calls this function too, so the painting and the test agree on the
  // file.
  if (t.FaceDown == 1) return "BACK_S.JPG";
  if (!card.PictureFile.empty()) return card.SmallPictureFile;
  return MagicTrapSlotPlaceholder(card);
}

// The name of the monster a magic/trap card of `side` is attached to: 1 to 5
// an own monster slot, 7 to 11 the other side's slot plus 6; "" for none.
std::string_view HolderName(const Game& g, int16_t side, const core::MagicTrapSlot& t) {
  // With five slots, 3 means slot 3 on the card's own side and 9 means slot 3 on the other side, 9
  // - 6. The value 6 gives slot 0 and 12 gives slot 6; both lie outside the zone and yield no
  // name.
  if (t.AttachedTo <= 0) return {};
  int16_t holderSide = t.AttachedTo <= core::ZoneSlots ? side : core::OtherSide(side);
  int holderSlot = t.AttachedTo <= core::ZoneSlots ? t.AttachedTo : t.AttachedTo - 6;
  if (holderSlot < 1 || holderSlot > core::ZoneSlots) return {};
  return core::CardOf(g, g.Duel.MonsterSlots[holderSide][holderSlot].CardNumber).Name;
}

bool MagicTrapSlotStillShown(const Game& g, const BattleForm::MagicTrapSlotShown& shown, int16_t side,
                             const core::MagicTrapSlot& t) {
  if (t.CardNumber < 1) return shown.painted == Painted::Empty;
  if (shown.painted != Painted::Card || shown.card != t.CardNumber || shown.faceDown != t.FaceDown ||
      shown.turnsInPlay != t.TurnsInPlay || shown.attachedTo != t.AttachedTo)
    return false;
  // The holder's name is compared as well, because a monster slot can receive another card while
  // AttachedTo keeps its number, and the tooltip shows that name.
  const cards::CardRecord& card = core::CardOf(g, t.CardNumber);
  return shown.name == card.Name && shown.file == MagicTrapSlotPicture(t, card) &&
         shown.holderName == HolderName(g, side, t);
}

void PaintMagicTrapSlot(Game& g, BattleForm::Board& board, int16_t side, int16_t slot) {
  const bool own = side == core::PlayerSide;
  forms::Control* pic = board.magicTrapPicture[side][slot];
  if (pic == nullptr) return;
  const core::MagicTrapSlot& t = g.Duel.MagicTrapSlots[side][slot];
  BattleForm::MagicTrapSlotShown* shown = board.shown != nullptr ? &board.shown->magicTrap[side][slot] : nullptr;
  if (t.CardNumber < 1) {
    if (shown != nullptr) shown->painted = Painted::Empty;
    pic->toolTip.clear();
    pic->picture.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, t.CardNumber);
  // The opponent's set card shows nothing but its back.
  const bool hidden = !own && t.FaceDown == 1;
  std::string_view file = MagicTrapSlotPicture(t, card);
  // Fetched for a hidden card too, since it is recorded below and compared by
  // MagicTrapSlotStillShown. Without it, a hidden attached card could look changed on each draw.
  std::string_view holder = HolderName(g, side, t);
  if (hidden) {
    pic->toolTip.clear();
    SetPicture(g, *pic, file);
  } else {
    SetPicture(g, *pic, file);
    if (t.AttachedTo > 0)
      forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(t.TurnsInPlay), " (", holder, ")"});
    else
      forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(t.TurnsInPlay)});
  }

  if (shown == nullptr) return;
  shown->painted = Painted::Card;
  shown->card = t.CardNumber;
  shown->faceDown = t.FaceDown;
  shown->turnsInPlay = t.TurnsInPlay;
  shown->attachedTo = t.AttachedTo;
  shown->name = card.Name;
  shown->holderName = holder;
  shown->file = file;
}

// The field card is shown without face, turns or holder, so its number, name and small picture
// file are all there is to compare.
bool FieldCardStillShown(const Game& g, const BattleForm::MagicTrapSlotShown& shown, const core::FieldCard& f) {
  if (f.CardNumber < 1) return shown.painted == Painted::Empty;
  if (shown.painted != Painted::Card || shown.card != f.CardNumber) return false;
  const cards::CardRecord& card = core::CardOf(g, f.CardNumber);
  return shown.name == card.Name && shown.file == card.SmallPictureFile;
}

void PaintFieldCard(Game& g, BattleForm::Board& board) {
  forms::Control* field = board.fieldCard;
  if (field == nullptr) return;
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  BattleForm::MagicTrapSlotShown* shown = board.shown != nullptr ? &board.shown->fieldCard : nullptr;
  if (f.CardNumber < 1) {
    if (shown != nullptr) shown->painted = Painted::Empty;
    field->picture.clear();
    field->toolTip.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, f.CardNumber);
  const std::string& file = card.SmallPictureFile;
  // SetPicture ignores an empty file name and would leave the previous card's picture, so the
  // control is cleared here. The field card gets no placeholder.
  if (file.empty()) field->picture.clear();
  else SetPicture(g, *field, file);
  field->toolTip = card.Name;

  if (shown == nullptr) return;
  shown->painted = Painted::Card;
  shown->card = f.CardNumber;
  shown->name = card.Name;
  shown->file = file;
}

}  // namespace

void DrawMonsterZones(Game& g, BattleForm::Board& board) {
  // Once the duel is over the board stays as last painted, and the kept state is not touched
  // either.
  if (core::DuelOver(g)) return;
  BattleForm::Shown* shown = board.shown;
  // Must come before the tests below, which would otherwise accept slots painted with outdated
  // pictures.
  if (shown != nullptr) KeepPicturesCurrent(g, *shown);
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot)
    for (int16_t side : {core::PlayerSide, core::OpponentSide})
      if (shown == nullptr || !MonsterSlotStillShown(g, shown->monster[side][slot], g.Duel.MonsterSlots[side][slot]))
        PaintMonsterSlot(g, board, side, slot);
}

void DrawMagicTrapZones(Game& g, BattleForm::Board& board) {
  if (core::DuelOver(g)) return;
  BattleForm::Shown* shown = board.shown;
  // When this is the first draw after a change of folder or files, it resets the monster slots
  // too; they are repainted at the next DrawMonsterZones, which finds them marked Nothing.
  if (shown != nullptr) KeepPicturesCurrent(g, *shown);
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot)
    for (int16_t side : {core::PlayerSide, core::OpponentSide})
      if (shown == nullptr ||
          !MagicTrapSlotStillShown(g, shown->magicTrap[side][slot], side, g.Duel.MagicTrapSlots[side][slot]))
        PaintMagicTrapSlot(g, board, side, slot);
  // The field card belongs to no side, so it is handled once, after the loop.
  if (shown == nullptr || !FieldCardStillShown(g, shown->fieldCard, g.Duel.FieldCardSlot)) PaintFieldCard(g, board);
}

// Serves callers that hold no board: it asks LoadedBoard for one and draws nothing on null. The
// optional stands outside the if because the returned pointer may refer to it, so it has to live
// until the drawing is done.
void DrawMonsterZones(Game& g) {
  if (core::DuelOver(g)) return;
  std::optional<BattleForm::Board> scratch;
  if (BattleForm::Board* board = LoadedBoard(g, scratch)) DrawMonsterZones(g, *board);
}

void DrawMagicTrapZones(Game& g) {
  // Tested before LoadedBoard, so a finished duel does not even look for a board.
  if (core::DuelOver(g)) return;
  std::optional<BattleForm::Board> scratch;
  if (BattleForm::Board* board = LoadedBoard(g, scratch)) DrawMagicTrapZones(g, *board);
}

}  // namespace morvask::duel
