// The player's played magic and trap effects, codes 90 to 205.

#include "core/activation_locks.h"
#include "duel/effects/played_effects.h"

#include <cstdint>

#include "core/announcements.h"
#include "core/coin_and_die.h"
#include "core/drawing.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/piles.h"
#include "core/returns.h"
#include "core/zone_searches.h"
#include "core/zones.h"
#include "duel/actions/magic_trap_placement.h"
#include "duel/battle/battle_helpers.h"
#include "duel/effects/board_settling.h"
#include "duel/effects/cemetery_picks.h"
#include "duel/effects/effect_helpers.h"
#include "duel/effects/pending_completion.h"
#include "duel/effects/pile_picks.h"
#include "duel/effects/waiting_card.h"
#include "duel/reactions/battle_modifiers.h"
#include "duel/reactions/targeted_answers.h"
#include "duel/removal/removal.h"
#include "forms/ui.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// The amount is 64 bits wide, so the sum is formed at that width before StoreClamped brings it
// back to the size of the slot's field. A negative amount weakens the monster, which is how
// RolledEnemyWeakening uses it.
void AddToModifiers(core::MonsterSlot& m, int64_t amount) {
  m.TurnAttackModifier = core::StoreClamped(m.TurnAttackModifier + amount);
  m.TurnDefenseModifier = core::StoreClamped(m.TurnDefenseModifier + amount);
}

void DiscardChosenOpponentCard(Game& g, PlayedCard& played) {
  // An empty hand is known before the opponent answers: the card stays.
  if (PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, played, "Your opponent has no cards in hand.");
    return;
  }
  // The card is tested before the price is asked, so a card that does not stand costs no life
  // points.
  if (!PlayedCardStandsHandNegation(g, 90)) return;
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card.  Would you like to?";
  // The sum quoted in the question and the sum charged both come from EffectParam1. When this
  // returns false no wait is armed and the hand is not shown.
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  TellEffect(g, "Choose a card from your opponent's hand to be discarded.", "Effect");
  // Nothing is discarded yet. The wait armed as 90 is finished by DiscardOpponentHandCard, which
  // the row of that code in kCompletions reaches once a card is picked in the dialog.
  ArmWait(g, 90);
  g.Services.ShowDuelDialog(g, core::DuelDialog::OpponentHand);
  SettleBoard(g, 0, 0);
}

// Only checks the board and arms the wait. The monster changes sides in TakeControlUntilTurnEnd,
// which counts the player's monsters a second time because the board can change between the two
// stages.
void TakeControl(Game& g, PlayedCard& played) {
  ArmUnlessRefused(g, played,
                   {{core::CountMonsters(g, Player) == 5, "You already have five monsters on the Field."},
                    {core::CountMonsters(g, Opponent) == 0, "Your opponent has no monsters on the Field."}},
                   "Choose a target.", "Choose");
}

void RandomThenChosenDiscard(Game& g, PlayedCard& played) {
  if (!PlayedCardStandsHandNegation(g, 95)) return;
  if (PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, played, "Your opponent has no cards in hand.");
    return;
  }
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card.  Would you like to?";
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  TellEffect(g, "A random card is chosen from your opponent's hand!", "Effect");
  // Pile positions count from 1, and RandomIndex is used throughout as giving such a position
  // directly, with no offset added.
  const int16_t r = RandomIndex(g, PileCount(g, Opponent, Pile::Hand));
  // The card number is read while r still points at it. Once TakeFromPile has run, r may name
  // another card or none.
  const int16_t c = PileCard(g, Opponent, Pile::Hand, r);
  AnnounceEffect(g, c, "A " + core::CardName(g, c) + " is chosen.  It is discarded.", "Effect");
  core::SendToCemetery(g, Opponent, c);
  TakeFromPile(g, Opponent, Pile::Hand, r);
  // The count is read afresh after the first discard. With a single card in hand the random pick
  // empties it, so the second discard is called off instead of being asked of an empty hand.
  if (PileCount(g, Opponent, Pile::Hand) > 0) {
    TellEffect(g, "Your opponent chooses a card to discard.", "Effect");
    OpponentDiscards(g, 1);
  } else {
    TellEffect(g, "Your opponent has no more cards in hand.  The second effect is cancelled.", "Can't");
  }
}

// The first stage of code 97. The chosen monster and the hand are dealt with in
// ShuffleBackAndDraw.
void OwnMonsterTarget(Game& g, PlayedCard& played) {
  ArmUnlessRefused(g, played, {{core::CountMonsters(g, Player) == 0, "You don't have any monsters on the field."}},
                   "Choose one of your monsters.", "Choose");
}

void MagicTrapsToHands(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  // The played card has to go before the sweep. The loop below returns every occupied slot of both
  // sides, so a card still lying in one of them would come back to the hand with the rest.
  PlayedCardLeavesNow(g, played, true);
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent})
      if (core::MagicTrap(g, side, i).CardNumber > 0) core::ReturnMagicTrapToHand(g, side, i);
  // The field card has one slot for the whole duel, outside the numbered slots 1 to 5, so the loop
  // above does not reach it.
  if (g.Duel.FieldCardSlot.CardNumber > 0) core::ReturnMagicTrapToHand(g, 0, core::FieldSlot);
  SettleBoard(g, 0, 1);
}

