// The magic and trap cards' emblems by sub-kind, over a seeded ring of runes
// in the kind's colours. Painted about (0, 0), one unit across.

#include <cmath>

#include "card_art.h"

namespace morvask::card_art {

namespace {

// Paints the picture in the middle of a magic or trap card: PaintEmblem lays down rune rings and
// sparkles, then hands over to one painter chosen by kind and sub-kind. The painters build paths
// in a space where smaller y is higher, and later shapes cover earlier ones, so the order of the
// calls is the depth order. One Rng is passed through them all, so each draw depends on how many
// came before it. Adding, removing or moving a draw changes everything drawn after it for the same
// card. Pen and brush are shared painter state, which each step sets for itself.
const QRectF EmblemBox(-0.5, -0.5, 1.0, 1.0);

QColor Gold() { return QColor(0xf0, 0xc8, 0x60); }

// The gradient spans the bounding box of this one shape, so even a tiny knob runs through the full
// range from lit to dark gold instead of taking one flat tone from a larger emblem.
void PaintGold(QPainter& p, const Ink& ink, const QPainterPath& shape, double line = 0.01) {
  FillWith(p, shape, Gold().lighter(125), QColor(0x70, 0x48, 0x10), shape.boundingRect(), ink.lightSide,
           ink.colours.line, line);
}

void PaintSteel(QPainter& p, const Ink& ink, const QPainterPath& shape) {
  FillWith(p, shape, QColor(0xf0, 0xf4, 0xf8), QColor(0x40, 0x48, 0x58), shape.boundingRect(), ink.lightSide,
           ink.colours.line, 0.008);
}

QPainterPath Circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

// Stroke's default round cap carries the bar half its width past both ends: a bar of width 0.03 is
// 0.03 longer than the distance from a to b.
QPainterPath Segment(QPointF a, QPointF b, double width) {
  QPainterPath line;
  line.moveTo(a);
  line.lineTo(b);
  return Stroke(line, width);
}

// Rings of ticks, dots and arcs that turn about the emblem.
void RuneRings(QPainter& p, const Ink& ink, Rng& rng) {
  QColor rune = WithAlpha(Mix(ink.colours.accent, Qt::white, 0.3), 120);
  int rings = rng.Int(2, 4);
  // Without this the ring ellipses would be filled discs. The pen set for each ring below also
  // draws that ring's marks.
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < rings; ++i) {
    // The spacing is drawn anew for each ring and multiplied by i, so the first ring is always at
    // 0.36, the second falls in 0.43 to 0.47, the third in 0.50 to 0.58 and the fourth in 0.57 to
    // 0.69.
    double r = 0.36 + i * rng.Real(0.07, 0.11);
    p.setPen(QPen(rune, 0.006 + 0.004 * (i % 2)));
    p.drawEllipse(QPointF(0, 0), r, r);
    int marks = rng.Int(8, 24);
    double turn = rng.Real(0, 1);
    for (int k = 0; k < marks; ++k) {
      // turn shifts the whole ring by a fraction of one step, so the marks stay evenly spaced.
      // With 8 marks and turn 0.5 the first one sits at 22.5 degrees.
      double a = (k + turn) * 2 * M_PI / marks;
      QPointF dir(std::cos(a), std::sin(a));
      // Adding i starts each ring one place further in the tick, dot, arc cycle: ring 0 begins
      // with a tick, ring 1 with a dot.
      switch ((i + k) % 3) {
        case 0: p.drawLine(dir * (r - 0.02), dir * (r + 0.02)); break;
        case 1: p.drawEllipse(dir * r, 0.008, 0.008); break;
        // drawArc counts in sixteenths of a degree, so 180 * 16 is a half circle. Its box is not
        // rotated, so the arcs all open the same way wherever they are on the ring.
        default: p.drawArc(QRectF(dir.x() * r - 0.02, dir.y() * r - 0.02, 0.04, 0.04), 0, 180 * 16); break;
      }
    }
  }
  int spokes = rng.Int(3, 8);
  p.setPen(QPen(WithAlpha(rune, 70), 0.004));
  for (int k = 0; k < spokes; ++k) {
    // The shift of up to 0.3 radians is less than the smallest step, about 0.785 with 8 spokes, so
    // spokes are uneven but never change places. Their length of 0.8 takes them past the outermost
    // possible ring.
    double a = k * 2 * M_PI / spokes + rng.Real(0, 0.3);
    p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * 0.8);
  }
}

