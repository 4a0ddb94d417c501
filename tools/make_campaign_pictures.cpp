// Draws the campaign's pictures: the 38 character pictures of the area
// screen, the host of the introduction and the password shop, the map, the
// story's backgrounds and portraits (in the character picture folder), and
// the six pack pictures and the shop's picture (in the card picture folder).
// Run once by a developer; the JPEG files it writes are committed.
//
//   make_campaign_pictures CHAR_PIC_FOLDER CARD_PIC_FOLDER
//
// Every picture is drawn at the size of the box that shows it: the area
// screen's character box 697 x 297 pixels, the story's background 601 x 249
// and its portraits 217 x 209.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <cstdio>
#include <string>

#include "campaign/cast.h"
#include "campaign/character_pictures.h"

namespace {

using morvask::campaign::CastMemberOf;

// The look of a theme: sky colours, the figure's cloak and the motif drawn
// around it.
enum class Motif { Flames, Waves, Gears, Leaves, Bones, Stars, Feathers, Bolts, Stones, Scales, Shadows, Cards };

// Everything that varies with a theme. skyBottom also colours the ground and the houses, and
// accent serves the motif, a hooded figure's eyes, its clasp and the caption, so it has to stand
// out against both sky colours.
struct Look {
  QColor skyTop, skyBottom, cloak, accent;
  Motif motif;
};

// Picks a look by searching the theme text for words, from top to bottom, and the first row that
// matches wins. The order of the rows is thus a priority: a text with both "fire" and "dragon"
// gets Flames, never Scales. The search is case-sensitive and also finds a word inside a longer
// one, as "bird" in "birds".
Look LookOf(const std::string& theme) {
  auto has = [&](const char* word) { return theme.find(word) != std::string::npos; };
  if (has("fire") || has("flame") || has("ash")) return {{0x50, 0x10, 0x08}, {0x18, 0x04, 0x02}, {0x70, 0x20, 0x10}, {0xff, 0x90, 0x20}, Motif::Flames};
  // This row and the next share the Waves motif and differ only in colours: pale ice here, deep
  // blue there.
  if (has("frost") || has("ice")) return {{0x30, 0x50, 0x70}, {0x08, 0x10, 0x20}, {0x50, 0x70, 0x90}, {0xd0, 0xf0, 0xff}, Motif::Waves};
  if (has("sea") || has("water") || has("river") || has("tide")) return {{0x10, 0x30, 0x60}, {0x02, 0x08, 0x18}, {0x18, 0x40, 0x70}, {0x60, 0xc0, 0xff}, Motif::Waves};
  if (has("machine") || has("clock") || has("device") || has("metal")) return {{0x40, 0x38, 0x30}, {0x10, 0x0c, 0x08}, {0x50, 0x48, 0x40}, {0xd0, 0xa0, 0x50}, Motif::Gears};
  if (has("plant") || has("insect")) return {{0x20, 0x48, 0x18}, {0x06, 0x12, 0x04}, {0x30, 0x58, 0x20}, {0xa0, 0xe0, 0x60}, Motif::Leaves};
  if (has("dead") || has("bone")) return {{0x28, 0x28, 0x30}, {0x06, 0x06, 0x0a}, {0x30, 0x30, 0x38}, {0xe0, 0xe0, 0xc8}, Motif::Bones};
  if (has("light") || has("angel") || has("holy") || has("song")) return {{0x70, 0x60, 0x30}, {0x20, 0x18, 0x08}, {0xc0, 0xb0, 0x80}, {0xff, 0xf0, 0xa0}, Motif::Stars};
  if (has("bird") || has("wind")) return {{0x40, 0x60, 0x80}, {0x10, 0x18, 0x28}, {0x50, 0x60, 0x70}, {0xf0, 0xf0, 0xff}, Motif::Feathers};
  if (has("storm") || has("lightning") || has("thunder")) return {{0x30, 0x30, 0x50}, {0x08, 0x08, 0x14}, {0x38, 0x38, 0x58}, {0xf0, 0xf0, 0x60}, Motif::Bolts};
  if (has("rock") || has("stone") || has("earth")) return {{0x50, 0x40, 0x28}, {0x14, 0x10, 0x08}, {0x60, 0x48, 0x30}, {0xc0, 0xa0, 0x70}, Motif::Stones};
  if (has("reptile") || has("dragon") || has("serpent") || has("lizard")) return {{0x30, 0x40, 0x18}, {0x0c, 0x10, 0x04}, {0x40, 0x50, 0x20}, {0xe0, 0xc0, 0x40}, Motif::Scales};
  if (has("dark") || has("shadow") || has("fiend") || has("curse")) return {{0x28, 0x0c, 0x30}, {0x06, 0x02, 0x08}, {0x30, 0x10, 0x38}, {0xc0, 0x40, 0xe0}, Motif::Shadows};
  // The fallback for a text without a known word, the empty text included. The portrait theme
  // "cards" relies on it.
  return {{0x30, 0x20, 0x48}, {0x08, 0x06, 0x12}, {0x50, 0x30, 0x60}, {0xd8, 0xb0, 0x4c}, Motif::Cards};
}

// Scatters 18 copies of one motif over the area. Only the centres are kept inside it, so a mark
// can reach past the edge. The switch takes no random numbers: every motif uses up the same amount
// of rng, and what is drawn later with that rng does not depend on the motif.
void DrawMotif(QPainter& p, Motif motif, QRectF area, QColor accent, QRandomGenerator& rng) {
  p.save();
  QColor soft = accent;
  // 110 of 255 is about 43 percent opaque, so the sky shows through and the motif stays behind the
  // figure.
  soft.setAlpha(110);
  p.setPen(QPen(soft, 2));
  p.setBrush(Qt::NoBrush);
  auto rx = [&] { return area.left() + rng.bounded(area.width()); };
  auto ry = [&] { return area.top() + rng.bounded(area.height()); };
  for (int i = 0; i < 18; ++i) {
    const QPointF c(rx(), ry());
    // The size runs from 6 to just under 24 pixels; every shape below is scaled by it.
    const double s = 6 + rng.bounded(18.0);
    switch (motif) {
      case Motif::Flames: {
        // A teardrop: from the round bottom up the left side to a tip 2s above the centre, then
        // down the right side. With s = 12 it is 36 pixels tall.
        QPainterPath f;
        f.moveTo(c.x(), c.y() + s);
        f.cubicTo(c.x() - s, c.y(), c.x(), c.y() - s, c.x(), c.y() - 2 * s);
        f.cubicTo(c.x() + s * 0.3, c.y() - s, c.x() + s, c.y(), c.x(), c.y() + s);
        p.setBrush(soft);
        p.drawPath(f);
        break;
      }
      case Motif::Waves: {
        QPainterPath w;
        w.moveTo(c.x() - 2 * s, c.y());
        // Four arcs, each s wide, run from 2s left of the centre to 2s right of it. Even k puts
        // the control point above the line and odd k below, which makes crest and trough
        // alternate.
        for (int k = 0; k < 4; ++k) w.quadTo(c.x() - 2 * s + (k + 0.5) * s, c.y() - s / 2 * (k % 2 ? -1 : 1), c.x() - 2 * s + (k + 1) * s, c.y());
        p.drawPath(w);
        break;
      }
      case Motif::Gears:
        p.drawEllipse(c, s, s);
        // Eight teeth, 45 degrees apart, each a short line from the rim out to 1.35 times the
        // radius.
        for (int k = 0; k < 8; ++k) {
          const double a = k * M_PI / 4;
          p.drawLine(QPointF(c.x() + s * std::cos(a), c.y() + s * std::sin(a)), QPointF(c.x() + 1.35 * s * std::cos(a), c.y() + 1.35 * s * std::sin(a)));
        }
        break;
      case Motif::Leaves:
        p.setBrush(soft);
        p.drawEllipse(QRectF(c.x() - s, c.y() - s / 2.5, 2 * s, s / 1.25));
        break;
      case Motif::Bones:
        p.setPen(QPen(soft, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - s, c.y() - s / 2), QPointF(c.x() + s, c.y() + s / 2));
        break;
      case Motif::Stars:
        // Each line passes through the centre, so four of them at 45 degree steps give a star of
        // eight rays.
        for (int k = 0; k < 4; ++k) {
          const double a = k * M_PI / 4;
          p.drawLine(QPointF(c.x() - s / 2 * std::cos(a), c.y() - s / 2 * std::sin(a)), QPointF(c.x() + s / 2 * std::cos(a), c.y() + s / 2 * std::sin(a)));
        }
        break;
      case Motif::Feathers: {
        QPainterPath f;
        f.moveTo(c.x(), c.y() + s);
        f.quadTo(c.x() + s, c.y(), c.x(), c.y() - s);
        f.quadTo(c.x() - s / 2, c.y(), c.x(), c.y() + s);
        p.drawPath(f);
        break;
      }
      case Motif::Bolts: {
        p.setPen(QPen(soft, 3));
        QPolygonF b;
        b << QPointF(c.x(), c.y() - 2 * s) << QPointF(c.x() - s / 2, c.y()) << QPointF(c.x() + s / 2, c.y()) << QPointF(c.x() - s / 3, c.y() + 2 * s);
        p.drawPolyline(b);
        break;
      }
      case Motif::Stones:
        p.setBrush(soft);
        p.drawRoundedRect(QRectF(c.x() - s, c.y() - s / 2, 2 * s, s), s / 3, s / 3);
        break;
      case Motif::Scales:
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 180 and sweeping 180 more draws the lower half of the circle.
        p.drawArc(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 180 * 16, 180 * 16);
        break;
      case Motif::Shadows:
        p.setBrush(soft);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, s * 1.6, s / 2);
        break;
      case Motif::Cards:
        p.drawRect(QRectF(c.x() - s / 2, c.y() - s * 0.7, s, s * 1.4));
        break;
    }
  }
  // Puts back the pen and brush the cases have changed, so the caller's painter is as it was.
  p.restore();
}

