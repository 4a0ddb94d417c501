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
// already taken it from where it lay; this only tells the removal watch of
// the thread, if one is installed.
void RemoveFromGame(Game& g, int16_t side, int16_t card);

// The removal watch, for tools and tests that count the duel's cards: told of
// every card RemoveFromGame takes out (the side it left, the card), so a card
// removed by the rules can be told from one lost by a fault. Installed for
// the current thread while the scoped object lives.
using RemovalWatch = std::function<void(int16_t side, int16_t card)>;
class ScopedRemovalWatch {
 public:
  explicit ScopedRemovalWatch(RemovalWatch watch);
  ~ScopedRemovalWatch();
  ScopedRemovalWatch(const ScopedRemovalWatch&) = delete;
  ScopedRemovalWatch& operator=(const ScopedRemovalWatch&) = delete;

 private:
  RemovalWatch previous_;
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
