/*
 * Takes a card number to a picture on a control: the card's record gives its own file name or,
 * failing that, a placeholder by kind, and the game resolves that name within the session's card
 * picture folder.
 */
#include "window_kit/card_pictures.h"

#include "base/paths.h"
#include "core/duel_access.h"
#include "forms/control.h"
#include "game/game.h"

namespace morvask::kit {

std::string CardPicturePath(const Game& g, const std::string& file) {
  return g.Resolve(base::JoinGamePath(g.Session.CardPicFolder, file)).string();
}

std::string BigPlaceholder(int16_t kind, int16_t subKind) {
  switch (kind) {
    case cards::KindMonster:
      switch (subKind) {
        case 0: return "NP_NOR.JPG";
        case 1: return "NP_EFF.JPG";
        case 2:
        case 12: return "NP_FUS.JPG";
        case 3:
        case 10: return "NP_RIT.JPG";
        default: return "";
      }
    case cards::KindMagic: return "NP_MAG.JPG";
    case cards::KindTrap: return "NP_TRA.JPG";
    default: return "";
  }
}

bool ShowBigCardPicture(Game& g, forms::Control& picture, int card) {
  const cards::CardRecord& record = core::CardOf(g, card);
  std::string file = record.PictureFile.empty() ? BigPlaceholder(record.Kind, record.SubKind) : record.PictureFile;
  // A monster of sub-kind 4 without its own file ends here; a magic card never does, as its
  // placeholder ignores the sub-kind.
  if (file.empty()) return false;
  picture.picture = CardPicturePath(g, file);
  return true;
}

}  // namespace morvask::kit
