#pragma once
// The duel window's two commands under the hand browser: "Play Card" and
// "Place Card". Both act on the selected hand card and decide by its card
// record what playing or placing it means.

namespace morvask {
struct Game;
}

namespace morvask::duel {

// "Play Card": a monster is summoned; a magic card is placed face-up as a
// lasting card, made the field card, made to wait for the monster it will
// be attached to, or carried out by its effect.
void PlayCardCommand(Game& g);
// "Place Card": a monster is set; a magic or trap card is placed face-down.
void PlaceCardCommand(Game& g);

// Makes the selected hand card, a field magic card, the field card; the old
// field card goes to its owner's cemetery without any leave-play effect.
void InstallFieldCard(Game& g);

}  // namespace morvask::duel