void Sparkles(QPainter& p, const Ink& ink, Rng& rng, int count) {
  for (int i = 0; i < count; ++i) {
    // The spread is half as tall again as it is wide, close to the 100 by 149 proportions of the
    // art.
    QPointF at(rng.Real(-0.6, 0.6), rng.Real(-0.9, 0.9));
    double r = rng.Real(0.01, 0.035);
    Glow(p, at, r * 3, WithAlpha(ink.colours.accent, 160));
    // Set inside the loop, after Glow, so the star does not depend on the pen and brush that call
    // leaves behind.
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Qt::white, 230));
    p.drawPath(StarPath(at, r, r * 0.25, 4));
  }
}

// ---- Magic ----

void Orb(QPainter& p, const Ink& ink, Rng& rng) {
  Glow(p, QPointF(0, 0), 0.45, WithAlpha(ink.colours.accent, 170));
  QPainterPath orb = Circle(QPointF(0, 0), 0.17);
  FillWith(p, orb, Mix(ink.colours.accent, Qt::white, 0.7), ink.colours.body, orb.boundingRect(), ink.lightSide,
           WithAlpha(Qt::white, 160), 0.006);
  int orbits = rng.Int(2, 3);
  for (int i = 0; i < orbits; ++i) {
    p.save();
    // Half a turn covers every position, since an ellipse looks the same after 180 degrees. The
    // save and restore around it keep one orbit's turn from adding to the next.
    p.rotate(rng.Real(0, 180));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(Gold(), 220), 0.014));
    p.drawEllipse(QPointF(0, 0), 0.32 + i * 0.04, 0.1 + i * 0.02);
    p.restore();
  }
}

