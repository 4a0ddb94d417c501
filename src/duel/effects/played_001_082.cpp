// The player's played magic and trap effects, codes 1 to 82.

#include "duel/battle/battle_services.h"
#include "duel/effects/played_effects.h"

#include <cstdint>

#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/life_points.h"
#include "core/piles.h"
#include "core/zone_searches.h"
#include "duel/effects/revive_and_search.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/reaction_window.h"
#include "duel/removal/mass_destruction.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "core/activation_locks.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// A card matches a card number by name when it is that card or bears its name.
bool MatchesByName(const Game& g, int16_t card, int16_t named) {
  return card > 0 && named > 0 && (card == named || core::CardOf(g, card).NameAlias == named);
}

// Whether a face-up magic/trap card of effect 168 lies in either zone, after
// the opponent had the chance to set one off.
bool RitualsForbidden(Game& g) {
  TrapWindowByCode(g, Opponent, 168, 0, 1);
  return core::FindFaceUpEffect(g, core::BothSides, 168, core::FieldMagicTraps) > 0;
}

void GainLife(Game& g, PlayedCard& played) {
  if (MagicCardStands(g)) GainLifeByEffect(g, Player, played.EffectParam1);
}

void Burn(Game& g, PlayedCard& played) {
  if (MagicCardStands(g)) PayLifeByEffect(g, Opponent, played.EffectParam1, 1, 0);
}

void Draw(Game& g, PlayedCard& played) {
  if (MagicCardStands(g)) DrawWithAnswer(g, Player, played.EffectParam1);
}

// Destroy all monsters: both sides' (0) or the opponent's (2).
void DestroyAllMonstersCard(Game& g, PlayedCard& played) {
  int16_t targets = played.EffectParam1;
  if (targets != 0 && targets != 2) return;
  ReactionWindow(g, core::OpponentSide, 2, 0);
  if (g.Duel.NegatedFlag != 0) return;
  DestroyAllMonsters(g, targets, played.card, Player);
  if (played.EffectParam1 == 0) core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, core::OpponentSide, 0, -1);
}

void Fusion(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  ArmPlayed(g, played, played.code, "Choose the first target for the fusion.", "Choose");
  StartSelection(g, 0);
  g.Targeting.EffectChoice = 0;
}

void Revive(Game& g, PlayedCard& played) {
  if (!MagicCardStandsUnchecked(g, 6)) return;
  played.success = 0;
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five Monsters on the Field.");
    return;
  }
  StartRevive(g);
}

void DrawThenDiscard(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  PlayedCardLeavesNow(g, played, true);
  DrawWithAnswer(g, Player, played.EffectParam1);
  if (g.Duel.DuelResult != 0 || core::DuelOver(g)) return;
  core::DuelState& d = g.Duel;
  d.DiscardsRemaining = played.EffectParam2;
  while (d.DiscardsRemaining > 0 && !core::DuelOver(g)) {
    const int16_t before = d.DiscardsRemaining;
    g.Services.ShowDuelDialog(g, core::DuelDialog::Discard);
    // A showing closed without a discard ends the discards.
    if (d.DiscardsRemaining == before) break;
  }
}


void ToDefence(Game& g, PlayedCard& played) {
  ArmUnlessRefused(g, played, {{core::CountMonsters(g, Opponent) == 0, "Your opponent has no Monsters on the Field."}},
                   "Choose a target for the effect.", "Choose");
}

void ToAttack(Game& g, PlayedCard& played) {
  ArmUnlessRefused(g, played,
                   {{core::CountMonsters(g, Opponent) == 0, "Your opponent has no monsters on the field.", "Effect"}},
                   "Choose a target for the effect.", "Effect");
}

