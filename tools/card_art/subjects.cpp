// The monsters' subjects by sub-type. Each is painted about its feet at
// (0, 0), one unit tall (up is negative y), in the card's palette; the seed
// varies pose, proportions and details.

#include <QLinearGradient>

#include <cmath>

#include "card_art.h"

namespace morvask::card_art {

namespace {

// The box passed to the fill calls of upright figures. Body, tail, arms and most heads share it
// instead of using their own bounds, so separately filled parts are shaded against one frame. It
// reaches 0.05 above the unit height.
const QRectF FigureBox(-0.5, -1.05, 1.0, 1.05);

QPainterPath Ellipse(QPointF c, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(c, rx, ry);
  return path;
}

// Builds an open polyline: the first point moves the pen, the rest draw to it. Nothing closes the
// path, so callers pass it through Stroke to give it thickness. An empty list yields an empty
// path.
QPainterPath Line(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (QPointF pt : points) {
    if (first) path.moveTo(pt);
    else path.lineTo(pt);
    first = false;
  }
  return path;
}

// A rough stone: an irregular polygon around `c`.
QPainterPath Chunk(QPointF c, double r, Rng& rng) {
  QPolygonF polygon;
  int corners = rng.Int(6, 8);
  // A fraction of one corner step. With 6 corners and turn 0.5 the first corner lies at 30 degrees
  // instead of 0, so stones with the same corner count don't line up.
  double turn = rng.Real(0, 1);
  for (int i = 0; i < corners; ++i) {
    double a = (i + turn) * 2 * M_PI / corners;
    // The corners stay between 0.75 and 1.1 of `r`, so a stone of radius 0.2 has corners 0.15 to
    // 0.22 from `c`. The 0.9 on the sine below then flattens it a little.
    double radius = r * rng.Real(0.75, 1.1);
    polygon << c + QPointF(std::cos(a) * radius, std::sin(a) * radius * 0.9);
  }
  QPainterPath path;
  path.addPolygon(polygon);
  path.closeSubpath();
  return path;
}

// A light steel grey with some of the card's own light body colour mixed in, so that metal still
// belongs to the palette. PaintMetal and the machines both start from it.
QColor Metal(const Ink& ink) { return Mix(QColor(0xd8, 0xdc, 0xe4), ink.colours.bodyLight, 0.25); }

// Shades from a lighter to a much darker version of the same metal. Qt's lighter(115) multiplies
// the brightness by 1.15 and darker(220) divides it by 2.2. The shape's own bounds are used, so
// even a thin blade gets the full contrast.
void PaintMetal(QPainter& p, const Ink& ink, const Shape& shape) {
  FillWith(p, shape, Metal(ink).lighter(115), Metal(ink).darker(220), shape.boundingRect(), ink.lightSide,
           ink.colours.line, 0.008);
}

// ---- Standing figures: spellcasters, warriors, fiends, angels, the undead ----

enum class Head { Plain, Hood, Hat, Helmet, Skull, Horns, Ears, Spikes };
// PaintFigure tests for None and for Bat and treats whatever is left as Feather, so a new kind of
// wing needs its own branch there.
enum class Wings { None, Bat, Feather };
// PaintHeld draws each value, and PaintFigure decides whether it goes behind or in front of the
// arms. A new value has to be added in both places, or it is never painted.
enum class Held { Nothing, Staff, Sword, Axe, Scythe, Spear };

// The recipe for a standing figure. PaintSubject and PaintThunder fill it in and PaintFigure reads
// it. The defaults give a bare-headed figure on two legs with empty, glowing hands, so a caller
// sets just what differs.
struct Figure {
  bool robe = false;
  bool tattered = false;
  Head head = Head::Plain;
  Wings wings = Wings::None;
  Held held = Held::Nothing;
  bool shield = false;
  bool halo = false;
  bool tail = false;
  bool cape = false;
};

// Paints the wing on the positive x side only; PaintFigure and PaintDragon call it twice with the
// painter mirrored. `span` stretches it sideways and `lift` raises the upper edge. The path runs
// from the shoulder to the top joint, on to the outer tip, then back along the scalloped lower
// edge.
void BatWing(QPainter& p, const Ink& ink, double span, double lift) {
  QPainterPath wing;
  wing.moveTo(0.06, -0.70);
  wing.quadTo(0.22, -0.86 - lift, 0.30 * span + 0.1, -0.98 - lift);
  wing.quadTo(0.48 * span, -0.9 - lift, 0.58 * span, -0.72 - lift * 0.5);
  int scallops = 4;
  QPointF prev(0.58 * span, -0.72 - lift * 0.5);
  for (int i = 1; i <= scallops; ++i) {
    double t = double(i) / scallops;
    // Steps in a straight line from the outer tip to (0.1, -0.52) near the body. With span 1 and
    // lift 0 the joins fall at (0.46, -0.67), (0.34, -0.62), (0.22, -0.57) and (0.1, -0.52).
    QPointF next(0.58 * span + (0.1 - 0.58 * span) * t, -0.72 - lift * 0.5 + (0.2 + lift * 0.5) * t);
    // The control point sits 0.06 above the straight line between two joins, which pulls the edge
    // up into a hollow and leaves the joins as points.
    QPointF mid = (prev + next) / 2 + QPointF(-0.02, -0.06);
    wing.quadTo(mid, next);
    prev = next;
  }
  wing.closeSubpath();
  QColor membrane = Mix(ink.colours.body, ink.colours.accent, 0.18);
  FillWith(p, wing, membrane.lighter(130), membrane.darker(150), wing.boundingRect(), ink.lightSide,
           ink.colours.line, 0.01);
  p.setPen(QPen(ink.colours.line, 0.012, Qt::SolidLine, Qt::RoundCap));
  // The wing's finger bones run from the top joint to the three inner joins of the lower edge. The
  // divisor 4 and the end point formula repeat those of the scallop loop, so both must change
  // together or the bones miss the points.
  for (int i = 1; i <= 3; ++i) {
    double t = double(i) / 4;
    p.drawLine(QPointF(0.30 * span + 0.1, -0.98 - lift), QPointF(0.58 * span + (0.1 - 0.58 * span) * t, -0.72 - lift * 0.5 + (0.2 + lift * 0.5) * t));
  }
}

// Paints the positive x side only, like BatWing, as three rows of separate feathers. Later rows
// are shorter, sit slightly higher and go over the earlier ones, hiding their roots.
void FeatherWing(QPainter& p, const Ink& ink, double span, double lift) {
  QColor white = Mix(ink.colours.bodyLight, Qt::white, 0.7);
  for (int row = 0; row < 3; ++row) {
    int feathers = 7 - row;
    // Counts down from the outermost feather so that those nearer the body overlap the ones
    // further out. The rows hold 7, 6 and 5 feathers, so the division by feathers - 1 below can't
    // hit zero.
    for (int i = feathers - 1; i >= 0; --i) {
      double t = double(i) / (feathers - 1);
      QPointF root(0.06 + 0.3 * span * t * (1 - row * 0.2), -0.74 - lift * t - 0.05 * row);
      double length = (0.34 - row * 0.08) * span * (0.6 + 0.5 * t);
      // The feathers fan out from 70 degrees at the body, hanging nearly straight down, to 10
      // degrees at the outer end, nearly level. Positive y is down, so the sine term lowers the
      // tip.
      double angle = (70 - 60 * t) * M_PI / 180;
      QPointF tip = root + QPointF(std::cos(angle) * length * 0.5, std::sin(angle) * length);
      // The width follows a sine arch but covers only 0.08 to 0.98 of the half turn. The feather
      // therefore starts at about a quarter of its full width and narrows to a blunt tip, with no
      // zero width at either end.
      QPainterPath feather = Tube([&](double s) { return root + (tip - root) * s; },
                                  [&](double s) { return 0.07 * (1 - row * 0.2) * std::sin(M_PI * std::min(0.98, s * 0.9 + 0.08)); }, 10);
      FillWith(p, feather, white, Mix(white, ink.colours.body, 0.45), feather.boundingRect(), ink.lightSide,
               WithAlpha(ink.colours.line, 140), 0.005);
    }
  }
}

// Hood and skull are complete heads with their own eyes and return early. The other kinds start
// from a plain oval, add to it or paint over it, and fall through to the eyes at the end; the
// helmet returns before that because its eyes sit in the visor. `rng` is drawn from for horns and
// hats only.
void PaintHead(QPainter& p, const Ink& ink, Head head, Rng& rng) {
  QPointF c(0, -0.86);
  double r = 0.062;
  switch (head) {
    case Head::Hood: {
      QPainterPath hood;
      hood.moveTo(-0.1, -0.76);
      hood.quadTo(-0.1, -0.96, 0.0, -1.0);
      hood.quadTo(0.1, -0.96, 0.1, -0.76);
      hood.quadTo(0, -0.72, -0.1, -0.76);
      FillBody(p, ink, hood, FigureBox);
      p.setPen(Qt::NoPen);
      p.setBrush(Mix(ink.colours.body, Qt::black, 0.7));
      p.drawEllipse(QPointF(0, -0.85), 0.05, 0.06);
      Eyes(p, ink, QPointF(-0.022, -0.86), QPointF(0.022, -0.86), 0.011);
      return;
    }
    case Head::Skull: {
      QColor bone = Mix(ink.colours.bodyLight, QColor(0xf0, 0xe8, 0xd0), 0.7);
      // The second, smaller ellipse sits 0.05 lower and forms the jaw below the round skull.
      Shape skull = Shape(Ellipse(c, r, r * 1.05)) + Ellipse(c + QPointF(0, 0.05), r * 0.6, r * 0.5);
      FillWith(p, skull, bone, bone.darker(170), skull.boundingRect(), ink.lightSide, ink.colours.line, 0.008);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x10, 0x08, 0x08));
      p.drawEllipse(QPointF(-0.024, -0.865), 0.018, 0.02);
      p.drawEllipse(QPointF(0.024, -0.865), 0.018, 0.02);
      // Small eyes go in the middle of the dark sockets, so they must be painted after them.
      Eyes(p, ink, QPointF(-0.024, -0.865), QPointF(0.024, -0.865), 0.007);
      return;
    }
    default:
      break;
  }
  Shape shape = Ellipse(c, r, r * 1.1);
  // Two pointed ears and a muzzle that sticks out to the right. They join the oval before
  // FillBody, so head and ears are filled in one go.
  if (head == Head::Ears) {
    shape += Polygon({{-0.05, -0.9}, {-0.085, -1.0}, {-0.02, -0.92}});
    shape += Polygon({{0.05, -0.9}, {0.085, -1.0}, {0.02, -0.92}});
    shape += Polygon({{0.03, -0.88}, {0.12, -0.84}, {0.11, -0.815}, {0.03, -0.82}});
  }
  if (head == Head::Spikes) {
    for (int i = 0; i < 5; ++i) {
      // Five spikes at -150, -120, -90, -60 and -30 degrees. Negative angles point up here, so
      // they fan over the crown. Each base lies at 0.8 of the radius, inside the oval, so no gap
      // shows; the middle tip reaches y = -0.984.
      double a = (-150 + i * 30) * M_PI / 180;
      QPointF base = c + QPointF(std::cos(a), std::sin(a)) * r * 0.8;
      QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * r * 2.0;
      shape += Polygon({base + QPointF(-0.02, 0), tip, base + QPointF(0.02, 0)});
    }
  }
  FillBody(p, ink, shape, FigureBox);
  if (head == Head::Horns) {
    // Drawn once, before the loop, so both horns of a pair bend alike. A larger value spreads them
    // wider and flattens their tips.
    double curl = rng.Real(0.6, 1.2);
    for (double side : {-1.0, 1.0}) {
      QPainterPath horn = Tube(
          [&](double t) {
            return QPointF(side * (0.04 + 0.09 * t * curl), -0.9 - 0.12 * t + 0.03 * t * t * curl);
          },
          [](double t) { return 0.035 * (1 - t) + 0.003; }, 12);
      FillWith(p, horn, QColor(0xe8, 0xe0, 0xc8), QColor(0x50, 0x40, 0x30), horn.boundingRect(), ink.lightSide,
               ink.colours.line, 0.006);
    }
  }
  if (head == Head::Helmet) {
    // A dome over the head down to the visor line, with a crest.
    QPainterPath dome;
    double hr = r * 1.12;
    QPointF hc = c + QPointF(0, -0.01);
    dome.moveTo(hc.x() - hr, -0.85);
    // Qt counts arc angles anticlockwise from three o'clock. Starting at 192 degrees, just below
    // the left side, and sweeping -204 goes over the top to -12, just below the right side. The
    // chord that closes the dome lies at about y = -0.856, in the middle of the visor slit.
    dome.arcTo(QRectF(hc.x() - hr, hc.y() - hr, 2 * hr, 2 * hr), 180 + 12, -204);
    dome.closeSubpath();
    Shape helmet = dome;
    helmet += Polygon({{-0.015, -0.93}, {0.0, -1.0}, {0.015, -0.93}});
    PaintMetal(p, ink, helmet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x08, 0x08, 0x10));
    p.drawRect(QRectF(-0.05, -0.865, 0.1, 0.018));
    Eyes(p, ink, QPointF(-0.022, -0.856), QPointF(0.022, -0.856), 0.007);
    // Leaves before the common eyes below, which would sit higher than the slit and land on the
    // metal.
    return;
  }
  if (head == Head::Hat) {
    QPainterPath hat;
    // Shifts the curves of the cone by `lean` and the tip by 1.6 times as much, so the hat bends
    // rather than tilts; the brim stays put. The tip is at y = -1.12, above FigureBox, and the
    // fill uses the hat's own bounds.
    double lean = rng.Real(-0.06, 0.08);
    hat.moveTo(-0.12, -0.905);
    hat.quadTo(0, -0.94, 0.12, -0.905);
    hat.quadTo(0.02, -0.93, 0.05, -0.93);
    hat.quadTo(0.03 + lean, -1.02, 0.06 + lean * 1.6, -1.12);
    hat.quadTo(-0.02 + lean, -1.02, -0.05, -0.93);
    hat.quadTo(-0.02, -0.93, -0.12, -0.905);
    FillWith(p, hat, Mix(ink.colours.bodyLight, ink.colours.accent, 0.3), ink.colours.body, hat.boundingRect(),
             ink.lightSide, ink.colours.line, 0.008);
  }
  Eyes(p, ink, QPointF(-0.022, -0.865), QPointF(0.024, -0.865), 0.009);
}