void Tome(QPainter& p, const Ink& ink, Rng& rng) {
  Glow(p, QPointF(0, -0.12), 0.4, WithAlpha(ink.colours.light, 170));
  QPainterPath cover = Polygon({{-0.4, 0.12}, {0.0, 0.2}, {0.4, 0.12}, {0.38, 0.2}, {0.0, 0.28}, {-0.38, 0.2}});
  PaintGold(p, ink, cover);
  for (double side : {-1.0, 1.0}) {
    QPainterPath page;
    page.moveTo(0, 0.2);
    page.quadTo(side * 0.18, 0.08, side * 0.38, 0.12);
    page.lineTo(side * 0.36, -0.14);
    page.quadTo(side * 0.18, -0.18, 0, -0.06);
    page.closeSubpath();
    // side stands in for the scene's light side here, so the two pages are shaded as mirror images
    // about the spine.
    FillWith(p, page, QColor(0xff, 0xf8, 0xe8), QColor(0xc0, 0xa8, 0x80), page.boundingRect(), side, ink.colours.line,
             0.006);
    p.setPen(QPen(WithAlpha(ink.colours.body, 160), 0.006));
    for (int i = 0; i < 5; ++i) {
      double y = -0.08 + i * 0.045;
      // Each line of writing rises by 0.03 towards the outer edge, following the slope of the open
      // page: the first goes from y -0.04 near the spine to -0.07.
      p.drawLine(QPointF(side * 0.06, y + 0.04), QPointF(side * 0.3, y + 0.01));
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(ink.colours.accent, 220));
  p.drawPath(StarPath(QPointF(0, -0.3), 0.1, 0.03, rng.Int(4, 8)));
}

void Burst(QPainter& p, const Ink& ink, Rng& rng) {
  int rays = rng.Int(8, 14);
  QColor hot = Mix(ink.colours.accent, Qt::white, 0.4);
  Glow(p, QPointF(0, 0), 0.5, WithAlpha(hot, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(Qt::white, 230));
  // Both stars have the same number of rays but separate turns, so the white points, reaching
  // 0.42, show between and beyond the coloured ones, which end at 0.26.
  p.drawPath(StarPath(QPointF(0, 0), 0.42, 0.07, rays, rng.Real(0, 1)));
  p.setBrush(hot);
  p.drawPath(StarPath(QPointF(0, 0), 0.26, 0.08, rays, rng.Real(0, 1)));
}

void Lightning(QPainter& p, const Ink& ink, Rng& rng) {
  Glow(p, QPointF(0, 0), 0.42, WithAlpha(ink.colours.accent, 200));
  double lean = rng.Real(-0.08, 0.08);
  // lean moves the top and the bottom tip in opposite directions while the middle corners stay
  // put, so the bolt tilts about its centre. At 0.08 the top edge runs from 0.16 to 0.24 and the
  // tip is at -0.18, still clear of the streaks, which end at -0.25.
  QPainterPath bolt = Polygon({{0.08 + lean, -0.46}, {-0.16, 0.04}, {-0.01, 0.04}, {-0.1 - lean, 0.46},
                               {0.18, -0.08}, {0.03, -0.08}, {0.16 + lean, -0.46}});
  FillWith(p, bolt, QColor(0xff, 0xff, 0xe0), QColor(0xf0, 0xb0, 0x20), bolt.boundingRect(), ink.lightSide,
           ink.colours.line, 0.01);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(Qt::white, 170), 0.01, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) {
    double y = rng.Real(-0.3, 0.3);
    p.drawLine(QPointF(-0.45, y), QPointF(-0.25, y));
  }
}

void Equipment(QPainter& p, const Ink& ink, Rng& rng) {
  QPainterPath shield;
  shield.moveTo(-0.26, -0.3);
  shield.quadTo(0, -0.38, 0.26, -0.3);
  shield.quadTo(0.28, 0.1, 0, 0.38);
  shield.quadTo(-0.28, 0.1, -0.26, -0.3);
  FillWith(p, shield, Mix(ink.colours.bodyLight, ink.colours.accent, 0.3), ink.colours.body, shield.boundingRect(),
           ink.lightSide, ink.colours.line, 0.012);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Gold(), 0.018));
  // Scaling the path rather than the painter insets the rim and leaves the pen at its full 0.018
  // width.
  p.drawPath(QTransform().scale(0.82, 0.82).map(shield));
  int weapons = rng.Int(1, 2);
  for (int i = 0; i < weapons; ++i) {
    p.save();
    // A single weapon leans at random, while two are crossed at fixed angles and take no draw.
    p.rotate(weapons == 1 ? rng.Real(-20, 20) : (i == 0 ? -35 : 35));
    QPainterPath blade = Polygon({{-0.035, 0.12}, {-0.03, -0.4}, {0.0, -0.48}, {0.03, -0.4}, {0.035, 0.12}});
    // The guard, grip and pommel follow the blade so that the guard covers its square lower end.
    PaintSteel(p, ink, blade);
    PaintGold(p, ink, Segment({-0.12, 0.13}, {0.12, 0.13}, 0.035));
    PaintGold(p, ink, Segment({0.0, 0.14}, {0.0, 0.3}, 0.03));
    PaintGold(p, ink, Circle({0.0, 0.33}, 0.03));
    p.restore();
  }
}

