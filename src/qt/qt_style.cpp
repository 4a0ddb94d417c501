#include "qt/qt_style.h"

#include <QFontDatabase>
#include <QFile>
#include <QImageReader>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <map>

#include "base/files.h"

namespace morvask::qt {

QColor ToQColor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QFont ToQFont(const forms::Font& font) {
  static const char* fixed[] = {"courier new", "courier", "fixedsys", "terminal", "lucida console"};
  QString name = QString::fromStdString(font.name).toLower();
  bool mono = false;
  for (const char* f : fixed)
    if (name == f) mono = true;
  QFont q(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
  q.setStyleHint(mono ? QFont::Monospace : QFont::SansSerif);
  // The old toolkit's point sizes were laid out at 96 DPI; the DejaVu faces
  // run wider than the originals, so they are drawn a little smaller.
  q.setPointSizeF(font.size * 0.92);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  // Set, so that a control keeps its own width when its frame's caption is
  // drawn narrower to fit.
  q.setStretch(QFont::Unstretched);
  return q;
}

void ApplyColors(QWidget* w, const forms::Control& c) {
  QPalette pal = w->palette();
  QColor fore = ToQColor(c.foreColor);
  QColor back = ToQColor(c.backColor);
  pal.setColor(QPalette::WindowText, fore);
  pal.setColor(QPalette::Text, fore);
  pal.setColor(QPalette::ButtonText, fore);
  pal.setColor(QPalette::Base, back);
  pal.setColor(QPalette::Button, back);
  using K = forms::ControlKind;
  if (c.kind == K::OptionButton || c.kind == K::CheckBox) {
    // The round or square indicator is white with a dark mark whatever the
    // control's colours, as the old toolkit drew it: an unset one stays
    // visible on a black window.
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
  }
  if (!c.transparent) pal.setColor(QPalette::Window, back);
  // A disabled control shows greyed text, as the old toolkit drew it.
  QColor grey(128, 128, 128);
  pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
  pal.setColor(QPalette::Disabled, QPalette::Text, grey);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  // A disabled list box is a list to read, not to pick from (the status
  // screen's perks): its lines keep their colours.
  if (c.kind == K::ListBox) {
    pal.setColor(QPalette::Disabled, QPalette::Text, fore);
    pal.setColor(QPalette::Disabled, QPalette::Base, back);
  }
  w->setPalette(pal);
  bool fill = !c.transparent && (c.kind == K::Label || c.kind == K::PictureBox || c.kind == K::Frame ||
                                 c.kind == K::OptionButton || c.kind == K::CheckBox);
  w->setAutoFillBackground(fill);
}

Qt::Alignment AlignmentOf(int alignment) {
  switch (alignment) {
    case forms::AlignRight: return Qt::AlignRight;
    case forms::AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

std::string StripMnemonic(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += caption[i];
  }
  return out;
}

namespace {

// The decoder a picture file's first bytes name, for the kinds the game
// ships (JPEG and PNG): Qt then loads that one image plugin only, instead of
// loading every image plugin it has (and the SVG library with one of them)
// until one takes the file. Any other content is left to Qt's own search.
QByteArray KindByContent(QFile& file) {
  const QByteArray head = file.peek(8);
  if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return "png";
  return {};
}

// Calls `use` with a reader of the picture file at `path`, unless it is no
// regular file of a few MiB (never a pipe, a device or an endless file put
// in a picture's place) or cannot be opened.
template <typename Use>
bool WithPictureReader(const std::string& path, Use use) {
  if (!base::IsRegularFileWithin(path, base::PictureMaxBytes)) return false;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray kind = KindByContent(file);
  QImageReader reader(&file, kind);
  reader.setDecideFormatFromContent(kind.isEmpty());
  reader.setAutoDetectImageFormat(kind.isEmpty());
  return use(reader);
}

}  // namespace

bool PictureReadable(const std::string& path) {
  return WithPictureReader(path, [](QImageReader& reader) { return reader.canRead(); });
}

const QPixmap* CachedPixmap(const std::string& path) {
  static std::map<std::string, QPixmap> cache;  // pictures never change while the program runs
  auto it = cache.find(path);
  if (it != cache.end()) return it->second.isNull() ? nullptr : &it->second;
  QImage image;
  WithPictureReader(path, [&](QImageReader& reader) { return reader.read(&image); });
  QPixmap pix = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
  auto [pos, _] = cache.emplace(path, pix);
  return pos->second.isNull() ? nullptr : &pos->second;
}

QPixmap ScaledPicture(const QPixmap& picture, const QSize& size, qreal ratio, const QSize& screenPixels) {
  QSize pixels = size * ratio;
  if (!screenPixels.isEmpty() && (pixels.width() > screenPixels.width() || pixels.height() > screenPixels.height())) {
    // A box larger than the screen cannot show all of its picture anyway:
    // the picture gets only as many pixels as the screen has.
    ratio = std::min(qreal(screenPixels.width()) / std::max(1, size.width()),
                     qreal(screenPixels.height()) / std::max(1, size.height()));
    pixels = QSize(std::max(1, qRound(size.width() * ratio)), std::max(1, qRound(size.height() * ratio)));
  }
  QPixmap fitted = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  fitted.setDevicePixelRatio(ratio);
  return fitted;
}

QSize ScreenPixels(const QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return {};
  return (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize();
}

}  // namespace morvask::qt
