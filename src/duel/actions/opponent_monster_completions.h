#pragma once
// The waiting codes completed by a click on one of the opponent's monsters,
// after the click's own tests and the opponent's answer window.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The second stages of these codes on the opponent's monster in `slot`;
// the codes' rows name them (pending_completion.h).

// 11, 678: the waiting ability of the own monster runs on the clicked one.
void RunAbilityOnOpponentMonster(Game& g, int16_t& slot);
// 12: the first click halves the monster's attack, the second gives it back.
void HalveThenRestoreOpponentAttack(Game& g, int16_t& slot);
// 14: the monster changes to defence.
void SwitchOpponentToDefense(Game& g, int16_t& slot);
// 15: the monster changes to attack, face-up.
void SwitchOpponentToAttack(Game& g, int16_t& slot);
// 20: a face-up trap monster is destroyed.
void DestroyTrapMonster(Game& g, int16_t& slot);
// 33: the monster may not attack while the own monster is in play.
void HoldBackOpponentMonster(Game& g, int16_t& slot);
// 45: the player pays to destroy the monster.
void PayToDestroyOpponentMonster(Game& g, int16_t& slot);
// 51, 151: the own monster takes the clicked one as its attachment.
void AbsorbOpponentMonster(Game& g, int16_t& slot);
// 81: both players lose the monster's attack, then it is destroyed.
void MutualDamageOnOpponent(Game& g, int16_t& slot);
// 86: the monster is destroyed.
void DestroyOpponentMonster(Game& g, int16_t& slot);
// 87: the monster returns to its owner's hand.
void ReturnOpponentToHand(Game& g, int16_t& slot);
// 93: the player takes control of the monster.
void TakeControlUntilTurnEnd(Game& g, int16_t& slot);
// 160: a face-down monster is revealed and removed, with every copy in the decks when it has a reverse effect.
void RevealAndRemoveCopies(Game& g, int16_t& slot);
// 193: the opponent's half of the exchange of monsters.
void ExchangeTakeOpponentMonster(Game& g, int16_t& slot);
// 195, 717: the monster is destroyed and the card spent.
void DestroyOpponentSpendingCard(Game& g, int16_t& slot);
// 250, 258: the card is attached to the face-up monster.
void PowerDownOpponentMonster(Game& g, int16_t& slot);
// 256: the card and its discards are paid, then the monster is destroyed.
void PaidDestroyOpponent(Game& g, int16_t& slot);
// 562: the same, the monster removed from the game.
void PaidRemoveOpponent(Game& g, int16_t& slot);
// 902: the same, the monster returned to the deck.
void PaidReturnOpponentToDeck(Game& g, int16_t& slot);
// 934: the same, the player taking control of the face-up monster.
void PaidTakeControl(Game& g, int16_t& slot);
// 269: every attachment on the monster is destroyed.
void DestroyOpponentAttachments(Game& g, int16_t& slot);
// 288: the opponent's half of switching the attacks of two monsters.
void SwitchAttacksFromOpponent(Game& g, int16_t& slot);
// 300, 606: the player takes control of the face-up monster, the card going with it.
void TakeControlWithCard(Game& g, int16_t& slot);
// 359: the card is attached to the face-up monster.
void AttachToOpponentMonster(Game& g, int16_t& slot);
// 369, 417, 424, 568: the monster is destroyed.
void DestroyOpponentAndEnd(Game& g, int16_t& slot);
// 416: a face-down monster is destroyed.
void DestroyFaceDownOpponent(Game& g, int16_t& slot);
// 467, 507: a trap monster (467), or a magic or trap monster (507), is destroyed.
void DestroyOpponentOfKind(Game& g, int16_t& slot);
// 482, 622: the monster leaves the game and the user's attack is spent.
void RemoveOpponentFromGameForUser(Game& g, int16_t& slot);
// 519, 520: the monster turns face-down in defence (519) or face-up with its reverse effect (520).
void FlipOpponentMonster(Game& g, int16_t& slot);
// 542, 767: the monster is destroyed (542) or returned to the hand (767), and the placed card spent.
void DestroyOrReturnSpendingSlotCard(Game& g, int16_t& slot);
// 546: the face-up monster is destroyed and the opponent gains the card's first parameter.
void DestroyOpponentGivingLife(Game& g, int16_t& slot);
// 656: the face-up monster loses half its base attack for the turn.
void HalveOpponentBaseAttack(Game& g, int16_t& slot);
// 659: a monster in defence is destroyed.
void DestroyDefendingOpponent(Game& g, int16_t& slot);
// 685: the monster is destroyed and its attack taken off the opponent's life points.
void DestroyOpponentForItsAttack(Game& g, int16_t& slot);
// 713: the monster is destroyed for the user's ability.
void DestroyOpponentForUser(Game& g, int16_t& slot);
// 727: half the face-up monster's attack hits the opponent; the player skips the next battle phase.
void HalfAttackDamageSkippingBattle(Game& g, int16_t& slot);

// The second step of code 288 (switching the attacks of a player's and an
// opponent's monster) remembers on which side its first click fell:
// EffectChoiceValue is this value after a first click on an own monster,
// and the other one after a first click on an opponent's monster.
inline constexpr int16_t SwitchFirstOnOwn = 1;
inline constexpr int16_t SwitchFirstOnOpponent = 2;

// Every copy of the card leaves both decks, each copy announced (the
// revealed deck-searching cards of codes 160 and 161).
void RemoveCopiesFromDecks(Game& g, int16_t card);

// Puts the waiting card into play attached to `target` (an own slot 1 to 5,
// or the opponent's slot plus 6): from the hand through the attachment play,
// placed by turning it face-up where it lies.
void FinishAttachment(Game& g, int16_t target);

}  // namespace morvask::duel
