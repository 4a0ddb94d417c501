#pragma once
// What the duel core asks of the rules built on top of it. The core moves
// cards, counts life points and turns the phases; at set moments the rules
// above must answer: the board is settled and drawn again, a reaction window opens for an
// event, a placed card is removed through the removal rules, the opponent
// takes its turn, the turn-boundary effects run, the duel's end is counted in
// the career. The core calls them through this table and never includes the
// rooms that answer; `Game` fills it in once, where the game is put together
// (src/game/game_duel_services.cpp).

#include <cstdint>
#include <string>

namespace morvask {
struct Game;
}

namespace morvask::core {

// The windows the end of a duel may show.
enum class DuelEndWindow { Win, Lose, InstantWin };

// The duel's dialogs that the rules open: the cemetery dialog (viewer,
// revive chooser and picker), the discard window (also with its "Done"
// button, for a discard the player may stop), the deck picker, the look at
// the opponent's hand, the choice of a type, and the card viewer on the
// duel's DisplayCard.
enum class DuelDialog { CemeteryChooser, Discard, DiscardWithDone, DeckPicker, OpponentHand, TypeChooser, CardViewer };

struct DuelServices {
  // ---- The rules' settling of the board (duel/effects) ----

  // Settles the board after a change (the monsters' values, the state
  // checks, the duel feats) and paints it; 1 in magicTraps redraws the
  // magic/trap rows' pictures too.
  void (*SettleBoard)(Game& g, int monsters, int magicTraps) = nullptr;

  // ---- The duel window (duel/screen) ----
  // The core never names a window or a control, nor do the rules above it:
  // what they show goes through these.

  void (*ShowLifePoints)(Game& g) = nullptr;
  void (*ShowHandText)(Game& g) = nullptr;
  void (*UpdatePlayButtons)(Game& g) = nullptr;
  void (*ShowDebugHandList)(Game& g) = nullptr;
  // The card viewer opened (or reloaded) on a card; card 0 closes it.
  void (*ShowCardViewer)(Game& g, int16_t card) = nullptr;
  // The big preview of a card (its picture and name); the card back while
  // the player's hand is empty.
  void (*ShowCardPreview)(Game& g, int16_t card) = nullptr;
  // The side's cemetery pile shows the small picture of its top card.
  void (*ShowCemeteryTop)(Game& g, int16_t side) = nullptr;
  // Both deck piles show the card back.
  void (*ShowDeckBacks)(Game& g) = nullptr;
  // The duel window's dialogue line.
  void (*ShowDialogueText)(Game& g, const std::string& text) = nullptr;
  // The player's phase (1 draw to 6 end): the dialogue line, the phase
  // panel and the done button's caption.
  void (*ShowPhaseTexts)(Game& g, int16_t phase) = nullptr;
  void (*EnablePlayButtons)(Game& g) = nullptr;
  // One of the duel's dialogs, modal; false when the game has none.
  bool (*ShowDuelDialog)(Game& g, DuelDialog dialog) = nullptr;
  // One of the duel's dialogs hidden and unloaded, when it is loaded.
  void (*CloseDuelDialog)(Game& g, DuelDialog dialog) = nullptr;
  // PlayButton, PlayButton2 and DoneButton enabled or disabled together.
  void (*EnableTurnButtons)(Game& g, bool enabled) = nullptr;
  // The duel window hidden and unloaded, if it is loaded.
  void (*CloseDuelWindow)(Game& g) = nullptr;
  // A window of the duel's end; false when the game has none.
  bool (*ShowDuelEndWindow)(Game& g, DuelEndWindow window) = nullptr;

  // ---- Reactions (duel/reactions) ----

  // The other side's reaction window for an event (1 summon, 3 a magic or
  // trap card played, ...).
  void (*ReactionWindow)(Game& g, int16_t side, int16_t eventKind, int16_t summonKind) = nullptr;
  void (*TrapWindowByCode)(Game& g, int16_t side, int16_t trapCode, int16_t value, int16_t mode) = nullptr;
  // The answers to a summon and the summoned card's own on-summon effect.
  void (*ResolveSummonTriggers)(Game& g, int16_t side, int16_t slot, int16_t card, int16_t summonKind) = nullptr;
  void (*BeginOpponentMonsterChoice)(Game& g, int16_t slot, int16_t effectCode) = nullptr;
  void (*LockStrongestMonster)(Game& g, int16_t slot, int16_t effectCode) = nullptr;
  void (*OfferPhaseActivations)(Game& g, int16_t side) = nullptr;
  void (*ApplyBattleModifiers)(Game& g) = nullptr;

  // ---- Removal (duel/removal) ----

  void (*RemoveMagicTrap)(Game& g, int16_t side, int16_t slot) = nullptr;

  // ---- Battle (duel/battle) ----

  void (*SetBattlePosition)(Game& g, int16_t side, int16_t slot, int16_t position, int16_t changed) = nullptr;
  bool (*MustAttack)(Game& g, int16_t side) = nullptr;

  // ---- The computer opponent (duel/opponent) ----

  void (*OpponentTurn)(Game& g) = nullptr;
  bool (*OpponentAttachCard)(Game& g, int16_t card, int16_t target) = nullptr;
  bool (*CardBeatsPlayerMonster)(Game& g, int16_t card) = nullptr;

  // ---- Turn-boundary effects (duel/effects) ----

  void (*EndTurn)(Game& g, int16_t side) = nullptr;
  void (*RunStandbyPhase)(Game& g, int16_t side) = nullptr;

  // ---- The end of a duel, counted in the career (campaign) ----

  void (*EndDuel)(Game& g) = nullptr;
};

}  // namespace morvask::core
