// The deck files the player names in the opponent deck maker: any bytes
// either load as a deck of 40 cards of the card table or are refused with a
// message, and a loaded deck saved again loads back the same.
#include "campaign/deck_make_form.h"
#include "cards/card_record.h"
#include "forms/windows.h"
#include "fuzz_game.h"

namespace {

using morvask::Game;
using morvask::campaign::frmDeckMake;

// The deck maker opened afresh, with the named file loaded.
frmDeckMake& LoadInFreshMaker(Game& g, const std::string& name) {
  frmDeckMake& maker = g.windows.Get<frmDeckMake>(g);
  if (maker.loaded) morvask::forms::Unload(g, maker);
  morvask::forms::Show(g, maker);
  morvask::forms::TypeText(g, maker, "txtDeckFileName", -1, name);
  morvask::forms::Click(g, maker, "cmdLoad");
  return maker;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvask;
  fuzz::FuzzGame& f = fuzz::Shared();
  Game& g = f.game();
  f.Quiet();
  f.Put("CHAR_DAT/FUZZ.DC1", fuzz::Bytes(data, size));

  frmDeckMake& maker = LoadInFreshMaker(g, "FUZZ.DC1");
  if (maker.MakerDeckCount == 0) return 0;  // refused
  fuzz::Require(maker.MakerDeckCount == 40);
  for (int position = 1; position <= 40; ++position)
    fuzz::Require(maker.MakerDeck[position] >= 1 && maker.MakerDeck[position] <= cards::CardCount);
  fuzz::Require(maker.C("lstDeck").items.size() == 40);
  const auto deck = maker.MakerDeck;
  const std::string title = maker.DeckTitle;

  // Saved under another name and loaded back: the same title and cards.
  forms::TypeText(g, maker, "txtDeckFileName", -1, "BACK.DC1");
  forms::Click(g, maker, "cmdSave");
  frmDeckMake& back = LoadInFreshMaker(g, "BACK.DC1");
  fuzz::Require(back.MakerDeckCount == 40);
  fuzz::Require(back.MakerDeck == deck);
  fuzz::Require(back.DeckTitle == title);
  return 0;
}
