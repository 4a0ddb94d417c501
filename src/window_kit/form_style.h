#pragma once
// The look every window of the game shares: black background, white bold
// text, bold buttons and stretching picture boxes.

#include <string>

#include "forms/form.h"

namespace morvask::kit {

// A bold "MS Sans Serif" font of the given size.
forms::Font BoldFont(double size = 8.25);
// A black window without maximise button, centred on the screen.
void StyleDuelWindow(forms::Form& form, const std::string& caption, int width, int height, bool controlBox = false);
// A white bold label on black.
forms::Control& AddLabel(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                         const std::string& caption = "", int index = -1);
// A button with a bold caption.
forms::Control& AddButton(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                          const std::string& caption, int index = -1);
// A black picture box that stretches its picture.
forms::Control& AddPicture(forms::Form& form, const std::string& name, int left, int top, int width, int height,
                           int index = -1);

}  // namespace morvask::kit
