/*
 * Builds one drawing closure for each kind of praise. All walks the word table and calls Banner,
 * which looks up the words and returns a closure that paints when it is given a painter. Later
 * shapes cover earlier ones, so the order of the painter calls is the layering.
 */
#include "board/level/praise_art.h"

#include <array>

#include "engine/scene_drawer.h"

namespace Lumora {
namespace {
// Indexed by the value of Compliment::Type, so both orders must match; the array's size also sets
// how many banners All builds.
constexpr std::array<std::string_view, 7> kWords = {"Three hit!", "Four hit!",  "Good job!", "Great!",
                                                    "Well done!", "Excellent!", "Awesome!"};
constexpr float kShadowOffset = 3.f;

// Where the sparkles sit around the ribbon, as fractions of its half width and half height,
// with a size factor; a few variations so the seven banners do not look stamped out.
struct SparklePlace {
  float x, y, size;
};
constexpr std::array<SparklePlace, 5> kSparkles = {
    {{-0.92f, 1.55f, 1.f}, {0.95f, 1.45f, 0.8f}, {-0.55f, -1.7f, 0.6f}, {0.6f, -1.65f, 0.9f}, {0.05f, 1.9f, 0.55f}}};

// `side` is -1 for the left end and 1 for the right, mirroring x. On the right, inner is 150 - 23
// = 127, hidden under the ribbon, outer is 196, y runs from 16 down to -48, and the notch point is
// (180, -16).
void DrawTail(ShapePainter& painter, float side) {
  const float halfW = PraiseLook::RIBBON_WIDTH / 2, halfH = PraiseLook::RIBBON_HEIGHT / 2;
  const float inner = side * (halfW - PraiseLook::TAIL_WIDTH / 2);
  const float outer = side * (halfW + PraiseLook::TAIL_WIDTH);
  const float top = halfH - PraiseLook::TAIL_DROP, bottom = -halfH - PraiseLook::TAIL_DROP;
  const float middle = (top + bottom) / 2, notch = outer - side * PraiseLook::NOTCH_DEPTH;
  // The swallow-tail is not convex: fill it as its upper and lower halves.
  painter.FillPolygon({{inner, top}, {outer, top}, {notch, middle}, {inner, middle}}, PraiseLook::TAIL_COLOR);
  painter.FillPolygon({{inner, middle}, {notch, middle}, {outer, bottom}, {inner, bottom}}, PraiseLook::TAIL_COLOR);
}
}  // namespace

std::string_view PraiseArt::Words(Compliment::Type type) {
  const auto index = static_cast<size_t>(type);
  // A negative type casts to a huge index, so it fails this check too and gives empty words.
  return index < kWords.size() ? kWords[index] : std::string_view();
}

std::vector<std::vector<Vec2>> PraiseArt::Sparkle(Vec2 centre, float outer, float inner) {
  const float x = centre.x, y = centre.y;
  return {{{x, y + outer}, {x + inner, y}, {x, y - outer}, {x - inner, y}},
          {{x - outer, y}, {x, y - inner}, {x + outer, y}, {x, y + inner}}};
}

Compliment::Sprite PraiseArt::Banner(Compliment::Type type) {
  const std::string_view words = Words(type);
  const auto variant = static_cast<size_t>(type);
  // Captured by value because the closure outlives this call; the view stays valid since it points
  // at string literals.
  return [words, variant](ShapePainter& painter) {
    const float halfW = PraiseLook::RIBBON_WIDTH / 2, halfH = PraiseLook::RIBBON_HEIGHT / 2;
    DrawTail(painter, -1);
    DrawTail(painter, 1);
    painter.FillRect({-halfW, -halfH}, {PraiseLook::RIBBON_WIDTH, PraiseLook::RIBBON_HEIGHT}, PraiseLook::RIBBON_COLOR,
                     PraiseLook::RIBBON_HEIGHT / 4);
    // The edge line runs at y = 32 - 3 = 29, from x = -134 to 134.
    painter.Polyline({{-halfW + halfH / 2, halfH - kShadowOffset}, {halfW - halfH / 2, halfH - kShadowOffset}},
                     kShadowOffset, PraiseLook::EDGE_COLOR);
    // The shadow goes first so that the white words cover it.
    painter.Text(words, {kShadowOffset / 2, -kShadowOffset}, PraiseLook::FONT_SIZE, PraiseLook::SHADOW_COLOR);
    painter.Text(words, {0, 0}, PraiseLook::FONT_SIZE, PraiseLook::TEXT_COLOR);
    // The sizes rotate from banner to banner so the seven do not look stamped out.
    for (size_t i = 0; i < kSparkles.size(); ++i) {
      const SparklePlace& place = kSparkles[i];
      // Only the size rotates, not the place: for variant 2, sparkle 4 takes size (4 + 2) % 5 = 1,
      // which is 0.8.
      const float size = kSparkles[(i + variant) % kSparkles.size()].size;
      for (const auto& diamond :
           Sparkle({place.x * halfW, place.y * halfH}, PraiseLook::STAR_OUTER * size, PraiseLook::STAR_INNER * size))
        painter.FillPolygon(diamond, PraiseLook::STAR_COLOR);
    }
  };
}

std::vector<Compliment::Sprite> PraiseArt::All() {
  std::vector<Compliment::Sprite> sprites;
  for (size_t i = 0; i < kWords.size(); ++i) sprites.push_back(Banner(static_cast<Compliment::Type>(i)));
  return sprites;
}

}  // namespace Lumora
