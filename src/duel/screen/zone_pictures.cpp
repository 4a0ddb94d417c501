#include "duel/screen/zone_pictures.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/duel_access.h"
#include "duel/screen/battle_form.h"
#include "duel/screen/card_pictures.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The small placeholder of a card in a monster slot: by sub-kind, then a
// magic or trap card by kind; "" (no new picture) for anything else.
std::string_view MonsterSlotPlaceholder(const cards::CardRecord& card) {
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
  std::string path = CardPicturePath(g, std::string(file));
  if (control.picture == path || !g.PictureLoads(path)) return;
  control.picture = path;
}

// Whether a picture control still shows what it was painted with from
// `file`: the same file of the same card picture folder, the program's files
// answering as they did, and nothing written over the picture or tooltip since.
bool PictureStillShown(const Game& g, const BattleForm::PictureShown& shown, const forms::Control& pic,
                       std::string_view file) {
  return shown.file == file && shown.folder == g.Session.CardPicFolder && shown.fileAnswers == g.FileAnswersAge() &&
         pic.picture == shown.picture && pic.toolTip == shown.toolTip;
}

void KeepPictureShown(const Game& g, BattleForm::PictureShown& shown, const forms::Control& pic, std::string_view file) {
  shown.file = file;
  shown.folder = g.Session.CardPicFolder;
  shown.fileAnswers = g.FileAnswersAge();
  shown.picture = pic.picture;
  shown.toolTip = pic.toolTip;
}

// The picture file of a monster slot's card.
std::string_view MonsterSlotPicture(const core::MonsterSlot& m, const cards::CardRecord& card) {
  if (m.FaceDown == 1) return "BACK_S.JPG";
  if (!card.PictureFile.empty()) return card.SmallPictureFile;
  return MonsterSlotPlaceholder(card);
}

bool MonsterSlotUnchanged(const Game& g, const BattleForm::MonsterSlotShown& shown, const core::MonsterSlot& m,
                          const cards::CardRecord& card, std::string_view file, const forms::Control& pic,
                          const forms::Control& stat) {
  return shown.set && shown.card == m.CardNumber && shown.faceDown == m.FaceDown && shown.position == m.Position &&
         shown.attack == m.Attack && shown.defense == m.Defense && shown.turnsInPlay == m.TurnsInPlay &&
         shown.magicCounterLimit == m.MagicCounterLimit && shown.magicCounters == m.MagicCounters &&
         shown.name == card.Name && PictureStillShown(g, shown.picture, pic, file) && stat.caption == shown.caption;
}

void PaintMonsterSlot(Game& g, BattleForm::Board& board, int16_t side, int16_t slot) {
  const bool own = side == core::PlayerSide;
  forms::Control* pic = board.monsterPicture[side][slot];
  forms::Control* stat = board.monsterStats[side][slot];
  if (pic == nullptr || stat == nullptr) return;
  const core::MonsterSlot& m = g.Duel.MonsterSlots[side][slot];
  BattleForm::MonsterSlotShown* shown = board.shown != nullptr ? &board.shown->monster[side][slot] : nullptr;
  if (m.CardNumber < 1) {
    if (shown != nullptr) shown->set = false;
    stat->caption.clear();
    pic->toolTip.clear();
    pic->picture.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, m.CardNumber);
  std::string_view file = MonsterSlotPicture(m, card);
  if (shown != nullptr && MonsterSlotUnchanged(g, *shown, m, card, file, *pic, *stat)) return;
  SetPicture(g, *pic, file);

  if (!own && m.FaceDown != 0) {
    pic->toolTip.clear();
  } else if (m.MagicCounterLimit >= 1) {
    forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(m.TurnsInPlay),
                                  ", Current Magic Counters: ", forms::NumberText(m.MagicCounters)});
  } else {
    forms::SetText(pic->toolTip, {card.Name, ", Turns in play: ", forms::NumberText(m.TurnsInPlay)});
  }

  if (m.Position == 0) forms::SetText(stat->caption, {"A ", forms::NumberText(m.Attack)});
  else if (!own && m.FaceDown == 1) stat->caption = "D ????";
  else forms::SetText(stat->caption, {"D ", forms::NumberText(m.Defense)});

  if (shown == nullptr) return;
  shown->set = true;
  shown->card = m.CardNumber;
  shown->faceDown = m.FaceDown;
  shown->position = m.Position;
  shown->attack = m.Attack;
  shown->defense = m.Defense;
  shown->turnsInPlay = m.TurnsInPlay;
  shown->magicCounterLimit = m.MagicCounterLimit;
  shown->magicCounters = m.MagicCounters;
  shown->name = card.Name;
  KeepPictureShown(g, shown->picture, *pic, file);
  shown->caption = stat->caption;
}

