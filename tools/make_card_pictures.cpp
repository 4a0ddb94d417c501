// Draws the placeholder pictures and card backs that ship in the card picture
// folder (assets/CARD_PIC): a big and a small picture for each card kind
// without a picture of its own, and the card backs of face-down cards and
// decks. Run once by a developer; the JPEG files it writes are committed.
//
//   make_card_pictures OUTPUT_FOLDER
//
// Big pictures fill the duel window's hand picture (161 x 233 pixels), small
// ones the zone images (41 x 57 pixels). Each kind has its own colour and
// emblem so the board tells the kinds apart at a glance.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kBigWidth = 161;
constexpr int kBigHeight = 233;
constexpr int kSmallWidth = 41;
constexpr int kSmallHeight = 57;

enum class Emblem { Circle, Star, TwoRings, Diamond, Spark, Shield };

struct Placeholder {
  const char* file;   // without "_S" and extension
  const char* word;   // the kind written on the picture
  const char* letter; // the kind's letter on the small picture
  QColor frame;
  QColor fill;
  Emblem emblem;
};

const Placeholder kPlaceholders[] = {
    {"NP_NOR", "NORMAL", "N", QColor(0x8a, 0x6d, 0x2f), QColor(0xe8, 0xcf, 0x8a), Emblem::Circle},
    {"NP_EFF", "EFFECT", "E", QColor(0x9a, 0x48, 0x10), QColor(0xf0, 0x9a, 0x4a), Emblem::Star},
    {"NP_FUS", "FUSION", "F", QColor(0x4b, 0x25, 0x72), QColor(0xb0, 0x8a, 0xd8), Emblem::TwoRings},
    {"NP_RIT", "RITUAL", "R", QColor(0x1d, 0x3f, 0x86), QColor(0x86, 0xa8, 0xe8), Emblem::Diamond},
    {"NP_MAG", "MAGIC", "M", QColor(0x11, 0x60, 0x4a), QColor(0x6c, 0xc8, 0xa6), Emblem::Spark},
    {"NP_TRA", "TRAP", "T", QColor(0x78, 0x16, 0x4a), QColor(0xe0, 0x7c, 0xb0), Emblem::Shield},
};

