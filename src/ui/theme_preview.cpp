/*
 * Draws a theme's sample picture from plain shapes. Make creates the object and gives its Image a
 * painter, which calls Paint with the object's rectangle as it is at that moment. Paint works back
 * to front (background, tiles, wheel), and its sizes follow the picture's height while columns are
 * placed by its width. Y grows upwards from the rectangle's lower edge.
 */
#include "ui/theme_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/theme.h"

namespace Lumora::ThemePreview {
namespace {
constexpr int kBands = 8;
constexpr float kTileCoef = 0.17f;  // a tile's side, of the picture's height
constexpr float kTileGap = 0.025f;
constexpr float kWheelRadiusCoef = 0.3f;
constexpr std::string_view kFound = "SUN";
constexpr int kHiddenTiles = 4;
constexpr std::array<std::string_view, 4> kWheelLetters{"S", "U", "N", "O"};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The shadow fills the whole square and the face covers all but its lowest 8%, which stays visible
// as the tile's edge: a side of 50 leaves a strip of 4.
void PaintTile(ShapePainter& p, Vec2 min, float side, Color face, Color shadow) {
  const float lip = side * 0.08f;
  p.FillRect(min, {side, side}, shadow, side * 0.18f);
  p.FillRect({min.x, min.y + lip}, {side, side - lip}, face, side * 0.18f);
}

void Paint(ShapePainter& p, Vec2 min, Vec2 size, const Theme& t) {
  // The background: the look's gradient, top to bottom, in bands.
  const float band = size.y / kBands;
  for (int i = 0; i < kBands; ++i) {
    // Dividing by kBands - 1 makes both ends exact: band 0 is backgroundBottom and band 7 is
    // backgroundTop.
    const Color c = Mix(t.backgroundBottom, t.backgroundTop, static_cast<float>(i) / (kBands - 1));
    // The extra unit of height runs under the next band, so rounding leaves no gap between them.
    p.FillRect({min.x, min.y + band * i}, {size.x, band + 1}, c);
  }
  // The board, left: a found word over a hidden one.
  const float side = size.y * kTileCoef, gap = size.y * kTileGap;
  const float left = min.x + size.x * 0.08f;
  // At a height of 200 the side is 34 and the gap 5: the found row starts 138 above min.y, the
  // hidden one 99.
  const float top = min.y + size.y * 0.86f - side;
  for (size_t i = 0; i < kFound.size(); ++i) {
    const Vec2 at{left + i * (side + gap), top};
    PaintTile(p, at, side, t.revealedFace, t.revealedShadow);
    p.Text(kFound.substr(i, 1), {at.x + side / 2, at.y + side * 0.55f}, side * 0.62f, t.letter);
  }
  for (int i = 0; i < kHiddenTiles; ++i)
    PaintTile(p, {left + i * (side + gap), top - side - gap}, side, t.cellFace, t.cellShadow);
  // The wheel, right, with S-U being spelled.
  const float radius = size.y * kWheelRadiusCoef;
  const Vec2 centre{min.x + size.x * 0.72f, min.y + size.y * 0.5f};
  p.FillCircle(centre, radius, t.disc);
  p.StrokeCircle(centre, radius, std::max(1.f, radius * 0.04f), t.discRim);
  std::vector<Vec2> spots;
  for (size_t i = 0; i < kWheelLetters.size(); ++i) {
    // Starts at the top and goes clockwise, a quarter turn a letter: S at 90 degrees, U at 0, N at
    // -90, O at -180.
    const float a =
        std::numbers::pi_v<float> / 2 - static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kWheelLetters.size();
    spots.push_back({centre.x + std::cos(a) * radius * 0.62f, centre.y + std::sin(a) * radius * 0.62f});
  }
  // Drawn before the letters, so the highlight circles cover the line's ends.
  p.Polyline({spots[0], spots[1]}, radius * 0.09f, t.line);
  const float letterSize = radius * 0.42f;
  for (size_t i = 0; i < spots.size(); ++i) {
    const bool selected = i < 2;
    if (selected) p.FillCircle(spots[i], letterSize * 0.62f, t.highlight);
    p.Text(kWheelLetters[i], {spots[i].x, spots[i].y + letterSize * 0.05f}, letterSize,
           selected ? t.selectedLetter : t.wheelLetter);
  }
}
}  // namespace

GameObject* Make(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const Theme& theme) {
  GameObject* picture = parent->engine().CreateObject(name, parent);
  picture->localPosition = {centre.x, centre.y, 0};
  picture->size = size;
  auto* image = picture->AddComponent<Image>();
  image->color = theme.backgroundTop.WithAlpha(0);  // the paint draws everything
  // The theme is held by reference and must outlive the picture, as the entries of Themes::All()
  // do; a temporary would dangle.
  image->paint = [picture, &theme](ShapePainter& p) { Paint(p, picture->RectMin(), picture->size, theme); };
  return picture;
}

}  // namespace Lumora::ThemePreview
