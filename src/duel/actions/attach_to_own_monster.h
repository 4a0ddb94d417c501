#pragma once
// The waiting attachment cards and union monsters completed by a click on
// one of the player's own monsters in a main phase.

#include <cstdint>

namespace morvask {
struct Game;
}

namespace morvask::duel {

// The second stages of the attachments on the clicked own monster in `slot`,
// by the test each code puts the monster to; the codes' rows name them
// (pending_completion.h). A face-down monster is refused (told so unless
// noted), a monster that fails the test is refused as noted, any other
// receives the card.

// 412, 413, 435, 436, 555, 557, 572: the union monster whose ability waits
// attaches itself to the monster its parameters name.
void AttachUnionMonster(Game& g, int16_t& slot);
// 13, 54, 88, 89, 96, 232, 233, 236, 249, 299, 306, 585 to 590, 684, 692,
// 699, 935: any face-up monster.
void AttachToAnyMonster(Game& g, int16_t& slot);
// 9: a monster of the Main-Type of the card's first parameter; refused from
// the hand as not valid (the wait dropped), placed without a word.
void AttachToMainTypeOfParam1(Game& g, int16_t& slot);
// 10: a monster of the first parameter's Sub-Type; a face-down monster is
// refused without a word, a wrong one as not valid (the wait dropped).
void AttachToSubTypeNotTellingFaceDown(Game& g, int16_t& slot);
// 17, 545: a monster of the card named by either parameter (or its alias).
void AttachToNamedCard(Game& g, int16_t& slot);
// 110: a monster of the Main-Type and Sub-Type the parameters name.
void AttachToMainAndSubType(Game& g, int16_t& slot);
// 118: a monster of the first parameter's Sub-Type.
void AttachToSubType(Game& g, int16_t& slot);
// 148: a monster of the first parameter's Sub-Type; from the hand the player
// chooses the card's position first.
void AttachChoosingAttackOrDefense(Game& g, int16_t& slot);
// 183, 573: from the hand any monster, placed one of the first parameter's Sub-Type.
void AttachFromHandOrToSubType(Game& g, int16_t& slot);
// 200: from the hand any monster, placed one of the first parameter's
// Main-Type (another is ignored).
void AttachFromHandOrToMainType(Game& g, int16_t& slot);
// 231: a monster of the first parameter's Sub-Type (another is ignored).
void AttachToSubTypeOrIgnored(Game& g, int16_t& slot);
// 362, 608: a monster of the first parameter's Sub-Type; a wrong one drops
// the wait, a face-down one is refused without a word.
void AttachToSubTypeDroppedWhenRefused(Game& g, int16_t& slot);
// 625: a monster whose name holds the text the card asks for.
void AttachToNameHoldingText(Game& g, int16_t& slot);
// 858: a monster of at most the first parameter's level and of the kind the
// second names.
void AttachByLevelAndKind(Game& g, int16_t& slot);

}  // namespace morvask::duel
