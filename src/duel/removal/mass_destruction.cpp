/*
 * Carries out destructions that hit many slots at once. For cards 39, 40 and 177 the threatened
 * side may first answer with a placed card, which is used up and rewrites targets; the loops that
 * follow read that value to pick the sides. Monsters go one at a time through DestroyMonster, so
 * protections and on-destruction effects still apply and can change the board in the middle of a
 * loop. Magic, trap and field cards go through RemoveMagicTrap instead.
 */
#include "duel/removal/mass_destruction.h"

#include <array>
#include <string>

#include "core/announcements.h"
#include "core/duel_access.h"
#include "core/entering_play.h"
#include "core/zone_searches.h"
#include "duel/effects/board_settling.h"
#include "duel/removal/removal.h"
#include "game/game.h"

namespace morvask::duel {

namespace {

using core::CardOf;
using core::Say;

constexpr int16_t Player = core::PlayerSide;
constexpr int16_t Opponent = core::OpponentSide;

// While a face-up effect-62 card is in any zone of either side, no card answers a mass destruction.
bool AnswersLocked(Game& g) { return core::FindFaceUpEffect(g, core::BothSides, 62, core::FieldBoth) != 0; }

// The opponent answers at once with its first slot holding the card:
// turned face up, shown, the board row redrawn, announced, out of play.
bool OpponentAnswers(Game& g, int16_t answerCard, int monsters, int magicTraps, const std::string& text,
                     const std::string& title) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Opponent, s);
    // Only the card number is compared, so a copy counts face down or face up. The first match
    // ends the search, and further copies are not used.
    if (t.CardNumber != answerCard) continue;
    t.FaceDown = 0;
    core::ShowCard(g, answerCard);
    SettleBoard(g, monsters, magicTraps);
    Say(g, text, title);
    RemoveMagicTrap(g, Opponent, s);
    core::ShowCard(g, 0);
    return true;
  }
  return false;
}

// The player is asked at each slot holding the card until a Yes.
bool PlayerAnswers(Game& g, int16_t answerCard, const std::string& text, const std::string& title) {
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    core::MagicTrapSlot& t = core::MagicTrap(g, Player, s);
    if (t.CardNumber != answerCard) continue;
    // A No moves on to the next copy: with copies in slots 2 and 4 the player may be asked twice.
    // Refusing both returns false, and targets keeps its value.
    if (!core::AskYesNo(g, "You have a " + CardOf(g, answerCard).Name + " placed.  Would you like to use it?",
                        "Confirmation"))
      continue;
    core::MagicTrap(g, Player, s).FaceDown = 0;
    SettleBoard(g, 0, 1);
    if (!text.empty()) Say(g, text, title);
    RemoveMagicTrap(g, Player, s);
    return true;
  }
  return false;
}

// Every monster the side holds when its turn comes is destroyed; monsters
// that enter meanwhile are spared.
void DestroySideMonsters(Game& g, int16_t side) {
  // Slots count from 1, so entry 0 stays unused. The whole row is noted before the first
  // destruction, because destroying one monster can bring others into slots the loop has not
  // reached.
  std::array<int16_t, 6> noted{};
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) noted[s] = core::Mon(g, side, s).CardNumber;
  for (int16_t s = 1; s <= core::ZoneSlots; ++s) {
    // If slot 2 was noted with card 20 and now holds card 31, or nothing, it is passed over.
    if (noted[s] <= 0 || core::Mon(g, side, s).CardNumber != noted[s]) continue;
    // The effect code has to be read before DestroyMonster, which normally empties the slot.
    core::SpecialSummonFromHandOrDeck(g, side, core::Mon(g, side, s).EffectCode, 0);
    DestroyMonster(g, side, s, 0);
  }
}

void WriteDialogue(Game& g, const std::string& text) { g.Services.ShowDialogueText(g, text); }

}  // namespace

