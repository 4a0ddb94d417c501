#pragma once
// Turning the form models' fonts, colours, alignments and pictures into Qt's.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

#include <string>

#include "forms/control.h"

class QWidget;

namespace morvask::qt {

QColor ToQColor(uint32_t rgb);
// Fonts by name with a fallback: fixed-pitch names to the monospace family,
// everything else to the sans family the machine has.
QFont ToQFont(const forms::Font& font);
void ApplyColors(QWidget* widget, const forms::Control& c);
Qt::Alignment AlignmentOf(int alignment);
// A label's caption as shown: "&" marks a mnemonic and is not drawn ("&&" is one "&").
std::string StripMnemonic(const std::string& caption);
// Whether the picture file at `path` decodes. A picture's kind is told by
// its content, never by its name; only a regular file of a few MiB is read.
bool PictureReadable(const std::string& path);
// The picture at a path, loaded once; null when it does not load.
const QPixmap* CachedPixmap(const std::string& path);
// A picture scaled to `size` for a widget drawn at the pixel ratio `ratio`,
// so it stays sharp on a high-density screen; but never to more pixels than
// `screenPixels` (the screen's own) across or down, however large the ratio.
QPixmap ScaledPicture(const QPixmap& picture, const QSize& size, qreal ratio, const QSize& screenPixels);
// The pixels of the screen a widget is on, across and down.
QSize ScreenPixels(const QWidget& widget);

}  // namespace morvask::qt
