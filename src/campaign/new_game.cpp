/*
 * Runs the start of a new career: introduction pages, reference code lookup and starter deck.
 * NewGameDialogue writes five lines and a state into the world for the dialogue screen to act on.
 * CheckReferenceCode leaves a gift card there, which page 6 announces and MakeStarterDeck puts
 * into the deck, so the lookup has to come before both. ClearCareerForNewGame wipes that gift
 * along with the whole career and therefore belongs ahead of any input.
 */
#include "campaign/new_game.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "campaign/cast.h"
#include "cards/card_text.h"
#include "core/announcements.h"
#include "game/game.h"

namespace morvask::campaign {

namespace {

// A code and the number of the card it gives. Codes are stored in lower case, because the typed
// text is lowered before the comparison.
struct ReferenceCode {
  const char* code;
  int16_t gift;
};

// Row r of the table is referrer row r of the cast.
constexpr ReferenceCode kReferenceCodes[ReferenceCodeCount] = {
    {"qetvor", 3},   {"wimzak", 1},   {"pulfon", 45},  {"gosek7", 135}, {"vadrum", 251}, {"kelbix", 185},
    {"fimrad", 397}, {"zuklen", 18},  {"manvot", 271}, {"dirbex", 359}, {"yoltap", 11},  {"wenkos", 494},
    {"bavrut", 517}, {"simrok", 492}, {"tuvlad", 438}, {"nepwix", 352}, {"korbam", 432}, {"zabnel", 129},
    {"pivor", 130},  {"lumdak", 328}, {"fesnor", 220}, {"vonkel", 167}, {"jadrim", 219}, {"wolbin", 378},
    {"rumzet", 225}, {"kipsol", 369}, {"tadvum", 776}, {"melgox", 510}, {"nufsek", 755},
};

using Page = std::array<const char*, 5>;

// Cards of these sub-kinds are kept out of the rare and the two monster groups of the starter
// deck; the magic and trap groups do not ask.
bool FusionOrRitual(int16_t subKind) { return subKind == 2 || subKind == 3 || subKind == 10 || subKind == 12; }

// Draws card numbers until one passes `fits`. A table without such a card
// would never end the draw: after many misses the first fitting card in
// number order is taken, and with none at all the position stays empty.
int16_t DrawStarterCard(Game& g, const std::function<bool(int16_t)>& fits) {
  constexpr int kDrawsBeforeScan = 200000;
  for (int draw = 0; draw < kDrawsBeforeScan; ++draw) {
    int16_t card = static_cast<int16_t>(g.random.RandomFrom1(cards::CardCount));
    if (fits(card)) return card;
  }
  for (int16_t card = 1; card <= cards::CardCount; ++card)
    if (fits(card)) return card;
  // MakeStarterDeck takes 0 as no card and leaves it out of the owned counts.
  return 0;
}

}  // namespace

void NewGameDialogue(Game& g, int16_t window, int16_t page) {
  if (window != 1 || page < 1 || page > 8) return;
  WorldState& w = g.World;
  auto fill = [&](const Page& lines, int16_t state) {
    // DialoguePage counts from 1, so the first text of a page goes to position 1 and the fifth to
    // position 5.
    for (int i = 0; i < 5; ++i) w.DialoguePage[i + 1] = lines[i];
    // State 2 goes with the page that asks for a name, 3 with the yes or no question, 4 with the
    // code entry, and 1 with the pages that ask nothing.
    w.DialogueState = state;
  };
  switch (page) {
    case 1:
      fill({"Welcome to the world of Morvask!  If this is your ",
            "first time, you're about to experience a new, fantasy card ", "game.", "", ""},
           1);
      break;
    case 2:
      fill({"The first thing that I will need is your name.  Please type it ", "in the box above.",
            "(enable reference box)", "(yes caption OK)", ""},
           2);
      break;
    case 3:
      fill({"(disable yes button)", "(disable reference box)", "",
            "we will have to give you a deck of cards.  What about the rules?  Well, the rules ",
            "are listed in the HELP file that came with this game."},
           1);
      // The third line needs the player's name, so it is written after the fill, which would
      // otherwise blank it.
      w.DialoguePage[3] = "Hello, " + g.Campaign.PlayerName + ", nice to meet you.  To get you started in the game, ";
      break;
    case 4:
      fill({"If you've played this game before, you might have gotten ",
            "a Reference Code.  Reference Codes aren't needed to play the game, but gives you a card that is ",
            "placed in your deck.  Do you have a Reference Code to enter?  If you haven't played before, click 'No.'",
            "(yes caption yes)", "(no caption no)"},
           3);
      break;
    case 5:
      fill({"(enable reference box)", "(disable no button)", "(yes caption OK)",
            "Please type the reference code in the box above.  Please note that you only get once ",
            "chance.  Make it a good one."},
           4);
      break;
    case 6:
      fill({"(disable reference box)", "(disable yes button)", "(disable no button)", "", ""}, 1);
      if (w.ReferenceGiftCard > 0) {
        core::ShowCard(g, w.ReferenceGiftCard);
        w.DialoguePage[4] = "This is a reference from " + w.ReferrerName + ", for a '";
        w.DialoguePage[5] = g.CardLibrary[w.ReferenceGiftCard].Name + "' card.  Nice reference!";
      } else {
        w.DialoguePage[4] = "I'm sorry, but I did not recognize that reference. ";
        w.DialoguePage[5] = "Too bad.";
      }
      break;
    case 7:
      fill({"(disable yes button)", "(disable no button)", "(make new deck)",
            "Well, then, your deck has been made, and you're ready ", "to start.  Good luck!"},
           1);
      break;
    case 8:
      fill({"(go to map)", "", "", "", ""}, 1);
      break;
  }
}

void CheckReferenceCode(Game& g, std::string& text) {
  // Works in place, so the caller's text comes back lowered too. The unsigned char matters because
  // tolower is undefined for negative values, which a plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int row = 1; row <= ReferenceCodeCount; ++row) {
    // The whole text has to match; a blank before or after the code makes it unknown. Rows count
    // from 1 for the cast and from 0 in the table.
    if (text == kReferenceCodes[row - 1].code) {
      g.World.ReferenceGiftCard = kReferenceCodes[row - 1].gift;
      g.World.ReferrerName = std::string(ReferrerNameOfRow(row));
      return;
    }
  }
  // The old referrer name may remain, but page 6 does not use it when the gift is 0.
  g.World.ReferenceGiftCard = 0;
}

