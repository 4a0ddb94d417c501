#pragma once
// The game's icon, drawn with the painter so the program needs no picture
// file for it. The same shapes are in desktop/morvask.svg, the scalable icon
// that the desktop install ships.

#include <QIcon>
#include <QImage>

namespace morvask::qt {

// The icon as a square picture of `size` pixels.
QImage GameIcon(int size);

// The icon at the sizes a window manager asks for, 16 to 256 pixels.
QIcon GameIconSet();

}  // namespace morvask::qt
