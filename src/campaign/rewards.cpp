#include "campaign/rewards.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/numbers.h"
#include "core/announcements.h"
#include "duel/screen/win_card_form.h"
#include "forms/windows.h"
#include "game/form_catalog.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

bool StoryFinishedOrReplayed(const Game& g) {
  const int16_t mark = g.Campaign.StoryProgress[1];
  return mark == collection::StoryFinishedMarker || mark == collection::StoryReplayMarker;
}

// Draws card numbers 1 to CardCount until one fits. The draw repeats as the
// game always did; it only begins when the table holds a fitting card, so it
// ends. Without one the answer is 0.
int16_t DrawFittingCard(Game& g, const std::function<bool(int16_t)>& fits) {
  bool any = false;
  for (int16_t card = 1; card <= cards::CardCount && !any; ++card) any = fits(card);
  if (!any) return 0;
  for (;;) {
    const int16_t card = static_cast<int16_t>(g.random.RandomFrom1(cards::CardCount));
    if (fits(card)) return card;
  }
}

void AddOwned(Game& g, int16_t card) {
  if (card >= 1 && card <= cards::CardCount)
    g.Campaign.OwnedCount[card] = base::Saturate16(int64_t{g.Campaign.OwnedCount[card]} + 1);
}

}  // namespace

int RewardRareChance(const Game& g) {
  if (g.Session.OpponentCharacter == 25) return 100;
  return g.Campaign.DuelistLevel >= 8 ? 50 : 15;
}

void DrawRewardCards(Game& g) {
  g.Randomize();
  duel::WinCardForm& window = g.windows.Get<duel::WinCardForm>(g);
  auto& reward = window.RewardCards;
  reward.fill(0);
  const int chance = RewardRareChance(g);
  const auto& deck = g.Duel.NextDuelDeck[core::OpponentSide];
  for (int i = 1; i <= 5; ++i) {
    const int16_t rarity = g.random.RandomFrom1(100) <= chance ? 2 : 1;
    auto offered = [&](int16_t card) { return std::find(reward.begin() + 1, reward.begin() + i, card) != reward.begin() + i; };
    // The wanted rarity, else the other one, else any card of the deck not yet
    // offered: a deck without five such cards still ends the draw.
    const std::function<bool(int16_t)> tests[] = {
        [&](int16_t card) { return card != 0 && g.CardLibrary[card].Rarity == rarity && !offered(card); },
        [&](int16_t card) { return card != 0 && g.CardLibrary[card].Rarity == 3 - rarity && !offered(card); },
        [&](int16_t card) { return card != 0 && !offered(card); },
        [&](int16_t card) { return card != 0; },
    };
    for (const auto& fits : tests) {
      if (std::none_of(deck.begin() + 1, deck.begin() + 41, fits)) continue;
      int16_t card = 0;
      do card = deck[g.random.RandomFrom1(40)];
      while (!fits(card));
      reward[i] = card;
      break;
    }
  }
  forms::Show(g, window);
}

void AwardRandomRares(Game& g) {
  g.Randomize();
  for (int i = 0; i < 3; ++i) {
    const int16_t card = DrawFittingCard(g, [&](int16_t c) { return g.CardLibrary[c].Rarity == 2; });
    if (card == 0) return;
    AddOwned(g, card);
    core::Announce(g, card, "You've won this card!", "Win");
  }
}

void GeneratePack(Game& g, int16_t kind) {
  auto& pack = g.Session.PackCards;
  pack.fill(0);
  if (kind >= 1 && kind <= 3) {
    const int16_t set = kind == 1 ? 10 : kind == 2 ? 8 : 9;
    const bool storyCards = StoryFinishedOrReplayed(g);
    for (int position = 1; position <= 5; ++position) {
      auto inSet = [&](int16_t card, int rarity) {
        const cards::CardRecord& r = g.CardLibrary[card];
        if (r.SetNumber != set) return false;
        if (kind != 1) return true;
        if (card >= 1096 && card <= 1150 && !storyCards) return false;
        return r.Rarity == rarity;
      };
      // A kind-1 position without a card of its rarity takes the set's other rarity.
      const int rarity = position == 1 ? 2 : 1;
      int16_t card = DrawFittingCard(g, [&](int16_t c) { return inSet(c, rarity); });
      if (card == 0 && kind == 1) card = DrawFittingCard(g, [&](int16_t c) { return inSet(c, 3 - rarity); });
      pack[position] = card;
      AddOwned(g, card);
    }
  }
  if (forms::Form* viewer = FormByName(g, "PackDisplayForm")) forms::Show(g, *viewer);
}

}  // namespace morvask::campaign