// Paints one item gripped at `hand`, with offsets relative to that point. Sword and spear swing by
// a random angle; the other items have a fixed pose. `ink.presence` widens the glows of the empty
// hand, the staff and the sword.
void PaintHeld(QPainter& p, const Ink& ink, Held held, QPointF hand, Rng& rng) {
  switch (held) {
    case Held::Nothing:
      Glow(p, hand, 0.06 + 0.05 * ink.presence, WithAlpha(ink.colours.accent, 200));
      return;
    case Held::Staff: {
      QPointF top = hand + QPointF(0.02, -0.32), bottom = hand + QPointF(-0.02, 0.4);
      QPainterPath staff = Stroke(Line({bottom, top}), 0.022);
      FillWith(p, staff, QColor(0xb0, 0x80, 0x50), QColor(0x40, 0x24, 0x10), staff.boundingRect(), ink.lightSide,
               ink.colours.line, 0.005);
      Glow(p, top, 0.13 + 0.08 * ink.presence, WithAlpha(ink.colours.accent, 220));
      p.setBrush(Mix(ink.colours.accent, Qt::white, 0.6));
      p.drawEllipse(top, 0.028, 0.028);
      return;
    }
    case Held::Sword:
    case Held::Spear: {
      double angle = rng.Real(-35, 10) * M_PI / 180;
      // Angle 0 points straight up, because up is negative y; -35 degrees leans the weapon in
      // towards the head and 10 leans it outwards. `n` is the direction across the weapon, used
      // for the widths of blade, spearhead and guard.
      QPointF dir(std::sin(angle), -std::cos(angle));
      QPointF n(-dir.y(), dir.x());
      double length = held == Held::Spear ? 0.62 : 0.42;
      if (held == Held::Spear) {
        // The shaft continues 0.25 behind the hand, so the spear is held part of the way up. The
        // head starts 0.02 below the end of the shaft and so covers the joint.
        QPainterPath shaft = Stroke(Line({hand - dir * 0.25, hand + dir * length}), 0.016);
        FillWith(p, shaft, QColor(0xa0, 0x78, 0x48), QColor(0x40, 0x28, 0x10), shaft.boundingRect(), ink.lightSide,
                 ink.colours.line, 0.004);
        QPointF tip = hand + dir * length;
        PaintMetal(p, ink, Polygon({tip + n * 0.03, tip + dir * 0.12, tip - n * 0.03, tip - dir * 0.02}));
        return;
      }
      QPointF guard = hand + dir * 0.04;
      QPainterPath blade = Polygon({guard + n * 0.022, guard + dir * length + n * 0.014, guard + dir * (length + 0.06),
                                    guard + dir * length - n * 0.014, guard - n * 0.022});
      // Painted before the blade, so the light shows around the metal instead of over it.
      Glow(p, guard + dir * length * 0.6, 0.1 * ink.presence + 0.02, WithAlpha(ink.colours.accent, 120));
      PaintMetal(p, ink, blade);
      QPainterPath cross = Stroke(Line({guard + n * 0.06, guard - n * 0.06}), 0.022);
      FillWith(p, cross, QColor(0xf0, 0xd0, 0x70), QColor(0x60, 0x40, 0x10), cross.boundingRect(), ink.lightSide,
               ink.colours.line, 0.004);
      return;
    }
    case Held::Axe:
    case Held::Scythe: {
      // The scythe has a long shaft reaching 0.42 both above and below the hand; the axe handle is
      // short, from 0.26 above to 0.1 below. The axe head opens to the right, away from the body,
      // while the scythe blade sweeps 0.34 to the left, over the figure.
      QPointF top = hand + QPointF(0.03, held == Held::Scythe ? -0.42 : -0.26);
      QPointF bottom = hand + QPointF(-0.02, held == Held::Scythe ? 0.42 : 0.1);
      QPainterPath shaft = Stroke(Line({bottom, top}), 0.02);
      FillWith(p, shaft, QColor(0x90, 0x70, 0x50), QColor(0x30, 0x20, 0x10), shaft.boundingRect(), ink.lightSide,
               ink.colours.line, 0.004);
      QPainterPath head;
      if (held == Held::Axe) {
        head.moveTo(top + QPointF(0, 0.02));
        head.quadTo(top + QPointF(0.16, -0.06), top + QPointF(0.15, -0.02));
        head.quadTo(top + QPointF(0.11, 0.06), top + QPointF(0.15, 0.13));
        head.quadTo(top + QPointF(0.12, 0.1), top + QPointF(0, 0.08));
        head.closeSubpath();
      } else {
        head.moveTo(top);
        head.quadTo(top + QPointF(-0.2, -0.06), top + QPointF(-0.34, 0.1));
        head.quadTo(top + QPointF(-0.18, 0.0), top + QPointF(0.0, 0.04));
        head.closeSubpath();
      }
      PaintMetal(p, ink, head);
      return;
    }
  }
}