void Wheel(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  core::DuelState& d = g.Duel;
  TellEffect(g, "The " + core::CardName(g, played.card) +
                    " Spins!  Around and around it goes! Where it stops, nobody knows!",
             "Effect");
  // Cases 1 to 9 match the numbers in the messages, and the tenth result falls to the default,
  // which does nothing but say so.
  switch (RandomIndex(g, 10)) {
    case 1:
      TellEffect(g, "(1) You gain 2000 Life Points!", "Life Gain");
      GainLifeByEffect(g, Player, 2000);
      break;
    case 2: {
      // The amount to take off is worked out first and then charged like any other loss: from 8000
      // life points half is 4000, and 4000 are left.
      const int16_t half = core::HalfToEven(d.LifePoints[Player]);
      TellEffect(g, "(2) You lose half of your Life Points!", "Life Loss");
      PayLifeByEffect(g, Player, half, 0, 0);
      break;
    }
    case 3:
      TellEffect(g, "(3) You draw 2 cards!", "Draw");
      if (!core::DuelOver(g)) core::DrawCards(g, Player, 2);
      break;
    case 4: {
      TellEffect(g, "(4) You discard 1 card at random!", "Discard");
      const int16_t count = PileCount(g, Player, Pile::Hand);
      // An empty hand is caught before RandomIndex is asked for a position, since there would be
      // no valid one to give.
      if (count == 0) {
        TellEffect(g, "You have no cards in your hand.  The effect is cancelled.", "Can't");
        break;
      }
      const int16_t r = RandomIndex(g, count);
      core::DiscardFromHand(g, Player, r);
      break;
    }
    case 5:
      TellEffect(g, "(5) You do 1000 damage to your opponent!", "Damage");
      // The fourth argument is 1 here and where the other effects announce damage to the opponent.
      // Life points that are merely lost or paid as a price pass 0.
      PayLifeByEffect(g, Opponent, 1000, 1, 0);
      break;
    case 6: {
      const int16_t half = core::HalfToEven(d.LifePoints[Opponent]);
      TellEffect(g, "(6) Your opponent loses half of his or her Life Points!", "Life Loss");
      PayLifeByEffect(g, Opponent, half, 0, 0);
      break;
    }
    case 7:
      TellEffect(g, "(7) Your opponent discards his or her hand!", "Discard");
      // The message is only extra information. DiscardWholeHand runs either way.
      if (PileCount(g, Opponent, Pile::Hand) == 0) TellEffect(g, "Your opponent has no cards in his or her hand.", "Can't");
      DiscardWholeHand(g, Opponent);
      break;
    case 8:
      TellEffect(g, "(8) You discard your hand!", "Discard");
      if (PileCount(g, Player, Pile::Hand) == 0) TellEffect(g, "You habe no cards in your hand.", "Can't");
      DiscardWholeHand(g, Player);
      break;
    case 9:
      TellEffect(g, "(9) You lose 2000 Life Points!", "Life Loss");
      PayLifeByEffect(g, Player, 2000, 0, 0);
      break;
    default: TellEffect(g, "(10) Nothing happens!", "Nothing"); break;
  }
}

// Attached exactly as code 10's card.
void EquipmentAsCode10(Game& g, PlayedCard& played) { ArmAttachment(g, played, 10); }

void BothGainLife(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  GainLifeByEffect(g, Player, played.EffectParam1);
  GainLifeByEffect(g, Opponent, played.EffectParam1);
}

// The half is paid before the card is tested, so it is gone even if the card then does not stand:
// from 5000 life points 2500 are paid. The draw needs both a card that stands and a duel that is
// still running after the payment.
void PayHalfThenDraw(Game& g, PlayedCard& played) {
  PayLifeByEffect(g, Player, core::HalfToEven(g.Duel.LifePoints[Player]), 0, 0);
  if (MagicCardStands(g) && !core::DuelOver(g)) core::DrawCards(g, Player, played.EffectParam1);
}

void MillOpponent(Game& g, PlayedCard& played) {
  if (MagicCardStands(g)) core::MillDeck(g, Opponent, played.EffectParam1);
}

void RolledOwnBoost(Game& g, PlayedCard& played) {
  // The die is rolled once, outside the loop, so all the player's face-up monsters get the same
  // amount. With EffectParam1 at 100, a roll of 4 gives each of them 400 attack and 400 defense.
  // Face-down monsters are passed over.
  const int64_t amount = int64_t{played.EffectParam1} * core::RollDie(g, Player, 6);
  for (int16_t s = 1; s <= 5; ++s)
    if (MonsterOccupied(g, Player, s) && core::Mon(g, Player, s).FaceDown == 0)
      AddToModifiers(core::Mon(g, Player, s), amount);
}

void RolledEnemyWeakening(Game& g, PlayedCard& played) {
  // The same single roll as in RolledOwnBoost, applied with its sign turned: with EffectParam1 at
  // 100, a roll of 3 takes 300 from the attack and defense of each face-up monster of the
  // opponent.
  const int64_t amount = int64_t{played.EffectParam1} * core::RollDie(g, Player, 6);
  for (int16_t s = 1; s <= 5; ++s)
    if (MonsterOccupied(g, Opponent, s) && core::Mon(g, Opponent, s).FaceDown == 0)
      AddToModifiers(core::Mon(g, Opponent, s), -amount);
}