// Summons a hand or deck monster named by P1 or P2 beside a face-up P1.
void SummonNamedPair(Game& g, PlayedCard& played) {
  core::DuelState& d = g.Duel;
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five monsters on the Field.");
    return;
  }
  bool namedOnField = false;
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= 5; ++s) {
      const core::MonsterSlot& m = core::Mon(g, side, s);
      if (m.FaceDown == 0 && MatchesByName(g, m.CardNumber, played.EffectParam1)) namedOnField = true;
    }
  if (!namedOnField) {
    RefusePlayed(g, played, "There isn't a " + core::CardName(g, played.EffectParam1) + " on the Field.");
    return;
  }
  auto candidate = [&](int16_t card) {
    return MatchesByName(g, card, played.EffectParam1) || MatchesByName(g, card, played.EffectParam2);
  };
  for (;;) {
    if (core::DuelOver(g)) return;
    bool offered = false;
    for (int16_t i = 1; i <= PileCount(g, Player, Pile::Hand); ++i) {
      const int16_t card = d.Hand[Player][i];
      if (!candidate(card)) continue;
      offered = true;
      played.success = 0;
      if (!AskEffect(g, card, "Special Summon this card from your hand?")) continue;
      // Out of the hand first, so that an answer to the summon that moves
      // the hand cannot take another card in its stead. The entry is emptied
      // before the played card leaves, whose own entry stays where it was.
      d.Hand[Player][i] = 0;
      PlayedCardLeavesNow(g, played, true);
      core::CloseHandGaps(g, Player, 1);
      core::PutMonsterIntoPlay(g, Player, card, 0, 0, 1, 0, 6);
      return;
    }
    for (int16_t i = 1; i <= PileCount(g, Player, Pile::Deck); ++i) {
      const int16_t card = d.Deck[Player][i];
      if (!candidate(card)) continue;
      offered = true;
      if (!AskEffect(g, card, "Would you like to Special Summon this card from your deck?")) continue;
      TakeFromPile(g, Player, Pile::Deck, i);
      PlayedCardLeavesNow(g, played, true);
      core::PutMonsterIntoPlay(g, Player, card, 0, 0, 1, 0, 6);
      return;
    }
    if (!offered) {
      TellEffect(g, "You have no legal targets left.", "Can't");
      return;
    }
  }
}

void DestroyTrap(Game& g, PlayedCard& played) {
  const bool empty = core::CountMagicTraps(g, Player) + core::CountMagicTraps(g, Opponent) == 0;
  ArmUnlessRefused(g, played, {{empty, "There are no Magic/Trap cards on the Field.", "Effect"}},
                   "Choose a face-up Trap card to destroy.", "Effect");
}

void Ritual(Game& g, PlayedCard& played) {
  played.success = 0;
  if (RitualsForbidden(g)) {
    // Nothing of the ritual goes on: no selection may start on earlier values.
    g.Targeting.PendingEffect = 0;
    return;
  }
  g.Targeting.EffectChoice = played.EffectParam2;
  StartSelection(g, played.EffectParam1);
  ArmWait(g, 29);
  TellEffect(g, "Begin choosing Monsters for the Ritual.", "Choose");
}

void PayPerMagicTrapAndSweep(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  PayLifeByEffect(g, Player, int64_t{played.EffectParam2} * core::CountMagicTraps(g, Opponent), 0, 0);
  int16_t targets = played.EffectParam1;
  DestroyAllMagicTraps(g, targets, played.card, Player);
}

void BurnBoth(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  PayLifeByEffect(g, Opponent, played.EffectParam1, 1, 0);
  PayLifeByEffect(g, Player, played.EffectParam2, 0, 0);
}

void BurnPerHandCard(Game& g, PlayedCard& played) {
  const int64_t amount = int64_t{played.EffectParam1} * PileCount(g, Opponent, Pile::Hand);
  if (MagicCardStands(g)) PayLifeByEffect(g, Opponent, amount, 1, 0);
}

void DestroySubType(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) {
    SettleBoard(g, 0, 1);
    return;
  }
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent}) {
      const core::MonsterSlot& m = core::Mon(g, side, i);
      if (m.CardNumber <= 0 || m.FaceDown != 0 || m.SubType != played.EffectParam1) continue;
      core::SpecialSummonFromHandOrDeck(g, side, m.EffectCode, 0);
      DestroyMonster(g, side, i, 0);
    }
  core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, Opponent, 0, -1);
  SettleBoard(g, 0, 1);
}

void DestroyPerPrice(Game& g, PlayedCard& played) {
  g.Targeting.SelectionRemaining = played.EffectParam1;
  ArmPlayed(g, played, played.code, "Choose a target to destroy.", "Choose");
}

void PayThenDraw(Game& g, PlayedCard& played) {
  PayLifeByEffect(g, Player, played.EffectParam1, 0, 0);
  if (MagicCardStands(g)) DrawWithAnswer(g, Player, played.EffectParam2);
}

void GainPerCemeteryMonster(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  const int64_t a = CountMonsterCards(g, Player, Pile::Cemetery);
  const int64_t b = CountMonsterCards(g, Opponent, Pile::Cemetery);
  GainLifeByEffect(g, Player, played.EffectParam1 * a);
  GainLifeByEffect(g, Opponent, played.EffectParam1 * b);
}

void BurnPerMonster(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  PayLifeByEffect(g, Player, int64_t{played.EffectParam1} * core::CountMonsters(g, Player), 1, 0);
  PayLifeByEffect(g, Opponent, int64_t{played.EffectParam1} * core::CountMonsters(g, Opponent), 1, 0);
}

void CemeteryIntoDeck(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  if (PileCount(g, Player, Pile::Cemetery) == 0) {
    RefusePlayed(g, played, "You have no cards in your Cemetery.");
    return;
  }
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card.  Would you like to?";
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  core::ReturnCemeteryToDeck(g, Player);
}