void Pillar(QPainter& p, const Ink& ink, Rng& rng) {
  Glow(p, QPointF(0, -0.1), 0.45, WithAlpha(ink.colours.accent, 140));
  double w = rng.Real(0.09, 0.13);
  // w is half the crystal's width. Its maximum of 0.13 leaves a gap of 0.04 to the small crystals,
  // whose inner edges are at 0.17.
  QPainterPath crystal = Polygon({{0, -0.46}, {w, -0.3}, {w, 0.26}, {0, 0.36}, {-w, 0.26}, {-w, -0.3}});
  FillWith(p, crystal, Mix(ink.colours.accent, Qt::white, 0.6), ink.colours.body, crystal.boundingRect(),
           ink.lightSide, WithAlpha(Qt::white, 180), 0.008);
  p.setPen(QPen(WithAlpha(Qt::white, 140), 0.006));
  p.drawLine(QPointF(0, -0.46), QPointF(0, 0.36));
  for (double side : {-1.0, 1.0}) {
    QPainterPath small = Polygon({{side * 0.22, -0.16}, {side * 0.27, -0.08}, {side * 0.27, 0.24}, {side * 0.22, 0.3},
                                  {side * 0.17, 0.24}, {side * 0.17, -0.08}});
    FillWith(p, small, Mix(ink.colours.accent, Qt::white, 0.4), ink.colours.body, small.boundingRect(), ink.lightSide,
             WithAlpha(Qt::white, 150), 0.006);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Gold(), 0.016));
  // Painted after the crystals, so the gold ring passes in front of them.
  p.drawEllipse(QPointF(0, 0.02), 0.34, 0.08);
  PaintGold(p, ink, Polygon({{-0.36, 0.36}, {0.36, 0.36}, {0.3, 0.44}, {-0.3, 0.44}}));
}