void DestroyAllMonsters(Game& g, int16_t& targets, int16_t card, int16_t playingSide) {
  if (!AnswersLocked(g)) {
    if (playingSide == Player && card == 39) {
      // For monsters, 3 means the player's side alone, so the answer turns the destruction back.
      // If the player plays card 40 with targets 2 and the opponent answers with 141, targets
      // becomes 3 and only the player's monsters are attacked.
      if (OpponentAnswers(g, 140, 1, 0, "Your opponent activates a " + CardOf(g, 140).Name + "!", "Reaction")) targets = 3;
    } else if (playingSide == Player && card == 40) {
      if (OpponentAnswers(g, 141, 0, 1, "Your opponent activates a " + CardOf(g, 141).Name + "!", "Reaction")) targets = 3;
    } else if (playingSide == Opponent && card == 39) {
      if (PlayerAnswers(g, 140, "Your monsters are protected from the " + CardOf(g, 39).Name + "!", "Reaction")) targets = 2;
    } else if (playingSide == Opponent && card == 40) {
      if (PlayerAnswers(g, 141, "Your opponent's Monsters are destroyed instead!", "Reaction")) targets = 2;
    }
  }
  // A value of 0 passes both tests. The player's side is then finished before the opponent's row
  // is noted.
  if (targets == 0 || targets == 3) DestroySideMonsters(g, Player);
  if (targets == 0 || targets == 2) DestroySideMonsters(g, Opponent);
  core::SpecialSummonFromHandOrDeck(g, Player, 0, -1);
  core::SpecialSummonFromHandOrDeck(g, Opponent, 0, -1);
  SettleBoard(g, 1, 1);
  if (card == 39) WriteDialogue(g, "[" + CardOf(g, 39).Name + "]: All Monsters destroyed.");
  if (card == 40) WriteDialogue(g, "[" + CardOf(g, 40).Name + "]: All of opponent's monsters destroyed.");
}

void DestroyAllMagicTraps(Game& g, int16_t& targets, int16_t card, int16_t playingSide) {
  if (!AnswersLocked(g) && card == 177) {
    if (playingSide == Player) {
      // The codes differ from those for monsters: here 1 is the player's side alone and 3 is both.
      if (OpponentAnswers(g, 193, 0, 1, "Your opponent activates a " + CardOf(g, 193).Name + "!", "Trap")) targets = 1;
    } else if (playingSide == Opponent) {
      if (PlayerAnswers(g, 193, "", "")) targets = 2;
    }
  }
  if (targets == 1 || targets == 3) {
    for (int16_t i = 1; i <= core::ZoneSlots; ++i) RemoveMagicTrap(g, Player, i);
    // Both sides share one field card, so its Owner word decides which pass takes it: 1 for the
    // player's, any other value for the opponent's.
    if (g.Duel.FieldCardSlot.CardNumber > 0 && g.Duel.FieldCardSlot.Owner == 1) RemoveMagicTrap(g, Player, core::FieldSlot);
  }
  if (targets == 2 || targets == 3) {
    for (int16_t i = 1; i <= core::ZoneSlots; ++i) RemoveMagicTrap(g, Opponent, i);
    if (g.Duel.FieldCardSlot.CardNumber > 0 && g.Duel.FieldCardSlot.Owner != 1) RemoveMagicTrap(g, Opponent, core::FieldSlot);
  }
  SettleBoard(g, 1, 1);
  if (card == 177) {
    std::string text = "[" + CardOf(g, 177).Name + "]: All of your opponent's Magic and Trap ";
    text = text + " cards on the Field are destroyed.";
    WriteDialogue(g, text);
  }
}

void DestroyAllByTrap(Game& g, int16_t side, int16_t trapCode) {
  if (!core::IsSide(side)) return;
  for (int16_t i = 1; i <= core::ZoneSlots; ++i) {
    // Nothing is noted beforehand, unlike in DestroySideMonsters: each slot is judged when the
    // loop reaches it, so a monster that has meanwhile entered a later slot can fall too.
    const core::MonsterSlot& m = core::Mon(g, side, i);
    const bool qualifies = m.CardNumber > 0 && m.Position == 0 &&
                           (trapCode == 39 || (trapCode == 336 && m.FaceDown == 0));
    if (!qualifies) continue;
    core::SpecialSummonFromHandOrDeck(g, side, m.EffectCode, 0);
    DestroyMonster(g, side, i, 0);
  }
  core::SpecialSummonFromHandOrDeck(g, side, 0, -1);
}

}  // namespace morvask::duel
