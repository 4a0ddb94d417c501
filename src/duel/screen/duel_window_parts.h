#pragma once
// What the duel core shows in the duel's windows, asked through the services
// table (core/duel_services.h): the card viewer, the card preview, the pile
// pictures, the dialogue line and the phase texts, the play buttons, the
// discard window and the windows of the duel's end.

#include <cstdint>
#include <string>

#include "core/duel_services.h"

namespace morvask {
struct Game;
}

namespace morvask::forms {
class Form;
struct Control;
}

namespace morvask::duel {

// A control of the duel window (BattleForm) for painting; null while the
// window is not loaded.
forms::Control* DuelControl(Game& g, const std::string& name, int index = -1);
// A window of the game by name: the one that exists already, else the
// game's window of that name created; null when the game has none.
forms::Form* WindowNamed(Game& g, const std::string& name);

// The viewer (DisplayForm) opened on g.Duel.DisplayCard, reloaded when it is
// open already; card 0 unloads an open viewer.
void ShowCardViewer(Game& g, int16_t card);
// PictureBox and CardNamePanel: the card's own picture, else its frame
// picture; the card back while the player's hand is empty.
void PaintCardPreview(Game& g, int16_t card);
// picYourCemetery or picOppCemetery: the small picture of the top card
// (nothing changes for an empty pile or a top without one).
void ShowCemeteryTop(Game& g, int16_t side);
// picYourDeck and picOppDeck: the card back.
void ShowDeckBacks(Game& g);
// DialogueBox.
void ShowDialogueText(Game& g, const std::string& text);
// DialogueBox, CurrentPhasePanel and DoneButton for the player's phase 1 to 6.
void ShowPhaseTexts(Game& g, int16_t phase);
// PlayButton and PlayButton2 enabled.
void EnablePlayButtons(Game& g);
// ShowDiscardForm, DiscardForm (with its cmdCancel shown for
// DiscardWithDone), ShowDeckForm, OppHandForm, frmChooseType or DisplayForm,
// modal; false when the game has none or its load unloaded it again.
bool ShowDuelDialog(Game& g, core::DuelDialog dialog);
// That dialog hidden and unloaded, when it is loaded.
void CloseDuelDialog(Game& g, core::DuelDialog dialog);
// PlayButton, PlayButton2 and DoneButton enabled or disabled.
void EnableTurnButtons(Game& g, bool enabled);
// The duel window hidden and unloaded, when it is loaded.
void CloseDuelWindow(Game& g);
// WinForm, LoseForm or ZolmarWinForm; false when the game has none.
bool ShowDuelEndWindow(Game& g, core::DuelEndWindow window);

}  // namespace morvask::duel
