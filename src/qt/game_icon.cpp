#include "qt/game_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>

namespace morvask::qt {

namespace {

// The sizes the build draws (MORVASK_ICON_SIZES of tools/card_art.cmake).
constexpr int kIconSizes[] = {MORVASK_ICON_SIZES};

// An icon that offers the shipped sizes at once and reads their files on
// the first pixmap or painting asked of it. Everything it draws comes from
// an ordinary file icon, made then.
class ShippedIconEngine : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new ShippedIconEngine(*this); }
  QString key() const override { return QStringLiteral("morvask-shipped"); }
  bool isNull() override { return false; }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode == QIcon::Normal && state == QIcon::Off) return GameIconSizes();
    return Files().availableSizes(mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Files().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Files().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Files().paint(painter, rect, Qt::AlignCenter, mode, state);
  }

 private:
  QIcon& Files() {
    if (files_.isNull())
      for (int size : kIconSizes) files_.addFile(GameIconFile(size), QSize(size, size));
    return files_;
  }
  QIcon files_;
};

}  // namespace

QList<QSize> GameIconSizes() {
  QList<QSize> sizes;
  for (int size : kIconSizes) sizes.append(QSize(size, size));
  return sizes;
}

QString GameIconFile(int size) { return QStringLiteral(":/icons/%1x%1/apps/morvask.png").arg(size); }

QIcon GameIconSet() { return QIcon(new ShippedIconEngine); }

}  // namespace morvask::qt
