#include "game_icon_drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace morvask::card_art {

namespace {

// One card of the fan: a rounded card turned about its centre.
void Card(QPainter& p, QRectF rect, double degrees, QPointF about, QColor fill, QColor edge) {
  p.save();
  p.translate(about);
  p.rotate(degrees);
  p.translate(-about);
  p.setPen(QPen(edge, 6));
  p.setBrush(fill);
  p.drawRoundedRect(rect, 12, 12);
  p.restore();
}

}  // namespace

QImage DrawGameIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  // A night-blue tile with a gold edge, a fan of two cards (magic green and
  // monster orange) and a gold star in front.
  QLinearGradient tile(0, 8, 0, 248);
  tile.setColorAt(0, QColor(0x1c, 0x2a, 0x5c));
  tile.setColorAt(1, QColor(0x0c, 0x12, 0x30));
  p.setPen(QPen(QColor(0xd8, 0xb0, 0x48), 8));
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
  Card(p, QRectF(64, 52, 100, 144), -14, QPointF(114, 124), QColor(0x11, 0x60, 0x4a), QColor(0x6c, 0xc8, 0xa6));
  Card(p, QRectF(96, 56, 100, 144), 12, QPointF(146, 128), QColor(0x9a, 0x48, 0x10), QColor(0xf0, 0x9a, 0x4a));
  QPolygonF star;
  for (int i = 0; i < 16; ++i) {
    double r = (i % 2 == 0) ? 58 : 24;
    double a = -M_PI / 2 + i * M_PI / 8;
    star << QPointF(128 + r * std::cos(a), 136 + r * std::sin(a));
  }
  p.setPen(QPen(QColor(0x70, 0x48, 0x1a), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xf0, 0xc8, 0x60));
  p.drawPolygon(star);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xf4, 0xc0));
  p.drawEllipse(QPointF(128, 136), 10, 10);
  return image;
}

}  // namespace morvask::card_art