void PaintShield(QPainter& p, const Ink& ink, QPointF hand, Rng& rng) {
  QPainterPath shield;
  // An even choice between a round shield and one with a flat top and a pointed foot. Both are
  // built around `hand`, which the inner rim and the star rely on as their centre.
  if (rng.Chance(0.5)) {
    shield.addEllipse(hand, 0.11, 0.11);
  } else {
    shield.moveTo(hand + QPointF(-0.1, -0.12));
    shield.lineTo(hand + QPointF(0.1, -0.12));
    shield.quadTo(hand + QPointF(0.11, 0.06), hand + QPointF(0, 0.17));
    shield.quadTo(hand + QPointF(-0.11, 0.06), hand + QPointF(-0.1, -0.12));
  }
  QColor face = Mix(ink.colours.bodyLight, ink.colours.accent, 0.25);
  FillWith(p, shield, face.lighter(120), face.darker(200), shield.boundingRect(), ink.lightSide, ink.colours.line,
           0.01);
  p.setPen(QPen(QColor(0xf0, 0xd0, 0x70), 0.014));
  p.setBrush(Qt::NoBrush);
  // Qt applies the last call of the chain first: the path moves to the origin, shrinks to 0.78 and
  // moves back, so the rim stays centred on the hand. The round shield's 0.11 radius becomes
  // 0.0858. Since the path is mapped and not the painter, the pen keeps its width.
  p.drawPath(QTransform().translate(hand.x(), hand.y()).scale(0.78, 0.78).translate(-hand.x(), -hand.y()).map(shield));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xd0, 0x70));
  p.drawPath(StarPath(hand, 0.04, 0.018, rng.Int(4, 6)));
}

// Paints from back to front: halo glow, wings, cape, tail, legs and torso or robe, arms with the
// weapon, shield, head and halo ring. Nothing sorts the parts later, so moving a step changes what
// covers what. Several random values are drawn only when their part is present, so the flags also
// affect the draws that follow.
void PaintFigure(QPainter& p, const Ink& ink, const Figure& f, Rng& rng) {
  // Drawn once for the figure, so left and right wing match.
  double span = rng.Real(0.85, 1.15), lift = rng.Real(-0.05, 0.12);
  if (f.halo) {
    Glow(p, QPointF(0, -0.86), 0.3, WithAlpha(ink.colours.light, 170));
  }
  if (f.wings != Wings::None) {
    for (double side : {-1.0, 1.0}) {
      // The mirroring for the left wing has to end with each pass; without the restore, the rest
      // of the figure would be flipped too.
      p.save();
      p.scale(side, 1);
      if (f.wings == Wings::Bat) BatWing(p, ink, span, lift);
      else FeatherWing(p, ink, span, lift);
      p.restore();
    }
  }
  if (f.cape) {
    QPainterPath cape;
    double sway = rng.Real(0.05, 0.2);
    cape.moveTo(-0.12, -0.74);
    cape.lineTo(0.12, -0.74);
    cape.quadTo(0.2, -0.4, 0.16 + sway, -0.08);
    cape.quadTo(0.0, -0.12, -0.2 + sway * 0.3, -0.06);
    cape.quadTo(-0.2, -0.4, -0.12, -0.74);
    QColor cloth = Mix(ink.colours.accent, QColor(0x80, 0x10, 0x10), 0.6);
    FillWith(p, cape, cloth, cloth.darker(260), cape.boundingRect(), ink.lightSide, ink.colours.line, 0.008);
  }
  if (f.tail) {
    double swing = rng.Real(0.6, 1.2);
    Shape tail = Tube([&](double t) { return QPointF(-0.05 - 0.3 * t * swing, -0.45 + 0.35 * t - 0.25 * t * t); },
                             [](double t) { return 0.04 * (1 - t) + 0.01; }, 16);
    // Repeats the tail curve at t = 1, where y is -0.45 + 0.35 - 0.25 = -0.35, so the barb sits on
    // the end of the tail. A change to the curve has to be carried over here.
    QPointF tip(-0.05 - 0.3 * swing, -0.35);
    tail += Polygon({tip + QPointF(0.0, -0.04), tip + QPointF(-0.07, 0.0), tip + QPointF(0.0, 0.04)});
    FillBody(p, ink, tail, FigureBox);
  }
  double stance = rng.Real(0.06, 0.14);
  // Added with the same sign to both legs, so the knees shift to the same side, while `stance`
  // spreads the feet apart.
  double knee = rng.Real(-0.03, 0.03);
  Shape body;
  if (!f.robe) {
    // The legs start at y = -0.46, inside the torso, which reaches down to -0.42. This overlap
    // keeps the hips from coming apart.
    body += Stroke(Line({{-0.06, -0.46}, {-stance * 0.7 + knee, -0.24}, {-stance, -0.02}}), 0.07);
    body += Stroke(Line({{0.06, -0.46}, {stance * 0.7 + knee, -0.24}, {stance, -0.02}}), 0.07);
  }
  QPainterPath torso;
  torso.moveTo(-0.13, -0.74);
  torso.quadTo(0, -0.79, 0.13, -0.74);
  torso.lineTo(0.085, -0.5);
  torso.lineTo(0.1, -0.42);
  torso.lineTo(-0.1, -0.42);
  torso.lineTo(-0.085, -0.5);
  torso.closeSubpath();
  body += torso;
  if (f.robe) {
    QPainterPath robe;
    double hem = rng.Real(0.2, 0.28);
    robe.moveTo(-0.12, -0.74);
    robe.lineTo(0.12, -0.74);
    robe.quadTo(0.15, -0.4, hem, 0.0);
    if (f.tattered) {
      int teeth = 7;
      for (int i = 1; i <= teeth; ++i) {
        // Walks the hem from right to left in seven steps, with a notch halfway between
        // neighbouring points. With hem 0.21 the first point is at x = 0.15 and its notch at 0.18.
        // The seventh lands exactly on -hem, where the left side of the robe begins.
        double x = hem - 2 * hem * i / teeth;
        robe.lineTo(x + hem / teeth, -0.08 * rng.Real(0.4, 1.2));
        robe.lineTo(x, 0.0);
      }
    } else {
      // A whole hem sags a little instead; the curve's lowest point is 0.015 below the feet line,
      // half the height of its control point.
      robe.quadTo(0, 0.03, -hem, 0.0);
    }
    robe.quadTo(-0.15, -0.4, -0.12, -0.74);
    body += robe;
  }
  // The neck runs from inside the torso to y = -0.8, just under the lower edge of the plain head.
  body += Stroke(Line({{0, -0.8}, {0, -0.74}}), 0.06);
  FillBody(p, ink, body, FigureBox);
  if (f.robe) {
    p.setPen(QPen(WithAlpha(ink.colours.accent, 150), 0.012));
    p.drawLine(QPointF(0, -0.72), QPointF(0, -0.02));
    p.setPen(QPen(WithAlpha(QColor(0xf0, 0xd0, 0x70), 200), 0.02));
    p.drawLine(QPointF(-0.1, -0.5), QPointF(0.1, -0.5));
  }
  // Arms: the near one holds the weapon high, the far one the shield or a glow.
  QPointF weaponHand(0.24 + rng.Real(-0.03, 0.05), rng.Real(-0.78, -0.55));
  QPointF otherHand(-0.2 + rng.Real(-0.06, 0.02), rng.Real(-0.6, -0.42));
  Shape arms = Stroke(Line({{0.12, -0.72}, {0.2, -0.6}, weaponHand}), 0.05);
  arms += Stroke(Line({{-0.12, -0.72}, {-0.19, -0.58}, otherHand}), 0.05);
  // Long shafts go in before the arms, so that the hand closes over them. Sword, axe and the glow
  // of an empty hand follow after the arms. The two conditions together name every Held value
  // exactly once, so PaintHeld runs once per figure.
  if (f.held == Held::Scythe || f.held == Held::Staff || f.held == Held::Spear)
    PaintHeld(p, ink, f.held, weaponHand, rng);
  FillBody(p, ink, arms, FigureBox, 0.01);
  if (f.held == Held::Sword || f.held == Held::Axe || f.held == Held::Nothing) PaintHeld(p, ink, f.held, weaponHand, rng);
  // The far hand gets the shield or, if the near hand holds something, a small glow. With nothing
  // held and no shield it stays bare, because PaintHeld has already lit the near hand.
  if (f.shield) PaintShield(p, ink, otherHand, rng);
  else if (f.held != Held::Nothing) Glow(p, otherHand, 0.04 + 0.05 * ink.presence, WithAlpha(ink.colours.accent, 170));
  // The head comes after arms and weapon so that a raised arm or a scythe blade doesn't cover the
  // face.
  PaintHead(p, ink, f.head, rng);
  if (f.halo) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Mix(ink.colours.light, QColor(0xff, 0xe0, 0x80), 0.6), 0.016));
    p.drawEllipse(QPointF(0, -0.99), 0.08, 0.022);
  }
}

