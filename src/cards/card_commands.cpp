#include "cards/card_commands.h"

#include <string>

#include "cards/card_value.h"
#include "game/game.h"
#include "script/runner.h"

namespace morvask::cards {

void RegisterCardCommands(script::Runner& runner) {
  // card-value CARD MODE N: works out CardPointValue(CARD, MODE) as a shop
  // would and expects N, both as the value returned and in CardPointResult.
  runner.AddCommand("card-value", [](script::Runner& r, const script::Args& a) {
    if (a.size() < 4) r.Fail("card-value needs a card, a mode and the value expected");
    const int card = script::Runner::ParseInt(a[1]);
    if (card < 0 || card > CardCount) r.Fail("no card number " + a[1]);
    const int mode = script::Runner::ParseInt(a[2]);
    const int expected = script::Runner::ParseInt(a[3]);
    Game& g = r.game();
    g.CardPointResult = -1;  // so that a value left from before cannot pass
    const int16_t value = CardPointValue(g, static_cast<int16_t>(card), mode);
    const std::string what = "the value of card " + a[1] + " in mode " + a[2];
    if (value != expected) r.Fail(what + " is " + std::to_string(value) + ", expected " + a[3]);
    if (g.CardPointResult != value)
      r.Fail(what + " is " + std::to_string(value) + " but CardPointResult holds " + std::to_string(g.CardPointResult));
  });
}

}  // namespace morvask::cards
