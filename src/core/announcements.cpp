/*
 * Puts a message or question between opening and closing the card viewer, so that callers need not
 * close it themselves.
 */
#include "core/announcements.h"

#include "core/duel_access.h"
#include "game/game.h"

namespace morvask::core {

void ShowCard(Game& g, int16_t card) {
  // The closing call with 0 skips this, so DisplayCard still holds the last card shown.
  if (card != 0) g.Duel.DisplayCard = card;
  g.Services.ShowCardViewer(g, card);
}

void ShowCardPreview(Game& g, int16_t card) {
  if (DuelOver(g)) return;
  g.Services.ShowCardPreview(g, card);
  g.Services.ShowHandText(g);
}

void Announce(Game& g, int16_t card, const std::string& text, const std::string& title) {
  ShowCard(g, card);
  Say(g, text, title);
  ShowCard(g, 0);
}

bool AskAbout(Game& g, int16_t card, const std::string& text, const std::string& title, bool defaultNo) {
  ShowCard(g, card);
  bool yes = AskYesNo(g, text, title, defaultNo);
  ShowCard(g, 0);
  return yes;
}

}  // namespace morvask::core