// ---- Four-legged beasts and dinosaurs ----

void PaintBeast(QPainter& p, const Ink& ink, Rng& rng, bool saurian) {
  double bulk = saurian ? rng.Real(1.15, 1.35) : rng.Real(0.9, 1.1);
  Shape tail = Tube(
      [&](double t) {
        // A dinosaur's tail drops from the hip to (-0.63, -0.12); a beast's rises and curls up to
        // (-0.48, -0.71).
        return saurian ? QPointF(-0.25 - 0.38 * t, -0.42 + 0.3 * t) : QPointF(-0.3 - 0.18 * t, -0.46 - 0.25 * t * t);
      },
      [&](double t) { return (saurian ? 0.14 : 0.05) * (1 - t) + 0.01; }, 16);
  Shape body = Shape(tail) + Ellipse(QPointF(-0.02, -0.42), 0.3 * bulk, 0.14 * bulk) +
               Ellipse(QPointF(0.16, -0.44), 0.14 * bulk, 0.15 * bulk);
  // One value for the four legs, so they lean the same way and read as a single stride.
  double step = rng.Real(-0.05, 0.05);
  for (double x : {-0.2, -0.1, 0.14, 0.24}) {
    double w = saurian ? 0.085 : 0.055;
    body += Stroke(Line({{x, -0.4}, {x + step - 0.02, -0.2}, {x + step, -0.01}}), w);
  }
  // The height is drawn at random for beasts only; a dinosaur's head stays at -0.74 and takes no
  // second number from `rng`.
  QPointF head(0.38 + rng.Real(-0.02, 0.04), saurian ? -0.74 : -0.68 + rng.Real(-0.04, 0.06));
  body += Tube([&](double t) { return QPointF(0.2, -0.5) + (head - QPointF(0.2, -0.5)) * t; },
                          [&](double t) { return (saurian ? 0.16 : 0.12) * (1 - 0.4 * t); }, 8);
  double hs = saurian ? 1.5 : 1.0;
  body += Ellipse(head, 0.085 * hs, 0.065 * hs);
  QPainterPath snout = Polygon({head + QPointF(0.02, -0.05 * hs), head + QPointF(0.17 * hs, -0.01 * hs),
                                head + QPointF(0.16 * hs, 0.03 * hs), head + QPointF(0.02, 0.05 * hs)});
  body += snout;
  if (saurian) {
    for (int i = 0; i < 7; ++i) {
      double t = i / 6.0;
      QPointF base(-0.45 + 0.7 * t, -0.5 - 0.1 * std::sin(t * M_PI) * bulk);
      // The 0.2 shifts the arch towards the tail, so the plates are about 0.036 high at the rear,
      // close to 0.1 in the middle and almost nothing at the neck. Their bases go 0.04 into the
      // back, so they join the body.
      double h = 0.08 * std::sin(t * M_PI + 0.2) + 0.02;
      body += Polygon({base + QPointF(-0.04, 0.04), base + QPointF(0, -h), base + QPointF(0.04, 0.04)});
    }
  } else {
    body += Polygon({head + QPointF(-0.05, -0.04), head + QPointF(-0.06, -0.14), head + QPointF(0.0, -0.05)});
    if (rng.Chance(0.5)) {
      for (int i = 0; i < 5; ++i) {
        // Tufts of the mane climb from the base of the neck to four fifths of the way to the head,
        // which leaves the ear clear.
        QPointF base = QPointF(0.2, -0.52) + (head - QPointF(0.2, -0.52)) * (i / 5.0);
        body += Polygon({base + QPointF(-0.04, 0), base + QPointF(-0.08, -0.09), base + QPointF(0.03, -0.02)});
      }
    }
  }
  // Wider and lower than FigureBox, to suit an animal that is longer than it is tall.
  FillBody(p, ink, body, QRectF(-0.6, -0.9, 1.2, 0.9));
  if (saurian) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf0, 0xe0));
    // Four teeth pointing down along the snout. They are painted after the body, or its fill would
    // cover them. The last starts at 0.144 times the head scale, short of the snout's 0.17.
    for (int i = 0; i < 4; ++i) {
      QPointF t = head + QPointF((0.06 + i * 0.028) * hs, 0.025 * hs);
      p.drawPath(Polygon({t, t + QPointF(0.012, 0.03), t + QPointF(0.024, 0)}));
    }
  }
  Eyes(p, ink, head + QPointF(0.02 * hs, -0.025 * hs), head + QPointF(0.05 * hs, -0.03 * hs), 0.011);
}

// ---- Serpents: dragons, reptiles and sea serpents share the long body ----

Shape SerpentHead(QPointF at, double size, double turn, bool horns) {
  QTransform t;
  t.translate(at.x(), at.y());
  t.rotate(turn);
  t.scale(size, size);
  QPainterPath outline;
  outline.moveTo(-0.05, -0.04);
  outline.quadTo(0.05, -0.07, 0.16, -0.02);
  outline.lineTo(0.17, 0.01);
  outline.quadTo(0.06, 0.05, -0.05, 0.04);
  outline.closeSubpath();
  Shape head = outline;
  if (horns) {
    head += Polygon({{-0.02, -0.04}, {-0.13, -0.13}, {0.02, -0.05}});
    head += Polygon({{0.03, -0.05}, {-0.05, -0.16}, {0.06, -0.05}});
  }
  return head.Mapped(t);
}

// The wings go first, behind the body, and come from BatWing moved down by 0.1 and widened by 1.1.
// Tail, trunk, legs, foreleg, neck and head are then gathered into one Shape and filled together.
void PaintDragon(QPainter& p, const Ink& ink, Rng& rng) {
  double span = rng.Real(1.0, 1.3), lift = rng.Real(0.0, 0.15);
  for (double side : {-1.0, 1.0}) {
    p.save();
    p.translate(0.0, 0.1);
    p.scale(side * 1.1, 1.0);
    BatWing(p, ink, span, lift);
    p.restore();
  }
  double sway = rng.Real(0.08, 0.2);
  Shape body = Tube([&](double t) { return QPointF(-0.05 - 0.45 * t, -0.3 + 0.28 * t - 0.1 * std::sin(t * M_PI)); },
                           [](double t) { return 0.16 * (1 - t) + 0.012; }, 18);
  body += Ellipse(QPointF(0.0, -0.38), 0.17, 0.22);
  body += Stroke(Line({{0.06, -0.25}, {0.14, -0.12}, {0.1, -0.01}}), 0.1);
  body += Stroke(Line({{-0.08, -0.25}, {-0.12, -0.1}, {-0.06, -0.01}}), 0.1);
  body += Stroke(Line({{0.1, -0.48}, {0.2, -0.4}, {0.22, -0.3}}), 0.05);
  QPointF head(0.14 + sway * 0.5, -0.9);
  body += Tube([&](double t) {
                            // At t = 1 the sine is zero and the other terms add up to head.x() and
                            // -0.9, so the neck meets the head whatever the sway. Squaring t keeps
                            // the lower neck over the trunk and saves most of the shift for the
                            // top.
                            return QPointF(0.02 + sway * std::sin(t * M_PI) + (head.x() - 0.02) * t * t, -0.5 - 0.4 * t);
                          },
                          [](double t) { return 0.13 * (1 - 0.45 * t); }, 18);
  body += SerpentHead(head, 1.0, rng.Real(-10, 20), true);
  FillBody(p, ink, body, FigureBox);
  p.setPen(QPen(WithAlpha(ink.colours.bodyLight.lighter(140), 120), 0.008));
  for (int i = 0; i < 6; ++i) {
    double y = -0.5 + i * 0.05;
    p.drawLine(QPointF(-0.06, y), QPointF(0.07, y + 0.01));
  }
  Eyes(p, ink, head + QPointF(0.04, -0.03), head + QPointF(0.07, -0.03), 0.011);
  // A glow just beyond the nose, which ends at 0.17 from the head point. Only cards with a
  // presence above 0.5 get it.
  if (ink.presence > 0.5) Glow(p, head + QPointF(0.2, 0.0), 0.08 * ink.presence, WithAlpha(ink.colours.accent, 180));
}