// A cloaked figure, seen from the waist up, centred on x.
void DrawFigure(QPainter& p, double x, double baseY, double height, QColor cloak, QColor accent, QRandomGenerator& rng) {
  // All parts are fractions of the height, measured up from baseY. The top of the head lies at
  // about 0.96 of it: with baseY 297 and height 280 that is y = 28, and the cloak is 174 pixels
  // wide.
  p.save();
  const double w = height * 0.62;
  QPainterPath body;
  body.moveTo(x - w / 2, baseY);
  body.cubicTo(x - w / 2, baseY - height * 0.45, x - w * 0.3, baseY - height * 0.62, x, baseY - height * 0.64);
  body.cubicTo(x + w * 0.3, baseY - height * 0.62, x + w / 2, baseY - height * 0.45, x + w / 2, baseY);
  body.closeSubpath();
  // The shade runs from left to right only. The right edge is darkened more than the left, which
  // reads as light falling from the left.
  QLinearGradient shade(x - w / 2, 0, x + w / 2, 0);
  shade.setColorAt(0, cloak.darker(180));
  shade.setColorAt(0.5, cloak);
  shade.setColorAt(1, cloak.darker(220));
  p.setPen(QPen(cloak.lighter(140), 1.5));
  p.setBrush(shade);
  p.drawPath(body);
  // The head, hooded or bare.
  const double r = height * 0.16;
  const QPointF head(x, baseY - height * 0.78);
  // The figure's only random choice. It comes after the numbers DrawMotif took from the same rng,
  // so a change to how many it takes can give a figure a hood or remove it.
  const bool hooded = rng.bounded(2) == 0;
  p.setBrush(hooded ? cloak.darker(130) : QColor(0xc8, 0xa0, 0x80));
  p.drawEllipse(head, r, r * 1.12);
  // The dark opening sits a little below the middle of the head, which leaves more of the hood
  // showing above the face than under it.
  if (hooded) {
    p.setBrush(QColor(0x08, 0x06, 0x0a));
    p.drawEllipse(head + QPointF(0, r * 0.15), r * 0.7, r * 0.8);
  }
  // Two eyes in the accent colour.
  p.setPen(Qt::NoPen);
  p.setBrush(hooded ? accent : QColor(0x20, 0x18, 0x10));
  p.drawEllipse(head + QPointF(-r * 0.32, r * 0.05), r * 0.11, r * 0.08);
  p.drawEllipse(head + QPointF(r * 0.32, r * 0.05), r * 0.11, r * 0.08);
  // A clasp and a card held at the chest.
  p.setBrush(accent);
  p.drawEllipse(QPointF(x, baseY - height * 0.55), r * 0.18, r * 0.18);
  p.setPen(QPen(accent, 1.5));
  p.setBrush(QColor(0x22, 0x14, 0x38));
  // The inner save keeps the shift and the tilt to the card alone. The card's rectangle is centred
  // on the origin, so it turns about its own middle.
  p.save();
  p.translate(x + w * 0.22, baseY - height * 0.3);
  p.rotate(-12);
  p.drawRoundedRect(QRectF(-r * 0.45, -r * 0.65, r * 0.9, r * 1.3), 3, 3);
  p.restore();
  p.restore();
}

