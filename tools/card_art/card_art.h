#pragma once
// The card pictures drawn from each card's own record: a scene for a monster
// (its subject by sub-type, its palette and light by main type, its size and
// presence by level and attack) and an emblem scene for a magic or trap card
// (by sub-kind), inside the frame of the card's kind. Everything is vector
// painting seeded by the card number, so a card always gets the same picture
// and two cards never get the same one.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <functional>
#include <vector>

#include <QTransform>

#include "cards/card_record.h"

namespace morvask::card_art {

// Big pictures are twice the duel window's hand picture (161 x 233 pixels),
// small ones twice the zone images (41 x 57), so both stay sharp when the
// window is scaled up.
inline constexpr int BigWidth = 322;
inline constexpr int BigHeight = 466;
inline constexpr int SmallWidth = 82;
inline constexpr int SmallHeight = 114;

// The art is painted in a logical space 100 units wide and ArtHeight units
// tall, whatever the pixel size.
inline constexpr double ArtWidth = 100.0;
inline constexpr double ArtHeight = 149.0;

// A small deterministic generator (splitmix64), so the pictures are the same
// on every machine and every standard library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Real(double low, double high) { return low + (high - low) * (double(Next() >> 11) / double(1ull << 53)); }
  int Int(int low, int high) { return low + int(Next() % uint64_t(high - low + 1)); }
  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  uint64_t state_;
};

// The colours of one card's scene.
struct Palette {
  QColor skyTop, skyBottom;   // background gradient
  QColor far, near;           // landscape layers, far and near
  QColor light;               // the light source
  QColor body, bodyLight;     // the subject's shadow and lit side
  QColor line;                // outlines
  QColor accent;              // eyes, glows, magic
};

// What the subject painters need besides the painter.
struct Ink {
  Palette colours;
  double lightSide = 1;  // +1: light from the subject's right, -1 from its left
  double presence = 0;   // 0 (weak) to 1 (mighty): glows and auras
};

// The picture of the card's art alone (no frame), `width` pixels wide and in
// the art's proportions.
QImage PaintArt(const cards::CardRecord& card, int16_t number, int width, int height);

// The finished big and small pictures; the small one is the big art scaled
// down into the small frame.
QImage BigPicture(const cards::CardRecord& card, int16_t number, const QImage& art);
QImage SmallPicture(const cards::CardRecord& card, const QImage& art);
QImage BigArt(const cards::CardRecord& card, int16_t number);

// ---- Painting helpers shared by the scene files ----

// A shape made of overlapping parts. Painting fills every part's outline
// first and then every part's inside, so the parts read as one outlined
// shape without the cost (and the coarse curves) of joining the paths.
struct Shape {
  std::vector<QPainterPath> parts;
  Shape() = default;
  Shape(const QPainterPath& path) { parts.push_back(path); }
  Shape& operator+=(const QPainterPath& path) {
    parts.push_back(path);
    return *this;
  }
  Shape& operator+=(const Shape& other) {
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    return *this;
  }
  friend Shape operator+(Shape a, const QPainterPath& b) { return a += b; }
  QRectF boundingRect() const {
    QRectF box;
    for (const QPainterPath& part : parts) box = box.united(part.boundingRect());
    return box;
  }
  Shape Mapped(const QTransform& t) const {
    Shape out;
    for (const QPainterPath& part : parts) out += t.map(part);
    return out;
  }
  void Draw(QPainter& p) const {
    for (const QPainterPath& part : parts) p.drawPath(part);
  }
};

QColor Mix(const QColor& a, const QColor& b, double t);
QColor WithAlpha(QColor c, int alpha);
QColor ShiftHue(const QColor& c, double degrees, double saturation = 1, double value = 1);

// A tube along `curve` (t from 0 to 1) whose width at t is `width(t)`.
QPainterPath Tube(const std::function<QPointF(double)>& curve, const std::function<double(double)>& width,
                  int steps = 24);
// A round-capped stroke of a polyline, as a filled shape.
QPainterPath Stroke(const QPainterPath& path, double width, Qt::PenCapStyle cap = Qt::RoundCap);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// `outer` with `hole` cut out of it (the hole lies inside the outer shape).
QPainterPath Holed(QPainterPath outer, const QPainterPath& hole);
QPainterPath StarPath(QPointF centre, double outer, double inner, int points, double turn = 0);

// Fills `shape` with the subject's lit-to-shadow gradient over `box` and
// outlines it.
void FillBody(QPainter& p, const Ink& ink, const Shape& shape, const QRectF& box, double line = 0.012);
void FillWith(QPainter& p, const Shape& shape, const QColor& lit, const QColor& dark, const QRectF& box,
              double lightSide, const QColor& line, double lineWidth);
// A soft round glow of `colour` at `centre`.
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
// A pair of glowing eyes.
void Eyes(QPainter& p, const Ink& ink, QPointF left, QPointF right, double size);

// The monster's subject, painted about its feet at (0, 0), one unit tall.
void PaintSubject(QPainter& p, const Ink& ink, int16_t subType, Rng& rng);
// The magic or trap card's emblem, painted about (0, 0), one unit across.
void PaintEmblem(QPainter& p, const Ink& ink, int16_t kind, int16_t subKind, Rng& rng);

}  // namespace morvask::card_art