// Two pictures share the random phase that bends the neck. With `sea` set, arches and a neck rise
// from a waterline at y = 0 and the method returns early; otherwise the snake rears up from a flat
// coil on the ground.
void PaintSerpent(QPainter& p, const Ink& ink, Rng& rng, bool sea) {
  double phase = rng.Real(0, 6.28);
  if (sea) {
    int coils = rng.Int(2, 3);
    Shape body;
    for (int i = 0; i < coils; ++i) {
      double cx = -0.4 + i * 0.22, r = 0.09 + 0.02 * i;
      // Half a loop that leaves the water at cx - r, peaks at 1.2 r and dips back in at cx + r.
      // The second coil, with cx -0.18 and r 0.11, runs from x = -0.29 to -0.07 and is 0.132 high.
      body += Tube([&](double t) { return QPointF(cx - r * std::cos(t * M_PI), -r * 1.2 * std::sin(t * M_PI)); },
                              [&](double) { return 0.07 + 0.01 * i; }, 14);
    }
    QPointF head(0.2 + rng.Real(-0.04, 0.08), -0.8);
    body += Tube([&](double t) {
                              // The factor (1 - t) fades the wave out towards the top, so the neck
                              // ends exactly at the head for any phase.
                              return QPointF(0.12 + 0.1 * std::sin(t * 3 + phase) * (1 - t) + (head.x() - 0.12) * t, -0.8 * t);
                            },
                            [](double t) { return 0.12 * (1 - 0.4 * t); }, 18);
    body += SerpentHead(head, 1.1, rng.Real(-5, 25), rng.Chance(0.5));
    FillBody(p, ink, body, FigureBox);
    p.setPen(Qt::NoPen);
    // Pale foam along the waterline, painted over the body to cover the cut ends of the coils and
    // the neck. There are four patches even when there are only two coils.
    for (int i = 0; i < 4; ++i) {
      p.setBrush(WithAlpha(Qt::white, 110));
      p.drawEllipse(QPointF(-0.4 + i * 0.22, 0.0), 0.12, 0.02);
    }
    Eyes(p, ink, head + QPointF(0.05, -0.035), head + QPointF(0.08, -0.035), 0.012);
    return;
  }
  bool hood = rng.Chance(0.5);
  Shape body = Shape(Ellipse(QPointF(0, -0.06), 0.3, 0.07)) + Ellipse(QPointF(0.02, -0.13), 0.22, 0.06);
  QPointF head(0.1 + rng.Real(-0.06, 0.06), -0.78);
  body += Tube([&](double t) {
                            // The wave is at most 0.15 wide at the bottom, which keeps the start
                            // of the neck within the upper coil. It fades to nothing at the head.
                            return QPointF(0.15 * std::sin(t * 4 + phase) * (1 - t) + head.x() * t, -0.12 - 0.66 * t);
                          },
                          [](double t) { return 0.1 * (1 - 0.3 * t); }, 22);
  if (hood) body += Ellipse(head + QPointF(-0.02, 0.1), 0.1, 0.14);
  body += SerpentHead(head, 0.9, rng.Real(-5, 25), false);
  FillBody(p, ink, body, FigureBox);
  p.setPen(QPen(WithAlpha(ink.colours.accent, 110), 0.01));
  for (int i = 0; i < 8; ++i) {
    double t = 0.1 + i * 0.1;
    // The same curve as the neck above, sampled from t = 0.1 to 0.8, so the bands lie on the body
    // and stop short of the head. Both formulas must be changed together.
    QPointF c(0.15 * std::sin(t * 4 + phase) * (1 - t) + head.x() * t, -0.12 - 0.66 * t);
    p.drawLine(c + QPointF(-0.035, 0), c + QPointF(0.035, 0.01));
  }
  Eyes(p, ink, head + QPointF(0.04, -0.03), head + QPointF(0.065, -0.03), 0.01);
  p.setPen(QPen(QColor(0xd0, 0x20, 0x20), 0.008));
  // The tongue starts at 0.15, about where the nose of a head of size 0.9 ends (0.17 * 0.9 =
  // 0.153).
  p.drawLine(head + QPointF(0.15, 0.0), head + QPointF(0.22, 0.02));
}

// ---- Birds, insects and fish ----

void PaintBird(QPainter& p, const Ink& ink, Rng& rng) {
  // Moves the origin to the middle of the bird and tilts it; the coordinates below are relative to
  // that. The change isn't undone on return, and PaintSubject paints nothing after this call.
  p.translate(0, -0.55);
  p.rotate(rng.Real(-12, 12));
  double raise = rng.Real(0.6, 1.1);
  QColor feather = Mix(ink.colours.bodyLight, ink.colours.accent, 0.15);
  for (double side : {-1.0, 1.0}) {
    QPainterPath wing;
    wing.moveTo(0.0, -0.02);
    wing.quadTo(side * 0.25, -0.35 * raise, side * 0.5, -0.38 * raise);
    int tips = 6;
    for (int i = 1; i <= tips; ++i) {
      double t = double(i) / tips;
      // Steps from the wing's outer end in towards the body. The line before each tip goes 0.05
      // further out and 0.06 lower, which cuts the edge into feather ends. With raise 1 the first
      // tip is at x = 0.437, y = -0.31.
      QPointF tip(side * (0.5 - 0.38 * t), -0.38 * raise + 0.42 * raise * t);
      wing.lineTo(tip + QPointF(side * 0.05, 0.06));
      wing.lineTo(tip);
    }
    wing.closeSubpath();
    FillWith(p, wing, feather.lighter(120), ink.colours.body, wing.boundingRect(), ink.lightSide, ink.colours.line,
             0.01);
  }
  Shape tail = Polygon({{-0.04, 0.12}, {-0.1, 0.38}, {0.0, 0.33}, {0.1, 0.38}, {0.04, 0.12}});
  Shape body = Shape(tail) + Ellipse(QPointF(0, 0.03), 0.08, 0.16) + Ellipse(QPointF(0, -0.17), 0.055, 0.055);
  FillBody(p, ink, body, QRectF(-0.2, -0.3, 0.4, 0.7));
  QPainterPath beak = Polygon({{0.03, -0.18}, {0.13, -0.15}, {0.03, -0.13}});
  FillWith(p, beak, QColor(0xf8, 0xd0, 0x50), QColor(0x90, 0x60, 0x10), beak.boundingRect(), ink.lightSide,
           ink.colours.line, 0.005);
  Eyes(p, ink, QPointF(0.01, -0.185), QPointF(0.035, -0.185), 0.009);
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 0.014, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-0.03, 0.17), QPointF(-0.05, 0.26));
  p.drawLine(QPointF(0.03, 0.17), QPointF(0.05, 0.26));
}

