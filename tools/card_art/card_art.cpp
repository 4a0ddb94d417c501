// The scenes behind the subjects, the kinds' frames and the finished pictures.

#include "card_art.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace morvask::card_art {

// ---- Helpers ----

QColor Mix(const QColor& a, const QColor& b, double t) {
  // Limits t, so a weight outside 0 to 1 gives one of the two end colours instead of channel
  // values out of range. Alpha is blended like the other channels: mixing a clear colour with a
  // solid one gives a half-clear one at t = 0.5.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Replaces the alpha rather than scaling it; a caller that wants a fraction of the old alpha works
// it out first, as Glow does. The clamp lets callers pass computed values.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(std::clamp(alpha, 0, 255));
  return c;
}

// Turns the hue by degrees and multiplies saturation and value, keeping alpha. Adding 720 before
// fmod keeps the sum positive for negative turns: hue 10 turned by -16 gives 714, which wraps to
// 354.
QColor ShiftHue(const QColor& c, double degrees, double saturation, double value) {
  float h, s, v, a;
  c.getHsvF(&h, &s, &v, &a);
  // Qt reports a hue of -1 for greys, which have none. Zero does as well, because their saturation
  // is 0 and stays 0 after the multiplication.
  if (h < 0) h = 0;
  double hue = std::fmod(h * 360.0 + degrees + 720.0, 360.0) / 360.0;
  return QColor::fromHsvF(float(hue), float(std::clamp(s * saturation, 0.0, 1.0)),
                          float(std::clamp(v * value, 0.0, 1.0)), a);
}

// Builds the outline of a band that follows curve over t from 0 to 1, as wide as width(t) at each
// sample. It takes steps + 1 samples, so steps must be at least 1; more steps make a smoother
// edge.
QPainterPath Tube(const std::function<QPointF(double)>& curve, const std::function<double(double)>& width, int steps) {
  QPolygonF left, right;
  for (int i = 0; i <= steps; ++i) {
    double t = double(i) / steps;
    // The direction comes from two points close around t. At the ends the clamp makes this a
    // one-sided difference, so curve is not asked for values outside 0 to 1.
    QPointF a = curve(std::max(0.0, t - 0.01));
    QPointF b = curve(std::min(1.0, t + 0.01));
    QPointF d = b - a;
    double len = std::hypot(d.x(), d.y());
    // The normal is the direction turned a quarter and scaled to length 1. Where the curve stands
    // still there is no direction, and a fixed normal avoids a division by zero.
    QPointF n = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 1);
    QPointF c = curve(t);
    double w = width(t) / 2;
    left << c + n * w;
    // Prepending stores this side backwards, so left + right runs down one edge and back up the
    // other. In forward order the outline would cross itself.
    right.prepend(c - n * w);
  }
  QPainterPath path;
  path.addPolygon(left + right);
  path.closeSubpath();
  return path;
}