void RandomHandCard(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  played.success = 0;
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five monsters on the Field.");
    return;
  }
  if (PileCount(g, Player, Pile::Hand) <= 1) {
    RefusePlayed(g, played, "You would have no other cards in your hand after playing this card.");
    return;
  }
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card. Would you like to?";
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  TellEffect(g, "The " + core::CardName(g, played.card) + " cycles through your hand!", "Effect");
  PlayedCardLeavesNow(g, played, true);
  const int16_t r = RandomIndex(g, PileCount(g, Player, Pile::Hand));
  const int16_t c = PileCard(g, Player, Pile::Hand, r);
  if (c == 0) return;
  // The card leaves the hand before it enters play or the cemetery: the
  // answers to its entry (a hand card discarded for a trade, a trap that
  // takes the copies out of the hand) never find it in two places.
  core::RemoveHandCard(g, Player, r);
  // A monster that can't be special summoned goes to the cemetery like any other card.
  if (core::CardOf(g, c).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, c)) {
    TellEffect(g, "It chooses a " + core::CardName(g, c) + "!  It is put into play!", "Effect");
    core::PutMonsterIntoPlay(g, Player, c, 0, 0, 1, 1, 3);
  } else {
    TellEffect(g, "It chooses a " + core::CardName(g, c) + "!  It is put into your Cemetery!", "Effect");
    core::SendToCemetery(g, Player, c);
  }
}

void PayPerMonsterAndSweep(Game& g, PlayedCard& played) {
  const int64_t amount = int64_t{played.EffectParam1} * core::CountMonsters(g, Opponent);
  if (!MagicCardStands(g)) return;
  const std::string price = "You must pay " + core::Num(amount) +
                            " Life Points in order to play this card.  Would you like to?";
  if (!PaysOnYes(g, played, price, amount)) return;
  int16_t targets = 2;
  DestroyAllMonsters(g, targets, played.card, Player);
  core::SpecialSummonFromHandOrDeck(g, Opponent, 0, -1);
}

void DestroyWeakest(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  auto faceUp = [&](int16_t s) { return MonsterOccupied(g, Opponent, s) && core::Mon(g, Opponent, s).FaceDown == 0; };
  int16_t lowest = 0;
  int16_t first = 0;
  int16_t ties = 0;
  for (int16_t s = 1; s <= 5; ++s) {
    if (!faceUp(s)) continue;
    const int16_t a = core::Mon(g, Opponent, s).Attack;
    if (first == 0 || a < lowest) {
      lowest = a;
      first = s;
      ties = 1;
    } else if (a == lowest) {
      ++ties;
    }
  }
  if (first == 0) {
    RefusePlayed(g, played, "Your opponent has no face up monsters on the Field.");
    return;
  }
  int16_t chosen = first;
  if (ties > 1) {
    TellEffect(g, "Your opponent has more than one monster with the lowest attack.  Choose which to destroy.", "Choose");
    chosen = 0;
    for (int16_t s = 1; s <= 5; ++s) {
      if (!faceUp(s) || core::Mon(g, Opponent, s).Attack != lowest) continue;
      chosen = AskEffect(g, core::Mon(g, Opponent, s).CardNumber, "Would you like to destroy this monster?") ? s : 0;
    }
    if (chosen == 0) {
      played.success = 0;
      return;
    }
  }
  TellEffect(g, "Your opponent's " + core::CardName(g, core::Mon(g, Opponent, chosen).CardNumber) + " is destroyed!", "Effect");
  DestroyMonster(g, Opponent, chosen, 0);
}

void Enhance(Game& g, PlayedCard& played) {
  ArmPlayed(g, played, played.code, "Choose a target to enhance.", "Choose");
}

void MonsterFromDeck(Game& g, PlayedCard& played) {
  // A deck without a monster, or a full zone, is known before the price is
  // asked: the card stays and nothing is paid.
  if (CountMonsterCards(g, Player, Pile::Deck) == 0) {
    RefusePlayed(g, played, "You have no monster cards in your deck.");
    return;
  }
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five monsters on the Field.");
    return;
  }
  if (!MagicCardStands(g)) return;
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card. Would you like to?";
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  core::ShuffleDeck(g, Player);
  const int16_t index = FirstCandidate(PileCount(g, Player, Pile::Deck), [&](int16_t i) {
    const int16_t card = PileCard(g, Player, Pile::Deck, i);
    return core::CardOf(g, card).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, card);
  });
  if (index == 0) {
    TellEffect(g, "You have no monster cards in your deck.", "Can't");
    return;
  }
  const int16_t card = PileCard(g, Player, Pile::Deck, index);
  TakeFromPile(g, Player, Pile::Deck, index);
  const int16_t position = core::ChooseSummonPosition(g, Player, 0);
  core::PutMonsterIntoPlay(g, Player, card, position, 0, 1, 1, 3);
}

