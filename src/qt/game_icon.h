#pragma once
// The game's window icon, from the pictures the build draws at the sizes a
// window manager asks for (tools/card_art.cmake). The program carries each
// size's pixels as a resource, as it holds them, so showing the icon decodes
// nothing; the desktop install ships the same pictures as PNG files, and
// desktop/morvask.svg as its scalable icon.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace morvask::qt {

// The sizes the icon is shipped at, 16 to 256 pixels.
QList<QSize> GameIconSizes();

// The resource file of the icon at one of those sizes: its premultiplied
// 32-bit ARGB pixels, row after row.
QString GameIconFile(int size);

// The icon at one size, over the resource's bytes; null when that size is
// not shipped.
QImage GameIconImage(int size);

// The icon at those sizes. Its pictures are made when a window first shows
// the icon, not before: a platform that never shows it (offscreen) makes none.
QIcon GameIconSet();

}  // namespace morvask::qt
