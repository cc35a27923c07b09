#pragma once
// The seven praise images, drawn in code: a ribbon banner carrying the word of praise,
// with sparkles around it. Ordered as Compliment::Type.
#include <string_view>
#include <vector>

#include "board/level/compliment.h"
#include "engine/math_types.h"
#include "ui/palette.h"

namespace Lumora {

struct PraiseLook {
  // Local units of the banner object; the ribbon is centred on its origin.
  static constexpr float RIBBON_WIDTH = 300.f;
  static constexpr float RIBBON_HEIGHT = 64.f;
  static constexpr float TAIL_WIDTH = 46.f;   // the folded ends behind the ribbon
  static constexpr float TAIL_DROP = 16.f;    // how far the ends sit below the ribbon
  static constexpr float NOTCH_DEPTH = 16.f;  // the swallow-tail cut in each end
  static constexpr float FONT_SIZE = 38.f;
  static constexpr float STAR_OUTER = 16.f;
  static constexpr float STAR_INNER = 6.5f;
  static constexpr Color RIBBON_COLOR = Palette::kRibbon;
  static constexpr Color TAIL_COLOR = Palette::kRibbonTail;
  static constexpr Color EDGE_COLOR = Palette::kRibbonEdge;
  static constexpr Color TEXT_COLOR = Palette::kWhite;
  static constexpr Color SHADOW_COLOR = Palette::kRibbonShadow;
  static constexpr Color STAR_COLOR = Palette::kStar;
};

class PraiseArt {
 public:
  // "Three hit!", "Four hit!", ... for each Compliment::Type.
  static std::string_view Words(Compliment::Type type);
  static Compliment::Sprite Banner(Compliment::Type type);
  static std::vector<Compliment::Sprite> All();
  // A four-pointed sparkle as two crossed diamonds (the painter fills convex shapes only).
  static std::vector<std::vector<Vec2>> Sparkle(Vec2 centre, float outer, float inner);
};

}  // namespace Lumora