void Sacrifice(Game& g, PlayedCard& played) {
  if (RitualsForbidden(g)) return;
  ArmPlayed(g, played, played.code, "Choose a monster to sacrifice.", "Choose");
}

void DrawOpponentGains(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  if (!AskPlain(g, "Your opponent will gain " + core::Num(played.EffectParam1) +
                       " Life Points when you play this card.  Do you wish to?")) {
    played.success = 0;
    return;
  }
  GainLifeByEffect(g, Opponent, played.EffectParam1);
  DrawWithAnswer(g, Player, played.EffectParam2);
}

void FaceUpTarget(Game& g, PlayedCard& played) {
  bool any = false;
  for (int16_t side : {Player, Opponent})
    for (int16_t s = 1; s <= 5; ++s)
      if (MonsterOccupied(g, side, s) && core::Mon(g, side, s).FaceDown == 0) any = true;
  ArmUnlessRefused(g, played, {{!any, "There are no legal targets on the Field."}}, "Choose a face-up Monster on the Field.",
                   "Effect");
}

void HandsRedrawn(Game& g, PlayedCard& played) {
  played.success = 0;
  if (!PlayedCardStandsHandNegation(g, 82)) {
    played.success = 1;
    return;
  }
  PlayedCardLeavesNow(g, played, true);
  const int16_t x = PileCount(g, Player, Pile::Hand);
  const int16_t y = PileCount(g, Opponent, Pile::Hand);
  DiscardWholeHand(g, Player);
  DiscardWholeHand(g, Opponent);
  DrawWithAnswer(g, Player, x);
  DrawWithAnswer(g, Opponent, y);
  g.Targeting.SelectedHandIndex = 1;
  SettleBoard(g, 0, 0);
  g.Targeting.PendingEffect = 0;
}

constexpr PlayedEffectRow kRows[] = {
    {1, GainLife},
    {2, Burn},
    {3, Draw},
    {4, DestroyAllMonstersCard},
    {5, Fusion},
    {6, Revive},
    {7, DrawThenDiscard},
    {9, ArmOwnAttachment},
    {10, ArmOwnAttachment},
    {12, ArmTwoClickTargets},
    {13, ArmOwnAttachment},
    {14, ToDefence},
    {15, ToAttack},
    {16, SummonNamedPair},
    {17, ArmOwnAttachment},
    {19, ArmMagicCardToDestroy},
    {20, DestroyTrap},
    {29, Ritual},
    {35, PayPerMagicTrapAndSweep},
    {37, BurnBoth},
    {38, BurnPerHandCard},
    {43, DestroySubType},
    {45, DestroyPerPrice},
    {46, PayThenDraw},
    {48, GainPerCemeteryMonster},
    {50, BurnPerMonster},
    {69, CemeteryIntoDeck},
    {70, RandomHandCard},
    {71, PayPerMonsterAndSweep},
    {72, DestroyWeakest},
    {73, Enhance},
    {77, MonsterFromDeck},
    {79, Sacrifice},
    {80, DrawOpponentGains},
    {81, FaceUpTarget},
    {82, HandsRedrawn},
};

}  // namespace

std::span<const PlayedEffectRow> PlayedEffects1To82() { return kRows; }