// Paints either a horned beetle or a slimmer insect with two clear wings, both facing right. Legs
// and wings come first so that the body covers the places where they join it.
void PaintInsect(QPainter& p, const Ink& ink, Rng& rng) {
  bool beetle = rng.Chance(0.5);
  p.setPen(QPen(ink.colours.line, 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    double x = -0.1 + i * 0.1;
    double reach = 0.22 + rng.Real(-0.03, 0.03);
    p.drawPolyline(QPolygonF({QPointF(x, -0.3), QPointF(x - reach * 0.5, -0.4), QPointF(x - reach, -0.01)}));
    p.drawPolyline(QPolygonF({QPointF(x, -0.3), QPointF(x + reach * 0.4, -0.38), QPointF(x + reach * 0.7, -0.01)}));
  }
  if (!beetle) {
    for (double tilt : {-25.0, -5.0}) {
      p.save();
      p.translate(-0.02, -0.42);
      // Both wings turn around the same shoulder point. The ellipse reaches slightly past that
      // point, so its inner end stays near the thorax at either tilt.
      p.rotate(tilt);
      p.setPen(QPen(WithAlpha(Qt::white, 150), 0.006));
      p.setBrush(WithAlpha(Mix(ink.colours.accent, Qt::white, 0.6), 90));
      p.drawEllipse(QPointF(-0.2, -0.08), 0.26, 0.09);
      p.restore();
    }
  }
  Shape body = Shape(Ellipse(QPointF(-0.2, -0.32), beetle ? 0.24 : 0.22, beetle ? 0.15 : 0.1)) +
               Ellipse(QPointF(0.07, -0.35), 0.08, 0.075) + Ellipse(QPointF(0.18, -0.4), 0.065, 0.06);
  if (beetle) body += Polygon({{0.2, -0.44}, {0.34, -0.62}, {0.26, -0.42}});
  FillBody(p, ink, body, QRectF(-0.45, -0.5, 0.7, 0.3));
  p.setPen(QPen(WithAlpha(ink.colours.accent, 130), 0.01));
  if (beetle) {
    p.drawLine(QPointF(-0.02, -0.32), QPointF(-0.42, -0.32));
  } else {
    for (int i = 0; i < 4; ++i) p.drawLine(QPointF(-0.3 + i * 0.06, -0.4), QPointF(-0.3 + i * 0.06, -0.24));
  }
  p.setPen(QPen(ink.colours.line, 0.01));
  // The antennae are two open curves in one path. With a brush set, Qt would fill the area between
  // each curve and its chord.
  p.setBrush(Qt::NoBrush);
  QPainterPath antennae;
  antennae.moveTo(0.2, -0.45);
  antennae.quadTo(0.26, -0.62, 0.36, -0.66);
  antennae.moveTo(0.22, -0.44);
  antennae.quadTo(0.32, -0.56, 0.42, -0.56);
  p.drawPath(antennae);
  Eyes(p, ink, QPointF(0.2, -0.42), QPointF(0.225, -0.41), 0.014);
}

// Like PaintBird, this moves and tilts the painter and leaves it so on return. The fish faces
// right, with its middle at the new origin.
void PaintFish(QPainter& p, const Ink& ink, Rng& rng) {
  p.translate(0, -0.5);
  p.rotate(rng.Real(-15, 15));
  double fat = rng.Real(0.14, 0.22);
  QPainterPath lens;
  lens.moveTo(-0.3, 0);
  // A quadratic curve reaches only half the height of its control point here, so the body is 0.8 *
  // fat high on each side: 0.16 for fat 0.2. The fins start near 0.7 * fat, close to this edge,
  // and follow when `fat` changes.
  lens.quadTo(0.0, -fat * 1.6, 0.36, 0.0);
  lens.quadTo(0.0, fat * 1.6, -0.3, 0.0);
  Shape body = lens;
  body += Polygon({{-0.26, 0.0}, {-0.46, -0.14}, {-0.41, 0.0}, {-0.46, 0.14}});
  body += Polygon({{-0.1, -fat * 0.7}, {0.0, -fat * 1.5}, {0.12, -fat * 0.75}});
  body += Polygon({{0.0, fat * 0.7}, {-0.06, fat * 1.3}, {0.1, fat * 0.7}});
  FillBody(p, ink, body, QRectF(-0.46, -0.3, 0.82, 0.6));
  p.save();
  // Limits the rows of scales to the body, as the grid itself is a plain rectangle. The restore
  // after the loops lifts the clip again; otherwise the gill, eye and bubbles would be cut as
  // well.
  p.setClipPath(lens);
  p.setPen(QPen(WithAlpha(ink.colours.bodyLight.lighter(150), 90), 0.008));
  p.setBrush(Qt::NoBrush);
  for (double x = -0.25; x < 0.2; x += 0.06)
    for (double y = -0.2; y < 0.2; y += 0.06) p.drawArc(QRectF(x, y, 0.06, 0.06), 90 * 16, 180 * 16);
  p.restore();
  p.setPen(QPen(ink.colours.line, 0.01));
  p.drawArc(QRectF(0.14, -0.08, 0.08, 0.16), -60 * 16, 120 * 16);
  // Seen from the side there is one eye, so both positions are the same.
  Eyes(p, ink, QPointF(0.24, -0.03), QPointF(0.24, -0.03), 0.018);
  p.setPen(QPen(WithAlpha(Qt::white, 160), 0.008));
  p.setBrush(WithAlpha(Qt::white, 40));
  for (int i = 0; i < 6; ++i) {
    double r = rng.Real(0.01, 0.03);
    // The bubbles rise from just in front of the mouth, each 0.08 above the last and shifted
    // sideways at random.
    p.drawEllipse(QPointF(0.38 + rng.Real(0, 0.12), -0.05 - i * 0.08), r, r);
  }
}

// ---- Machines ----

QPainterPath Gear(QPointF c, double r, int teeth) {
  QPainterPath gear;
  QPolygonF outline;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = i * 2 * M_PI / (teeth * 4);
    // Four points make up one tooth: two on the outer radius, then two at 0.8 of it. With 8 teeth
    // there are 32 points 11.25 degrees apart, so tooth and gap are equally wide.
    double radius = (i % 4 < 2) ? r : r * 0.8;
    outline << c + QPointF(std::cos(a), std::sin(a)) * radius;
  }
  gear.addPolygon(outline);
  gear.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, r * 0.3, r * 0.3);
  return Holed(gear, hole);
}

// A gear is painted first, behind either machine. Two in five are hovering drones and return
// early; the others are robots built from boxes.
void PaintMachine(QPainter& p, const Ink& ink, Rng& rng) {
  QColor steel = Metal(ink);
  QPainterPath gear = Gear(QPointF(-0.18, -0.72), rng.Real(0.16, 0.22), rng.Int(8, 12));
  FillWith(p, gear, steel.darker(130), steel.darker(300), gear.boundingRect(), ink.lightSide, ink.colours.line, 0.008);
  if (rng.Chance(0.4)) {  // a hovering drone
    Shape drone = Ellipse(QPointF(0, -0.55), 0.2, 0.2);
    drone += Polygon({{-0.36, -0.56}, {0.36, -0.56}, {0.3, -0.5}, {-0.3, -0.5}});
    FillWith(p, drone, steel.lighter(110), steel.darker(250), FigureBox, ink.lightSide, ink.colours.line, 0.01);
    Glow(p, QPointF(0, -0.55), 0.12 + 0.06 * ink.presence, WithAlpha(ink.colours.accent, 230));
    for (double x : {-0.3, 0.3}) Glow(p, QPointF(x, -0.44), 0.07, WithAlpha(QColor(0xff, 0xa0, 0x40), 200));
    return;
  }
  QPainterPath chest;
  chest.addRoundedRect(QRectF(-0.16, -0.72, 0.32, 0.3), 0.04, 0.04);
  Shape body = chest;
  body += Stroke(Line({{-0.08, -0.44}, {-0.12, -0.24}, {-0.12, -0.02}}), 0.08, Qt::SquareCap);
  body += Stroke(Line({{0.08, -0.44}, {0.12, -0.24}, {0.12, -0.02}}), 0.08, Qt::SquareCap);
  QPainterPath feet;
  feet.addRect(QRectF(-0.2, -0.04, 0.14, 0.04));
  feet.addRect(QRectF(0.06, -0.04, 0.14, 0.04));
  body += feet;
  QPainterPath headBox;
  headBox.addRoundedRect(QRectF(-0.08, -0.86, 0.16, 0.12), 0.03, 0.03);
  body += headBox;
  // Raises or lowers the right forearm only. The glow at the end of the method uses the same
  // value, so it stays on that hand.
  double reach = rng.Real(-0.1, 0.1);
  body += Stroke(Line({{0.16, -0.68}, {0.28, -0.55 + reach}, {0.3, -0.4 + reach}}), 0.06);
  body += Stroke(Line({{-0.16, -0.68}, {-0.28, -0.55}, {-0.28, -0.4}}), 0.06);
  body += Ellipse(QPointF(0.18, -0.7), 0.06, 0.05);
  body += Ellipse(QPointF(-0.18, -0.7), 0.06, 0.05);
  FillWith(p, body, steel.lighter(110), steel.darker(260), FigureBox, ink.lightSide, ink.colours.line, 0.01);
  p.setPen(QPen(WithAlpha(ink.colours.line, 200), 0.006));
  p.drawLine(QPointF(-0.16, -0.56), QPointF(0.16, -0.56));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x05, 0x08, 0x10));
  p.drawRect(QRectF(-0.06, -0.82, 0.12, 0.03));
  // Fills the visor slit with light in place of the Eyes call that the creatures use.
  Glow(p, QPointF(0, -0.806), 0.05, WithAlpha(ink.colours.accent, 230));
  Glow(p, QPointF(0, -0.63), 0.06 + 0.06 * ink.presence, WithAlpha(ink.colours.accent, 220));
  Glow(p, QPointF(0.3, -0.4 + reach), 0.04 + 0.05 * ink.presence, WithAlpha(QColor(0xff, 0xc0, 0x60), 200));
}