// 135 takes a card of the deck through the deck picker, 136 a card of the
// cemetery through the cemetery dialog; the price is paid once the card stands.
void PaidPickToHand(Game& g, PlayedCard& played) {
  const bool fromDeck = played.code == 135;
  if (PileCount(g, Player, fromDeck ? Pile::Deck : Pile::Cemetery) == 0) {
    RefusePlayed(g, played, fromDeck ? "You don't have any cards in your deck." : "You don't have any cards in your Cemetery.");
    return;
  }
  // AskPlain only asks and takes nothing, so a refusal leaves the life points untouched. The price
  // is charged separately further down.
  if (!AskPlain(g, "You must pay " + core::Num(played.EffectParam1) + " Life Points to play this card.  Do you wish to?")) {
    played.success = 0;
    return;
  }
  if (!MagicCardStands(g)) return;
  PayLifeByEffect(g, Player, played.EffectParam1, 0, 0);
  // The code of the card itself is armed, so the shared first stage leads to different second
  // stages: kDeckCardToHand for 135 and kPickToHand for 136.
  ArmWait(g, played.code);
  // The cemetery to show is chosen before the dialog opens. Without this line the field would keep
  // whatever side an earlier effect left in it.
  if (!fromDeck) g.Targeting.CemeteryViewSide = Player;
  TellEffect(g, fromDeck ? "Choose a card in your deck." : "Choose a card in your Cemetery.", "Effect");
  // Paying the price can end the duel, and no picker may open on a finished one.
  if (core::DuelOver(g)) return;
  if (fromDeck)
    g.Services.ShowDuelDialog(g, core::DuelDialog::DeckPicker);
  else
    g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

void BurnPerCopyInCemeteries(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  int64_t n = 0;
  // Both cemeteries are searched for cards with the number of the played card, whoever owns them.
  for (int16_t side : {Player, Opponent})
    for (int16_t i = 1; i <= PileCount(g, side, Pile::Cemetery); ++i)
      if (PileCard(g, side, Pile::Cemetery, i) == played.card) ++n;
  // EffectParam1 is the base and EffectParam2 the addition for each copy found. With 500 and 300,
  // two copies make 500 + 300 * 2 = 1100, and no copies leave the plain 500.
  PayLifeByEffect(g, Opponent, played.EffectParam1 + played.EffectParam2 * n, 0, 0);
}

void TokensBesideNamed(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five monsters on the Field.");
    return;
  }
  // An EffectParam1 of 0 means that no companion is needed, and the search is skipped. Otherwise
  // the player must have that card among his or her monsters.
  if (played.EffectParam1 > 0 && core::FindCardInZone(g, Player, played.EffectParam1, core::ZoneMonsters) == 0) {
    RefusePlayed(g, played, "You don't have a " + core::CardName(g, played.EffectParam1) + " on the Field.");
    return;
  }
  // EffectParam2 is an upper limit here, not a promise: with four monsters on the field and
  // EffectParam2 at 3, one token enters and the loop stops. The monsters are counted again on each
  // pass because an entry can itself change the field.
  for (int16_t i = 0; i < played.EffectParam2 && core::CountMonsters(g, Player) < 5 && !core::DuelOver(g); ++i) {
    core::MakeCard(g, Player, played.EffectParam3);
    core::PutMonsterIntoPlay(g, Player, played.EffectParam3, 1, 0, 1, 0, 3);
  }
}

void TokensForTheSummon(Game& g, PlayedCard& played) {
  if (g.Duel.NormalSummonDone[Player] != 0) {
    RefusePlayed(g, played, "You played a Monster this turn.");
    return;
  }
  // Unlike TokensBesideNamed this is all or nothing. With three monsters on the field two slots
  // are open, so a card that makes three tokens is refused instead of making two.
  if (5 - core::CountMonsters(g, Player) < played.EffectParam2) {
    RefusePlayed(g, played, "You must have " + core::Num(played.EffectParam2) + " open Monster slots to activate this card.");
    return;
  }
  if (!MagicCardStands(g)) return;
  if (core::CountMonsters(g, Player) >= 5) {
    RefusePlayed(g, played, "You already have five monsters on the Field.");
    return;
  }
  for (int16_t i = 0; i < played.EffectParam2 && !core::DuelOver(g); ++i) {
    core::MakeCard(g, Player, played.EffectParam3);
    core::PutMonsterIntoPlay(g, Player, played.EffectParam3, 1, 0, 1, 0, 3);
  }
  // The tokens use up the turn's normal summon. The same flag is tested at the top, so another
  // card of this code is refused while it is set, and NamedMonsterForHalf refuses on it too.
  g.Duel.NormalSummonDone[Player] = 1;
}

void ChoiceTarget(Game& g, PlayedCard& played) {
  g.Targeting.EffectChoice = played.EffectParam1;
  ArmPlayed(g, played, played.code, "Choose a target.", "Select");
}

void ChoiceMagicTrapTarget(Game& g, PlayedCard& played) {
  // EffectParam1 is a card kind here. RevealSetCardAndRemoveCopies compares it with the kind of
  // the revealed card to decide whether the decks are searched.
  g.Targeting.EffectChoice = played.EffectParam1;
  ArmPlayed(g, played, played.code, "Choose a target", "Choose");
}

void DestroyAnyMagic(Game& g, PlayedCard& played) {
  const bool empty = core::CountMagicTraps(g, Opponent) + core::CountMagicTraps(g, Player) == 0;
  ArmUnlessRefused(g, played, {{empty, "There are no Magic/Trap cards on the Field.", "Choose"}},
                   "Choose a Magic card to destroy.", "Choose");
}

void FlipAllFaceDown(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  int64_t n = 0;
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent}) {
      // The reference stays bound to the slot, not to the monster that was in it, so what is read
      // after SettleBoard is the slot's content at that moment.
      core::MonsterSlot& m = core::Mon(g, side, i);
      if (m.CardNumber <= 0 || m.FaceDown == 0) continue;
      m.FaceDown = 0;
      // The board is settled after each single flip, not once at the end, so the next slot is
      // judged on a board that is already up to date.
      SettleBoard(g, 1, 0);
      if (m.SubKind == 1) ++n;
    }
  // Monsters may have been flipped without any of them counting. Then there is neither a message
  // nor a payment of 0.
  if (n == 0) return;
  // Only flipped monsters whose SubKind is 1 count. With EffectParam1 at 500 and three monsters
  // flipped, two of them counting, the damage is 1000.
  const int16_t damage = core::StoreClamped(played.EffectParam1 * n);
  TellEffect(g, core::Num(damage) + " damage is done to your opponent!", "Damage");
  PayLifeByEffect(g, Opponent, damage, 1, 0);
}

