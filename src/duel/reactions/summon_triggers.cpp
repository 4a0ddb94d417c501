// Everything the arrival of a monster on the field sets off, in a fixed
// order for each side: the other side's answering cards and monsters, the
// summoning side's own reactions, then the summoned card's on-summon effect.

#include "duel/reactions/summon_triggers.h"

#include <algorithm>
#include <vector>

#include "collection/campaign_state.h"
#include "core/duel_access.h"
#include "duel/reactions/reaction_window.h"
#include "duel/reactions/summon_stages.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

// The stages of a monster of the player, in order: the opponent's placed
// cards and face-up monsters that answer the summon, the player's own card
// 214 among them, then the player's sacrifice-and-summon reaction.
const SummonAnswerStage kPlayerStages[] = {
    {"the opponent's placed card 254", SummonKinds1To7, OpponentPlacedEvensMonsterCounts},
    {"the opponent's placed card 259", Kinds({1, 7}), OpponentPlacedCopiesSummoned},
    {"the opponent's placed card 549", Kinds({1, 2, 7}), OpponentPlacedTokenMatchesSummoned},
    {"the opponent's placed card 147", Kinds({0}), OpponentPlacedTurnsSetMonsterUp},
    {"the opponent's placed card 366", Kinds({1, 2, 7}), OpponentPlacedDestroysStrongMonster},
    {"the opponent's placed card 214", SummonKinds1To7, OpponentPlacedDestroysAllMonsters},
    {"the player's own placed card 214", SummonKinds1To7, PlayerOwnPlacedDestroysAllMonsters},
    {"the opponent's placed card 109", SummonKinds1To7, OpponentPlacedRemovesCopies},
    {"the opponent's placed card 376", Kinds({1, 2}), OpponentPlacedSummonsFromHand},
    {"the opponent's placed card 662 against a Spirit card", SummonKinds1To7, OpponentPlacedDrawsAgainstSpirit},
    {"the opponent's face-up monsters of effect 60", Kinds({1, 2, 7}), OpponentMonstersDestroyLowDefense},
    {"the player's effect-734 card, from the hand then placed", Kinds({3}), PlayerTradesSummonedMonster},
};

// The stages of a monster of the opponent: the player's placed cards and
// monsters that answer it, then the opponent's own effect-734 hand card.
const SummonAnswerStage kOpponentStages[] = {
    {"the player's placed card 254", SummonKinds1To7, PlayerPlacedEvensMonsterCounts},
    {"the player's placed card 259", Kinds({1, 7}), PlayerPlacedCopiesSummoned},
    {"the player's placed card 549", Kinds({1, 2}), PlayerPlacedTokenMatchesSummoned},
    {"the player's placed card 147", Kinds({0, 3}), PlayerPlacedTurnsSetMonsterUp},
    {"the player's placed card 366", Kinds({1, 2, 7}), PlayerPlacedDestroysStrongMonster},
    {"the player's placed card 214", SummonKinds1To7, PlayerPlacedDestroysAllMonsters},
    {"the player's placed card 109", SummonKinds1To7, PlayerPlacedRemovesCopies},
    {"the player's placed card 376", Kinds({1, 2}), PlayerPlacedSummonsFromHand},
    {"the player's placed card 662 against a Spirit card", SummonKinds1To7, PlayerPlacedDrawsAgainstSpirit},
    {"the player's face-up monsters of effect 60", Kinds({1, 2, 7}), PlayerMonstersDestroyLowDefense},
    {"the opponent's effect-734 hand card in its own turn", Kinds({3}), OpponentTradesSummonedMonster},
};

// The on-summon effects by effect code, sorted by code: each code's row
// joins the player's branch and the opponent's from the tables of their
// code ranges; a row of the both-sides table is both branches.
std::vector<OnSummonRow> BuildOnSummon() {
  std::vector<OnSummonRow> rows;
  auto add = [&rows](std::span<const OnSummonEffect> effects, bool player) {
    for (const OnSummonEffect& effect : effects) {
      auto row = std::find_if(rows.begin(), rows.end(), [&](const OnSummonRow& r) { return r.code == effect.code; });
      if (row == rows.end()) row = rows.insert(rows.end(), OnSummonRow{effect.code, nullptr, nullptr});
      (player ? row->player : row->opponent) = effect.run;
    }
  };
  add(BothSidesOnSummon(), true);
  add(BothSidesOnSummon(), false);
  add(PlayerOnSummon218To462(), true);
  add(PlayerOnSummon467To675(), true);
  add(PlayerOnSummon682To932(), true);
  add(OpponentOnSummon218To534(), false);
  add(OpponentOnSummon551To932(), false);
  std::sort(rows.begin(), rows.end(), [](const OnSummonRow& a, const OnSummonRow& b) { return a.code < b.code; });
  return rows;
}

