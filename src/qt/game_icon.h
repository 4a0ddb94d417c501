#pragma once
// The game's window icon, from the pictures the build draws at the sizes a
// window manager asks for (tools/card_art.cmake) and compiles into the
// program as resources; the desktop install ships the same files. The
// scalable icon of the install is desktop/morvask.svg.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace morvask::qt {

// The sizes the icon is shipped at, 16 to 256 pixels.
QList<QSize> GameIconSizes();

// The resource file of the icon at one of those sizes.
QString GameIconFile(int size);

// The icon at those sizes. Its files are read when a window first shows the
// icon, not before: a platform that never shows it (offscreen) reads none.
QIcon GameIconSet();

}  // namespace morvask::qt