void OpponentCardIntoDeck(Game& g, PlayedCard& played) {
  // An empty hand is known before the opponent answers: the card stays.
  if (PileCount(g, Opponent, Pile::Hand) == 0) {
    RefusePlayed(g, played, "Your opponent has no cards in hand.");
    return;
  }
  if (!MagicCardStands(g)) return;
  TellEffect(g, "Choose a card from your opponent's hand.", "Choose");
  // The card is moved later by OpponentHandCardIntoDeck, through the completion row of code 174.
  ArmWait(g, 174);
  if (!core::DuelOver(g)) g.Services.ShowDuelDialog(g, core::DuelDialog::OpponentHand);
  SettleBoard(g, 0, 0);
}

void CemeteryMonstersToHand(Game& g, PlayedCard& played) {
  // EffectParam1 is the least number of monsters the cemetery must hold, while EffectParam2 below
  // is how many picks are left to make. The two are separate values and need not be equal.
  if (CountMonsterCards(g, Player, Pile::Cemetery) < played.EffectParam1) {
    RefusePlayed(g, played, "You don't have enough monsters in your Cemetery.");
    return;
  }
  core::TargetingState& t = g.Targeting;
  t.SelectionRemaining = played.EffectParam2;
  ArmWait(g, 180);
  t.EffectChoice = 1;
  t.EffectChoiceValue = played.EffectParam3;
  t.CemeteryViewSide = Player;
  // The dialog opens last, after the picks left, the choice and the side to view have all been
  // set, so that it does not start from the values of an earlier effect.
  g.Services.ShowDuelDialog(g, core::DuelDialog::CemeteryChooser);
}

void NamedMonsterForHalf(Game& g, PlayedCard& played) {
  core::DuelState& d = g.Duel;
  if (core::CountMonsters(g, Player) >= 5 || d.NormalSummonDone[Player] != 0) {
    RefusePlayed(g, played, "You already played a monster this turn.");
    return;
  }
  // A deck without the card is known before half the life points are asked.
  if (LastIndexInPile(g, Player, Pile::Deck, played.EffectParam1) == 0) {
    RefusePlayed(g, played, "You don't have a legal card in your deck.");
    return;
  }
  if (!AskPlain(g, "You must pay half of your Life Points to play this card.  Do you wish to?")) {
    played.success = 0;
    return;
  }
  // The price is taken straight off the life points: no answer, no end test.
  d.LifePoints[Player] = core::HalfToEven(d.LifePoints[Player]);
  g.Services.ShowLifePoints(g);
  // The copy nearest the bottom of the deck comes.
  const int16_t index = LastIndexInPile(g, Player, Pile::Deck, played.EffectParam1);
  // An index of 0 means that no copy was found, as pile positions start at 1. The search is
  // repeated here because the first one was made before the question was asked.
  if (index == 0) {
    TellEffect(g, "You don't have a legal card in your deck.", "Can't");
    return;
  }
  // The number is read while the index is still valid, since the card leaves the deck before it
  // enters play.
  const int16_t card = PileCard(g, Player, Pile::Deck, index);
  const int16_t position = core::ChooseSummonPosition(g, Player, 0);
  // Out of the deck first, so that a trigger of its entry cannot move the deck under it.
  TakeFromPile(g, Player, Pile::Deck, index);
  core::PutMonsterIntoPlay(g, Player, card, position, 0, 1, 1, 3);
}

void SwapWithOwn(Game& g, PlayedCard& played) {
  if (!ArmUnlessRefused(g, played,
                        {{core::CountMonsters(g, Opponent) == 0, "Your opponent has no monsters on the field.", "Can't"},
                         {core::CountMonsters(g, Player) == 0, "You have no monsters on the field.", "Can't"}},
                        "Choose one of your opponent's monsters, and one of yours.", "Effect"))
    return;
  // Index 1 holds the player's monster and index 2 the opponent's, with 0 for not chosen yet. The
  // two may be picked in either order, and whichever handler runs second carries out the exchange.
  // A slot left over from an earlier exchange would make the very first pick act on it, so both
  // are cleared here.
  g.Targeting.SelectedSlots[1] = 0;
  g.Targeting.SelectedSlots[2] = 0;
}

void DestroyBesideNamed(Game& g, PlayedCard& played) {
  // The test on EffectParam1 keeps an empty slot, whose card number is 0, from matching a
  // parameter of 0. Without it any free slot would pass for the named monster.
  bool named = false;
  for (int16_t s = 1; s <= 5; ++s)
    if (core::Mon(g, Player, s).CardNumber == played.EffectParam1 && played.EffectParam1 > 0) named = true;
  if (!named) {
    RefusePlayed(g, played, "You don't have a " + core::CardName(g, played.EffectParam1) + " on the Field.");
    return;
  }
  ArmPlayed(g, played, played.code, "Choose an opponent's monster.", "Effect");
}

