#pragma once
// Cards leaving the field for a hand, a deck or out of the game, and the
// equipment that falls with its monster.

#include <cstdint>
#include <functional>

namespace morvask {
struct Game;
}

namespace morvask::core {

// The monster goes to its owner's hand with its equipment destroyed.
void ReturnMonsterToHand(Game& g, int16_t side, int16_t slot);
// The monster goes into its owner's deck: on top with toTop 1, else at the bottom.
void ReturnMonsterToDeck(Game& g, int16_t side, int16_t slot, int16_t toTop);
// A magic/trap card (slot 1 to 5) or the field card (7) to its owner's hand.
void ReturnMagicTrapToHand(Game& g, int16_t side, int16_t slot);
// A magic/trap card or the field card to the bottom of its owner's deck.
void ReturnMagicTrapToDeck(Game& g, int16_t side, int16_t slot);
// A magic/trap card (slot 1 to 5) on top of its owner's deck.
void ReturnMagicTrapToDeckTop(Game& g, int16_t side, int16_t slot);
// A card the rules take out of the duel to no pile (removed from the game, a
// token leaving the field, a card changed into another). The caller has
// already taken it from where it lay; this only tells the card watch of the
// thread, if one is installed.
void RemoveFromGame(Game& g, int16_t side, int16_t card);
// A card the rules make out of no pile (a token, a monster summoned from
// nowhere, a copy, the card a hand card changes into), just before the caller
// puts it where it goes; this only tells the card watch of the thread.
void MakeCard(Game& g, int16_t side, int16_t card);

// The card watch, for tools and tests that count the duel's cards: told of
// every card RemoveFromGame takes out and every card MakeCard brings in (the
// side, the card), so that a card the rules removed or made can be told from
// one lost or doubled by a fault. Installed for the current thread while the
// scoped object lives.
struct CardWatch {
  std::function<void(int16_t side, int16_t card)> removed;
  std::function<void(int16_t side, int16_t card)> made;
};
class ScopedCardWatch {
 public:
  explicit ScopedCardWatch(CardWatch watch);
  ~ScopedCardWatch();
  ScopedCardWatch(const ScopedCardWatch&) = delete;
  ScopedCardWatch& operator=(const ScopedCardWatch&) = delete;

 private:
  CardWatch previous_;
};

// The monster is removed from the game with everything attached to it.
void RemoveMonsterAndEquipment(Game& g, int16_t side, int16_t slot);
// Every magic/trap card of either side attached to the monster slot that a
// monster has just left leaves play.
void DestroyEquipment(Game& g, int16_t side, int16_t monsterSlot);
// The same, but the magic/trap card in the leaving slot `leavingSlot` of
// `leavingSide` stays: it is the card whose own leave-play effect emptied the
// monster slot, and it goes on leaving by its own way.
void DestroyEquipmentBesides(Game& g, int16_t side, int16_t monsterSlot, int16_t leavingSide, int16_t leavingSlot);

}  // namespace morvask::core