// The gradient starts at y = 0 and not at the top of rect, so rect has to begin at the top of the
// picture, as image.rect() does.
void Sky(QPainter& p, const QRect& rect, const Look& look) {
  QLinearGradient sky(0, 0, 0, rect.height());
  sky.setColorAt(0, look.skyTop);
  sky.setColorAt(1, look.skyBottom);
  p.fillRect(rect, sky);
}

// Draws the text twice, first as a translucent black shadow two pixels down and right, then in
// colour on top, to keep it readable over the motif.
void Caption(QPainter& p, const QRect& rect, const QString& text, QColor colour, int size) {
  QFont font("DejaVu Serif", size, QFont::Bold);
  p.setFont(font);
  p.setPen(QColor(0, 0, 0, 180));
  p.drawText(rect.translated(2, 2), Qt::AlignLeft | Qt::AlignBottom, text);
  p.setPen(colour);
  p.drawText(rect, Qt::AlignLeft | Qt::AlignBottom, text);
}

// The format is named here, so the extension of the path does not decide it. A failure is reported
// and returned, and the caller goes on with the next picture.
bool Save(const QImage& image, const QString& path) {
  if (!image.save(path, "JPG", 55)) {
    std::fprintf(stderr, "make_campaign_pictures: cannot write %s\n", path.toLocal8Bit().constData());
    return false;
  }
  return true;
}