void RandomRevive(Game& g, PlayedCard& played) {
  // This counts all monster cards, including those that cannot be special summoned. The narrower
  // test comes after the price.
  if (CountMonsterCards(g, Player, Pile::Cemetery) == 0) {
    RefusePlayed(g, played, "You have no monsters in your Cemetery.");
    return;
  }
  const std::string price = "You must pay " + core::Num(played.EffectParam1) +
                            " Life Points in order to play this card.  Would you like to?";
  if (!PaysOnYes(g, played, price, played.EffectParam1)) return;
  // Only a monster that may be special summoned is drawn.
  auto isMonster = [&](int16_t i) {
    const int16_t card = PileCard(g, Player, Pile::Cemetery, i);
    return core::CardOf(g, card).Kind == cards::KindMonster && core::CanBeSpecialSummoned(g, card);
  };
  // The drawing loop below repeats until it hits a fitting card, so it would never end in a
  // cemetery without one. This pass makes sure that at least one is there.
  bool any = false;
  for (int16_t i = 1; i <= PileCount(g, Player, Pile::Cemetery); ++i) any = any || isMonster(i);
  if (!any) return;
  // The index starts at 0, which is no pile position, so at least one draw is made. A card that
  // does not fit is thrown back and the draw repeated, rather than moving on to its neighbour,
  // which would favour cards lying behind unfit ones.
  int16_t index = 0;
  while (index == 0 || !isMonster(index)) index = RandomIndex(g, PileCount(g, Player, Pile::Cemetery));
  // From here on the card number identifies the monster. Its position can shift before the card is
  // taken out.
  const int16_t m = PileCard(g, Player, Pile::Cemetery, index);
  TriggerDrawCards(g, Player, 215);
  core::ShowCard(g, m);
  const int16_t position = core::ChooseSummonPosition(g, Player, 0);
  // Out of the cemetery first: the draws above and the entry's own triggers
  // may move the cemetery, so the copy is looked up again before it leaves.
  if (PileCard(g, Player, Pile::Cemetery, index) != m) index = LastIndexInPile(g, Player, Pile::Cemetery, m);
  // The card can have left the cemetery altogether in the meantime. Then the second search finds
  // nothing and nothing is summoned.
  if (index == 0) return;
  TakeFromPile(g, Player, Pile::Cemetery, index);
  core::PutMonsterIntoPlay(g, Player, m, position, 0, 1, 1, 3);
  core::ShowCard(g, 0);
}

// Raises attack only, for matching monsters on both sides of the field, whether they lie face-up
// or face-down.
void BoostSubType(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  for (int16_t i = 1; i <= 5; ++i)
    for (int16_t side : {Player, Opponent}) {
      core::MonsterSlot& m = core::Mon(g, side, i);
      // Only monsters are raised: an empty slot keeps its words clear.
      if (m.CardNumber > 0 && m.SubType == played.EffectParam1)
        m.TurnAttackModifier = core::StoreClamped(m.TurnAttackModifier + int64_t{played.EffectParam2});
    }
}

void RolledBurn(Game& g, PlayedCard& played) {
  if (!MagicCardStands(g)) return;
  int64_t sum = 0;
  // EffectParam1 is the number of dice. The rolling stops early if the duel ends between two of
  // them.
  for (int16_t i = 0; i < played.EffectParam1 && !core::DuelOver(g); ++i) sum += core::RollDie(g, Player, 6);
  // Each pip is worth 100: three dice showing 2, 5 and 6 add up to 13 and do 1300 damage.
  const int16_t damage = core::StoreClamped(100 * sum);
  TellEffect(g, "It does " + core::Num(damage) + " damage to your opponent!", "Damage");
  PayLifeByEffect(g, Opponent, damage, 1, 0);
}

// Ties each effect code to its first stage. Some handlers do their whole work at once, such as
// Wheel or RolledBurn. Those that let the player pick a card or a slot only arm a wait, and need a
// row of the same code in kCompletions to finish it, so a new code of that sort has to be added to
// both tables.
constexpr PlayedEffectRow kRows[] = {
    {90, DiscardChosenOpponentCard},
    {93, TakeControl},
    {95, RandomThenChosenDiscard},
    {97, OwnMonsterTarget},
    {104, MagicTrapsToHands},
    {108, Wheel},
    {110, ArmOwnAttachment},
    {115, BothGainLife},
    {118, EquipmentAsCode10},
    {123, PayHalfThenDraw},
    {124, MillOpponent},
    {132, RolledOwnBoost},
    {133, RolledEnemyWeakening},
    {135, PaidPickToHand},
    {136, PaidPickToHand},
    {148, ArmOwnAttachment},
    {152, BurnPerCopyInCemeteries},
    {154, TokensBesideNamed},
    {155, TokensForTheSummon},
    {160, ChoiceTarget},
    {161, ChoiceMagicTrapTarget},
    {170, DestroyAnyMagic},
    {172, FlipAllFaceDown},
    {174, OpponentCardIntoDeck},
    {180, CemeteryMonstersToHand},
    {183, ArmOwnAttachment},
    {192, NamedMonsterForHalf},
    {193, SwapWithOwn},
    {195, DestroyBesideNamed},
    {200, ArmOwnAttachment},
    {203, RandomRevive},
    {204, BoostSubType},
    {205, RolledBurn},
};

}  // namespace

// The span points into a table with static lifetime, so the caller may keep it without copying the
// rows.
std::span<const PlayedEffectRow> PlayedEffects90To205() { return kRows; }

