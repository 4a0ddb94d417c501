#pragma once
// The machine's font configuration, loaded by the program itself before Qt
// asks for its first font.

namespace morvask::qt {

// Loads the font configuration the machine and the user set up (the same
// files, rules and fonts Qt would have fontconfig load) and makes it the
// current one, so that Qt finds it loaded. Fontconfig's own start also reads
// every template of its folder of optional rules, used or not, only to list
// their descriptions; that is more than a third of its cost and nothing in
// the game reads them. Leaves everything to Qt's own start where the
// configuration cannot be loaded so, or where the program is built without
// fontconfig. Call it once, before the application object is made.
void LoadFontConfiguration();

}  // namespace morvask::qt
