/*
 * Runs a card trade with a partner on the area screen. OfferTrade looks for a wanted card the
 * player can spare, asks the question and stores both card numbers in the world state, where
 * AcceptTrade finds them. RefuseTrade moves on to a later wanted card, and when nothing is left to
 * offer the partner leaves.
 */
#include "campaign/trades.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "core/announcements.h"
#include "forms/windows.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// The area screen once the partner has left: walking on or leaving.
void PartnerLeaves(Game& g, forms::Form& area, const std::string& text) {
  area.C("DialogueBox").caption = text;
  forms::Control& yes = area.C("YesButton");
  yes.caption = "Walk Around";
  yes.enabled = true;
  area.C("NoButton").caption = "To Map";
  forms::Control& misc = area.C("MiscButton");
  misc.caption.clear();
  misc.enabled = false;
  g.World.DialogueState = 0;
}

// The trade functions return without changing anything when the area screen is not loaded.
forms::Form* LoadedArea(Game& g) {
  forms::Form* area = g.windows.Find("AreaForm");
  return area != nullptr && area->loaded ? area : nullptr;
}

}  // namespace

// A copy is spare when no saved deck needs it, and the needs of the decks are added up. With 3
// owned and two saved decks holding 2 each, the count stops at 3 used and gives 0 spare, not -1.
SpareCountTable SpareCounts(const Game& g) {
  const collection::CampaignState& c = g.Campaign;
  SpareCountTable spare = c.OwnedCount;
  SpareCountTable used{};
  for (int deck = 1; deck <= collection::DeckCountSaved; ++deck) {
    if (c.DeckSaved[deck] <= 0) continue;
    for (int position = 1; position <= collection::DeckSize; ++position) {
      const int16_t card = c.DeckCards[deck][position];
      if (card < 1 || card > cards::CardCount) continue;
      if (used[card] < c.OwnedCount[card]) {
        ++used[card];
        --spare[card];
      }
    }
  }
  return spare;
}

void OfferTrade(Game& g, int16_t first) {
  forms::Form* area = LoadedArea(g);
  if (area == nullptr) return;
  g.Randomize();
  const SpareCountTable spare = SpareCounts(g);
  const CharacterDialogue& d = g.World.Dialogue;
  // Only real cards are offered: the random pick is among the non-zero ones.
  std::vector<int16_t> offers;
  for (int i = 1; i <= 5; ++i)
    if (d.TradeGives[i] >= 1 && d.TradeGives[i] <= cards::CardCount) offers.push_back(d.TradeGives[i]);
  // A start of 0 is raised to 1, since the slots run from 1 to 5.
  for (int w = std::max<int16_t>(first, 1); w <= 5 && !offers.empty(); ++w) {
    const int16_t wanted = d.TradeWants[w];
    if (wanted < 1 || wanted > cards::CardCount || spare[wanted] <= 0) continue;
    // The pick counts from 1, so 1 is taken off to index the list. The loop runs only while the
    // list has entries.
    const int16_t offered = offers[g.random.RandomFrom1(static_cast<int>(offers.size())) - 1];
    area->C("DialogueBox").caption = "I see you have a " + g.CardLibrary[wanted].Name + ". " +
                                     "Would you like to trade it for a " + g.CardLibrary[offered].Name + "?";
    core::ShowCard(g, offered);
    g.World.TradeWantedCard = wanted;
    g.World.TradeOfferedCard = offered;
    area->C("YesButton").caption = "Yes";
    area->C("NoButton").caption = "No";
    area->C("MiscButton").enabled = false;
    g.World.DialogueState = 2;
    return;
  }
  PartnerLeaves(g, *area, "Sorry.  You don't seem to have what I'm looking for.(Your partner leaves.)");
}

void AcceptTrade(Game& g) {
  forms::Form* area = LoadedArea(g);
  if (area == nullptr) return;
  WorldState& w = g.World;
  // The offer was made only with a spare copy, so at least one is owned at that time.
  --g.Campaign.OwnedCount[w.TradeWantedCard];
  core::Announce(g, w.TradeOfferedCard, "You received this card!", "Trade");
  int16_t& owned = g.Campaign.OwnedCount[w.TradeOfferedCard];
  owned = base::Saturate16(int64_t{owned} + 1);
  PartnerLeaves(g, *area, "(The trade has been completed!  Your partner leaves.)");
}

void RefuseTrade(Game& g) {
  forms::Form* area = LoadedArea(g);
  if (area == nullptr) return;
  core::ShowCard(g, 0);
  WorldState& w = g.World;
  // Refusals raise the index up to 5, the last wanted slot; one more sends the partner away and
  // resets it.
  if (w.TradeIndex >= 5) {
    w.TradeIndex = 0;
    PartnerLeaves(g, *area, "(Your partner leaves.)");
    return;
  }
  ++w.TradeIndex;
  OfferTrade(g, w.TradeIndex);
}

}  // namespace morvask::campaign