namespace {

// Every copy of the card leaves both decks, each copy announced (the
// revealed deck-searching cards of codes 160 and 161).
void RemoveCopiesFromDecks(Game& g, int16_t card) {
  core::DuelState& d = g.Duel;
  // This overwrites the choice stored when the card was played. A caller that still needs the old
  // value has to read it before calling.
  g.Targeting.EffectChoice = card;
  for (int16_t side : {core::PlayerSide, core::OpponentSide}) {
    const bool player = side == core::PlayerSide;
    core::Say(g, player ? "Your deck is searched!" : "Your opponent's deck is searched!", "Effect");
    // The index moves on only when nothing was removed, because compacting brings the next card
    // into the freed place. In a deck of A, X, X, B the first X goes at position 2, the second X
    // slides into 2 and is caught as well, and only then is B looked at.
    int i = 1;
    // The second limit keeps the index within the deck's capacity even if the count were larger.
    while (i <= d.DeckCount[side] && i <= core::DeckCapacity) {
      if (d.Deck[side][static_cast<size_t>(i)] == g.Targeting.EffectChoice) {
        core::Say(g,
                  player ? "A copy of the card is removed from your deck!"
                         : "A copy of the card is removed from your opponent's deck!",
                  "Effect");
        // The place is zeroed first to mark the gap and CompactDeck then closes it. The count
        // still includes the gap while that happens and is lowered afterwards.
        d.Deck[side][static_cast<size_t>(i)] = 0;
        core::CompactDeck(g, side);
        d.DeckCount[side] -= 1;
        core::RemoveFromGame(g, side, g.Targeting.EffectChoice);
      } else {
        ++i;
      }
    }
  }
}

// 90: the chosen card of the opponent's hand goes to the opponent's cemetery.
void DiscardOpponentHandCard(Game& g, int16_t index, int16_t card) {
  // The card number was handed in along with the index, so the cemetery gets its card before the
  // hand closes up and the index loses its meaning.
  core::SendToCemetery(g, Opponent, card);
  core::RemoveHandCard(g, Opponent, index);
  ClosePilePicker(g, PickedPile::OpponentHand);
  g.Targeting.PendingEffect = 0;
}

// 174: the chosen card of the opponent's hand is shuffled into the
// opponent's deck; a full deck takes no more and the card stays in the hand.
void OpponentHandCardIntoDeck(Game& g, int16_t index, int16_t card) {
  core::DuelState& d = g.Duel;
  // The test must come before the write below, which would otherwise put the card one place past
  // the last one allowed.
  if (d.DeckCount[Opponent] >= core::DeckCapacity) {
    g.ui.MsgBox("Your opponent's deck is already full.", forms::OkOnly, "Can't");
    ClosePilePicker(g, PickedPile::OpponentHand);
    // The refusal ends the wait too. The player gets no second pick, since a full deck would turn
    // down every card alike.
    g.Targeting.PendingEffect = 0;
    return;
  }
  // Deck positions count from 1, so the raised count is itself the new last position: in a deck of
  // 20 the card goes to 21. The shuffle further down then hides where it went.
  d.DeckCount[Opponent] += 1;
  d.Deck[Opponent][d.DeckCount[Opponent]] = card;
  core::RemoveHandCard(g, Opponent, index);
  core::ShuffleDeck(g, Opponent);
  ClosePilePicker(g, PickedPile::OpponentHand);
  g.Targeting.PendingEffect = 0;
}

// 135: the chosen deck card goes to the hand.
void DeckCardToHand(Game& g, int16_t index, int16_t card) {
  core::RemoveFromDeck(g, Player, index, 0);
  core::AddCardToHand(g, Player, card);
  g.Targeting.PendingEffect = 0;
  ClosePilePicker(g, PickedPile::Deck);
  g.Services.ShowHandText(g);
}

const PilePick kOpponentCardDiscarded{PickedPile::OpponentHand, nullptr, DiscardOpponentHandCard, nullptr, true};
const PilePick kOpponentCardIntoDeck{PickedPile::OpponentHand, nullptr, OpponentHandCardIntoDeck, nullptr, true};
// Any card of the deck; Choose on an empty deck closes the picker.
const PilePick kDeckCardToHand{PickedPile::Deck, nullptr, DeckCardToHand};

// 161: a set card is revealed and leaves the game, with every copy in the decks when it is of the kind chosen.
void RevealSetCardAndRemoveCopies(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  // A face-up card is turned down without clearing PendingEffect, so the wait goes on and another
  // target can be chosen.
  if (!faceDown) {
    core::Say(g, "That target is not valid.", "Can't");
    return;
  }
  // The number is copied because c refers to the slot itself, which is emptied before the card is
  // removed from the game.
  const int16_t card = c.CardNumber;
  core::ShowCard(g, card);
  // EffectChoice still holds the kind set by ChoiceMagicTrapTarget at this point.
  // RemoveCopiesFromDecks replaces it with the card number, so the comparison has to come first.
  if (kind == t.EffectChoice) RemoveCopiesFromDecks(g, card);
  else core::Say(g, "There is no additional effect.", "Effect");
  // The set card reaches no pile: it leaves the game.
  core::VacateMagicTrapSlot(g, core::OpponentSide, slot);
  core::RemoveFromGame(g, core::OpponentSide, card);
  core::ShowCard(g, 0);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
  SettleBoard(g, 0, 1);
}

// 170: a magic card is destroyed and the waiting card stays on the field face-up.
void DestroyMagicKeepingCardFaceUp(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  core::MagicTrapSlot& c = core::MagicTrap(g, core::OpponentSide, slot);
  const int16_t kind = core::CardOf(g, c.CardNumber).Kind;
  const bool faceDown = c.FaceDown == 1;
  const bool monsterOrMagic = kind == cards::KindMonster || kind == cards::KindMagic;
  // A set card must be turned up to learn whether it is a fair target. If it proves to be a trap
  // it stays on the field face-up, and the wait stays open for another choice.
  if (faceDown) {
    c.FaceDown = 0;
    SettleBoard(g, 0, 1);
    if (kind == cards::KindTrap) {
      core::Say(g, "That target is invalid.", "Can't");
      return;
    }
  }
  // A trap that was already face-up ends here without a message, and the wait remains armed.
  if (!monsterOrMagic) return;
  RemoveMagicTrap(g, core::OpponentSide, slot);
  // The waiting card stays on the field, face-up.
  if (t.PendingFromHand == 1) {
    int16_t index = t.SelectedHandIndex;
    int16_t faceUp = 0;
    PlaceMagicTrapCard(g, index, faceUp);
  } else if (IsInZone(t.PendingMagicTrapSlot)) {
    core::MagicTrap(g, core::PlayerSide, t.PendingMagicTrapSlot).FaceDown = 0;
  }
  SettleBoard(g, 0, 1);
  t.PendingEffect = 0;
}

// 93: the player takes control of the monster.
void TakeControlUntilTurnEnd(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  // The name is copied at the start because m refers to the slot, whose content can change while
  // the targeted monster answers.
  const std::string name = core::CardName(g, m.CardNumber);
  // Both refusals return with the wait still armed, so the player's card is not used up by an
  // impossible choice.
  if (!core::ControlMayChange(g, core::OpponentSide, slot)) {
    core::Say(g, "You can't gain control of that Monster.", "Can't");
    return;
  }
  // The zone may have filled since the card was played: a monster taken
  // now would have no slot to go to.
  if (core::CountMonsters(g, core::PlayerSide) >= 5) {
    core::Say(g, "You already have five monsters on the Field.", "Can't");
    return;
  }
  // If the monster's answer stops the effect, control does not change, but the card is spent below
  // all the same.
  if (TargetedMonsterGoesAhead(g, slot)) {
    core::Say(g, "You gain control of your opponent's " + name + "!", "Effect");
    TakeControlOfOpponentMonster(g, slot, 93, true);
  }
  SpendWaitingCard(g);
  g.Targeting.PendingEffect = 0;
  SettleBoard(g, 1, 0);
}

// 160: a face-down monster is revealed and removed, with every copy in the decks when it has a reverse effect.
void RevealAndRemoveCopies(Game& g, int16_t& slot) {
  core::MonsterSlot& m = core::Mon(g, core::OpponentSide, slot);
  const bool faceDown = m.FaceDown == 1;
  if (!faceDown) {
    core::Say(g, "That target is not valid.", "Can't");
    core::ShowCard(g, 0);
    return;
  }
  // A face-down 514 turns face-up instead; the card is used up all the same.
  if (m.EffectCode == 514) {
    TargetedMonsterGoesAhead(g, slot);
    SpendWaitingCard(g, KeepSelection);
    g.Targeting.PendingEffect = 0;
    return;
  }
  // The response can empty the slot, so the slot is looked up again and must still hold a card.
  // Otherwise there is nothing to reveal or remove, and the card is spent regardless.
  if (!TargetedMonsterResponse(g, core::OpponentSide, slot) && core::Mon(g, core::OpponentSide, slot).CardNumber > 0) {
    const int16_t card = core::Mon(g, core::OpponentSide, slot).CardNumber;
    core::ShowCard(g, card);
    // The copies are taken out of the decks while the revealed monster is still on the field. It
    // is removed together with its equipment afterwards.
    if (core::IsReverseEffectMonster(g, card)) RemoveCopiesFromDecks(g, card);
    else core::Say(g, "There is no additional effect.", "Can't");
    core::RemoveMonsterAndEquipment(g, core::OpponentSide, slot);
  }
  core::ShowCard(g, 0);
  SpendWaitingCard(g, KeepSelection);
  g.Targeting.PendingEffect = 0;
}

// 193: the opponent's half of the exchange of monsters.
void ExchangeTakeOpponentMonster(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  t.SelectedSlots[2] = slot;
  if (t.SelectedSlots[1] == 0) core::Say(g, "Now choose one of your opponent's monsters.", "Choose");
  // This is 0 until ExchangeMonsters has recorded the player's monster. If that has not happened
  // yet, the call only stores the opponent's slot, and ExchangeMonsters carries out the exchange
  // later.
  const int16_t own = t.SelectedSlots[1];
  if (IsInZone(own) && t.SelectedSlots[2] > 0) {
    // The destruction's effects may move the player's monster (back to
    // the hand, for one): it is read after them.
    DestroyMonster(g, core::OpponentSide, t.SelectedSlots[2], 0);
    GiveOwnMonsterToOpponent(g, own);
    SpendWaitingCard(g);
    g.Targeting.PendingEffect = 0;
  }
}

// 110: a monster of the Main-Type and Sub-Type the parameters name.
void AttachToMainAndSubType(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  // The second stage is given only a slot, not the played card, so the parameters are fetched from
  // the card that is waiting.
  const WaitingParams p = ParamsOfWaitingCard(g);
  AttachAfterTest(g, slot, {m.MainType == p.p1 && m.SubType == p.p2, AttachRefusal::Invalid});
}

// 118: a monster of the first parameter's Sub-Type.
void AttachToSubType(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  AttachAfterTest(g, slot, {m.SubType == ParamsOfWaitingCard(g).p1, AttachRefusal::Invalid});
}

// 148: a monster of the first parameter's Sub-Type; from the hand the player
// chooses the card's position first.
void AttachChoosingAttackOrDefense(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const WaitingParams p = ParamsOfWaitingCard(g);
  AttachTest test;
  // For a face-down monster neither the question is asked nor the test filled in, so
  // AttachAfterTest gets the defaults of AttachTest.
  if (m.FaceDown != 1) {
    // The question comes before the Sub-Type is compared. Attack is passed on as 1 and Defense as
    // 2. A card that is already placed skips the question and keeps the default choice.
    if (g.Targeting.PendingFromHand == 1)
      test.choice = core::AskYesNo(g, "Do you choose Attack? (If not, Defense will be chosen.)", "Confirmation") ? 1 : 2;
    test.ok = m.SubType == p.p1;
    test.refusal = AttachRefusal::NotValidCant;
  }
  AttachAfterTest(g, slot, test);
}

// 200: from the hand any monster, placed one of the first parameter's
// Main-Type (another is ignored).
void AttachFromHandOrToMainType(Game& g, int16_t& slot) {
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const bool fromHand = g.Targeting.PendingFromHand == 1;
  // The parameters are read only for a card that is already placed, because a card from the hand
  // passes without a comparison.
  const bool ok = fromHand || m.MainType == ParamsOfWaitingCard(g).p1;
  AttachAfterTest(g, slot, {ok, AttachRefusal::Ignored});
}

// 97: back to the deck and draw anew.
void ShuffleBackAndDraw(Game& g, int16_t& slot) {
  core::DuelState& d = g.Duel;
  // The waiting card is spent before the hand is emptied. If it were still in the hand, the loop
  // below would put it into the deck and count it towards the new draw.
  SpendWaitingCard(g, StraightToCemetery);
  // Only the cards that find room in the deck are drawn again: a deck of 40
  // takes no more, and what it cannot take goes to the cemetery.
  int16_t drawn = 0;
  const core::MonsterSlot& m = core::Mon(g, core::PlayerSide, slot);
  const int16_t card = m.CardNumber;
  // An Owner of 1 marks the player's own monster. Any other goes back to the opponent's deck,
  // which is then shuffled, and it does not add to the number of cards drawn.
  if (m.Owner == 1) {
    const int16_t before = d.DeckCount[core::PlayerSide];
    core::PutCardAtDeckBottom(g, core::PlayerSide, card);
    // The growth of the deck tells whether the card found room. With 37 cards in the deck, an own
    // monster and four cards in hand, the monster and two hand cards bring it to 40, the last two
    // add 0, and three cards are drawn.
    drawn += d.DeckCount[core::PlayerSide] - before;
  } else {
    core::PutCardAtDeckBottom(g, core::OpponentSide, card);
    core::ShuffleDeck(g, core::OpponentSide);
  }
  core::ClearMonsterSlot(g, core::PlayerSide, slot);
  core::DestroyEquipment(g, core::PlayerSide, slot);
  // The first card is taken again and again until the hand is empty. Each removal lowers the count
  // and makes the next card the first, so no index has to move.
  while (d.HandCount[core::PlayerSide] > 0) {
    const int16_t handCard = d.Hand[core::PlayerSide][1];
    core::RemoveHandCard(g, core::PlayerSide, 1);
    const int16_t before = d.DeckCount[core::PlayerSide];
    core::PutCardAtDeckBottom(g, core::PlayerSide, handCard);
    drawn += d.DeckCount[core::PlayerSide] - before;
  }
  // The old index pointed into a hand that no longer exists, so it is put back to the first
  // position.
  g.Targeting.SelectedHandIndex = 1;
  // The returned cards lie at the bottom, so the shuffle has to come before the draw to give them
  // a chance of being drawn again.
  core::ShuffleDeck(g, core::PlayerSide);
  core::DrawCards(g, core::PlayerSide, drawn);
  g.Targeting.PendingEffect = 0;
}

// 193: exchange.
void ExchangeMonsters(Game& g, int16_t& slot) {
  core::TargetingState& t = g.Targeting;
  t.SelectedSlots[1] = slot;
  // A 0 means that the opponent's monster has not been chosen yet. The player's slot is already
  // stored, and ExchangeTakeOpponentMonster will finish the exchange from it.
  if (t.SelectedSlots[2] == 0) {
    core::Say(g, "Now choose one of your opponent's monsters.", "Choose");
    return;
  }
  // The opponent's monster is destroyed first, as in ExchangeTakeOpponentMonster, so that both
  // orders of choosing run the same steps and a slot is freed before the player's monster crosses
  // over.
  DestroyMonster(g, core::OpponentSide, t.SelectedSlots[2], 0);
  GiveOwnMonsterToOpponent(g, t.SelectedSlots[1]);
  SpendWaitingCard(g);
  t.PendingEffect = 0;
}

// The second stages of this file's waiting codes, by the kind of choice that
// finishes them (pending_completion.h).
const CompletionRow kCompletions[] = {
    {90, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kOpponentCardDiscarded},
    {93, nullptr, TakeControlUntilTurnEnd},
    {97, ShuffleBackAndDraw},
    {110, AttachToMainAndSubType},
    {118, AttachToSubType},
    {135, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kDeckCardToHand},
    {136, nullptr, nullptr, nullptr, &kPickToHand},
    {148, AttachChoosingAttackOrDefense},
    {160, nullptr, RevealAndRemoveCopies},
    {161, nullptr, nullptr, RevealSetCardAndRemoveCopies},
    {170, nullptr, nullptr, DestroyMagicKeepingCardFaceUp},
    {174, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &kOpponentCardIntoDeck},
    {180, nullptr, nullptr, nullptr, &kPickedMonstersToHand},
    {183, AttachFromHandOrToSubType},
    {193, ExchangeMonsters, ExchangeTakeOpponentMonster},
    {195, nullptr, DestroyOpponentSpendingCard},
    {200, AttachFromHandOrToMainType},
};

}  // namespace

// Each row is the second half of the kRows entry with the same code. Code 193 alone fills two
// handlers, because its two monsters can be chosen in either order and each choice arrives through
// its own one.
std::span<const CompletionRow> PlayedCompletions90To205() { return kCompletions; }

}  // namespace morvask::duel