// ---- Elementals: thunder, water, fire and rock ----

QPainterPath Bolt(QPointF from, QPointF to, Rng& rng, int kinks) {
  QPainterPath bolt;
  bolt.moveTo(from);
  QPointF d = to - from;
  // Perpendicular to the bolt and just as long, since it isn't normalised. The kinks below
  // therefore scale with the bolt: one 0.4 long strays by at most 0.06.
  QPointF n(-d.y(), d.x());
  // Adds kinks - 1 bent points between the fixed ends, so a value of 1 gives a straight line.
  for (int i = 1; i < kinks; ++i) {
    double t = double(i) / kinks;
    bolt.lineTo(from + d * t + n * rng.Real(-0.15, 0.15));
  }
  bolt.lineTo(to);
  return bolt;
}

void PaintThunder(QPainter& p, const Ink& ink, Rng& rng) {
  QColor spark = Mix(ink.colours.accent, QColor(0xff, 0xf8, 0x80), 0.5);
  Glow(p, QPointF(0, -0.55), 0.45, WithAlpha(spark, 110));
  for (int i = 0; i < 7; ++i) {
    double a = rng.Real(0, 2 * M_PI);
    QPointF from(0, -0.55);
    QPointF to = from + QPointF(std::cos(a), std::sin(a)) * rng.Real(0.3, 0.5);
    QPainterPath bolt = Bolt(from, to, rng, 5);
    p.setBrush(Qt::NoBrush);
    // Each bolt is stroked twice along the same path: a wide, translucent band for the glow, then
    // a thin, almost white core on top.
    p.setPen(QPen(WithAlpha(spark, 120), 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(0xff, 0xff, 0xf0), 0.01, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bolt);
  }
  // Works on a copy because `ink` is const and shared. The figure gets brighter body colours,
  // while the accent, the line and the light stay as the card has them.
  Ink bright = ink;
  bright.colours.bodyLight = Mix(spark, Qt::white, 0.4);
  bright.colours.body = Mix(ink.colours.body, spark, 0.3);
  Figure f;
  f.head = Head::Spikes;
  f.held = Held::Nothing;
  PaintFigure(p, bright, f, rng);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0xff, 0xff, 0xf0), 0.012, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // One more bolt from about the raised hand down to the ground, painted last so that it passes in
  // front of the figure.
  p.drawPath(Bolt(QPointF(0.25, -0.7), QPointF(0.35, 0.0), rng, 6));
}

void PaintWater(QPainter& p, const Ink& ink, Rng& rng) {
  QColor water = Mix(ink.colours.bodyLight, QColor(0x40, 0xb0, 0xf0), 0.6);
  double sway = rng.Real(-0.12, 0.12);
  // A column that is widest at the ground (0.39), still 0.295 halfway up and 0.05 at the top. At t
  // = 1 the sine is -1, so the top is at x = -sway. The head and the eyes use the same expression
  // and must follow any change here.
  Shape body = Tube([&](double t) { return QPointF(sway * std::sin(t * M_PI * 1.5), -0.82 * t); },
                           [](double t) { return 0.34 * (1 - t) * (1 - t) + 0.16 * std::sin(t * M_PI) + 0.05; }, 24);
  body += Ellipse(QPointF(sway * std::sin(1.5 * M_PI), -0.84), 0.1, 0.1);
  for (double side : {-1.0, 1.0}) {
    // Drawn separately for each arm, so one may rise while the other sinks; positive values lift
    // the end.
    double up = rng.Real(-0.1, 0.15);
    body += Tube([&](double t) { return QPointF(side * (0.05 + 0.25 * t), -0.6 - up * t - 0.08 * std::sin(t * M_PI)); },
                            [](double t) { return 0.07 * (1 - t) + 0.02; }, 12);
  }
  FillWith(p, body, WithAlpha(water.lighter(130), 235), WithAlpha(water.darker(220), 235), FigureBox, ink.lightSide,
           WithAlpha(Qt::white, 150), 0.01);
  p.setPen(QPen(WithAlpha(Qt::white, 120), 0.012, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    double y = -0.15 - i * 0.15;
    // From 200 degrees over 140 is the lower part of the ellipse, which gives shallow ripples
    // hanging down at the sides of the body's middle.
    p.drawArc(QRectF(-0.12 + sway * 0.3, y, 0.24, 0.08), 200 * 16, 140 * 16);
  }
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 10; ++i) {
    p.setBrush(WithAlpha(water.lighter(150), 200));
    double r = rng.Real(0.01, 0.025);
    p.drawEllipse(QPointF(rng.Real(-0.4, 0.4), rng.Real(-0.9, -0.05)), r, r * 1.3);
  }
  Eyes(p, ink, QPointF(sway * std::sin(1.5 * M_PI) - 0.03, -0.85), QPointF(sway * std::sin(1.5 * M_PI) + 0.03, -0.85), 0.012);
}

// One tongue of fire standing on y = 0, with its tip at (x + lean, -height). The sides bulge out
// beyond the base width, and the base dips slightly below the ground line so that neighbouring
// tongues blend.
QPainterPath Flame(double x, double width, double height, double lean) {
  QPainterPath flame;
  flame.moveTo(x - width / 2, 0);
  flame.cubicTo(x - width * 0.7, -height * 0.4, x + lean * 0.5 - width * 0.2, -height * 0.7, x + lean, -height);
  flame.cubicTo(x + lean * 0.5 + width * 0.3, -height * 0.6, x + width * 0.8, -height * 0.35, x + width / 2, 0);
  flame.quadTo(x, width * 0.1, x - width / 2, 0);
  return flame;
}

void PaintFire(QPainter& p, const Ink& ink, Rng& rng) {
  const QColor layers[] = {QColor(0xa0, 0x10, 0x08), QColor(0xe8, 0x40, 0x10), QColor(0xff, 0x90, 0x20),
                           QColor(0xff, 0xe0, 0x70)};
  Glow(p, QPointF(0, -0.45), 0.55, WithAlpha(QColor(0xff, 0x70, 0x20), 130));
  // Four layers from dark red to pale yellow, each smaller and with one tongue fewer than the
  // last. The order matters: the large dark layer would hide the others if it came later.
  for (int layer = 0; layer < 4; ++layer) {
    double scale = 1.0 - layer * 0.2;
    Shape fire;
    int tongues = 5 - layer;
    for (int i = 0; i < tongues; ++i) {
      // Centres the tongues on x = 0. Five tongues at scale 1 stand at -0.26, -0.13, 0, 0.13 and
      // 0.26; the next line lowers them away from the middle, from 0.95 to about 0.59 at the outer
      // ones before the random factor.
      double x = (i - (tongues - 1) / 2.0) * 0.13 * scale;
      double h = (0.95 - std::abs(x) * 1.4) * scale * rng.Real(0.85, 1.1);
      fire += Flame(x, 0.28 * scale, h, rng.Real(-0.12, 0.12));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(layers[layer], ink.colours.accent, 0.15));
    fire.Draw(p);
  }
  p.setBrush(QColor(0x30, 0x08, 0x00));
  p.drawEllipse(QPointF(-0.05, -0.42), 0.03, 0.02);
  p.drawEllipse(QPointF(0.05, -0.42), 0.03, 0.02);
  Ink eyes = ink;
  // A pale accent for the eyes alone, set on a copy. The dark sockets painted just before make
  // them stand out against the bright flames.
  eyes.colours.accent = QColor(0xff, 0xff, 0xd0);
  Eyes(p, eyes, QPointF(-0.05, -0.42), QPointF(0.05, -0.42), 0.01);
  for (int i = 0; i < 12; ++i)
    Glow(p, QPointF(rng.Real(-0.4, 0.4), rng.Real(-1.0, -0.3)), rng.Real(0.01, 0.025), QColor(0xff, 0xd0, 0x60));
}

