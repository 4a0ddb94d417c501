#pragma once
// Script commands of the campaign, for scenario tests:
//   resource ID TEXT...          a fixture text resource, read before the
//                                embedded one; each TEXT is one line (the
//                                lines are joined with CR LF)
//   resource+ ID TEXT...         appends lines to that fixture
//   career NAME [INDEX...] VALUE sets a career field of CampaignState by its
//                                name (PlayerName, DuelPoints, OwnedCount 3,
//                                DeckCards 1 40, DeckName 2 ...)
//   expect-career NAME [INDEX...] VALUE
//                                checks a career field; a VALUE of a number
//                                field may name a marker (marker11 ...
//                                marker18, memorial, finished, replay)
//   campaign ROUTINE ARG...      runs a campaign routine by name, as one event
//   expect-campaign N            what the last campaign routine answered

namespace morvask::script {
class Runner;
}

namespace morvask::campaign {

void RegisterCampaignCommands(script::Runner& runner);

}  // namespace morvask::campaign