// The painter has no layers: sky, motif, ground, figure, caption and border each cover what came
// before, so the order of the calls is the order of depth.
QImage CharacterPicture(int character) {
  const auto& m = CastMemberOf(character);
  // The space keeps the end of one text and the start of the other from forming a word. Which of
  // the two texts a word comes from does not matter to LookOf, only the order of its rows.
  const Look look = LookOf(std::string(m.deckTheme) + " " + std::string(m.persona));
  // Seeded by the character's number alone, so a new run repeats the same choices. The product
  // wraps at 32 bits, which spreads neighbouring numbers far apart: 1 gives 2654435761 and 2 gives
  // 1013904226.
  QRandomGenerator rng(static_cast<quint32>(character * 2654435761u));
  QImage image(697, 297, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, image.rect(), look);
  DrawMotif(p, look.motif, QRectF(0, 0, 697, 297), look.accent, rng);
  // The ground and the figure to one side, the caption to the other.
  p.fillRect(QRect(0, 262, 697, 35), look.skyBottom.darker(150));
  // Even numbers stand at x = 200 with the caption from 360 on; odd ones are mirrored to 497,
  // which is 697 - 200, with the caption from 24 to 344. Figure and caption do not overlap.
  const bool left = character % 2 == 0;
  DrawFigure(p, left ? 200 : 497, 297, 280, look.cloak, look.accent, rng);
  Caption(p, QRect(left ? 360 : 24, 200, 320, 60), QString::fromUtf8(m.name.data(), static_cast<int>(m.name.size())), look.accent, 26);
  p.setPen(QPen(look.accent.darker(160), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3, 3, 691, 291));
  // The painter must let go of the image before it is returned.
  p.end();
  return image;
}