void Altar(QPainter& p, const Ink& ink, Rng& rng) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(WithAlpha(ink.colours.accent, 200), 0.012));
  p.drawEllipse(QPointF(0, 0.28), 0.46, 0.12);
  QPainterPath stone;
  stone.addRect(QRectF(-0.24, 0.0, 0.48, 0.26));
  stone.addRect(QRectF(-0.3, -0.05, 0.6, 0.07));
  // Block and slab overlap between y 0 and 0.02. The default odd-even rule would leave that strip
  // as a hole; the winding rule fills it.
  stone.setFillRule(Qt::WindingFill);
  FillWith(p, stone, QColor(0xc8, 0xc0, 0xb8), QColor(0x40, 0x38, 0x40), stone.boundingRect(), ink.lightSide,
           ink.colours.line, 0.01);
  int candles = rng.Int(3, 5);
  for (int i = 0; i < candles; ++i) {
    // The candles spread over the front half of the ellipse, from 18 to 162 degrees. With three
    // they stand at 18, 90 and 162 degrees, the middle one lowest and so nearest. The divisor
    // cannot be zero, as there are at least three.
    double a = M_PI * (0.1 + 0.8 * i / (candles - 1));
    QPointF base(std::cos(a) * 0.42, 0.28 + std::sin(a) * 0.1 - 0.12);
    QPainterPath candle;
    candle.addRect(QRectF(base.x() - 0.018, base.y() - 0.1, 0.036, 0.1));
    FillWith(p, candle, QColor(0xff, 0xf4, 0xe0), QColor(0xa0, 0x90, 0x80), candle.boundingRect(), ink.lightSide,
             ink.colours.line, 0.005);
    Glow(p, base + QPointF(0, -0.13), 0.05, WithAlpha(QColor(0xff, 0xc0, 0x40), 230));
  }
  Glow(p, QPointF(0, -0.22), 0.3, WithAlpha(ink.colours.accent, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(WithAlpha(Qt::white, 220));
  p.drawPath(StarPath(QPointF(0, -0.22), 0.14, 0.05, rng.Int(5, 8), rng.Real(0, 1)));
}

// A field card shows its land inside a round window.
void Land(QPainter& p, const Ink& ink, Rng& rng) {
  QPainterPath window = Circle(QPointF(0, 0), 0.4);
  p.save();
  // The sky and hills are drawn wider than the window and cut by this clip. It must be gone before
  // the gold ring is painted, because the ring lies wholly outside the window.
  p.setClipPath(window);
  int land = rng.Int(0, 3);
  const QColor skies[] = {QColor(0x80, 0xc0, 0xf0), QColor(0xf0, 0x90, 0x50), QColor(0x30, 0x20, 0x60),
                          QColor(0xa0, 0xe0, 0xd0)};
  const QColor grounds[] = {QColor(0x40, 0x80, 0x30), QColor(0xa0, 0x70, 0x40), QColor(0x20, 0x20, 0x40),
                            QColor(0x20, 0x60, 0xa0)};
  QLinearGradient sky(0, -0.4, 0, 0.4);
  sky.setColorAt(0, skies[land].darker(130));
  sky.setColorAt(1, skies[land].lighter(130));
  p.fillRect(QRectF(-0.5, -0.5, 1, 1), sky);
  Glow(p, QPointF(rng.Real(-0.2, 0.2), rng.Real(-0.25, -0.1)), 0.14, WithAlpha(QColor(0xff, 0xf8, 0xd0), 230));
  // Painted from far to near: each layer is filled down to 0.5, so it hides the foot of the one
  // behind. Crests fall from -0.12 for the farthest to 0.14 for the nearest, and land 3 keeps only
  // 0.3 of the height, which makes it nearly flat.
  for (int layer = 0; layer < 3; ++layer) {
    QPainterPath hills;
    double base = 0.02 + layer * 0.1;
    hills.moveTo(-0.5, 0.5);
    double phase = rng.Real(0, 6.3), height = 0.14 - layer * 0.03;
    for (double x = -0.5; x <= 0.5; x += 0.02)
      hills.lineTo(x, base - height * std::abs(std::sin(x * (4 + layer * 2) + phase)) * (land == 3 ? 0.3 : 1));
    // Adding 0.02 repeatedly gathers rounding error, so the loop may stop just short of 0.5. This
    // corner closes the shape either way, and the edge is outside the window.
    hills.lineTo(0.5, 0.5);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    // The farthest layer is mixed with 30 percent black and not lightened; the nearest gets no
    // black and is lightened to 130 percent.
    p.setBrush(Mix(grounds[land], Qt::black, 0.15 * (2 - layer)).lighter(100 + 15 * layer));
    p.drawPath(hills);
  }
  p.restore();
  QPainterPath ring = Holed(Circle(QPointF(0, 0), 0.45), window);
  PaintGold(p, ink, ring);
}

// ---- Traps ----

void Jaws(QPainter& p, const Ink& ink, Rng& rng) {
  int teeth = rng.Int(6, 9);
  for (double side : {-1.0, 1.0}) {
    QPainterPath jaw;
    jaw.moveTo(-0.42, 0);
    jaw.quadTo(0, side * 0.48, 0.42, 0);
    // The outer curve ended on the right, so the toothed edge is traced back to the left to keep
    // the outline in one loop. Each pass adds a root and then a tip half a step on; the last root
    // has no tip, which gives exactly `teeth` teeth. With 8, roots are 0.1 apart.
    for (int i = teeth; i >= 0; --i) {
      double x = -0.4 + 0.8 * i / teeth;
      // The edge bows away from the middle line, by 0.05 at x 0 and 0.018 at x 0.4. Tips go 0.07
      // back from it and so cross the line, which makes the two jaws overlap as if shut.
      double edge = side * 0.05 * (1 - x * x * 4);
      jaw.lineTo(x, edge + side * 0.04);
      if (i > 0) jaw.lineTo(x - 0.4 / teeth, edge - side * 0.07);
    }
    jaw.closeSubpath();
    PaintSteel(p, ink, jaw);
  }
  PaintGold(p, ink, Circle(QPointF(-0.42, 0), 0.05));
  PaintGold(p, ink, Circle(QPointF(0.42, 0), 0.05));
  Glow(p, QPointF(0, 0), 0.12, WithAlpha(ink.colours.accent, 200));
}

void Chains(QPainter& p, const Ink& ink, Rng& rng) {
  double tilt = rng.Real(20, 40);
  for (double side : {-1.0, 1.0}) {
    p.save();
    p.rotate(side * tilt);
    for (int i = -4; i <= 4; ++i) {
      QPainterPath link;
      // Links seen from the front alternate with links seen nearly edge-on. Centres are 0.1 apart
      // and the half lengths add up to 0.135, so neighbours overlap and read as joined.
      bool flat = i % 2 == 0;
      link.addEllipse(QPointF(i * 0.1, 0), flat ? 0.07 : 0.065, flat ? 0.035 : 0.015);
      QPainterPath hole;
      hole.addEllipse(QPointF(i * 0.1, 0), flat ? 0.045 : 0.05, flat ? 0.015 : 0.004);
      PaintSteel(p, ink, Holed(link, hole));
    }
    p.restore();
  }
  QPainterPath shackle;
  shackle.addEllipse(QPointF(0, -0.1), 0.1, 0.12);
  QPainterPath inner;
  inner.addEllipse(QPointF(0, -0.1), 0.065, 0.085);
  PaintSteel(p, ink, Holed(shackle, inner));
  QPainterPath lock;
  lock.addRoundedRect(QRectF(-0.13, -0.04, 0.26, 0.22), 0.03, 0.03);
  // Painted over the shackle, whose lower part runs down to 0.02 and disappears behind the lock's
  // top edge at -0.04.
  PaintGold(p, ink, lock);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x10, 0x08));
  p.drawEllipse(QPointF(0, 0.05), 0.025, 0.025);
  p.drawRect(QRectF(-0.01, 0.05, 0.02, 0.06));
}