QPolygonF StarPolygon(QPointF centre, double outer, double inner, int points) {
  QPolygonF polygon;
  for (int i = 0; i < points * 2; ++i) {
    double radius = (i % 2 == 0) ? outer : inner;
    double angle = -M_PI / 2 + i * M_PI / points;
    polygon << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  return polygon;
}

void DrawEmblem(QPainter& p, Emblem emblem, QPointF c, double r, QColor colour) {
  p.setPen(QPen(colour, std::max(1.0, r / 6)));
  p.setBrush(Qt::NoBrush);
  switch (emblem) {
    case Emblem::Circle:
      p.drawEllipse(c, r, r);
      break;
    case Emblem::Star:
      p.setBrush(colour);
      p.drawPolygon(StarPolygon(c, r, r * 0.45, 5));
      break;
    case Emblem::TwoRings:
      p.drawEllipse(QPointF(c.x() - r * 0.42, c.y()), r * 0.62, r * 0.62);
      p.drawEllipse(QPointF(c.x() + r * 0.42, c.y()), r * 0.62, r * 0.62);
      break;
    case Emblem::Diamond: {
      QPolygonF d;
      d << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r * 0.7, c.y()) << QPointF(c.x(), c.y() + r)
        << QPointF(c.x() - r * 0.7, c.y());
      p.setBrush(colour);
      p.drawPolygon(d);
      break;
    }
    case Emblem::Spark:
      p.setBrush(colour);
      p.drawPolygon(StarPolygon(c, r, r * 0.22, 4));
      break;
    case Emblem::Shield: {
      QPainterPath path;
      path.moveTo(c.x() - r * 0.8, c.y() - r * 0.8);
      path.lineTo(c.x() + r * 0.8, c.y() - r * 0.8);
      path.lineTo(c.x() + r * 0.8, c.y() + r * 0.1);
      path.quadTo(c.x() + r * 0.6, c.y() + r * 0.75, c.x(), c.y() + r);
      path.quadTo(c.x() - r * 0.6, c.y() + r * 0.75, c.x() - r * 0.8, c.y() + r * 0.1);
      path.closeSubpath();
      p.setBrush(colour);
      p.drawPath(path);
      break;
    }
  }
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name) {
  QString path = dir.filePath(name);
  if (!image.save(path, "JPEG", 92)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

QImage BigPlaceholder(const Placeholder& k) {
  QImage image = Blank(kBigWidth, kBigHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Card body with a coloured frame.
  p.fillRect(image.rect(), k.frame);
  QRectF inner(7, 7, kBigWidth - 14, kBigHeight - 14);
  p.fillRect(inner, k.fill);
  // Art window: a darker panel with the kind's emblem.
  QRectF art(16, 38, kBigWidth - 32, 112);
  p.fillRect(art, k.frame.lighter(115));
  DrawEmblem(p, k.emblem, art.center(), 36, k.fill.lighter(125));
  // Title bar and the kind's word.
  QRectF title(16, 14, kBigWidth - 32, 20);
  p.fillRect(title, QColor(255, 255, 255, 150));
  QFont font("DejaVu Sans", 10, QFont::Bold);
  p.setFont(font);
  p.setPen(k.frame.darker(140));
  p.drawText(title, Qt::AlignCenter, k.word);
  // Text box, with "NO PICTURE" to say what this is.
  QRectF text(16, 158, kBigWidth - 32, 60);
  p.fillRect(text, QColor(255, 255, 255, 190));
  QFont small("DejaVu Sans", 8, QFont::Bold);
  p.setFont(small);
  p.drawText(text, Qt::AlignCenter, QString("%1 CARD\nNO PICTURE").arg(k.word));
  return image;
}

QImage SmallPlaceholder(const Placeholder& k) {
  QImage image = Blank(kSmallWidth, kSmallHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), k.frame);
  p.fillRect(QRectF(3, 3, kSmallWidth - 6, kSmallHeight - 6), k.fill);
  QRectF art(5, 5, kSmallWidth - 10, 30);
  p.fillRect(art, k.frame.lighter(115));
  DrawEmblem(p, k.emblem, art.center(), 10, k.fill.lighter(125));
  QFont font("DejaVu Sans", 9, QFont::Bold);
  font.setPixelSize(14);
  p.setFont(font);
  p.setPen(k.frame.darker(150));
  p.drawText(QRectF(3, 36, kSmallWidth - 6, 18), Qt::AlignCenter, k.letter);
  return image;
}

// The back of every card: a dark blue field with a gold ring and a diagonal
// lattice, the same for both sides.
QImage CardBack(int w, int h) {
  QImage image = Blank(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QColor gold(0xd8, 0xb0, 0x48);
  QColor navy(0x18, 0x24, 0x58);
  double border = std::max(2.0, w / 22.0);
  p.fillRect(image.rect(), QColor(0x5a, 0x3a, 0x18));
  QRectF inner(border, border, w - 2 * border, h - 2 * border);
  p.fillRect(inner, navy);
  p.save();
  p.setClipRect(inner);
  p.setPen(QPen(navy.lighter(150), std::max(1.0, w / 80.0)));
  double step = std::max(6.0, w / 8.0);
  for (double x = -h; x < w + h; x += step) {
    p.drawLine(QPointF(x, 0), QPointF(x + h, h));
    p.drawLine(QPointF(x, h), QPointF(x + h, 0));
  }
  p.restore();
  QPointF centre(w / 2.0, h / 2.0);
  double r = w * 0.30;
  p.setPen(QPen(gold, std::max(1.5, w / 28.0)));
  p.setBrush(navy.darker(130));
  p.drawEllipse(centre, r, r);
  p.setBrush(gold);
  p.setPen(Qt::NoPen);
  p.drawPolygon(StarPolygon(centre, r * 0.7, r * 0.3, 8));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen is enough: nothing is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_card_pictures OUTPUT_FOLDER\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.exists() && !QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (const Placeholder& k : kPlaceholders) {
    ok &= Save(BigPlaceholder(k), dir, QString("%1.JPG").arg(k.file));
    ok &= Save(SmallPlaceholder(k), dir, QString("%1_S.JPG").arg(k.file));
  }
  // BACK: a face-down card in the card viewer; CARDBACK: the hand picture of
  // an empty hand; BACK_S: face-down cards in the zones and the deck piles.
  ok &= Save(CardBack(kBigWidth, kBigHeight), dir, "BACK.JPG");
  ok &= Save(CardBack(kBigWidth, kBigHeight), dir, "CARDBACK.JPG");
  ok &= Save(CardBack(kSmallWidth, kSmallHeight), dir, "BACK_S.JPG");
  return ok ? 0 : 1;
}