namespace {

// 19 on the player's own magic/trap card: a face-down card is turned face up
// to show whether it is a magic card; only a magic card is destroyed.
void RevealAndRemoveOwnMagicCard(Game& g, int16_t& slot) {
  core::MagicTrapSlot& c = core::MagicTrap(g, Player, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool wasFaceDown = c.FaceDown == 1;
  if (wasFaceDown) {
    c.FaceDown = 0;
    SettleBoard(g, 0, 1);
  }
  if (kind != cards::KindMagic) {
    if (wasFaceDown) core::Say(g, "That card is not a Magic card.", "Invalid Target");
    return;
  }
  RemoveMagicTrap(g, Player, slot);
  SpendWaitingCard(g, StraightToCemetery);
  SettleBoard(g, 0, 0);
  g.Targeting.PendingEffect = 0;
}

// 20 on the player's own magic/trap card: only a face-up trap is destroyed.
void DestroyOwnFaceUpTrap(Game& g, int16_t& slot) {
  const core::MagicTrapSlot& c = core::MagicTrap(g, Player, slot);
  if (c.FaceDown == 1) {
    core::Say(g, "That card is not face up.", "Invalid Target");
    return;
  }
  if (core::CardOf(g, c.CardNumber).Kind != cards::KindTrap) return;
  RemoveMagicTrap(g, Player, slot);
  SpendWaitingCard(g, StraightToCemetery);
  SettleBoard(g, 0, 0);
  g.Targeting.PendingEffect = 0;
}

// 19: the card is revealed; a magic card (or a monster card) is destroyed.
void RevealAndRemoveMagicCard(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  const bool monsterOrMagic = kind == cards::KindMonster || kind == cards::KindMagic;
  if (!faceDown) {
    // A face-up trap is left alone, yet the card is still spent.
    if (monsterOrMagic) RemoveMagicTrap(g, core::OpponentSide, slot);
    SpendWaitingCard(g, StraightToCemetery);
  } else {
    core::Announce(g, c.CardNumber, "This card is revealed.", "Effect");
    SettleBoard(g, 0, 1);
    const bool placed = t.PendingFromHand != 1;
    if (monsterOrMagic) RemoveMagicTrap(g, core::OpponentSide, slot);
    else core::Say(g, "That target is invalid.", "Can't");
    SpendWaitingCard(g, {.resetSelection = false, .fromSlot = SlotSpending::ToCemetery});
    if (placed && core::MagicTrap(g, core::OpponentSide, slot).CardNumber > 0)
      core::MagicTrap(g, core::OpponentSide, slot).FaceDown = 1;
  }
  t.PendingEffect = 0;
}

// 20: a face-up trap is destroyed.
void DestroyFaceUpTrap(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  if (faceDown || kind != cards::KindTrap) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  ReactionWindow(g, core::OpponentSide, cards::KindMagic, 0);
  RemoveMagicTrap(g, core::OpponentSide, slot);
  SettleBoard(g, 0, 1);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
}

// 12: the first click halves a monster's attack, the second gives the amount
// lost to the monster clicked then; only the opponent's gain is announced.
void HalveThenRestoreAttack(Game& g, int16_t side, int16_t slot, const char* halved, const char* increased) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, side, slot);
  if (t.EffectChoiceValue == 0) {
    t.EffectChoice = core::HalfToEven(m.Attack);
    AddClamped(m.TurnAttackModifier, -int64_t{t.EffectChoice});
    core::Say(g, halved, "Effect");
    t.EffectChoiceValue = 1;
    core::Say(g, "Choose the next target.", "Effect");
    SpendWaitingCard(g);
  } else {
    AddClamped(m.TurnAttackModifier, t.EffectChoice);
    if (increased != nullptr) core::Say(g, increased, "Effect");
    g.Targeting.PendingEffect = 0;
    t.EffectChoiceValue = 0;
  }
}

void HalveThenRestoreOwnAttack(Game& g, int16_t& slot) {
  HalveThenRestoreAttack(g, core::PlayerSide, slot, "Your monster's Attack is halved!", nullptr);
}

// 73: the monster gains the waiting card's attack and defence.
void BoostOwnByWaitingParams(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  int16_t p1 = 0;
  int16_t p2 = 0;
  WaitingCardParams(g, p1, p2);
  AddClamped(m.TurnAttackModifier, p1);
  AddClamped(m.TurnDefenseModifier, p2);
  SpendWaitingCard(g);
  SettleBoard(g, 0, 0);
  g.Targeting.PendingEffect = 0;
}

// 79: the monster is destroyed and half its attack hits the opponent.
void DestroyOwnForHalfDamage(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const int16_t amount = core::HalfToEven(m.Attack);
  DestroyMonster(g, core::PlayerSide, slot, 0);
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 1);
  SpendWaitingCard(g);
  core::Say(g, "Your monster does " + core::Num(amount) + " damage to your opponent!", "Effect");
  g.Targeting.PendingEffect = 0;
}

// 81: both players lose the face-up monster's attack, then it is destroyed;
// either side's monster may be clicked.
void MutualDamage(Game& g, int16_t side, int16_t slot) {
  const core::MonsterSlot& m = core::Mon(g, side, slot);
  if (m.FaceDown == 1) {
    core::Say(g, "That target is illegal.", "Can't");
    return;
  }
  const int16_t amount = m.Attack;
  core::LoseLifePoints(g, core::OpponentSide, amount, 1, 0);
  core::LoseLifePoints(g, core::PlayerSide, amount, 1, 0);
  DestroyMonster(g, side, slot, 0);
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
}

void MutualDamageOnOwn(Game& g, int16_t& slot) { MutualDamage(g, core::PlayerSide, slot); }

void HalveThenRestoreOpponentAttack(Game& g, int16_t& slot) {
  HalveThenRestoreAttack(g, core::OpponentSide, slot, "Your opponent's monster's Attack is halved!",
                         "Your opponent's monster's Attack is increased!");
}