std::span<const OnSummonRow> OnSummonTable() {
  static const std::vector<OnSummonRow> rows = BuildOnSummon();
  return rows;
}

// Codes whose on-summon effect belongs to the player's monsters alone.
bool PlayerOnly(int16_t code) { return code == 264 || code == 316 || code == 474; }

// The summon feat: card 470 summoned in attack position against character
// 38 in the player's first turn of the duel, before either side has ended a
// turn, while companion word 5 holds flag 14's marker, earns flag 15.
constexpr int16_t SummonFeatCard = 470;
constexpr int16_t SummonFeatCharacter = 38;
constexpr int16_t SummonFeatFlag = 15;
constexpr int16_t SummonFeatCompanionWord = 5;

void CheckSummonFeat(Game& g, const SummonEvent& event) {
  const core::DuelState& d = g.Duel;
  if (event.side != core::PlayerSide || event.slot < 1 || event.slot > core::ZoneSlots) return;
  if (event.card != SummonFeatCard || g.Session.OpponentCharacter != SummonFeatCharacter) return;
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, event.slot);
  if (m.CardNumber != SummonFeatCard || m.Position != 0) return;
  // The player's first turn, begun by the player: the opponent has had none.
  const bool firstTurn = d.WhoseTurn == core::PlayerSide && d.TurnCount[core::PlayerSide] == 1 &&
                         d.TurnCount[core::OpponentSide] == 0;
  auto& career = g.Campaign;
  if (!firstTurn || career.FlagCompanionValues[SummonFeatCompanionWord] != collection::Flag14Marker) return;
  career.UnlockFlags[SummonFeatFlag] = 1;
  career.FlagCompanionValues[SummonFeatCompanionWord] = collection::Flag15Marker;
}

void RunStages(Game& g, const SummonEvent& event, std::span<const SummonAnswerStage> stages) {
  for (const SummonAnswerStage& stage : stages)
    if (stage.run != nullptr && AnswersKind(stage, event.summonKind)) stage.run(g, event);
}

}  // namespace

bool AnswersKind(const SummonAnswerStage& stage, int16_t summonKind) {
  return summonKind >= 0 && summonKind <= 7 && (stage.kinds & (1u << summonKind)) != 0;
}

void ResolveSummonTriggersIn(Game& g, const SummonEvent& event, std::span<const SummonAnswerStage> playerStages,
                             std::span<const SummonAnswerStage> opponentStages, std::span<const OnSummonRow> onSummon) {
  g.Randomize();
  if (event.side == core::PlayerSide || event.side == core::OpponentSide) {
    const bool player = event.side == core::PlayerSide;
    if (player) CheckSummonFeat(g, event);
    RunStages(g, event, player ? playerStages : opponentStages);
    const int16_t code = core::CardOf(g, event.card).EffectCode;
    const auto row = std::find_if(onSummon.begin(), onSummon.end(),
                                  [code](const OnSummonRow& r) { return r.code == code && code > 0; });
    if (row != onSummon.end() && (player || !PlayerOnly(code))) {
      const SummonStageRun run = player ? row->player : row->opponent;
      if (run != nullptr) run(g, event);
    }
  }
  // The extra sacrifice of an ability counts for this summon only.
  g.Targeting.SummonEffectChosen = 0;
}

void ResolveSummonTriggers(Game& g, int16_t side, int16_t slot, int16_t card, int16_t summonKind) {
  ResolveSummonTriggersIn(g, SummonEvent{side, slot, card, summonKind}, kPlayerStages, kOpponentStages, OnSummonTable());
}

}  // namespace morvask::duel
