// Prints every card of the built card table with its rule text, its value in
// Duel Points and its password-shop price, one block per card, for a person
// to read the texts and prices through.
//   card_review            every card
//   card_review 100 120    cards 100 to 120

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cards/card_library.h"
#include "cards/card_text.h"
#include "cards/card_value.h"
#include "forms/headless_ui.h"
#include "game/game.h"

namespace {

// Line breaks inside a rule text are shown as they would break the line.
std::string Printable(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    out += c == '\n' ? std::string("\n      ") : std::string(1, c);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morvask;
  int first = 1, last = cards::CardCount;
  if (argc >= 2) first = std::atoi(argv[1]);
  if (argc >= 3) last = std::atoi(argv[2]);
  if (first < 1) first = 1;
  if (last > cards::CardCount) last = cards::CardCount;

  forms::HeadlessUi ui;
  Game g(ui, std::filesystem::temp_directory_path());
  cards::BuildCardLibrary(g);

  int notProgrammed = 0;
  for (int n = first; n <= last; ++n) {
    const auto card = static_cast<int16_t>(n);
    const cards::CardRecord& c = g.CardLibrary[card];
    const std::string text = cards::BuildEffectText(g, card);
    const int value = cards::CardPointValue(g, card, 0);
    const int passwordPrice = cards::CardPointValue(g, card, cards::CardValuePasswordShop);
    if (text == cards::EffectNotProgrammedText) ++notProgrammed;
    std::cout << n << "  " << c.Name << "  (code " << c.EffectCode << ")  value " << value << ", sells for "
              << cards::RoundSum(0, value, 6) << ", password shop " << passwordPrice << "\n";
    if (!text.empty()) std::cout << "      " << Printable(text) << "\n";
  }
  std::cout << "\n" << (last - first + 1) << " cards, " << notProgrammed << " with the not-programmed text\n";
  return 0;
}