// 14: the monster changes to defence.
void SwitchOpponentToDefense(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  core::Say(g, name + " changes to Defense mode!", "Effect");
  SetBattlePosition(g, core::OpponentSide, slot, 1, 0);
  SettleBoard(g, 1, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

// 15: the monster changes to attack, face-up.
void SwitchOpponentToAttack(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const std::string name = core::CardName(g, m.CardNumber);
  core::Say(g, name + " changes to attack mode!", "Effect");
  if (TargetedMonsterGoesAhead(g, slot)) {
    core::Mon(g, core::OpponentSide, slot).Position = 0;
    core::Mon(g, core::OpponentSide, slot).FaceDown = 0;
    SettleBoard(g, 1, 0);
  }
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
}

// 20: a face-up trap monster is destroyed.
void DestroyTrapMonster(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown || core::CardOf(g, m.CardNumber).Kind != cards::KindTrap) {
    core::Say(g, "That target is invalid.", "Can't");
    return;
  }
  ReactionWindow(g, core::OpponentSide, cards::KindMagic, 0);
  DestroyMonster(g, core::OpponentSide, slot, 0);
  SettleBoard(g, 0, 1);
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
}

// 45: the player pays to destroy the monster.
void PayToDestroyOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (faceDown) {
    core::Say(g, "That target invalid.", "Can't");
    return;
  }
  const int16_t cost = t.SelectionRemaining;
  if (!core::AskYesNo(g, "You must pay " + core::Num(cost) + " Life Points to " + "destroy that monster.  Do you want to?",
                      "Confirmation"))
    return;
  DestroyMonster(g, core::OpponentSide, slot, 0);
  SpendWaitingCard(g);
  core::LoseLifePoints(g, core::PlayerSide, cost, 0, 0);
  g.Targeting.PendingEffect = 0;
}

void MutualDamageOnOpponent(Game& g, int16_t& slot) { MutualDamage(g, core::OpponentSide, slot); }

// 9: a monster of the Main-Type of the card's first parameter; refused from
// the hand as not valid (the wait dropped), placed without a word.
void AttachToMainTypeOfParam1(Game& g, int16_t& slot) {
  const bool ok = core::Mon(g, core::PlayerSide, slot).MainType == ParamsOfWaitingCard(g).p1;
  const AttachRefusal refusal = g.Targeting.PendingFromHand == 1 ? AttachRefusal::NotValidCant : AttachRefusal::Ignored;
  AttachAfterTest(g, slot, {ok, refusal});
}

// 10: a monster of the first parameter's Sub-Type; a face-down monster is
// refused without a word, a wrong one as not valid (the wait dropped).
void AttachToSubTypeNotTellingFaceDown(Game& g, int16_t& slot) {
  const bool ok = core::Mon(g, core::PlayerSide, slot).SubType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, AttachRefusal::NotValidEffect, false});
}

// 5: the fusion selection. The player clicks two or three own monsters; the
// fusion monster they make together comes from the hand or the deck, and
// the materials are destroyed.

// Whether the card is a material of the fusion monster `result`.
bool MakesResult(const cards::CardRecord& c, int16_t result) {
  return result > 0 && (c.FusionResult1 == result || c.FusionResult2 == result);
}

void FailFusion(Game& g, const char* text) {
  core::Say(g, text, "Can't");
  g.Targeting.PendingEffect = 0;
}

// Where the fusion monster is taken from.
enum class FusionSource { None, Hand, Deck };

// The fusion monster the chosen materials make (the recipes are the fusion
// fields of the first material's card), 0 when none: with two materials
// the second must be one of the first's partners and share the result;
// a third must be exactly the partner that goes with that result. When
// both results of the first card match, the second wins.
int16_t FusionResultOf(const Game& g, int16_t first, int16_t second, int16_t third) {
  const cards::CardRecord& a = core::CardOf(g, first);
  const int16_t r1 = a.FusionResult1, r2 = a.FusionResult2;
  const int16_t p1 = a.FusionPartner1, p2 = a.FusionPartner2;
  int16_t result = 0;
  if (second > 0) {
    const cards::CardRecord& b = core::CardOf(g, second);
    const bool partner = second == p1 || second == p2;
    if (partner && MakesResult(b, r1)) result = r1;
    if (r2 > 0 && partner && MakesResult(b, r2)) result = r2;
  }
  if (third > 0) {
    const cards::CardRecord& c = core::CardOf(g, third);
    if (MakesResult(c, r1) && third == p1) result = r1;
    if (r2 > 0 && MakesResult(c, r2) && third == p2) result = r2;
  }
  return result;
}

