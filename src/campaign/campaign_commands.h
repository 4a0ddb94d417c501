#pragma once
// Script commands of the campaign, for scenario tests:
//   resource ID TEXT...          a fixture text resource, read before the
//                                embedded one; each TEXT is one line (the
//                                lines are joined with CR LF)
//   resource+ ID TEXT...         appends lines to that fixture
//   fixture-character N [CARD1 CARD2 CARD3]
//                                gives character N a plain dialogue resource
//                                ("Greeting first of N." and a challenge per
//                                wins bracket, "Beaten first." ..., no trades)
//                                and its three decks of one card each
//                                (cards 1, 2 and 3 unless given)
//   fixture-deck ID CARD...      a deck resource of the cards, repeated to 40
//   fixture-line ID LINE TEXT    replaces line LINE (1-based) of a fixture
//   career NAME [INDEX...] VALUE sets a career field of CampaignState by its
//                                name (PlayerName, DuelPoints, OwnedCount 3,
//                                DeckCards 1 40, DeckName 2 ...)
//   expect-career NAME [INDEX...] VALUE
//                                checks a career field; a VALUE of a number
//                                field may name a marker (marker11 ...
//                                marker18, memorial, finished, replay)
//   world NAME [INDEX] VALUE     sets a value of the run's campaign world:
//                                DialogueState, NewGamePage,
//                                ReferenceGiftCard, ReferrerName, AreaSlot,
//                                SideBattleReady, StoryDuel, TradeIndex,
//                                TradeWantedCard, TradeOfferedCard,
//                                DuelStake, CurrentArea, OpponentCharacter,
//                                PlayStartTime, PackCards I,
//                                RewardCards I, OpponentDeck I (the
//                                opponent's next-duel deck), PlayerDeck I
//                                (the player's)
//   expect-world NAME [INDEX] VALUE
//                                checks one
//   campaign ROUTINE ARG...      runs a campaign routine by name, as one event
//   expect-campaign N            what the last campaign routine answered

namespace morvask::script {
class Runner;
}

namespace morvask::campaign {

void RegisterCampaignCommands(script::Runner& runner);

}  // namespace morvask::campaign