// Resets only part of the career: unlock flags above 4, for example, keep their values here, and
// it is ClearCareerForNewGame that clears everything.
void ResetNewGame(Game& g) {
  collection::CampaignState& c = g.Campaign;
  c.OwnedCount.fill(0);
  c.DeckSaved[1] = 1;
  c.DeckSaved[2] = 0;
  c.DeckSaved[3] = 0;
  c.DeckName[1] = "Starter Deck";
  c.DuelistLevel = 1;
  c.DuelPoints = 0;
  c.TotalDuelPoints = 0;
  c.TotalWins = 0;
  c.TotalLosses = 0;
  c.TotalDraws = 0;
  for (int flag = 1; flag <= 4; ++flag) c.UnlockFlags[flag] = 0;
  c.CharacterWins.fill(0);
  c.CharacterLosses.fill(0);
  c.CharacterDraws.fill(0);
  c.PasswordBuyCount.fill(0);
}

void MakeStarterDeck(Game& g) {
  g.Randomize();
  // Has to precede the dealing, since it sets to 0 the owned counts that the deck then builds up.
  ResetNewGame(g);
  auto& deck = g.Campaign.DeckCards[1];
  deck.fill(0);
  int start = 1;
  // The gift takes position 1 without passing the tests for drawn cards, and dealing starts at 2.
  // A gift outside the card table is ignored.
  if (g.World.ReferenceGiftCard >= 1 && g.World.ReferenceGiftCard <= cards::CardCount) {
    deck[1] = g.World.ReferenceGiftCard;
    g.Campaign.OwnedCount[deck[1]] = 1;
    start = 2;
  }
  struct Group {
    int last;
    std::function<bool(const cards::CardRecord&)> test;
  };
  // Each number is the last position of its group, and the position runs on from group to group:
  // with a gift, rares fill 2 to 3, low monsters 4 to 19, high monsters 20 to 25, magic 26 to 35
  // and traps 36 to 40.
  const Group groups[] = {
      {3, [](const cards::CardRecord& c) { return c.Rarity == 2 && !FusionOrRitual(c.SubKind); }},
      {19, [](const cards::CardRecord& c) { return c.Kind == cards::KindMonster && c.Rarity == 1 && !FusionOrRitual(c.SubKind) && c.Level <= 4; }},
      {25, [](const cards::CardRecord& c) { return c.Kind == cards::KindMonster && c.Rarity == 1 && !FusionOrRitual(c.SubKind) && c.Level >= 5; }},
      {35, [](const cards::CardRecord& c) { return c.Kind == cards::KindMagic && c.Rarity == 1; }},
      {40, [](const cards::CardRecord& c) { return c.Kind == cards::KindTrap && c.Rarity == 1; }},
  };
  int position = start;
  for (const Group& group : groups) {
    for (; position <= group.last; ++position) {
      auto fits = [&](int16_t card) {
        if (!group.test(g.CardLibrary[card])) return false;
        // Searches only the positions already dealt, the gift included, so no card appears twice.
        // At position 1 the range is empty and the test passes.
        if (std::find(deck.begin() + 1, deck.begin() + position, card) != deck.begin() + position) return false;
        // Cards whose effect is not programmed stay out of the deck. This test comes last so that
        // the text is built only for cards that passed the others.
        return cards::BuildEffectText(g, card) != cards::EffectNotProgrammedText;
      };
      int16_t card = DrawStarterCard(g, fits);
      deck[position] = card;
      if (card != 0) ++g.Campaign.OwnedCount[card];
    }
  }
}

void ClearCareerForNewGame(Game& g) {
  // A fresh state also clears the player's name and the other decks, which ResetNewGame keeps, so
  // calling this after the name was typed would lose it.
  g.Campaign = collection::CampaignState{};
  g.World.ReferenceGiftCard = 0;
  g.World.ReferrerName.clear();
}

}  // namespace morvask::campaign
