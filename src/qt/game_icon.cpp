#include "qt/game_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QResource>

namespace morvask::qt {

namespace {

// The sizes the build draws (MORVASK_ICON_SIZES of tools/card_art.cmake).
constexpr int kIconSizes[] = {MORVASK_ICON_SIZES};

// An icon that offers the shipped sizes at once and makes their pictures on
// the first pixmap or painting asked of it. Everything it draws comes from
// an ordinary icon of those pictures, made then.
class ShippedIconEngine : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new ShippedIconEngine(*this); }
  QString key() const override { return QStringLiteral("morvask-shipped"); }
  bool isNull() override { return false; }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && state == QIcon::Off) return GameIconSizes();
    return Pictures().availableSizes(mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Pictures().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  QIcon& Pictures() {
    if (pictures_.isNull())
      for (int size : kIconSizes) pictures_.addPixmap(QPixmap::fromImage(GameIconImage(size)));
    return pictures_;
  }
  QIcon pictures_;
};

}  // namespace

QList<QSize> GameIconSizes() {
  QList<QSize> sizes;
  for (int size : kIconSizes) sizes.append(QSize(size, size));
  return sizes;
}

QString GameIconFile(int size) { return QStringLiteral(":/icons/%1x%1/apps/morvask.argb").arg(size); }

QImage GameIconImage(int size) {
  const QResource file(GameIconFile(size));
  const qint64 bytes = qint64(size) * size * 4;
  if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression || file.size() != bytes) return {};
  // The resource's bytes are never written: the picture only reads them.
  return QImage(file.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
}

QIcon GameIconSet() { return QIcon(new ShippedIconEngine); }

}  // namespace morvask::qt