void Cage(QPainter& p, const Ink& ink, Rng& rng) {
  Glow(p, QPointF(0, 0.05), 0.3, WithAlpha(ink.colours.accent, 180));
  int bars = rng.Int(5, 7);
  for (int i = 0; i < bars; ++i) {
    // Spaces the bars evenly with one at each end: five stand at -0.28, -0.14, 0, 0.14 and 0.28.
    double x = -0.28 + 0.56 * i / (bars - 1);
    PaintSteel(p, ink, Segment({x, -0.3}, {x, 0.38}, 0.03));
  }
  QPainterPath dome;
  dome.moveTo(-0.32, -0.28);
  dome.quadTo(0, -0.6, 0.32, -0.28);
  dome.lineTo(0.32, -0.22);
  dome.quadTo(0, -0.52, -0.32, -0.22);
  dome.closeSubpath();
  PaintGold(p, ink, dome);
  // Comes after the bars to cover their rounded lower ends.
  PaintGold(p, ink, Segment({-0.34, 0.38}, {0.34, 0.38}, 0.05));
  PaintGold(p, ink, Circle(QPointF(0, -0.48), 0.04));
}

void Manacle(QPainter& p, const Ink& ink, Rng& rng) {
  QPainterPath band = Holed(Circle(QPointF(0, 0), 0.3), Circle(QPointF(0, 0), 0.2));
  PaintSteel(p, ink, band);
  int spikes = rng.Int(6, 10);
  for (int i = 0; i < spikes; ++i) {
    double a = i * 2 * M_PI / spikes;
    QPointF dir(std::cos(a), std::sin(a)), n(-dir.y(), dir.x());
    // n is dir turned by a right angle, so it gives the spike its width. The base at 0.29 is
    // inside the band's outer radius of 0.3, which leaves no gap between spike and band.
    PaintSteel(p, ink, Polygon({dir * 0.29 + n * 0.04, dir * 0.44, dir * 0.29 - n * 0.04}));
  }
  Glow(p, QPointF(0, 0), 0.18, WithAlpha(ink.colours.accent, 200));
  PaintGold(p, ink, Circle(QPointF(0, 0.3), 0.05));
}