// The seed comes from the caller and fixes the scatter of the motif and the hood. The figure is
// centred in the 217 pixels and stands on the lower edge.
QImage Portrait(const std::string& theme, quint32 seed, QColor frame) {
  const Look look = LookOf(theme);
  QRandomGenerator rng(seed);
  QImage image(217, 209, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, image.rect(), look);
  DrawMotif(p, look.motif, QRectF(0, 0, 217, 209), look.accent, rng);
  DrawFigure(p, 108, 209, 200, look.cloak, look.accent, rng);
  p.setPen(QPen(frame, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 2, 213, 205));
  p.end();
  return image;
}

// A street scene for the story: a row of houses under a themed sky.
QImage StoryBackground(const std::string& theme, quint32 seed) {
  const Look look = LookOf(theme);
  QRandomGenerator rng(seed);
  QImage image(601, 249, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Sky(p, image.rect(), look);
  DrawMotif(p, look.motif, QRectF(0, 0, 601, 140), look.accent, rng);
  double x = 0;
  // A house is at least 40 wide and the gap is 4, so x always grows. Between 7 and 14 houses fill
  // the width, and the last may be cut off by the right edge.
  while (x < 601) {
    // Walls are 60 to 140 high and the roof adds 25, so the highest peak is near y = 84. Tall
    // houses cover the lower part of the motif, which is scattered around the upper 140 pixels.
    const double w = 40 + rng.bounded(50.0), h = 60 + rng.bounded(80.0);
    QPainterPath house;
    house.moveTo(x, 249);
    house.lineTo(x, 249 - h);
    house.lineTo(x + w / 2, 249 - h - 25);
    house.lineTo(x + w, 249 - h);
    house.lineTo(x + w, 249);
    house.closeSubpath();
    p.setPen(QPen(look.skyBottom.lighter(200), 1));
    p.setBrush(look.skyBottom.lighter(120));
    p.drawPath(house);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xc0, 0x60, 140));
    p.drawRect(QRectF(x + w / 2 - 5, 249 - h + 15, 10, 12));
    x += w + 4;
  }
  p.end();
  return image;
}

