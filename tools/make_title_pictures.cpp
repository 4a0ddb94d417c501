// Draws the title screen's pictures that ship in the card picture folder
// (assets/CARD_PIC): the background bg_vosk2.jpg and the logo TITLELOGO.JPG.
// Run once by a developer; the JPEG files it writes are committed.
//
//   make_title_pictures OUTPUT_FOLDER
//
// The background fills the title window's inside (610 x 468 pixels); the logo fills
// its picture box at the top (400 x 100 pixels). Both stay dark where the
// title screen's white text stands.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>

namespace {

const QColor kGold(0xd8, 0xb0, 0x4c);
const QColor kDeepGold(0x8a, 0x64, 0x1c);
const QColor kCrimson(0x5a, 0x0e, 0x16);

// A card seen from its back: rounded frame, inner panel and a diamond.
void DrawCardBack(QPainter& p, QPointF centre, double width, double angle, double alpha) {
  double height = width * 1.45;
  p.save();
  p.translate(centre);
  p.rotate(angle);
  p.setOpacity(alpha);
  QRectF outer(-width / 2, -height / 2, width, height);
  p.setPen(QPen(kDeepGold, 2));
  p.setBrush(QColor(0x22, 0x14, 0x38));
  p.drawRoundedRect(outer, 6, 6);
  QRectF inner = outer.adjusted(width * 0.1, width * 0.1, -width * 0.1, -width * 0.1);
  p.setPen(QPen(kDeepGold, 1));
  p.setBrush(QColor(0x36, 0x1c, 0x52));
  p.drawRoundedRect(inner, 4, 4);
  QPainterPath diamond;
  diamond.moveTo(0, -inner.height() * 0.3);
  diamond.lineTo(inner.width() * 0.3, 0);
  diamond.lineTo(0, inner.height() * 0.3);
  diamond.lineTo(-inner.width() * 0.3, 0);
  diamond.closeSubpath();
  p.setBrush(kDeepGold);
  p.drawPath(diamond);
  p.restore();
}

QImage Background() {
  constexpr int kWidth = 610;
  constexpr int kHeight = 468;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient sky(QPointF(kWidth / 2.0, 190), 420);
  sky.setColorAt(0.0, QColor(0x1c, 0x12, 0x30));
  sky.setColorAt(0.6, QColor(0x0c, 0x08, 0x18));
  sky.setColorAt(1.0, QColor(0x02, 0x02, 0x06));
  p.fillRect(image.rect(), sky);

  // A faint ring of runes behind the title.
  p.setPen(QPen(QColor(0x4a, 0x34, 0x18), 1.5));
  p.setBrush(Qt::NoBrush);
  const double cx = kWidth / 2.0;
  p.drawEllipse(QPointF(cx, 180), 230, 118);
  p.drawEllipse(QPointF(cx, 180), 240, 126);
  for (int i = 0; i < 36; ++i) {
    double a = i * M_PI / 18;
    QPointF from(cx + 230 * std::cos(a), 180 + 118 * std::sin(a));
    QPointF to(cx + 240 * std::cos(a), 180 + 126 * std::sin(a));
    p.drawLine(from, to);
  }

  // Two fans of cards at the lower corners, below the text.
  for (int i = 0; i < 5; ++i) {
    DrawCardBack(p, QPointF(56 + i * 12, kHeight - 48 - i * 4), 46, -30 + i * 12, 0.5);
    DrawCardBack(p, QPointF(kWidth - 56 - i * 12, kHeight - 48 - i * 4), 46, 30 - i * 12, 0.5);
  }

  // A thin golden line frames the window.
  p.setPen(QPen(kDeepGold, 2));
  p.drawRect(QRectF(5, 5, kWidth - 10, kHeight - 10));
  p.end();
  return image;
}

QImage Logo() {
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // A crimson banner with a golden edge.
  QLinearGradient banner(0, 10, 0, 90);
  banner.setColorAt(0.0, QColor(0x7a, 0x16, 0x20));
  banner.setColorAt(1.0, kCrimson);
  QPainterPath shape;
  shape.moveTo(20, 14);
  shape.lineTo(380, 14);
  shape.lineTo(366, 50);
  shape.lineTo(380, 86);
  shape.lineTo(20, 86);
  shape.lineTo(34, 50);
  shape.closeSubpath();
  p.setPen(QPen(kGold, 3));
  p.setBrush(banner);
  p.drawPath(shape);

  // Two crossed cards on each side.
  for (double x : {62.0, 338.0}) {
    DrawCardBack(p, QPointF(x - 6, 50), 30, -16, 1.0);
    DrawCardBack(p, QPointF(x + 6, 50), 30, 16, 1.0);
  }

  QFont font("DejaVu Serif");
  font.setPixelSize(30);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x20, 0x08, 0x08));
  QRectF text(90, 16, 220, 68);
  p.drawText(text.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, "TAVRIN!");
  p.setPen(kGold);
  p.drawText(text, Qt::AlignHCenter | Qt::AlignTop, "TAVRIN!");
  QFont small("DejaVu Serif");
  small.setPixelSize(20);
  small.setBold(true);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 4);
  p.setFont(small);
  p.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, "MORVASK");
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_title_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.exists() && !QDir().mkpath(out.path())) return 1;
  bool ok = Background().save(out.filePath("bg_vosk2.jpg"), "JPG", 88);
  ok = Logo().save(out.filePath("TITLELOGO.JPG"), "JPG", 92) && ok;
  return ok ? 0 : 1;
}