void PaintMagicTrapSlot(Game& g, BattleForm::Board& board, int16_t side, int16_t slot) {
  const bool own = side == core::PlayerSide;
  forms::Control* pic = board.magicTrapPicture[side][slot];
  if (pic == nullptr) return;
  const core::MagicTrapSlot& t = g.Duel.MagicTrapSlots[side][slot];
  BattleForm::MagicTrapSlotShown* shown = board.shown != nullptr ? &board.shown->magicTrap[side][slot] : nullptr;
  if (t.CardNumber < 1) {
    if (shown != nullptr) shown->set = false;
    pic->toolTip.clear();
    pic->picture.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, t.CardNumber);
  // A set card shows its back on either side; the opponent's shows nothing more.
  const bool hidden = !own && t.FaceDown == 1;
  std::string_view file = t.FaceDown == 1             ? std::string_view("BACK_S.JPG")
                          : !card.PictureFile.empty() ? std::string_view(card.SmallPictureFile)
                                                      : MagicTrapSlotPlaceholder(card);
  // 1 to 5 an own monster slot; 7 to 11 the other side's slot plus 6.
  std::string_view holder;
  if (t.AttachedTo > 0) {
    int16_t holderSide = t.AttachedTo <= core::ZoneSlots ? side : core::OtherSide(side);
    int holderSlot = t.AttachedTo <= core::ZoneSlots ? t.AttachedTo : t.AttachedTo - 6;
    if (holderSlot >= 1 && holderSlot <= core::ZoneSlots)
      holder = core::CardOf(g, g.Duel.MonsterSlots[holderSide][holderSlot].CardNumber).Name;
  }
  if (shown != nullptr && shown->set && shown->card == t.CardNumber && shown->faceDown == t.FaceDown &&
      shown->turnsInPlay == t.TurnsInPlay && shown->attachedTo == t.AttachedTo && shown->name == card.Name &&
      shown->holderName == holder && PictureStillShown(g, shown->picture, *pic, file))
    return;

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
  shown->set = true;
  shown->card = t.CardNumber;
  shown->faceDown = t.FaceDown;
  shown->turnsInPlay = t.TurnsInPlay;
  shown->attachedTo = t.AttachedTo;
  shown->name = card.Name;
  shown->holderName = holder;
  KeepPictureShown(g, shown->picture, *pic, file);
}

void PaintFieldCard(Game& g, BattleForm::Board& board) {
  forms::Control* field = board.fieldCard;
  if (field == nullptr) return;
  const core::FieldCard& f = g.Duel.FieldCardSlot;
  BattleForm::MagicTrapSlotShown* shown = board.shown != nullptr ? &board.shown->fieldCard : nullptr;
  if (f.CardNumber < 1) {
    if (shown != nullptr) shown->set = false;
    field->picture.clear();
    field->toolTip.clear();
    return;
  }
  const cards::CardRecord& card = core::CardOf(g, f.CardNumber);
  const std::string& file = card.SmallPictureFile;
  if (shown != nullptr && shown->set && shown->card == f.CardNumber && shown->name == card.Name &&
      PictureStillShown(g, shown->picture, *field, file))
    return;
  if (file.empty()) field->picture.clear();
  else SetPicture(g, *field, file);
  field->toolTip = card.Name;

  if (shown == nullptr) return;
  shown->set = true;
  shown->card = f.CardNumber;
  shown->name = card.Name;
  KeepPictureShown(g, shown->picture, *field, file);
}

}  // namespace

void DrawMonsterZones(Game& g) {
  if (core::DuelOver(g)) return;
  std::optional<BattleForm::Board> scratch;
  BattleForm::Board* board = LoadedBoard(g, scratch);
  if (board == nullptr) return;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    PaintMonsterSlot(g, *board, core::PlayerSide, slot);
    PaintMonsterSlot(g, *board, core::OpponentSide, slot);
  }
}

void DrawMagicTrapZones(Game& g) {
  if (core::DuelOver(g)) return;
  std::optional<BattleForm::Board> scratch;
  BattleForm::Board* board = LoadedBoard(g, scratch);
  if (board == nullptr) return;
  for (int16_t slot = 1; slot <= core::ZoneSlots; ++slot) {
    PaintMagicTrapSlot(g, *board, core::PlayerSide, slot);
    PaintMagicTrapSlot(g, *board, core::OpponentSide, slot);
  }
  PaintFieldCard(g, *board);
}

}  // namespace morvask::duel
