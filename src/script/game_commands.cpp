/*
 * Passes one Runner to the registration function of each game subsystem in turn, which is how
 * their script words join the built-in ones.
 */
#include "script/runner.h"

#include "core/duel_commands.h"

#include "campaign/campaign_commands.h"
#include "campaign/title_commands.h"
#include "cards/card_commands.h"
#include "collection/collection_commands.h"
#include "duel/actions/action_commands.h"
#include "duel/battle/battle_commands.h"
#include "duel/effects/effect_script_commands.h"
#include "duel/opponent/opponent_commands.h"
#include "duel/removal/removal_commands.h"
#include "duel/screen/screen_commands.h"

namespace morvask::script {

// Each subsystem with script commands of its own adds its registration here.
void RegisterGameCommands(Runner& runner) {
  // The order matters only where two subsystems use the same word: AddCommand keeps one command
  // per word, so the later registration replaces the earlier.
  campaign::RegisterTitleCommands(runner);
  campaign::RegisterCampaignCommands(runner);
  collection::RegisterCollectionCommands(runner);
  core::RegisterDuelCommands(runner);
  cards::RegisterCardCommands(runner);
  duel::RegisterActionCommands(runner);
  duel::RegisterBattleCommands(runner);
  duel::RegisterScreenCommands(runner);
  duel::RegisterEffectCommands(runner);
  duel::RegisterRemovalCommands(runner);
  duel::RegisterOpponentCommands(runner);
}

}  // namespace morvask::script