void PaintRock(QPainter& p, const Ink& ink, Rng& rng) {
  QColor stone = Mix(ink.colours.bodyLight, QColor(0x90, 0x88, 0x80), 0.55);
  struct Piece { QPointF c; double r; };
  // Centre and radius of each stone, roughly from the feet up to the head. They are painted in
  // this order, so the torso overlaps the legs, and the head comes last.
  const Piece pieces[] = {{{-0.1, -0.08}, 0.08}, {{0.1, -0.08}, 0.08}, {{-0.1, -0.25}, 0.09}, {{0.1, -0.25}, 0.09},
                          {{0.0, -0.48}, 0.2},   {{-0.25, -0.62}, 0.1}, {{0.25, -0.62}, 0.1}, {{-0.32, -0.44}, 0.08},
                          {{0.33, -0.44}, 0.08}, {{-0.34, -0.28}, 0.08}, {{0.35, -0.28}, 0.08}, {{0.0, -0.78}, 0.09}};
  for (const Piece& piece : pieces) {
    QPainterPath chunk = Chunk(piece.c, piece.r, rng);
    // Each stone is filled and outlined by itself rather than merged into one Shape, which keeps
    // the seams between them visible.
    FillWith(p, chunk, stone.lighter(120), stone.darker(260), chunk.boundingRect(), ink.lightSide, ink.colours.line,
             0.01);
  }
  p.setPen(QPen(WithAlpha(ink.colours.accent, 220), 0.012, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // A glowing crack across the large middle stone, whose centre is (0, -0.48) and radius about
  // 0.2.
  p.drawPath(Bolt(QPointF(-0.1, -0.62), QPointF(0.08, -0.34), rng, 4));
  Glow(p, QPointF(0, -0.48), 0.08 + 0.08 * ink.presence, WithAlpha(ink.colours.accent, 170));
  Eyes(p, ink, QPointF(-0.03, -0.79), QPointF(0.03, -0.79), 0.011);
}

// ---- Plants ----

void PaintPlant(QPainter& p, const Ink& ink, Rng& rng) {
  QColor green = Mix(ink.colours.bodyLight, QColor(0x50, 0xa0, 0x30), 0.6);
  if (rng.Chance(0.5)) {  // a walking tree
    QPainterPath stock;
    stock.moveTo(-0.2, 0.0);
    stock.quadTo(-0.08, -0.1, -0.09, -0.5);
    stock.lineTo(-0.07, -0.7);
    stock.lineTo(0.07, -0.7);
    stock.lineTo(0.09, -0.5);
    stock.quadTo(0.08, -0.1, 0.2, 0.0);
    stock.closeSubpath();
    Shape trunk = stock;
    trunk += Stroke(Line({{0.05, -0.55}, {0.22, -0.68}, {0.3, -0.82}}), 0.04);
    trunk += Stroke(Line({{-0.05, -0.6}, {-0.22, -0.7}, {-0.28, -0.86}}), 0.04);
    QColor bark(0x6a, 0x48, 0x28);
    FillWith(p, trunk, bark.lighter(140), bark.darker(200), FigureBox, ink.lightSide, ink.colours.line, 0.01);
    QPainterPath leaves;
    for (int i = 0; i < 9; ++i)
      leaves.addEllipse(QPointF(rng.Real(-0.3, 0.3), rng.Real(-1.0, -0.72)), rng.Real(0.1, 0.16), rng.Real(0.08, 0.12));
    // The leaf clumps overlap in a single path. A QPainterPath uses the odd-even rule by default,
    // which would leave holes wherever two ellipses cross.
    leaves.setFillRule(Qt::WindingFill);
    FillWith(p, leaves, green.lighter(130), green.darker(250), leaves.boundingRect(), ink.lightSide, ink.colours.line,
             0.01);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x18, 0x0c, 0x04));
    p.drawEllipse(QPointF(0, -0.36), 0.04, 0.025);
    Eyes(p, ink, QPointF(-0.035, -0.5), QPointF(0.035, -0.5), 0.012);
    return;
  }
  QPointF head(rng.Real(-0.06, 0.1), -0.72);
  // At t = 1 the sine term leaves the stem about 0.045 to the left of the head's centre. The disc,
  // with its radius of 0.08, covers that end.
  Shape stem = Tube([&](double t) { return QPointF(head.x() * t * t + 0.06 * std::sin(t * 4), -0.72 * t); },
                           [](double t) { return 0.05 * (1 - t) + 0.025; }, 16);
  for (int i = 0; i < 3; ++i) {
    // The leaves alternate, right, left, right, at heights 0.12, 0.28 and 0.44.
    double y = -0.12 - i * 0.16, side = (i % 2 == 0) ? 1 : -1;
    QPainterPath leaf;
    leaf.moveTo(0, y);
    leaf.quadTo(side * 0.18, y - 0.14, side * 0.32, y - 0.04);
    leaf.quadTo(side * 0.16, y + 0.04, 0, y);
    stem += leaf;
  }
  FillWith(p, stem, green.lighter(130), green.darker(240), FigureBox, ink.lightSide, ink.colours.line, 0.01);
  QColor petal = Mix(ink.colours.accent, QColor(0xe0, 0x40, 0x80), 0.5);
  int petals = rng.Int(6, 9);
  for (int i = 0; i < petals; ++i) {
    double a = i * 2 * M_PI / petals;
    QPainterPath pe;
    pe.addEllipse(QPointF(0.13, 0), 0.1, 0.05);
    // The petal is built to the right of the origin, turned by `a` and then moved to the head. It
    // covers 0.03 to 0.23 from the centre, and the disc painted later hides the inner end.
    QPainterPath placed = QTransform().translate(head.x(), head.y()).rotateRadians(a).map(pe);
    FillWith(p, placed, petal.lighter(140), petal.darker(200), placed.boundingRect(), ink.lightSide, ink.colours.line,
             0.008);
  }
  QPainterPath disc = Ellipse(head, 0.08, 0.08);
  FillWith(p, disc, QColor(0xf8, 0xd0, 0x40), QColor(0x80, 0x40, 0x08), disc.boundingRect(), ink.lightSide,
           ink.colours.line, 0.008);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x08, 0x08));
  p.drawPath(Polygon({head + QPointF(-0.04, 0.02), head + QPointF(0.04, 0.02), head + QPointF(0, 0.05)}));
  Eyes(p, ink, head + QPointF(-0.03, -0.02), head + QPointF(0.03, -0.02), 0.011);
}

}  // namespace

// Entry point of the file. A sub-type with its own painter is painted and returns at once; the
// others fill in `f` and go on to PaintFigure at the end. The choices are drawn from `rng` before
// the painting starts, so adding or reordering a draw changes the rest of the picture for a given
// seed.
void PaintSubject(QPainter& p, const Ink& ink, int16_t subType, Rng& rng) {
  Figure f;
  switch (subType) {
    case 1: PaintDragon(p, ink, rng); return;
    case 2:  // spellcaster
      f.robe = true;
      f.head = rng.Chance(0.5) ? Head::Hood : Head::Hat;
      f.held = rng.Chance(0.75) ? Held::Staff : Held::Nothing;
      f.cape = rng.Chance(0.3);
      break;
    case 3:  // the undead
      f.robe = true;
      f.tattered = true;
      f.head = Head::Skull;
      f.held = rng.Chance(0.6) ? Held::Scythe : Held::Nothing;
      // Painted here, before PaintFigure runs, so the pale light stays behind the figure.
      Glow(p, QPointF(0, -0.5), 0.5, WithAlpha(QColor(0x90, 0xff, 0xc0), 60));
      break;
    case 4:  // warrior
      f.head = rng.Chance(0.7) ? Head::Helmet : Head::Plain;
      f.held = rng.Chance(0.65) ? Held::Sword : Held::Spear;
      f.shield = rng.Chance(0.7);
      f.cape = rng.Chance(0.5);
      break;
    case 5:  // beast-warrior
      f.head = Head::Ears;
      f.held = rng.Chance(0.6) ? Held::Axe : Held::Spear;
      f.shield = rng.Chance(0.4);
      f.tail = rng.Chance(0.5);
      break;
    case 6: PaintBeast(p, ink, rng, false); return;
    case 7: PaintBird(p, ink, rng); return;
    case 8:  // fiend
      f.head = Head::Horns;
      f.wings = Wings::Bat;
      f.tail = true;
      f.held = rng.Chance(0.4) ? Held::Spear : Held::Nothing;
      f.robe = rng.Chance(0.3);
      break;
    case 9:  // angel
      f.robe = true;
      f.head = Head::Plain;
      f.wings = Wings::Feather;
      f.halo = true;
      f.held = rng.Chance(0.5) ? Held::Sword : Held::Staff;
      break;
    case 10: PaintInsect(p, ink, rng); return;
    case 11: PaintBeast(p, ink, rng, true); return;
    case 12: PaintSerpent(p, ink, rng, false); return;
    case 13: PaintFish(p, ink, rng); return;
    case 14: PaintSerpent(p, ink, rng, true); return;
    case 15: PaintMachine(p, ink, rng); return;
    case 16: PaintThunder(p, ink, rng); return;
    case 17: PaintWater(p, ink, rng); return;
    case 18: PaintFire(p, ink, rng); return;
    case 19: PaintRock(p, ink, rng); return;
    case 20: PaintPlant(p, ink, rng); return;
    // Also catches every number outside 1 to 20, zero and negatives included, so there is always
    // something to paint.
    default:  // a monster without values: a shadow with eyes
      Glow(p, QPointF(0, -0.5), 0.45, WithAlpha(ink.colours.accent, 90));
      f.robe = true;
      f.head = Head::Hood;
      break;
  }
  PaintFigure(p, ink, f, rng);
}

}  // namespace morvask::card_art