// One click on the own monster in `slot` while code 5 waits.
void CollectFusionMaterials(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  int16_t n = t.SelectionRemaining;
  if (n > 3 || n < 0) return;
  for (int16_t i = 1; i <= n; ++i)
    if (t.SelectedSlots[i] == slot) {
      core::Say(g, "That monster has already been chosen.", "Can't");
      return;
    }
  ++n;
  t.SelectionRemaining = n;
  t.SelectedSlots[n] = slot;
  if (n >= 2) {
    const int answer = g.ui.MsgBox("Would you like to select any more monsters?", forms::YesNoCancel, "Confirmation");
    if (answer == forms::AnswerCancel) {
      t.SelectionRemaining = 0;
      t.PendingEffect = 0;
      return;
    }
    if (answer == forms::AnswerYes && n < 3) return;
  } else {
    return;
  }

  // The attempt.
  auto material = [&](int16_t i) -> int16_t {
    return i <= n ? core::Mon(g, core::PlayerSide, t.SelectedSlots[i]).CardNumber : int16_t{0};
  };
  t.EffectChoice = FusionResultOf(g, material(1), material(2), material(3));
  if (t.EffectChoice == 0) return FailFusion(g, "Those monsters cannot fuse into anything. (2)");
  const int16_t needed = core::CardOf(g, t.EffectChoice).EffectCode == 24 ? 3 : 2;
  if (n != needed) return FailFusion(g, "Those monsters cannot fuse into anything. (1)");

  // The later copy in the hand is offered, then the later copy in the deck.
  FusionSource source = FusionSource::None;
  int16_t at = 0;
  for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity; ++i)
    if (d.Hand[core::PlayerSide][i] == t.EffectChoice) at = i;
  if (at > 0 && core::AskYesNo(g, "Play the Fusion monster from your hand?", "Confirmation")) source = FusionSource::Hand;
  if (source == FusionSource::None) {
    at = 0;
    for (int16_t j = 1; j <= d.DeckCount[core::PlayerSide] && j <= core::DeckCapacity; ++j)
      if (d.Deck[core::PlayerSide][j] == t.EffectChoice) at = j;
    if (at > 0 && core::AskYesNo(g, "Play the Fusion monster from your deck?", "Confirmation")) source = FusionSource::Deck;
  }
  if (source == FusionSource::None) return FailFusion(g, "Those monsters cannot fuse into anything. (1)");

  const int16_t fused = t.EffectChoice;
  const int16_t magicCard = WaitingCard(g);
  const bool magicFromHand = t.PendingFromHand == 1;
  // Only the materials of this selection: entries past them are never part of it.
  for (int16_t i = 1; i <= n; ++i)
    if (t.SelectedSlots[i] > 0) DestroyMonster(g, core::PlayerSide, t.SelectedSlots[i], 0);
  // The fusion monster leaves its pile before it enters play, so that it is
  // never in two places.
  if (source == FusionSource::Hand)
    core::TakeFromHand(g, fused, at);
  else if (d.Deck[core::PlayerSide][at] == fused)
    core::RemoveFromDeck(g, core::PlayerSide, at, 0);
  core::PutMonsterIntoPlay(g, core::PlayerSide, fused, 0, 0, 1, 0, 4);
  t.PendingEffect = 0;
  // The fusion card is spent: from the hand to the cemetery, or out of its slot.
  SpendRememberedWaitingCard(g, magicCard, magicFromHand);
  t.SelectedHandIndex = 1;
}

