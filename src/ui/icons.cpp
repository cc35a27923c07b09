/*
 * Draws each button icon from plain shapes whose coordinates are fractions of the button's size,
 * so an icon scales with its button. Y grows upward, and most functions first derive a unit s from
 * the size and place everything by it. Shapes go down in call order, so details in a second colour
 * come after the white they sit on. Nothing is kept between calls; a few icons build on others, as
 * the hint with a play mark does on the plain bulb.
 */
#include "ui/icons.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/scene_drawer.h"
#include "ui/palette.h"

namespace Lumora::Icons {

void Back(ShapePainter& painter, float size) {
  const float s = size * 0.16f;
  // One bent stroke with its corner at the left: at size 100, s is 16 and the line runs (9.6,
  // -22.4), (-12.8, 0), (9.6, 22.4).
  painter.Polyline({{s * 0.6f, -s * 1.4f}, {-s * 0.8f, 0}, {s * 0.6f, s * 1.4f}}, size * 0.09f, Palette::kWhite);
}

void Shuffle(ShapePainter& painter, float size) {
  const float s = size * 0.22f, w = size * 0.075f;
  // Two crossing strands, each ending in an arrow head on the right.
  painter.Polyline({{-s * 1.2f, -s * 0.7f}, {-s * 0.4f, -s * 0.7f}, {s * 0.4f, s * 0.7f}, {s * 1.1f, s * 0.7f}}, w,
                   Palette::kWhite);
  painter.Polyline({{-s * 1.2f, s * 0.7f}, {-s * 0.4f, s * 0.7f}, {s * 0.4f, -s * 0.7f}, {s * 1.1f, -s * 0.7f}}, w,
                   Palette::kWhite);
  // Each head's base at 0.95s lies behind the strand's end at 1.1s, so the two overlap without a
  // gap, and the tip reaches 1.5s.
  for (float y : {s * 0.7f, -s * 0.7f})
    painter.FillPolygon({{s * 1.5f, y}, {s * 0.95f, y + s * 0.45f}, {s * 0.95f, y - s * 0.45f}}, Palette::kWhite);
}

namespace {
// A speaker: a box and a cone opening to the right, left of centre.
void Speaker(ShapePainter& painter, float s) {
  // FillRect takes the lower left corner and a size, so the box spans -0.9s to -0.45s; the cone
  // starts at -0.5s and overlaps it, leaving no seam.
  painter.FillRect({-s * 0.9f, -s * 0.3f}, {s * 0.45f, s * 0.6f}, Palette::kWhite);
  painter.FillPolygon(
      {{-s * 0.5f, -s * 0.3f}, {-s * 0.05f, -s * 0.75f}, {-s * 0.05f, s * 0.75f}, {-s * 0.5f, s * 0.3f}},
      Palette::kWhite);
}
}  // namespace

void SoundOn(ShapePainter& painter, float size) {
  const float s = size * 0.3f;
  Speaker(painter, s);
  for (float r : {s * 0.45f, s * 0.85f}) {
    std::vector<Vec2> arc;
    // Seven points from -0.75 to 0.75 radians, about 43 degrees either side of straight right.
    for (int i = -3; i <= 3; ++i) {
      const float a = i * 0.25f;
      arc.push_back({s * 0.05f + std::cos(a) * r, std::sin(a) * r});
    }
    painter.Polyline(arc, size * 0.06f, Palette::kWhite);
  }
}

void SoundOff(ShapePainter& painter, float size) {
  const float s = size * 0.3f;
  Speaker(painter, s);
  // The two strokes cross at (0.6s, 0), in the space right of the cone where SoundOn has its
  // waves.
  painter.Polyline({{s * 0.25f, -s * 0.45f}, {s * 0.95f, s * 0.45f}}, size * 0.06f, Palette::kWhite);
  painter.Polyline({{s * 0.25f, s * 0.45f}, {s * 0.95f, -s * 0.45f}}, size * 0.06f, Palette::kWhite);
}

void Bulb(ShapePainter& painter, float size) {
  const float s = size * 0.2f;
  painter.FillCircle({0, s * 0.35f}, s * 0.95f, Palette::kWhite);
  // The neck's top at -0.3s lies inside the glass, which reaches down to -0.6s, so they join; the
  // cap below ends at -1.02s and leaves a thin gap under the neck.
  painter.FillPolygon({{-s * 0.5f, -s * 0.3f}, {s * 0.5f, -s * 0.3f}, {s * 0.38f, -s * 0.9f}, {-s * 0.38f, -s * 0.9f}},
                      Palette::kWhite);
  painter.FillRect({-s * 0.38f, -s * 1.3f}, {s * 0.76f, s * 0.28f}, Palette::kWhite, s * 0.1f);
  painter.Polyline({{-s * 0.25f, s * 0.1f}, {0, s * 0.45f}, {s * 0.25f, s * 0.1f}}, size * 0.04f, Palette::kOrangeDeep);
}

void BulbVideo(ShapePainter& painter, float size) {
  Bulb(painter, size);
  // Must stay the same unit as in Bulb, or the badge drifts off the bulb's lower right.
  const float s = size * 0.2f;
  painter.FillCircle({s * 1.05f, -s * 0.95f}, s * 0.62f, Palette::kRuby);
  painter.FillPolygon({{s * 0.85f, -s * 1.25f}, {s * 0.85f, -s * 0.65f}, {s * 1.35f, -s * 0.95f}}, Palette::kWhite);
}

void BonusWords(ShapePainter& painter, float size) {
  const float s = size * 0.2f, tile = s * 0.8f;
  // Tiles are 0.8s wide at a pitch of 0.95s, leaving gaps of 0.15s. Their tops at -0.25s stay just
  // below the star's lowest points, at about -0.14s.
  for (int i = -1; i <= 1; ++i)
    painter.FillRect({i * s * 0.95f - tile / 2, -s * 1.05f}, {tile, tile}, Palette::kCream, tile * 0.2f);
  Star(painter, 0, s * 0.55f, s * 0.85f);
}

void Cross(ShapePainter& painter, float size) {
  const float s = size * 0.2f, w = size * 0.1f;
  painter.Polyline({{-s, -s}, {s, s}}, w, Palette::kWhite);
  painter.Polyline({{-s, s}, {s, -s}}, w, Palette::kWhite);
}

void Pause(ShapePainter& painter, float size) {
  // The gap is measured from the centre to each bar: at size 100 the bars span -18 to -7 and 7 to
  // 18.
  const float h = size * 0.36f, w = size * 0.11f, gap = size * 0.07f;
  painter.FillRect({-gap - w, -h / 2}, {w, h}, Palette::kWhite, w / 3);
  painter.FillRect({gap, -h / 2}, {w, h}, Palette::kWhite, w / 3);
}

void Star(ShapePainter& painter, float x, float y, float radius) { Star(painter, x, y, radius, Palette::kOrange); }

void Star(ShapePainter& painter, float x, float y, float radius, Color color) {
  std::vector<Vec2> points;
  // Even points are the tips and odd ones the notches at 0.45 of the radius. Starting at 90
  // degrees puts the first tip straight up, and steps of 36 degrees close the circle after ten.
  for (int i = 0; i < 10; ++i) {
    const float r = i % 2 == 0 ? radius : radius * 0.45f;
    const float a = (90.f + i * 36.f) * std::numbers::pi_v<float> / 180.f;
    points.push_back({x + std::cos(a) * r, y + std::sin(a) * r});
  }
  // A star is not convex: draw it as triangles from its centre.
  for (int i = 0; i < 10; ++i) painter.FillPolygon({{x, y}, points[i], points[(i + 1) % 10]}, color);
}

void Lock(ShapePainter& painter, float size, Color color) {
  const float s = size * 0.2f;
  painter.FillRect({-s, -s * 1.1f}, {s * 2, s * 1.5f}, color, s * 0.3f);
  std::vector<Vec2> shackle;
  // A half circle from right to left, centred on the body's top edge at 0.4s.
  for (int i = 0; i <= 8; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 8;
    shackle.push_back({std::cos(a) * s * 0.62f, s * 0.4f + std::sin(a) * s * 0.62f});
  }
  // Both ends would only touch the body's top edge; lowering them by 0.2s sinks the legs into it.
  shackle.front().y -= s * 0.2f;
  shackle.back().y -= s * 0.2f;
  painter.Polyline(shackle, s * 0.32f, color);
}

void Check(ShapePainter& painter, float size, Color color) {
  const float s = size * 0.22f;
  painter.Polyline({{-s, 0}, {-s * 0.3f, -s * 0.7f}, {s * 1.05f, s * 0.75f}}, size * 0.11f, color);
}

void Map(ShapePainter& painter, float size) {
  const float s = size * 0.22f;
  // Three panels folded like a paper map, the middle one a shade darker.
  const float xs[] = {-s * 1.2f, -s * 0.4f, s * 0.4f, s * 1.2f};
  // A panel's left edge shifts by `up` and its right edge by the opposite, and the sign flips from
  // panel to panel, so shared edges meet: panel 0 ends at -0.15s, where panel 1 begins.
  for (int i = 0; i < 3; ++i) {
    const float up = i % 2 == 0 ? s * 0.15f : -s * 0.15f;
    const Color c = i == 1 ? Palette::kCream : Palette::kWhite;
    painter.FillPolygon({{xs[i], -s + up}, {xs[i + 1], -s - up}, {xs[i + 1], s - up}, {xs[i], s + up}}, c);
  }
  painter.FillCircle({s * 0.05f, s * 0.25f}, s * 0.26f, Palette::kOrangeDeep);
}

void Info(ShapePainter& painter, float size) {
  const float s = size * 0.2f;
  // The dot's bottom at 0.63s stays clear of the stem's top at 0.3s.
  painter.FillCircle({0, s * 0.85f}, s * 0.22f, Palette::kWhite);
  painter.FillRect({-s * 0.16f, -s * 0.95f}, {s * 0.32f, s * 1.25f}, Palette::kWhite, s * 0.1f);
}

void Home(ShapePainter& painter, float size) {
  const float s = size * 0.22f;
  painter.FillPolygon({{-s * 1.15f, s * 0.1f}, {0, s * 1.1f}, {s * 1.15f, s * 0.1f}}, Palette::kWhite);
  // The walls reach 0.15s, just above the roof's lower edge at 0.1s, so no line shows between
  // them.
  painter.FillRect({-s * 0.8f, -s * 1.0f}, {s * 1.6f, s * 1.15f}, Palette::kWhite);
  painter.FillRect({-s * 0.25f, -s * 1.0f}, {s * 0.5f, s * 0.7f}, Palette::kOrange);
}

void Gear(ShapePainter& painter, float size) {
  const float s = size * 0.2f;
  constexpr int kTeeth = 8;
  // One stroke every 45 degrees, from 0.6s to 1.3s. The disc drawn afterwards, of radius 0.95s,
  // hides the inner ends and leaves 0.35s of each tooth showing.
  for (int i = 0; i < kTeeth; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kTeeth;
    const Vec2 dir{std::cos(a), std::sin(a)};
    painter.Polyline({{dir.x * s * 0.6f, dir.y * s * 0.6f}, {dir.x * s * 1.3f, dir.y * s * 1.3f}}, s * 0.5f,
                     Palette::kWhite);
  }
  painter.FillCircle({0, 0}, s * 0.95f, Palette::kWhite);
  // The hole is painted in orange, not cut out.
  painter.FillCircle({0, 0}, s * 0.42f, Palette::kOrange);
}

void ChosenLetter(ShapePainter& painter, float size) {
  const float side = size * 0.46f;
  painter.FillRect({-side / 2, -side / 2}, {side, side}, Palette::kWhite, side * 0.2f);
  // An A in strokes (a text glyph would read as a letter of the level).
  const float h = side * 0.32f, w = side * 0.24f, stroke = side * 0.11f;
  painter.Polyline({{-w, -h}, {0, h}, {w, -h}}, stroke, Palette::kOrangeDeep);
  // At this height the legs stand 0.625w from the middle, so a bar ending at 0.55w runs into their
  // strokes without poking out.
  painter.Polyline({{-w * 0.55f, -h * 0.25f}, {w * 0.55f, -h * 0.25f}}, stroke, Palette::kOrangeDeep);
  painter.FillCircle({side * 0.42f, -side * 0.42f}, size * 0.09f, Palette::kRuby);
  painter.StrokeCircle({side * 0.42f, -side * 0.42f}, size * 0.09f, size * 0.03f, Palette::kWhite);
}

void WholeWord(ShapePainter& painter, float size) {
  const float side = size * 0.22f, gap = size * 0.04f;
  // Half the row's whole width, negated, which centres it: at size 100 the row is 74 wide and the
  // tiles start at -37, -11 and 15. The underline ends at -left, the row's right edge.
  const float left = -(3 * side + 2 * gap) / 2;
  for (int i = 0; i < 3; ++i)
    painter.FillRect({left + i * (side + gap), -side / 2}, {side, side}, Palette::kWhite, side * 0.2f);
  painter.Polyline({{left, -side * 0.95f}, {-left, -side * 0.95f}}, size * 0.05f, Palette::kWhite);
}

void Shop(ShapePainter& painter, float size) {
  // A trolley: the handle, a basket narrowing to its foot, two wheels.
  const float s = size * 0.5f, stroke = size * 0.06f;
  painter.Polyline({{-s * 0.62f, s * 0.42f}, {-s * 0.42f, s * 0.42f}, {-s * 0.22f, -s * 0.2f}, {s * 0.48f, -s * 0.2f}},
                   stroke, Palette::kWhite);
  // The basket narrows from 0.98s at the top to 0.72s at its foot and overlaps the handle's
  // slanted stroke.
  painter.FillPolygon(
      {{-s * 0.36f, s * 0.24f}, {s * 0.62f, s * 0.24f}, {s * 0.48f, -s * 0.12f}, {-s * 0.24f, -s * 0.12f}},
      Palette::kWhite);
  painter.FillCircle({-s * 0.12f, -s * 0.42f}, s * 0.11f, Palette::kWhite);
  painter.FillCircle({s * 0.38f, -s * 0.42f}, s * 0.11f, Palette::kWhite);
}

void Statistics(ShapePainter& painter, float size) {
  const float bar = size * 0.12f, gap = size * 0.06f, base = -size * 0.22f;
  const float heights[] = {0.22f, 0.40f, 0.30f};
  // The bars share one base line, and the row is centred: at size 100 they start at -24, -6 and
  // 12, and the last ends at 24.
  for (int i = 0; i < 3; ++i)
    painter.FillRect({-1.5f * bar - gap + i * (bar + gap), base}, {bar, size * heights[i]}, Palette::kWhite,
                     bar * 0.25f);
}

}  // namespace Lumora::Icons