QImage MapPicture() {
  QImage image(600, 420, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The corners lie about 366 pixels from the centre, just outside the radius of 360, so the
  // gradient reaches its darkest colour right at them.
  QRadialGradient land(QPointF(300, 210), 360);
  land.setColorAt(0, QColor(0x6a, 0x5a, 0x38));
  land.setColorAt(1, QColor(0x20, 0x18, 0x0c));
  p.fillRect(image.rect(), land);
  // The river through the city and the walls around it.
  QPainterPath river;
  river.moveTo(0, 300);
  // The control points on both sides of (380, 300) lie nearly on one line through it, which joins
  // the two curves without a visible kink.
  river.cubicTo(150, 260, 250, 360, 380, 300);
  river.cubicTo(470, 260, 540, 320, 600, 290);
  p.setPen(QPen(QColor(0x30, 0x60, 0x90), 14));
  p.setBrush(Qt::NoBrush);
  p.drawPath(river);
  p.setPen(QPen(QColor(0x30, 0x28, 0x20), 5));
  p.drawEllipse(QPointF(300, 210), 250, 170);
  // Districts: a marker where each stage lies.
  const QPointF stages[] = {{150, 330}, {240, 250}, {330, 170}, {430, 230}, {470, 130}, {300, 80}};
  // A fixed seed, so the 40 blocks of houses fall the same way on each run. They are drawn before
  // the stage markers, which would otherwise be partly hidden.
  QRandomGenerator rng(7);
  for (int i = 0; i < 40; ++i) {
    const QPointF c(80 + rng.bounded(440.0), 60 + rng.bounded(300.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x34, 0x22));
    p.drawRect(QRectF(c.x(), c.y(), 10 + rng.bounded(10.0), 8 + rng.bounded(8.0)));
  }
  for (const QPointF& s : stages) {
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x4c), 2));
    p.setBrush(QColor(0x5a, 0x0e, 0x16));
    p.drawEllipse(s, 12, 12);
  }
  p.setPen(QPen(QColor(0xd8, 0xb0, 0x4c), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(3, 3, 594, 414));
  p.end();
  return image;
}

// The pack must be 0 to 5, because it indexes the colours unchecked. The number printed on the
// pack is one higher.
QImage PackPicture(int pack) {
  static const QColor colours[6] = {{0x8a, 0x20, 0x20}, {0x20, 0x50, 0x8a}, {0x2a, 0x70, 0x30}, {0x70, 0x50, 0x10}, {0x50, 0x20, 0x70}, {0x20, 0x60, 0x60}};
  QImage image(120, 180, QImage::Format_RGB32);
  // The foil leaves a margin and has rounded corners, so the pixels outside it need a colour of
  // their own; a new QImage starts with undefined content.
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient foil(0, 0, 120, 180);
  foil.setColorAt(0, colours[pack].lighter(160));
  foil.setColorAt(0.5, colours[pack]);
  foil.setColorAt(1, colours[pack].darker(200));
  p.setPen(QPen(QColor(0xd8, 0xb0, 0x4c), 2));
  p.setBrush(foil);
  p.drawRoundedRect(QRectF(6, 4, 108, 172), 8, 8);
  // The two seams lie 20 pixels inside the top and bottom of the foil, and the number is centred
  // between them.
  p.drawLine(QPointF(6, 24), QPointF(114, 24));
  p.drawLine(QPointF(6, 156), QPointF(114, 156));
  QFont font("DejaVu Serif", 34, QFont::Bold);
  p.setFont(font);
  p.setPen(QColor(0xf0, 0xe0, 0xb0));
  p.drawText(QRectF(6, 24, 108, 132), Qt::AlignCenter, QString::number(pack + 1));
  p.end();
  return image;
}