// 29: the ritual selection. The player clicks own monsters until their
// printed levels reach the card's total; the ritual monster then comes from
// the hand or the deck.
void CollectRitualSacrificeOfLevel(Game& g, int16_t& slot) {
  const int16_t level = core::CardOf(g, core::Mon(g, core::PlayerSide, slot).CardNumber).Level;
  core::TargetingState& t = g.Targeting;
  core::DuelState& d = g.Duel;
  if (AlreadySelected(g, slot)) {
    core::Say(g, "That monster has already been selected.", "Can't");
  } else if (RecordSelection(g, slot)) {
    t.SelectionRemaining = core::StoreClamped(int32_t{t.SelectionRemaining} - level);
  }
  if (t.SelectionRemaining > 0) {
    core::Say(g, "You still have " + core::Num(t.SelectionRemaining) + " levels left to " + "sacrifice for the Ritual.",
              "Left");
    return;
  }
  if (!core::AskYesNo(g, "Would you like to sacrifice the selected monsters?", "Ritual")) {
    t.PendingEffect = 0;
    return;
  }

  // Every copy in the hand is offered in turn, then every copy in the deck.
  const int16_t monster = t.EffectChoice;
  int16_t fromHand = 0, fromDeck = 0;
  for (int16_t i = 1; i <= d.HandCount[core::PlayerSide] && i <= core::HandCapacity && fromHand == 0; ++i)
    if (d.Hand[core::PlayerSide][i] == monster && core::AskYesNo(g, "Play the monster from your hand?", "Confirmation"))
      fromHand = i;
  for (int16_t j = 1; fromHand == 0 && j <= d.DeckCount[core::PlayerSide] && j <= core::DeckCapacity && fromDeck == 0; ++j)
    if (d.Deck[core::PlayerSide][j] == monster && core::AskYesNo(g, "Play the monster from your deck?", "Confirmation"))
      fromDeck = j;
  // No copy taken: the selection stays complete and the code waits, so the
  // next click on an own monster asks again.
  if (monster <= 0 || (fromHand == 0 && fromDeck == 0)) return;

  const int16_t position =
      core::AskYesNo(g, "Play the monster in attack mode?  (If no, it will be placed in defense mode).", "Confirmation")
          ? 0
          : 1;
  const int16_t ritualCard = WaitingCard(g);
  const bool ritualFromHand = t.PendingFromHand == 1;
  const int16_t ritualSlot = t.PendingMagicTrapSlot;
  for (size_t i = 1; i < t.SelectedSlots.size(); ++i)
    if (t.SelectedSlots[i] > 0) DestroyMonster(g, core::PlayerSide, t.SelectedSlots[i], 0);
  SettleBoard(g, 1, 1);
  // The copy leaves its pile before it enters play. The sacrifices' leave
  // effects may have moved the hand or the deck (an equipped card going back
  // on top, a field card's answer shuffling the deck), so the copy is looked
  // up again in the pile it was taken from; when none is left there, no
  // monster enters play.
  bool taken = false;
  if (fromHand > 0) {
    taken = core::TakeFromHand(g, monster, fromHand);
  } else {
    const int16_t deckCopy = fromDeck <= d.DeckCount[core::PlayerSide] && d.Deck[core::PlayerSide][fromDeck] == monster
                                 ? fromDeck
                                 : FirstIndexInPile(g, core::PlayerSide, Pile::Deck, monster);
    if (deckCopy > 0) {
      core::RemoveFromDeck(g, core::PlayerSide, deckCopy, 0);
      taken = true;
    }
  }
  if (taken) core::PutMonsterIntoPlay(g, core::PlayerSide, monster, position, 0, 1, 1, 5);
  // The ritual card is spent; from a slot it is laid on the cemetery
  // directly, without the effects of leaving play.
  if (ritualFromHand) {
    const int16_t index = core::FindHandEntry(g, ritualCard, t.SelectedHandIndex);
    if (index > 0) core::DiscardFromHand(g, core::PlayerSide, index);
  } else if (ritualSlot >= 1 && ritualSlot <= core::ZoneSlots &&
             core::MagicTrap(g, core::PlayerSide, ritualSlot).CardNumber == ritualCard && ritualCard > 0) {
    core::SendToCemetery(g, core::PlayerSide, ritualCard);
    core::MagicTrap(g, core::PlayerSide, ritualSlot).CardNumber = 0;
  }
  t.SelectedHandIndex = 1;
  core::ShowCardPreview(g, core::HandCardAt(g, 1));
  t.PendingEffect = 0;
  SettleBoard(g, 1, 1);
}

// 45: pay to destroy.
void PayToDestroyOwnMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  if (core::Mon(g, core::PlayerSide, slot).FaceDown == 1) {
    core::Say(g, "That target is invalid.", "Can't");
    t.PendingEffect = 0;
    return;
  }
  const int16_t price = t.SelectionRemaining;
  if (!core::AskYesNo(g, "You must pay " + core::Num(price) + " Life Points to " + "destroy that monster.  Do you want to?",
                      "Confirmation"))
    return;
  DestroyMonster(g, core::PlayerSide, slot, 0);
  SpendWaitingCard(g, StraightToCemetery);
  core::LoseLifePoints(g, core::PlayerSide, price, 0, 0);
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {5, CollectFusionMaterials},
    {9, AttachToMainTypeOfParam1},
    {10, AttachToSubTypeNotTellingFaceDown},
    {12, HalveThenRestoreOwnAttack, HalveThenRestoreOpponentAttack},
    {13, AttachToAnyMonster},
    {14, nullptr, SwitchOpponentToDefense},
    {15, nullptr, SwitchOpponentToAttack},
    {17, AttachToNamedCard},
    {19, nullptr, nullptr, RevealAndRemoveMagicCard, nullptr, RevealAndRemoveOwnMagicCard, DestroyFieldCardSpendingCard},
    {20, nullptr, DestroyTrapMonster, DestroyFaceUpTrap, nullptr, DestroyOwnFaceUpTrap},
    {29, CollectRitualSacrificeOfLevel},
    {45, PayToDestroyOwnMonster, PayToDestroyOpponentMonster},
    {73, BoostOwnByWaitingParams},
    {79, DestroyOwnForHalfDamage},
    {81, MutualDamageOnOwn, MutualDamageOnOpponent},
};

}  // namespace

std::span<const CompletionRow> PlayedCompletions1To82() { return kCompletions; }

}  // namespace morvask::duel
