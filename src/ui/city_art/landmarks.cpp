/*
 * Draws the land and the landmarks of a city picture from flat shapes, with heights counted upward
 * from the horizon. PaintLandmark turns a placement into a Brush, which carries the foot, the
 * scaled unit, the colours and the picture's sides, and hands it to the painter for that landmark.
 * Painters give their numbers in the landmark's own units and the Brush converts them, so a
 * drawing keeps its proportions at any size. PaintLand works directly in picture coordinates and
 * sends its polygons through FillLand. Later shapes cover earlier ones, so the order of calls is
 * part of each drawing.
 */
#include "ui/city_art/landmarks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/scene_drawer.h"

namespace Lumora::CityArt {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Cuts a polygon to the side x >= edge (keepRight) or x <= edge, one edge of the picture.
std::vector<Vec2> CutAt(const std::vector<Vec2>& in, float edge, bool keepRight) {
  // A point exactly on the edge counts as inside, so a shape that only touches the side keeps its
  // corners.
  const auto inside = [&](Vec2 q) { return keepRight ? q.x >= edge : q.x <= edge; };
  std::vector<Vec2> out;
  for (size_t i = 0; i < in.size(); ++i) {
    // The modulo joins the last corner back to the first, so the closing side is cut as well. An
    // empty polygon never reaches it and comes back empty.
    const Vec2 a = in[i], b = in[(i + 1) % in.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) {
      // One end is inside and the other is not, so their x values differ and the division cannot
      // be by zero. With edge 0, a = (-10, 0) and b = (30, 40), t is 0.25 and the new corner is
      // (0, 10).
      const float t = (edge - a.x) / (b.x - a.x);
      out.push_back({edge, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

// One landmark's brush: its foot on the horizon at x, its own unit u. What it paints is cut
// to the picture's sides (left, right), so a landmark near an edge of a small picture stays
// inside its frame.
struct Brush {
  // Held by reference, as the mood is, so a Brush must not outlive the call that made it.
  ShapePainter& p;
  float x, y, u;
  const Mood& m;
  float left, right;

  // A block standing on a height above the horizon, centred at dx.
  void Block(float dx, float bottom, float w, float h, Color c, float radius = 0) const {
    // Only the sides are cut, never the height. With x 10, u 1, left 0 and a 36 wide block at dx
    // 0, the span -8 to 28 becomes 0 to 28; a block wholly outside ends with to <= from and is
    // skipped.
    const float from = std::max(x + (dx - w / 2) * u, left), to = std::min(x + (dx + w / 2) * u, right);
    if (to > from) p.FillRect({from, y + bottom * u}, {to - from, h * u}, c, radius * u);
  }
  void Poly(std::initializer_list<Vec2> points, Color c) const {
    std::vector<Vec2> at;
    at.reserve(points.size());
    for (const Vec2 q : points) at.push_back({x + q.x * u, y + q.y * u});
    // Each cut handles one side, so the second works on what the first left. A polygon wholly past
    // a side comes back empty, and the size check drops it.
    const std::vector<Vec2> cut = CutAt(CutAt(at, left, true), right, false);
    if (cut.size() >= 3) p.FillPolygon(cut, c);
  }
  void Disc(float dx, float dy, float r, Color c) const { p.FillCircle({x + dx * u, y + dy * u}, r * u, c); }
  void Line(std::initializer_list<Vec2> points, float width, Color c) const {
    std::vector<Vec2> at;
    for (const Vec2 q : points) at.push_back({x + q.x * u, y + q.y * u});
    Path(std::move(at), width, c);
  }
  // A stroke through points already placed on the picture; its width in the landmark's units.
  void Path(std::vector<Vec2> at, float width, Color c) const {
    const float margin = width * u / 2;
    // Points are moved inside rather than cut, and by half the stroke so its thickness stays in
    // too. A segment crossing the side therefore changes slope. std::clamp needs low <= high, so
    // the picture must be at least as wide as the stroke.
    for (Vec2& q : at) q.x = std::clamp(q.x, left + margin, right - margin);
    p.Polyline(at, width * u, c);
  }
  // Windows over a block, lit as night comes; a fixed pattern so the picture never changes.
  void Windows(float dx, float bottom, float w, float h, int seed) const {
    if (m.night < 0.3f) return;
    // The windows fade in: alpha is 0 at night 0.3, 0.425 at 0.5, and the full 0.85 from 0.7 on.
    const Color c = m.lit.WithAlpha(0.85f * std::min(1.f, (m.night - 0.3f) * 2.5f));
    // The generator steps in unsigned arithmetic (it wraps; a signed int may not) and is read
    // as the signed value of the same bits, the pattern it always gave.
    auto k = static_cast<std::uint32_t>(seed);
    // Rows are 24 apart and columns 12, kept off the block's borders. For the 36 by 250 tower that
    // gives ten rows (10 to 226) and two columns (-12 and 0).
    for (float wy = bottom + 10; wy < bottom + h - 10; wy += 24)
      for (float wx = dx - w / 2 + 6; wx < dx + w / 2 - 8; wx += 12) {
        // Stepped for dark windows too, so changing the grid's size or loop order changes which
        // windows are lit.
        k = k * 1103515245u + 12345u;
        // The high half of the number decides, and a remainder of zero lights the window. A
        // negative value gives a remainder of 0, -1 or -2, so the test works for either sign.
        if ((static_cast<std::int32_t>(k) >> 16) % 3 == 0) Block(wx + 2, wy, 5, 8, c);
      }
  }
};

void Tower(const Brush& b) {
  b.Block(0, 0, 36, 250, b.m.near, 2);
  b.Block(-9, 0, 8, 250, Mix(b.m.near, b.m.skyLow, 0.18f));  // the lit edge of the glass
  b.Block(0, 250, 22, 18, b.m.near);
  b.Block(0, 268, 3, 40, b.m.near);
  // Painted last, or the tower's own blocks would cover the lights.
  b.Windows(0, 0, 36, 250, 7);
}

void NeedleTower(const Brush& b, bool ball) {
  // The shaft narrows from 24 units at the foot to 8 at 300, where the mast carries on to 370 in
  // both variants.
  b.Poly({{-12, 0}, {12, 0}, {4, 300}, {-4, 300}}, b.m.near);
  if (ball) {
    b.Disc(0, 300, 20, b.m.near);
    b.Disc(-5, 305, 7, Mix(b.m.near, b.m.accent, 0.4f));
  } else {
    b.Block(0, 262, 40, 16, b.m.near, 6);
    b.Block(0, 266, 34, 5, b.m.accent.WithAlpha(0.7f));
    b.Block(0, 290, 18, 10, b.m.near, 3);
  }
  b.Block(0, 300, 3, 70, b.m.near);
}

void Obelisk(const Brush& b, bool flame) {
  if (flame) {
    b.Block(0, 0, 70, 16, b.m.near);
    b.Block(0, 16, 40, 10, b.m.near);
  }
  // The flame variant stands on two steps, 16 + 10 = 26 high, and everything above is measured
  // from there. The tops are then 218 without the flame and 26 + 252 = 278 with it.
  const float foot = flame ? 26 : 0;
  b.Poly({{-11, foot}, {11, foot}, {7, foot + 200}, {-7, foot + 200}}, b.m.near);
  b.Poly({{-7, foot + 200}, {7, foot + 200}, {0, foot + 218}}, b.m.near);
  if (!flame) return;
  b.Block(0, foot + 200, 22, 8, b.m.near);
  b.Disc(0, foot + 220, 11, b.m.accent);
  b.Poly({{-9, foot + 222}, {9, foot + 222}, {0, foot + 252}}, b.m.accent);
}

void Dome(const Brush& b) {
  // A full disc, painted first so that the body hides its lower half and a half dome is left,
  // rising to 110.
  b.Disc(0, 70, 40, b.m.accent);
  b.Block(0, 0, 96, 70, b.m.near);
  b.Block(0, 70, 70, 8, b.m.near);
  b.Block(0, 108, 4, 26, b.m.near);
  for (float dx : {-30.f, -10.f, 10.f, 30.f}) b.Block(dx, 16, 8, 34, Mix(b.m.near, b.m.skyLow, 0.25f), 4);
}

void OnionDomes(const Brush& b) {
  const Color colours[] = {b.m.accent, Mix(b.m.accent, Color::Rgb(0x40, 0xB0, 0x70), 0.6f),
                           Mix(b.m.accent, Color::Rgb(0xE0, 0x40, 0x40), 0.6f)};
  const float at[] = {-40, 0, 40}, tall[] = {110, 150, 100};
  for (int i = 0; i < 3; ++i) {
    b.Block(at[i], 0, 26, tall[i], b.m.near);
    b.Disc(at[i], tall[i] + 12, 18, colours[i]);
    // The triangle starts 18 above the column, inside the disc that reaches 30 above it, so the
    // two merge into one pointed bulb.
    b.Poly({{at[i] - 14, tall[i] + 18}, {at[i] + 14, tall[i] + 18}, {at[i], tall[i] + 52}}, colours[i]);
  }
  // The front body comes last to cover the columns' feet and tie the three together.
  b.Block(0, 0, 110, 60, b.m.near);
}

void Minaret(const Brush& b) {
  b.Block(0, 0, 14, 210, b.m.near);
  b.Block(0, 150, 24, 8, b.m.near, 2);
  b.Block(0, 200, 20, 8, b.m.near, 2);
  b.Poly({{-8, 208}, {8, 208}, {0, 246}}, b.m.near);
}

void Mosque(const Brush& b) {
  for (float side : {-1.f, 1.f}) {
    b.Block(side * 70, 0, 12, 190, b.m.near);
    b.Block(side * 70, 140, 20, 7, b.m.near, 2);
    b.Poly({{side * 70 - 7, 190}, {side * 70 + 7, 190}, {side * 70, 222}}, b.m.near);
  }
  // The body painted below covers the lower half of this disc, leaving a dome that tops out at
  // 118, where the finial starts.
  b.Disc(0, 72, 46, b.m.near);
  b.Disc(-12, 90, 14, Mix(b.m.near, b.m.skyLow, 0.2f));
  b.Block(0, 0, 110, 72, b.m.near);
  b.Block(0, 118, 3, 22, b.m.accent);
  b.Disc(-40, 72, 18, b.m.near);
  b.Disc(40, 72, 18, b.m.near);
}

void Pyramid(const Brush& b) {
  b.Poly({{-110, 0}, {110, 0}, {0, 140}}, b.m.far);
  // The right half is painted again over the whole triangle, giving the pyramid a second face that
  // meets the first at the middle.
  b.Poly({{0, 0}, {110, 0}, {0, 140}}, Mix(b.m.far, b.m.accent, 0.35f));
}

void StepPyramid(const Brush& b) {
  const float widths[] = {150, 120, 92, 66};
  // Tiers rise by 26 but are 27 high, so each overlaps the next by one unit and no gap shows
  // between them.
  for (int i = 0; i < 4; ++i) b.Block(0, static_cast<float>(i) * 26, widths[i], 27, b.m.near);
  b.Block(0, 104, 36, 28, b.m.near);
  b.Poly({{-22, 132}, {22, 132}, {0, 146}}, b.m.near);
  // It runs up the front over every tier, so it has to follow them.
  b.Block(0, 0, 18, 104, Mix(b.m.near, b.m.accent, 0.25f));  // the stair
}

void Gateway(const Brush& b) {
  b.Block(-44, 0, 36, 120, b.m.near);
  b.Block(44, 0, 36, 120, b.m.near);
  b.Block(0, 120, 124, 36, b.m.near);
  // The arch's curve, in two haunches.
  b.Poly({{-26, 120}, {-26, 80}, {-8, 112}, {-8, 120}}, b.m.near);
  // The pillars' inner faces are at 26 either side. Each haunch climbs from 80 there to 112 at 8
  // from the middle, which leaves a flat crown 16 wide under the lintel.
  b.Poly({{26, 120}, {26, 80}, {8, 112}, {8, 120}}, b.m.near);
  for (float dx : {-50.f, 0.f, 50.f}) b.Disc(dx, 158, 12, b.m.near);
  b.Block(0, 156, 70, 10, b.m.accent.WithAlpha(0.6f));
}

void SuspensionBridge(const Brush& b) {
  const Color deck = b.m.near;
  b.Block(0, 24, 300, 8, deck);
  for (float side : {-1.f, 1.f}) {
    b.Block(side * 80, 0, 14, 150, deck);
    b.Block(side * 80, 110, 26, 6, deck);
  }
  // The main cable sags between the towers and falls to the banks.
  std::vector<Vec2> cable;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12, dx = -80 + 160 * t;
    // A parabola: 148 at both towers (t = 0 and 1) and 40 at mid-span, still above the deck's top
    // at 32. The points stay in units here because the hangers below need them.
    cable.push_back({dx, 40 + 108 * (2 * t - 1) * (2 * t - 1)});
  }
  std::vector<Vec2> at;
  for (const Vec2 q : cable) at.push_back({b.x + q.x * b.u, b.y + q.y * b.u});
  b.Path(std::move(at), 2.5f, deck);
  b.Line({{-80, 148}, {-150, 32}}, 2.5f, deck);
  b.Line({{80, 148}, {150, 32}}, 2.5f, deck);
  // Hangers stand on the deck at every second point of the cable. At i = 1 the cable is at 115, so
  // the hanger is 83 long; at i = 5 it is at 43 and the hanger is 11.
  for (int i = 1; i < 12; i += 2)
    b.Block(cable[static_cast<size_t>(i)].x, 32, 1.5f, cable[static_cast<size_t>(i)].y - 32, deck);
}

void ArchBridge(const Brush& b) {
  std::vector<Vec2> arch;
  for (int i = 0; i <= 16; ++i) {
    const float a = kPi * static_cast<float>(i) / 16;
    // These points are already in picture coordinates, as Path expects. The minus sign runs the
    // arch from left to right, from 20 up to 120 and back.
    arch.push_back({b.x - std::cos(a) * 120 * b.u, b.y + (20 + std::sin(a) * 100) * b.u});
  }
  // Passed as a copy, not moved, because the hangers below still read arch. The clamping in Path
  // touches only that copy.
  b.Path(arch, 9, b.m.near);
  b.Block(0, 40, 280, 8, b.m.near);
  for (float side : {-1.f, 1.f}) b.Block(side * 132, 0, 20, 62, b.m.near, 2);
  for (int i = 2; i < 15; i += 2) {
    const Vec2 q = arch[static_cast<size_t>(i)];
    // Back from picture coordinates to units, since Block scales by u again. The unit must not be
    // zero.
    const float top = (q.y - b.y) / b.u;
    // The deck's top is at 48. At i = 2 the arch stands at about 58.3, so the shortest hanger is
    // about 10 units.
    if (top > 48) b.Block((q.x - b.x) / b.u, 48, 1.5f, top - 48, b.m.near);
  }
}

void TowerBridge(const Brush& b) {
  b.Block(0, 30, 240, 8, b.m.near);
  b.Block(0, 120, 90, 7, b.m.near);
  for (float side : {-1.f, 1.f}) {
    b.Block(side * 50, 0, 34, 150, b.m.near);
    b.Poly({{side * 50 - 19, 150}, {side * 50 + 19, 150}, {side * 50, 184}}, b.m.near);
    for (float turret : {-13.f, 13.f}) b.Block(side * 50 + turret, 150, 6, 18, b.m.near);
    b.Block(side * 50, 70, 10, 30, Mix(b.m.near, b.m.skyLow, 0.3f), 5);
  }
  // The chains leave from the towers' outer faces (50 + 17 = 67) and end at the deck's ends, 120
  // from the middle.
  b.Line({{-67, 120}, {-120, 38}}, 3, b.m.near);
  b.Line({{67, 120}, {120, 38}}, 3, b.m.near);
}

void ClockTower(const Brush& b) {
  b.Block(0, 0, 40, 220, b.m.near);
  b.Block(0, 200, 48, 50, b.m.near);
  b.Disc(0, 226, 16, Mix(b.m.accent, Color::Rgb(0xFF, 0xF4, 0xDE), 0.5f));
  // The hands go over the face, the long one up and the short one to the right, so the clock reads
  // three.
  b.Line({{0, 226}, {0, 237}}, 2, b.m.near);
  b.Line({{0, 226}, {8, 226}}, 2, b.m.near);
  b.Poly({{-24, 250}, {24, 250}, {0, 320}}, b.m.near);
  b.Block(0, 318, 3, 20, b.m.near);
  b.Block(44, 0, 60, 70, b.m.near);  // the hall beside it
}

void Colonnade(const Brush& b) {
  b.Block(0, 0, 150, 10, b.m.near);
  for (int i = 0; i < 6; ++i) b.Block(-60 + static_cast<float>(i) * 24, 10, 10, 70, b.m.near);
  b.Block(0, 80, 150, 14, b.m.near);
  b.Poly({{-78, 94}, {78, 94}, {0, 126}}, b.m.near);
  b.Block(0, 126, 20, 14, b.m.accent.WithAlpha(0.8f), 3);
}

void Sails(const Brush& b) {
  const Color shell = Mix(Color::Rgb(0xFF, 0xF6, 0xE8), b.m.skyLow, 0.25f + b.m.night * 0.45f);
  const Color shade = Mix(shell, b.m.near, 0.3f);
  b.Block(0, 0, 190, 22, b.m.near);
  const float feet[] = {-70, -30, 10, 48};
  const float tall[] = {70, 100, 86, 60};
  for (int i = 0; i < 4; ++i) {
    // Neighbouring shells overlap at the foot by 6 to 8 units, and the later one lies in front.
    const float f = feet[i], h = tall[i];
    b.Poly({{f, 22}, {f + 46, 22}, {f + 30, 22 + h}}, shell);
    // The shaded strip shares the shell's tip and right corner, so it covers exactly the right
    // side of the sail.
    b.Poly({{f + 24, 22}, {f + 46, 22}, {f + 30, 22 + h}}, shade);
  }
}

void Spire(const Brush& b) {
  b.Block(0, 0, 80, 70, b.m.near);
  b.Poly({{-40, 70}, {40, 70}, {0, 100}}, b.m.near);
  b.Block(22, 0, 26, 130, b.m.near);
  // The base runs from 9 to 35, the width of the 26 wide tower centred at 22, so the spire sits
  // flush on it.
  b.Poly({{9, 130}, {35, 130}, {22, 240}}, b.m.near);
  b.Block(-10, 20, 14, 30, Mix(b.m.near, b.m.accent, 0.3f + b.m.night * 0.4f), 7);
}

void Palms(const Brush& b) {
  const float at[] = {-18, 16}, tall[] = {120, 90}, lean[] = {-14, 12};
  for (int i = 0; i < 2; ++i) {
    const Vec2 top{at[i] + lean[i], tall[i]};
    // The trunk has taken only 40% of its lean at 55% of its height, so it bends more toward the
    // top.
    b.Line({{at[i], 0}, {at[i] + lean[i] * 0.4f, tall[i] * 0.55f}, top}, 6, b.m.near);
    for (int leaf = 0; leaf < 6; ++leaf) {
      const float a = kPi * (static_cast<float>(leaf) / 5);
      // Six leaves fan over a half circle, 36 degrees apart. The tip is lowered by 14 and the
      // middle is not, so each leaf arches and droops: the first passes (24, 0) and ends at (44,
      // -14) from the crown.
      const Vec2 tip{top.x + std::cos(a) * 44, top.y + std::sin(a) * 18 - 14};
      const Vec2 mid{top.x + std::cos(a) * 24, top.y + std::sin(a) * 16};
      b.Line({top, mid, tip}, 5, b.m.near);
    }
  }
}

void Acacias(const Brush& b) {
  const float at[] = {-34, 30}, tall[] = {90, 70}, wide[] = {60, 48};
  for (int i = 0; i < 2; ++i) {
    b.Line({{at[i], 0}, {at[i] + 4, tall[i] * 0.6f}, {at[i] - 8, tall[i]}}, 5, b.m.near);
    // The second branch leaves the trunk's bend at 60% of the height, making a fork under the flat
    // canopy.
    b.Line({{at[i] + 4, tall[i] * 0.6f}, {at[i] + 16, tall[i]}}, 4, b.m.near);
    b.Block(at[i], tall[i] - 4, wide[i] * 2, 16, b.m.near, 8);
    b.Block(at[i] + 6, tall[i] + 8, wide[i] * 1.4f, 12, b.m.near, 6);
  }
}

void StiltHouses(const Brush& b) {
  for (int i = 0; i < 4; ++i) {
    // Houses stand 50 apart and alternate between 26 and 34 high.
    const float dx = -75 + static_cast<float>(i) * 50, h = 26 + static_cast<float>(i % 2) * 8;
    for (float leg : {-14.f, 0.f, 14.f}) b.Block(dx + leg, 0, 3, 16, b.m.near);
    b.Block(dx, 16, 40, h, b.m.near);
    b.Poly({{dx - 24, 16 + h}, {dx + 24, 16 + h}, {dx, 16 + h + 20}}, b.m.near);
    b.Block(dx - 6, 24, 10, 12, Mix(b.m.near, b.m.lit, b.m.night * 0.8f));
  }
  b.Block(0, 12, 210, 4, b.m.near);  // the walkway
}

}  // namespace

// These numbers are kept apart from the painters, so a change to a drawing's height must be made
// here too. The tower, for example, is 250 + 18 + 40 = 308.
float ReachOf(Landmark landmark) {
  switch (landmark) {
    case Landmark::None:
      return 0;
    case Landmark::Tower:
      return 308;
    case Landmark::Needle:
    case Landmark::BallTower:
      return 370;
    case Landmark::Obelisk:
      return 218;
    case Landmark::FlameObelisk:
      return 278;
    case Landmark::Dome:
      return 134;
    case Landmark::OnionDome:
      return 202;
    case Landmark::Minaret:
      return 246;
    case Landmark::Mosque:
      return 222;
    case Landmark::Pyramid:
      return 140;
    case Landmark::StepPyramid:
      return 146;
    case Landmark::Gateway:
      return 170;
    case Landmark::SuspensionBridge:
      return 150;
    case Landmark::ArchBridge:
      return 125;
    case Landmark::TowerBridge:
      return 184;
    case Landmark::ClockTower:
      return 338;
    case Landmark::Colonnade:
      return 140;
    case Landmark::Sails:
      return 122;
    case Landmark::Spire:
      return 240;
    case Landmark::Palms:
      return 142;
    case Landmark::Acacias:
      return 110;
    case Landmark::StiltHouses:
      return 80;
  }
  return 0;
}

void PaintLandmark(ShapePainter& p, const Placed& placed, const Ground& g, const Mood& mood) {
  // placed.x is a share of the picture's width counted from its middle: -0.5 is the left side, 0
  // the centre. On a picture from 0 to 480, 0.25 lands at 360.
  const float x = g.left + (placed.x + 0.5f) * (g.right - g.left);
  const Brush b{p, x, g.horizon, g.unit * placed.scale, mood, g.left, g.right};
  switch (placed.what) {
    case Landmark::None:
      return;
    case Landmark::Tower:
      return Tower(b);
    case Landmark::Needle:
      return NeedleTower(b, false);
    case Landmark::BallTower:
      return NeedleTower(b, true);
    case Landmark::Obelisk:
      return Obelisk(b, false);
    case Landmark::FlameObelisk:
      return Obelisk(b, true);
    case Landmark::Dome:
      return Dome(b);
    case Landmark::OnionDome:
      return OnionDomes(b);
    case Landmark::Minaret:
      return Minaret(b);
    case Landmark::Mosque:
      return Mosque(b);
    case Landmark::Pyramid:
      return Pyramid(b);
    case Landmark::StepPyramid:
      return StepPyramid(b);
    case Landmark::Gateway:
      return Gateway(b);
    case Landmark::SuspensionBridge:
      return SuspensionBridge(b);
    case Landmark::ArchBridge:
      return ArchBridge(b);
    case Landmark::TowerBridge:
      return TowerBridge(b);
    case Landmark::ClockTower:
      return ClockTower(b);
    case Landmark::Colonnade:
      return Colonnade(b);
    case Landmark::Sails:
      return Sails(b);
    case Landmark::Spire:
      return Spire(b);
    case Landmark::Palms:
      return Palms(b);
    case Landmark::Acacias:
      return Acacias(b);
    case Landmark::StiltHouses:
      return StiltHouses(b);
  }
}

namespace {
// The land is cut to the picture's sides: in a small picture (a postcard, a journal's page)
// nothing may spill past its frame onto the card around it.
void FillLand(ShapePainter& p, const Ground& g, const std::vector<Vec2>& polygon, Color c) {
  const std::vector<Vec2> cut = CutAt(CutAt(polygon, g.left, true), g.right, false);
  if (cut.size() >= 3) p.FillPolygon(cut, c);
}

// The part above the horizon of a circle centred `depth` below it: a hill's crown.
std::vector<Vec2> Crown(float cx, float horizon, float depth, float radius) {
  constexpr int kSteps = 24;
  // The angle at which the circle meets the horizon, so the arc starts and ends there and the
  // polygon closes along it. Depth 220 and radius 300 give a crown 80 high. The min keeps asin in
  // its domain when the circle lies wholly below.
  const float start = std::asin(std::min(1.f, depth / radius));
  std::vector<Vec2> arc;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = start + (kPi - 2 * start) * static_cast<float>(i) / kSteps;
    arc.push_back({cx + radius * std::cos(t), horizon - depth + radius * std::sin(t)});
  }
  return arc;
}
}  // namespace

void PaintLand(ShapePainter& p, Land land, const Ground& g, const Mood& m) {
  const float w = g.right - g.left, u = g.unit, y = g.horizon;
  const Color hill = Mix(m.far, m.skyLow, 0.35f);
  // Height and half width come in already scaled by the unit. The snow cap starts at 72% of the
  // height, where the triangle's half width is 28% of its base, so its edges follow the slopes
  // exactly.
  const auto peak = [&](float cx, float height, float half, bool snow) {
    FillLand(p, g, {{cx - half, y}, {cx + half, y}, {cx, y + height}}, hill);
    if (snow)
      FillLand(p, g,
               {{cx - half * 0.28f, y + height * 0.72f}, {cx + half * 0.28f, y + height * 0.72f}, {cx, y + height}},
               Mix(Color::Rgb(0xFF, 0xFF, 0xFF), m.skyLow, 0.2f + m.night * 0.5f));
  };
  switch (land) {
    case Land::Plain:
      return;
    case Land::Hills:
      for (int i = 0; i < 4; ++i)
        FillLand(p, g,
                 Crown(g.left + w * (0.1f + 0.28f * static_cast<float>(i)), y, 220 * u,
                       (300 + 30 * static_cast<float>(i % 2)) * u),
                 hill);
      return;
    case Land::Peaks:
    case Land::SnowPeaks: {
      const bool snow = land == Land::SnowPeaks;
      const float at[] = {0.08f, 0.3f, 0.52f, 0.74f, 0.95f}, tall[] = {230, 300, 250, 330, 220};
      for (int i = 0; i < 5; ++i) peak(g.left + w * at[i], tall[i] * u, 130 * u, snow);
      return;
    }
    case Land::TableMountain:
      FillLand(p, g,
               {{g.left - 20 * u, y},
                {g.right + 20 * u, y},
                {g.left + w * 0.82f, y + 250 * u},
                {g.left + w * 0.2f, y + 250 * u}},
               hill);
      // Fills a shoulder above the right slope, sharing that slope as an edge; the 20 units beyond
      // the side are cut off by FillLand.
      FillLand(p, g, {{g.left + w * 0.82f, y + 250 * u}, {g.right + 20 * u, y}, {g.right + 20 * u, y + 120 * u}}, hill);
      // The cloud lies over the flat top, from 6 below it to 12 above. Its ends at 22% and 80% of
      // the width are inside the picture, so it needs no cut.
      p.FillRect({g.left + w * 0.22f, y + 244 * u}, {w * 0.58f, 18 * u},
                 Mix(Color::Rgb(0xFF, 0xFF, 0xFF), m.skyLow, 0.3f + m.night * 0.5f), 9 * u);
      return;
    case Land::Volcano:
      FillLand(p, g,
               {{g.left + w * 0.1f, y},
                {g.left + w * 0.9f, y},
                {g.left + w * 0.56f, y + 300 * u},
                {g.left + w * 0.46f, y + 300 * u}},
               hill);
      // Three puffs grow and drift right as they rise, with radii 16, 22 and 28. The first one's
      // lower edge is at 304, just above the crater at 300.
      for (int i = 0; i < 3; ++i)
        p.FillCircle({g.left + w * (0.5f + 0.04f * static_cast<float>(i)), y + (320 + 26 * static_cast<float>(i)) * u},
                     (16 + 6 * static_cast<float>(i)) * u,
                     Mix(m.skyLow, Color::Rgb(0xFF, 0xFF, 0xFF), 0.4f).WithAlpha(0.55f));
      return;
    case Land::Cliffs:
      FillLand(p, g, {{g.left, y}, {g.left + w * 0.45f, y}, {g.left + w * 0.4f, y + 150 * u}, {g.left, y + 170 * u}},
               hill);
      // The two cliffs leave a gap of a tenth of the width at the horizon, opening to a fifth at
      // the top.
      FillLand(p, g, {{g.left + w * 0.55f, y}, {g.right, y}, {g.right, y + 190 * u}, {g.left + w * 0.6f, y + 160 * u}},
               hill);
      return;
  }
}

}  // namespace Lumora::CityArt