QImage ShopPicture() {
  QImage image(300, 200, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient wall(0, 0, 0, 200);
  wall.setColorAt(0, QColor(0x40, 0x28, 0x18));
  wall.setColorAt(1, QColor(0x14, 0x0a, 0x06));
  p.fillRect(image.rect(), wall);
  // Shelves of packs behind a counter.
  for (int row = 0; row < 3; ++row) {
    p.fillRect(QRectF(20, 40 + row * 40, 260, 4), QColor(0x70, 0x48, 0x28));
    // Nine packs at steps of 28 end at x = 268, inside the shelf's 20 to 280. Each is 22 high from
    // 18, so its foot meets the shelf at 40. The modulo keeps the hue below 360: the last pack of
    // the bottom row has 320 + 180 = 500, which becomes 140.
    for (int k = 0; k < 9; ++k)
      p.fillRect(QRectF(26 + k * 28, 18 + row * 40, 18, 22), QColor::fromHsv((k * 40 + row * 90) % 360, 140, 180));
  }
  p.fillRect(QRectF(0, 150, 300, 50), QColor(0x5a, 0x36, 0x1c));
  p.setPen(QPen(QColor(0xd8, 0xb0, 0x4c), 2));
  p.drawLine(QPointF(0, 150), QPointF(300, 150));
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // Needed before any text is drawn, as Qt's fonts depend on it. It also takes Qt's own options,
  // such as -platform, out of argc, so the count below sees only the two folders.
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_campaign_pictures CHAR_PIC_FOLDER CARD_PIC_FOLDER\n");
    return 2;
  }
  const QDir chars(QString::fromLocal8Bit(argv[1])), cardPics(QString::fromLocal8Bit(argv[2]));
  // Collected with &=, which, unlike &&, still calls Save after a failure: every picture is tried,
  // and one failure is enough for exit code 1.
  bool ok = true;
  for (int16_t n = 1; n <= morvask::campaign::CastSize; ++n) {
    const auto name = morvask::campaign::CharacterPictureName(n);
    // A cast member without a picture name gets no picture.
    if (name.empty()) continue;
    ok &= Save(CharacterPicture(n), chars.filePath(QString::fromUtf8(name.data(), static_cast<int>(name.size()))));
  }
  // "light" is found before the fallback is reached, so the host gets Stars. The gold frame sets
  // this portrait apart from the grey ones of the story's speakers.
  ok &= Save(Portrait("light and cards", 11, QColor(0xd8, 0xb0, 0x4c)), chars.filePath("HOST.JPG"));
  ok &= Save(MapPicture(), chars.filePath("MAINMAP.JPG"));
  // The story: a background per place and a portrait per speaker.
  struct Named {
    const char* file;
    const char* theme;
  };
  // The seed is 100 plus the position in this list, so moving or inserting a row redraws the
  // pictures after it. The portraits below depend on their order in the same way, from 200.
  const Named backgrounds[] = {{"ST_GATE.JPG", "fire"},     {"ST_QUAY.JPG", "frost"},   {"ST_WALL.JPG", "storm"},
                               {"ST_TOMBS.JPG", "the dead"}, {"ST_TOWER.JPG", "curse"}, {"ST_RUIN.JPG", "shadow"}};
  for (size_t i = 0; i < std::size(backgrounds); ++i)
    ok &= Save(StoryBackground(backgrounds[i].theme, static_cast<quint32>(100 + i)), chars.filePath(backgrounds[i].file));
  const Named portraits[] = {{"SP_NYRA.JPG", "light"},    {"SP_FELKOR.JPG", "fire"},   {"SP_THESSA.JPG", "frost"},
                             {"SP_DRASVE.JPG", "storm"},  {"SP_ULVAR.JPG", "the dead"}, {"SP_ASH.JPG", "flame"},
                             {"SP_RIME.JPG", "ice"},      {"SP_GALE.JPG", "wind"},     {"SP_BONE.JPG", "bone"},
                             {"SP_SCRIBE.JPG", "curse"},  {"SP_FOUR.JPG", "shadow"},   {"SP_VELSA.JPG", "river"},
                             {"SP_RUNA.JPG", "bird"},     {"SP_ORLAM.JPG", "dead"},    {"SP_KALVEN.JPG", "cards"}};
  for (size_t i = 0; i < std::size(portraits); ++i)
    ok &= Save(Portrait(portraits[i].theme, static_cast<quint32>(200 + i), QColor(0x60, 0x60, 0x60)), chars.filePath(portraits[i].file));
  // The file is lettered and the picture numbered: pack 0 is pack_a.jpg and shows 1, pack 5 is
  // pack_f.jpg and shows 6.
  for (int pack = 0; pack < 6; ++pack)
    ok &= Save(PackPicture(pack), cardPics.filePath(QString("pack_%1.jpg").arg(QChar('a' + pack))));
  ok &= Save(ShopPicture(), cardPics.filePath("SHOP.JPG"));
  return ok ? 0 : 1;
}
