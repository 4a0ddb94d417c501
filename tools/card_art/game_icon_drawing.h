#pragma once
// The game's icon, drawn with the painter. The build draws it at the sizes
// the program and the desktop install ship (tools/card_art.cmake); the same
// shapes are in desktop/morvask.svg, the scalable icon of the install.

#include <QImage>

namespace morvask::card_art {

// The icon as a square picture of `size` pixels.
QImage DrawGameIcon(int size);

}  // namespace morvask::card_art