// Takes nothing from rng, so two of these differ only in their colours, light side and the rings
// and sparkles behind them.
void Mirror(QPainter& p, const Ink& ink, Rng& rng) {
  QPainterPath frame;
  frame.addEllipse(QPointF(0, 0), 0.26, 0.34);
  QPainterPath glass;
  glass.addEllipse(QPointF(0, 0), 0.2, 0.28);
  PaintGold(p, ink, Holed(frame, glass));
  FillWith(p, glass, QColor(0xf0, 0xf8, 0xff), Mix(ink.colours.body, QColor(0x80, 0xa0, 0xc0), 0.5),
           glass.boundingRect(), ink.lightSide, WithAlpha(Qt::white, 200), 0.006);
  p.setPen(QPen(WithAlpha(Qt::white, 200), 0.02, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-0.1, -0.16), QPointF(0.04, -0.22));
  for (double side : {-1.0, 1.0}) {
    QPainterPath arrow;
    arrow.moveTo(side * 0.34, -0.2);
    arrow.quadTo(side * 0.48, 0, side * 0.34, 0.2);
    // Flat caps end the shaft exactly at the curve's ends; round ones would bulge out around the
    // arrowhead.
    QPainterPath shaft = Stroke(arrow, 0.035, Qt::FlatCap);
    // The right arrow points down and the left one up, each being the other after half a turn, so
    // together they circle the glass.
    QPointF tip(side * 0.34, side > 0 ? 0.2 : -0.2);
    QPointF back = side > 0 ? QPointF(0, 0.06) : QPointF(0, -0.06);
    // Uniting head and shaft gives a single outline with no line across the joint, and one
    // gradient over both.
    shaft = shaft.united(Polygon({tip + QPointF(side * 0.06, -back.y()), tip + QPointF(-side * 0.08, back.y() * 0.3),
                                  tip + QPointF(side * 0.07, back.y() * 1.4)}));
    FillWith(p, shaft, Mix(ink.colours.accent, Qt::white, 0.5), ink.colours.body, shaft.boundingRect(), ink.lightSide,
             ink.colours.line, 0.006);
  }
  (void)rng;
}

void Pit(QPainter& p, const Ink& ink, Rng& rng) {
  QPainterPath hole;
  hole.addEllipse(QPointF(0, 0.18), 0.44, 0.14);
  FillWith(p, hole, QColor(0x30, 0x10, 0x20), QColor(0x00, 0x00, 0x00), hole.boundingRect(), ink.lightSide,
           ink.colours.line, 0.01);
  int spikes = rng.Int(5, 8);
  for (int i = 0; i < spikes; ++i) {
    // Eight spikes are about 0.091 apart and 0.08 wide, so their bases never overlap. The bases,
    // at y 0.2, all lie inside the dark ellipse, so the spikes seem to rise out of it.
    double x = -0.32 + 0.64 * i / (spikes - 1);
    double h = rng.Real(0.3, 0.5);
    PaintSteel(p, ink, Polygon({{x - 0.04, 0.2}, {x, 0.2 - h}, {x + 0.04, 0.2}}));
  }
  Glow(p, QPointF(0, 0.1), 0.2, WithAlpha(ink.colours.accent, 120));
}

}  // namespace

// The rings and sparkles go first to stay behind the emblem. Their draws also come first, so the
// emblem's own variation depends on how many they took.
void PaintEmblem(QPainter& p, const Ink& ink, int16_t kind, int16_t subKind, Rng& rng) {
  RuneRings(p, ink, rng);
  Sparkles(p, ink, rng, rng.Int(6, 14));
  if (kind == cards::KindTrap) {
    switch (subKind) {
      // The coin is tossed before the chosen painter runs, so it uses up one draw ahead of that
      // painter's own.
      case 8: (rng.Chance(0.5) ? Chains : Cage)(p, ink, rng); return;
      case 9: Manacle(p, ink, rng); return;
      case 13: Mirror(p, ink, rng); return;
      default: (rng.Chance(0.5) ? Jaws : Pit)(p, ink, rng); return;
    }
  }
  // Every kind other than a trap arrives here, and sub-kinds without a case share three general
  // emblems with equal chances.
  switch (subKind) {
    case 4: Lightning(p, ink, rng); return;
    case 5: Equipment(p, ink, rng); return;
    case 6: Pillar(p, ink, rng); return;
    case 7: Altar(p, ink, rng); return;
    case 11: Land(p, ink, rng); return;
    default: {
      int pick = rng.Int(0, 2);
      if (pick == 0) Orb(p, ink, rng);
      else if (pick == 1) Tome(p, ink, rng);
      else Burst(p, ink, rng);
      return;
    }
  }
}

}  // namespace morvask::card_art