// Returns the area a pen of this width would cover, as a path that can itself be filled, shaded or
// outlined.
QPainterPath Stroke(const QPainterPath& path, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  return stroker.createStroke(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

// Under the odd-even rule a point inside both paths counts as outside, which opens the hole. The
// hole should lie within outer, since a part sticking out would be filled. The caller's path is
// untouched because outer is a copy.
QPainterPath Holed(QPainterPath outer, const QPainterPath& hole) {
  outer.addPath(hole);
  outer.setFillRule(Qt::OddEvenFill);
  return outer;
}

// Corners alternate between the two radii, half a point's angle apart. With y growing downwards,
// -M_PI / 2 puts the first tip at the top, and a positive turn, in radians, goes clockwise. Four
// points give a corner every 45 degrees, with tips at the top, right, bottom and left.
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < points * 2; ++i) {
    double radius = (i % 2 == 0) ? outer : inner;
    double angle = -M_PI / 2 + turn + i * M_PI / points;
    polygon << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

void FillWith(QPainter& p, const Shape& shape, const QColor& lit, const QColor& dark, const QRectF& box,
              double lightSide, const QColor& line, double lineWidth) {
  // The outline goes down first, at double width, because a pen is centred on the edge: the fill
  // drawn afterwards covers the inner half and leaves lineWidth showing outside. A width of 0 or
  // less draws no outline.
  if (lineWidth > 0) {
    p.setPen(QPen(line, lineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(line);
    shape.Draw(p);
  }
  // The gradient runs across box from the top corner on the light's side to the opposite bottom
  // corner, so box should enclose the shape for it to receive the full range from lit to dark.
  QPointF from = lightSide > 0 ? box.topRight() : box.topLeft();
  QPointF to = lightSide > 0 ? box.bottomLeft() : box.bottomRight();
  QLinearGradient g(from, to);
  g.setColorAt(0, lit);
  g.setColorAt(0.55, Mix(lit, dark, 0.6));
  g.setColorAt(1, dark);
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  shape.Draw(p);
}

void FillBody(QPainter& p, const Ink& ink, const Shape& shape, const QRectF& box, double line) {
  FillWith(p, shape, ink.colours.bodyLight, ink.colours.body, box, ink.lightSide, ink.colours.line, line);
}

// A soft disc that has lost half its alpha at 35% of the radius and all of it at the rim. The rim
// keeps the same colour at alpha 0, so the fade does not shift in hue. It leaves the painter with
// no pen and the gradient as its brush, so callers set their own brush afterwards.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(0.35, WithAlpha(colour, colour.alpha() / 2));
  g.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void Eyes(QPainter& p, const Ink& ink, QPointF left, QPointF right, double size) {
  // The halo is put down before each eye, which then needs its brush set again because Glow
  // replaced it.
  QColor glow = WithAlpha(ink.colours.accent, 150);
  for (QPointF c : {left, right}) {
    Glow(p, c, size * 3.2, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(ink.colours.accent, Qt::white, 0.6));
    p.drawEllipse(c, size, size * 0.7);
  }
}

namespace {

// ---- Palettes by main type: earth, water, fire, air, light, dark, god ----

Palette BasePalette(int16_t mainType) {
  // The colours are matched to Palette's fields by position, so reordering those fields would
  // silently recolour all these tables. fromRgb makes each colour opaque.
  auto c = [](unsigned rgb) { return QColor::fromRgb(rgb); };
  switch (mainType) {
    case 1:  // earth: ochre dusk over green hills
      return {c(0x2f4a3a), c(0xd9b77a), c(0x6b6a3e), c(0x3a3420), c(0xfff0c0), c(0x3b2a18), c(0xa88a5a), c(0x1c140a),
              c(0xb8f060)};
    case 2:  // water: deep blue under a pale sky
      return {c(0x06204a), c(0x59b6e0), c(0x1d5c86), c(0x0a2a48), c(0xd8ffff), c(0x0c2f4c), c(0x5aa6c8), c(0x041424),
              c(0x90ffff)};
    case 3:  // fire: smoke and embers
      return {c(0x1e0606), c(0xf08a2a), c(0x7a2a10), c(0x2a0a04), c(0xfff0a0), c(0x3a0c06), c(0xd0602a), c(0x140402),
              c(0xffe060)};
    case 4:  // air: wide bright sky
      return {c(0x3a78c8), c(0xe6f2ff), c(0x9ab8d8), c(0x58708c), c(0xffffff), c(0x2a3c58), c(0x8ab0d8), c(0x101a2a),
              c(0xe0ffff)};
    case 5:  // light: gold and white
      return {c(0xb88a3a), c(0xfff4d0), c(0xe0c890), c(0xa08050), c(0xffffff), c(0x5a3c1a), c(0xf0d8a0), c(0x2a1a08),
              c(0xfffff0)};
    case 6:  // dark: night, violet
      return {c(0x05030c), c(0x3c1c5c), c(0x24143a), c(0x0c0614), c(0xd0b0ff), c(0x0e0818), c(0x5a3a7a), c(0x000000),
              c(0xd070ff)};
    case 7:  // god: gold over deep violet
      return {c(0x12062a), c(0xe0a030), c(0x5a2a5a), c(0x1a0a20), c(0xfff8d0), c(0x2a1408), c(0xe0b050), c(0x0a0400),
              c(0xfff0a0)};
  }
  // Main types outside 1 to 7 get a neutral grey palette.
  return {c(0x303038), c(0x909098), c(0x505058), c(0x202028), c(0xffffff), c(0x202020), c(0x808080), c(0x000000),
          c(0xffffff)};
}

// The kinds' magic and trap colours, in the placeholders' families.
Palette EmblemPalette(int16_t kind) {
  // Only traps are told apart here; any other kind passed in receives the green palette.
  auto c = [](unsigned rgb) { return QColor::fromRgb(rgb); };
  if (kind == cards::KindTrap)
    return {c(0x2a0618), c(0xb0306a), c(0x5a1038), c(0x240410), c(0xffd0f0), c(0x3a0820), c(0xf0a0c8), c(0x140008),
            c(0xff80c0)};
  return {c(0x032a22), c(0x2aa882), c(0x0c5a48), c(0x02201a), c(0xe0fff0), c(0x0a3a2c), c(0xa8f0d0), c(0x001410),
          c(0x80ffd0)};
}

// Gives cards of one type slightly different colours. The scene and body colours share one hue
// turn and one brightness factor, so they still suit each other, while the accent turns on its own
// by up to 30 degrees. The light and line colours keep their base values.
Palette Varied(Palette base, Rng& rng) {
  double hue = rng.Real(-16, 16);
  double value = rng.Real(0.88, 1.1);
  for (QColor* colour : {&base.skyTop, &base.skyBottom, &base.far, &base.near, &base.body, &base.bodyLight})
    *colour = ShiftHue(*colour, hue, 1.0, value);
  base.accent = ShiftHue(base.accent, rng.Real(-30, 30));
  return base;
}

// ---- Backgrounds ----

// A ridge line across the picture from sums of waves.
QPainterPath Ridge(Rng& rng, double baseY, double height, double roughness) {
  // Three waves from slow to fast give broad hills, smaller bumps and fine detail; roughness
  // weighs only the fastest. The random phases and frequencies make each call's ridge different.
  double phase[3] = {rng.Real(0, 6.3), rng.Real(0, 6.3), rng.Real(0, 6.3)};
  double freq[3] = {rng.Real(0.03, 0.06), rng.Real(0.08, 0.14), rng.Real(0.2, 0.35)};
  QPainterPath path;
  // The path starts and ends 2 units beyond the picture and closes below its bottom edge, so the
  // fill reaches the borders without a visible side.
  path.moveTo(-2, ArtHeight + 2);
  for (double x = -2; x <= ArtWidth + 2; x += 2) {
    // Smaller y is higher. The waves together reach at most 0.8 + roughness, so height 10 with
    // roughness 0.25 keeps the line within 10.5 units of baseY.
    double y = baseY - height * (0.5 * std::sin(x * freq[0] + phase[0]) + 0.3 * std::sin(x * freq[1] + phase[1]) +
                                 roughness * std::sin(x * freq[2] + phase[2]));
    path.lineTo(x, y);
  }
  path.lineTo(ArtWidth + 2, ArtHeight + 2);
  path.closeSubpath();
  return path;
}

// Covers the whole picture, so it has to come before all other painting. The wide halo grows with
// presence, from radius 40 at 0 to 70 at 1, and the small one on top marks the light itself.
void Sky(QPainter& p, const Palette& c, QPointF light, double presence) {
  QLinearGradient g(0, 0, 0, ArtHeight);
  g.setColorAt(0, c.skyTop);
  g.setColorAt(0.75, c.skyBottom);
  g.setColorAt(1, Mix(c.skyBottom, c.near, 0.5));
  p.fillRect(QRectF(0, 0, ArtWidth, ArtHeight), g);
  Glow(p, light, 40 + 30 * presence, WithAlpha(c.light, 150));
  Glow(p, light, 9, WithAlpha(c.light, 230));
}

// Adds what hangs in the sky for the main type; a type without a case adds nothing. Ground is
// painted afterwards and covers the lower part of whatever is drawn here.
void Atmosphere(QPainter& p, int16_t mainType, const Palette& c, QPointF light, Rng& rng) {
  p.setPen(Qt::NoPen);
  switch (mainType) {
    case 6:  // stars and a crescent moon
    case 7: {
      for (int i = 0; i < 60; ++i) {
        QPointF s(rng.Real(0, ArtWidth), rng.Real(0, ArtHeight * 0.6));
        p.setBrush(WithAlpha(Qt::white, rng.Int(60, 220)));
        double r = rng.Real(0.15, 0.55);
        p.drawEllipse(s, r, r);
      }
      // The crescent is a disc at the light's position with a slightly smaller, shifted disc cut
      // out of it. Type 7 shares the stars but not the moon.
      if (mainType == 6 && rng.Chance(0.6)) {
        QPainterPath moon;
        moon.addEllipse(light, 8, 8);
        QPainterPath bite;
        bite.addEllipse(light + QPointF(rng.Real(2.5, 4.5), -2.5), 7.5, 7.5);
        p.setBrush(WithAlpha(c.light, 235));
        p.drawPath(moon.subtracted(bite));
      }
      break;
    }
    case 5: {  // rays from the light
      int rays = rng.Int(9, 15);
      double turn = rng.Real(0, 1);
      for (int i = 0; i < rays; ++i) {
        // Each ray fills 0.45 of half the spacing between rays: with 10 rays they start 36 degrees
        // apart and are 8.1 degrees wide. The far ends lie 200 units out, beyond the picture, so
        // no ray is seen to stop.
        double a0 = (i + turn) * 2 * M_PI / rays, a1 = a0 + M_PI / rays * 0.45;
        QPainterPath ray;
        ray.moveTo(light);
        ray.lineTo(light + QPointF(std::cos(a0), std::sin(a0)) * 200);
        ray.lineTo(light + QPointF(std::cos(a1), std::sin(a1)) * 200);
        ray.closeSubpath();
        p.setBrush(WithAlpha(Qt::white, 45));
        p.drawPath(ray);
      }
      break;
    }
    case 4:  // drifting clouds
    case 2: {
      int clouds = rng.Int(3, 6);
      for (int i = 0; i < clouds; ++i) {
        QPointF at(rng.Real(-10, ArtWidth + 10), rng.Real(10, ArtHeight * 0.5));
        double w = rng.Real(14, 30);
        QPainterPath cloud;
        // The puffs overlap. The default odd-even rule would leave holes where two of them cross;
        // the winding rule fills them as one shape.
        cloud.setFillRule(Qt::WindingFill);
        for (int k = 0; k < 5; ++k)
          cloud.addEllipse(at + QPointF(rng.Real(-w, w) * 0.6, rng.Real(-3, 2)), w * rng.Real(0.3, 0.5),
                           w * rng.Real(0.15, 0.25));
        p.setBrush(WithAlpha(Qt::white, mainType == 4 ? 150 : 60));
        p.drawPath(cloud);
      }
      break;
    }
    case 3: {  // smoke bands and embers
      for (int i = 0; i < 4; ++i) {
        p.setBrush(WithAlpha(c.skyTop.darker(130), 70));
        // Each band is filled from its ridge downwards, so the translucent layers add up and the
        // smoke thickens lower in the sky.
        p.drawPath(Ridge(rng, rng.Real(20, 60), 10, 0.3).translated(0, -rng.Real(0, 20)));
      }
      for (int i = 0; i < 45; ++i) {
        QPointF e(rng.Real(0, ArtWidth), rng.Real(10, ArtHeight));
        double r = rng.Real(0.3, 1.0);
        Glow(p, e, r * 3, WithAlpha(c.accent, 200));
      }
      break;
    }
    case 1: {  // distant peaks
      QPainterPath peaks;
      peaks.moveTo(-2, 95);
      double x = -2;
      // Each pass adds one peak of width w: up to a tip at its middle, with y between 53 and 77,
      // then down to a valley between 87 and 95. The last peak may run past the right edge, where
      // it is cut off.
      while (x < ArtWidth + 2) {
        double w = rng.Real(10, 24);
        peaks.lineTo(x + w / 2, 95 - rng.Real(18, 42));
        x += w;
        peaks.lineTo(x, 95 - rng.Real(0, 8));
      }
      peaks.lineTo(ArtWidth + 2, ArtHeight);
      peaks.lineTo(-2, ArtHeight);
      peaks.closeSubpath();
      p.setBrush(WithAlpha(Mix(c.far, c.skyBottom, 0.5), 200));
      p.drawPath(peaks);
      break;
    }
  }
}

// The ground the subject stands on, and what grows or lies on it.
void Ground(QPainter& p, int16_t mainType, int16_t subType, const Palette& c, double groundY, Rng& rng) {
  // These subtypes stand in water whatever their main type is.
  bool sea = mainType == 2 || subType == 13 || subType == 14 || subType == 17;
  p.setPen(Qt::NoPen);
  p.setBrush(Mix(c.far, c.skyBottom, 0.25));
  p.drawPath(Ridge(rng, groundY - 18, 10, 0.25));
  if (subType == 3) {  // tombstones on the far ridge
    int stones = rng.Int(3, 6);
    for (int i = 0; i < stones; ++i) {
      double x = rng.Real(2, ArtWidth - 6), h = rng.Real(6, 11), w = h * 0.6;
      QPainterPath stone;
      // The stone reaches 4 units further down than h, so its foot overlaps the ridge instead of
      // hovering at its uneven edge.
      stone.addRoundedRect(QRectF(x, groundY - 16 - h, w, h + 4), w / 2, w / 2);
      p.setBrush(Mix(c.far, Qt::black, 0.35));
      p.drawPath(stone);
    }
  }
  if (sea) {
    QLinearGradient g(0, groundY - 10, 0, ArtHeight);
    g.setColorAt(0, Mix(c.far, QColor(0x30, 0x90, 0xc0), 0.6));
    g.setColorAt(1, Mix(c.near, QColor(0x02, 0x10, 0x30), 0.6));
    p.setBrush(g);
    p.drawRect(QRectF(-2, groundY - 10, ArtWidth + 4, ArtHeight));
    p.setPen(QPen(WithAlpha(Qt::white, 70), 0.6));
    for (int i = 0; i < 14; ++i) {
      double y = rng.Real(groundY - 8, ArtHeight), x = rng.Real(-5, ArtWidth), w = rng.Real(6, 20);
      p.drawLine(QPointF(x, y), QPointF(x + w, y));
    }
    p.setPen(Qt::NoPen);
    // Water replaces the near ground, so the grass and rocks below are skipped even when the
    // subtype would ask for them.
    return;
  }
  QLinearGradient g(0, groundY - 8, 0, ArtHeight);
  g.setColorAt(0, c.far);
  g.setColorAt(1, c.near);
  p.setBrush(g);
  p.drawPath(Ridge(rng, groundY + 2, 4, 0.2));
  // This test and the one for rocks are independent: main type 3 with subtype 20 gets both.
  if (subType == 20 || mainType == 1) {  // grass tufts
    p.setPen(QPen(Mix(c.far, QColor(0x60, 0xa0, 0x30), 0.5), 0.5));
    for (int i = 0; i < 40; ++i) {
      double x = rng.Real(0, ArtWidth), y = rng.Real(groundY, ArtHeight);
      p.drawLine(QPointF(x, y), QPointF(x + rng.Real(-1.5, 1.5), y - rng.Real(1.5, 4)));
    }
    p.setPen(Qt::NoPen);
  }
  if (subType == 19 || mainType == 3) {  // scattered rocks
    for (int i = 0; i < 6; ++i) {
      double x = rng.Real(0, ArtWidth), y = rng.Real(groundY + 4, ArtHeight - 4), r = rng.Real(1.5, 4);
      p.setBrush(Mix(c.near, Qt::black, 0.3));
      p.drawEllipse(QPointF(x, y), r * 1.4, r);
    }
  }
}

// ---- Frames of the kinds, in the placeholders' colours ----

struct FrameColours {
  QColor outer, inner;
};

// Magic and trap cards are decided by kind alone. The subkind matters only for the rest, and a
// value not listed falls through to the sand-coloured frame.
FrameColours FrameOf(int16_t kind, int16_t subKind) {
  auto c = [](unsigned rgb) { return QColor::fromRgb(rgb); };
  if (kind == cards::KindMagic) return {c(0x11604a), c(0x6cc8a6)};
  if (kind == cards::KindTrap) return {c(0x78164a), c(0xe07cb0)};
  switch (subKind) {
    case 1: return {c(0x9a4810), c(0xf09a4a)};
    case 2:
    case 12: return {c(0x4b2572), c(0xb08ad8)};
    case 3:
    case 10: return {c(0x1d3f86), c(0x86a8e8)};
  }
  return {c(0x8a6d2f), c(0xe8cf8a)};
}

// The frame around the art: a bevelled band in the kind's colours, a dark
// inner edge and a small jewel in each corner.
void PaintFrame(QPainter& p, const QRectF& outer, double band, const FrameColours& f) {
  // The sharp change of tone between 0.45 and 0.55 makes the flat band look bevelled.
  QLinearGradient g(outer.topLeft(), outer.bottomRight());
  g.setColorAt(0, f.inner.lighter(115));
  g.setColorAt(0.45, f.outer);
  g.setColorAt(0.55, f.outer.darker(115));
  g.setColorAt(1, f.inner);
  QPainterPath ring;
  ring.addRoundedRect(outer, band * 0.9, band * 0.9);
  QPainterPath hole;
  QRectF inner = outer.adjusted(band, band, -band, -band);
  hole.addRect(inner);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // The inner rectangle is cut out of the band, so art already painted underneath stays visible.
  p.drawPath(ring.subtracted(hole));
  p.setBrush(Qt::NoBrush);
  // The line scales with the band but has a minimum, so it survives on small pictures: a band of
  // 14 gives 2.8, while a band of 4 would give 0.8 and is raised to 1.
  p.setPen(QPen(f.outer.darker(170), std::max(1.0, band / 5)));
  p.drawRect(inner);
  p.setPen(QPen(WithAlpha(f.inner.lighter(140), 170), std::max(0.8, band / 8)));
  p.drawRoundedRect(outer.adjusted(band * 0.3, band * 0.3, -band * 0.3, -band * 0.3), band * 0.6, band * 0.6);
  // Narrow bands have no room for jewels: the small picture's band of 4 stops here, the big one's
  // 14 goes on. Jewels sit on the inner corners and reach 0.62 of the band over the art, so the
  // art must be painted first.
  if (band < 6) return;
  for (QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
    QPainterPath jewel = StarPath(corner, band * 0.62, band * 0.26, 4);
    p.setPen(QPen(f.outer.darker(180), band / 10));
    p.setBrush(f.inner.lighter(130));
    p.drawPath(jewel);
  }
}

constexpr double BigBand = 14;
constexpr double SmallBand = 4;

}  // namespace

// Paints from back to front: sky, then either an emblem, or the atmosphere, ground, halo, shadow,
// subject and haze. After the scale, all coordinates are in ArtWidth by ArtHeight units, whatever
// the pixel size.
QImage PaintArt(const cards::CardRecord& card, int16_t number, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(width / ArtWidth, height / ArtHeight);
  // The seed depends only on the card's number and kind, so repainting a card starts from the same
  // random sequence. The draws are taken in turn from this one generator: adding, removing or
  // moving one changes everything drawn after it.
  Rng rng(uint64_t(number) * 7919u + uint64_t(card.Kind) * 104729u);
  bool monster = card.Kind == cards::KindMonster;
  int16_t mainType = monster ? card.MainType : 0;
  Ink ink;
  ink.colours = Varied(monster ? BasePalette(mainType) : EmblemPalette(card.Kind), rng);
  double level = std::clamp<double>(card.Level, 0, 12);
  double attack = std::clamp<double>(card.Attack, 0, 5000);
  // Presence runs from 0 to 1 and sums up how mighty the card looks. Level 4 with attack 1700
  // gives 0.2 + 0.151 = 0.351, just enough for the halo further down. Level 12 with attack 5000
  // would exceed 1 and is limited.
  ink.presence = monster ? std::clamp(level / 12 * 0.6 + attack / 4500 * 0.4, 0.0, 1.0) : rng.Real(0.3, 0.7);
  QPointF light(rng.Real(18, 82), rng.Real(14, 42));
  ink.lightSide = light.x() < ArtWidth / 2 ? -1 : 1;

  Sky(p, ink.colours, light, ink.presence);
  if (!monster) {
    // Moves the origin to about the middle of the picture and makes one unit the emblem's size, so
    // the small rotation turns it about its own centre.
    p.translate(ArtWidth / 2, ArtHeight * rng.Real(0.47, 0.53));
    double size = rng.Real(82, 92);
    p.scale(size, size);
    p.rotate(rng.Real(-6, 6));
    PaintEmblem(p, ink, card.Kind, card.SubKind, rng);
    return image;
  }
  Atmosphere(p, mainType, ink.colours, light, rng);
  double groundY = rng.Real(112, 124);
  Ground(p, mainType, card.SubType, ink.colours, groundY, rng);

  // The subject: bigger and brighter-haloed as level and attack grow.
  double x = ArtWidth / 2 + rng.Real(-5, 5);
  double footY = groundY + rng.Real(4, 12);
  // The first limit keeps the figure's top at least 10 units below the upper edge. Level 4 with
  // attack 1700 gives about 89.7, give or take 3; with the feet at 126 the limit is 116 and does
  // not apply. The strongest cards, near 129, are cut to it.
  double height_ = std::min(footY - 10, 70 + level * 3.6 + attack / 4500 * 14 + rng.Real(-3, 3));
  if (ink.presence > 0.35)
    Glow(p, QPointF(x, footY - height_ * 0.55), height_ * (0.45 + ink.presence * 0.3),
         WithAlpha(ink.colours.accent, int(40 + 110 * ink.presence)));
  // The shadow is laid under the feet before the subject, which then covers part of it.
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(Qt::black, 90));
  p.drawEllipse(QPointF(x, footY), height_ * 0.36, height_ * 0.05);
  p.save();
  // The subject is painted with its origin at the feet and its height as one vertical unit, so it
  // reaches upwards into negative y.
  p.translate(x, footY);
  // Standing figures are drawn a little broad; long-bodied ones narrower so
  // they stay inside the picture.
  bool wide = card.SubType == 1 || card.SubType == 6 || card.SubType == 10 || card.SubType == 11 ||
              card.SubType == 12 || card.SubType == 13 || card.SubType == 14;
  p.scale(height_ * (wide ? 0.85 : 1.2), height_);
  // Half the subjects are mirrored for variety. Mirroring would also flip their shading, so
  // lightSide is negated to keep the lit side towards the light in the sky.
  if (rng.Chance(0.5)) {
    p.scale(-1, 1);
    ink.lightSide = -ink.lightSide;
  }
  PaintSubject(p, ink, card.SubType, rng);
  // Returns to picture coordinates, which the haze below needs.
  p.restore();
  // A little foreground haze ties the subject into the scene.
  QLinearGradient haze(0, ArtHeight - 18, 0, ArtHeight);
  haze.setColorAt(0, WithAlpha(ink.colours.near, 0));
  haze.setColorAt(1, WithAlpha(ink.colours.near, 160));
  p.fillRect(QRectF(0, ArtHeight - 18, ArtWidth, 18), haze);
  return image;
}

QImage BigArt(const cards::CardRecord& card, int16_t number) {
  // The art is the picture less one band on every side. BigPicture draws it unscaled at that
  // offset, so both must use the same band.
  int band = int(BigBand);
  return PaintArt(card, number, BigWidth - 2 * band, BigHeight - 2 * band);
}

QImage BigPicture(const cards::CardRecord& card, int16_t /*number*/, const QImage& art) {
  QImage image(BigWidth, BigHeight, QImage::Format_RGB32);
  image.fill(Qt::black);  // the corners outside the rounded frame
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(int(BigBand), int(BigBand), art);
  // The frame follows the art because its inner line and jewels overlap the art's edge.
  PaintFrame(p, QRectF(0, 0, BigWidth, BigHeight), BigBand, FrameOf(card.Kind, card.SubKind));
  return image;
}

QImage SmallPicture(const cards::CardRecord& card, const QImage& art) {
  QImage image(SmallWidth, SmallHeight, QImage::Format_RGB32);
  image.fill(Qt::black);  // the corners outside the rounded frame
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The narrower band leaves a different shape for the art than the big picture does, so the
  // scaling fills it exactly and ignores the aspect ratio.
  int band = int(SmallBand);
  // The big art scaled down: fine lines blend rather than flicker.
  p.drawImage(band, band, art.scaled(SmallWidth - 2 * band, SmallHeight - 2 * band, Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
  PaintFrame(p, QRectF(0, 0, SmallWidth, SmallHeight), SmallBand, FrameOf(card.Kind, card.SubKind));
  return image;
}

}  // namespace morvask::card_art
