// The game screen drawn over every city's backdrop, read back as pixels: no two cities look
// alike, and every word written over the picture stays readable at every hour.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "platform/desktop/sdl_renderer.h"
#include "screens/game_screen_fixture.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "ui/access/colour_vision.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

constexpr int kCities = Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD;
// The least mean difference per colour channel (of 255) between two cities' game screens:
// about what a whole landmark or a clearly different sky makes.
constexpr double kDistinctCities = 2.0;
constexpr double kReadableContrast = 4.5;
// Capitals stand about this share of the font size.
constexpr float kCapitalHeight = 0.7f;
// Words this faint are not shown (a banner waiting for its turn).
constexpr float kInvisible = 0.05f;

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* At(int x, int y) const { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
};

struct CityBackdropPixels : GameScreenFixture {
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                                       Settings::Current().contentDir / "fonts");

  Pixels Draw() {
    SceneDrawer::Draw(engine, *renderer, Palette::kBackground);
    const UniqueSurface surface = renderer->ReadPixels();
    Pixels out;
    if (!surface) return out;
    out.width = surface->w;
    out.height = surface->h;
    out.rgba.resize(static_cast<size_t>(out.width * out.height * 4));
    for (int y = 0; y < out.height; ++y)
      std::memcpy(&out.rgba[static_cast<size_t>(y * out.width * 4)],
                  static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                  static_cast<size_t>(out.width * 4));
    return out;
  }

  // The object's opacity: its groups' alphas multiplied down to it.
  static float Opacity(const GameObject& o) {
    float alpha = 1;
    for (const GameObject* at = &o; at; at = at->parent())
      if (const auto* group = at->GetComponent<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
  }

  std::vector<TextLabel*> ShownLabels() {
    std::vector<TextLabel*> labels;
    std::vector<GameObject*> open = engine.Roots();
    while (!open.empty()) {
      GameObject* o = open.back();
      open.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      auto* label = o->GetComponent<TextLabel>();
      if (label && !label->text.empty() && Opacity(*o) * label->color.a > kInvisible) labels.push_back(label);
      open.insert(open.end(), o->children().begin(), o->children().end());
    }
    return labels;
  }

  // Where the label's letters are, in screen pixels: its text's own box (as wide as the text,
  // the height of its capitals) placed in its rectangle by its alignment.
  SDL_Rect TextBox(const TextLabel& label) const {
    const GameObject& o = label.gameObject();
    const float w = label.PreferredWidth(), h = label.fontSize * kCapitalHeight;
    const Vec2 anchor = o.RectMin() + Vec2{label.alignment.x * o.size.x, label.alignment.y * o.size.y};
    const Vec2 low{anchor.x - label.alignment.x * w, anchor.y - label.alignment.y * h};
    const Vec2 a = engine.camera().WorldToScreen(o.TransformPoint({low.x, low.y, 0}));
    const Vec2 b = engine.camera().WorldToScreen(o.TransformPoint({low.x + w, low.y + h, 0}));
    const int x0 = std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, LogicalScreen::kWidth);
    const int x1 = std::clamp(static_cast<int>(std::max(a.x, b.x)), 0, LogicalScreen::kWidth);
    const int y0 = std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, LogicalScreen::kHeight);
    const int y1 = std::clamp(static_cast<int>(std::max(a.y, b.y)), 0, LogicalScreen::kHeight);
    return {x0, y0, x1 - x0, y1 - y0};
  }

  // The least contrast between any shown label and the backdrop pixels behind it: the screen
  // is drawn without its words twice, with the city and without it, and the pixels that
  // differ are those where the city shows through.
  double LeastTextContrast(std::string& where) {
    std::vector<TextLabel*> labels = ShownLabels();
    std::vector<std::string> texts;
    for (TextLabel* label : labels) texts.push_back(label->text);
    for (TextLabel* label : labels) label->text.clear();
    const Pixels withCity = Draw();
    GameObject* backdrop = engine.Find("CityBackdrop");
    backdrop->SetActive(false);
    const Pixels withoutCity = Draw();
    backdrop->SetActive(true);
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->text = texts[i];

    double least = 21;
    for (size_t i = 0; i < labels.size(); ++i) {
      const Color c = labels[i]->color.WithAlpha(labels[i]->color.a * Opacity(labels[i]->gameObject()));
      const SDL_Rect r = TextBox(*labels[i]);
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
          const std::uint8_t* p = withCity.At(x, y);
          if (std::equal(p, p + 3, withoutCity.At(x, y))) continue;  // the city does not show here
          const Color back = Color::Rgb(p[0], p[1], p[2]);
          const double ratio = ColourVision::ContrastRatio(ColourVision::Over(c, back), back);
          if (ratio < least) {
            least = ratio;
            where = labels[i]->gameObject().name + " \"" + texts[i] + "\" at " + std::to_string(x) + "," +
                    std::to_string(y);
          }
        }
    }
    return least;
  }
};

TEST_F(CityBackdropPixels, NoTwoCitiesGameScreensLookAlike) {
  ASSERT_TRUE(renderer);
  std::vector<Pixels> screens;
  for (int city = 0; city < kCities; ++city) {
    OpenLevel(city / Const::NUM_SUBWORLD, city % Const::NUM_SUBWORLD, 0);
    screens.push_back(Draw());
  }
  double least = 255;
  std::string pair;
  for (int a = 0; a < kCities; ++a)
    for (int b = a + 1; b < kCities; ++b) {
      const Pixels &p = screens[static_cast<size_t>(a)], &q = screens[static_cast<size_t>(b)];
      double sum = 0;
      for (size_t i = 0; i < p.rgba.size(); i += 4)
        for (size_t k = 0; k < 3; ++k) sum += std::abs(int(p.rgba[i + k]) - int(q.rgba[i + k]));
      const double mean = sum / (static_cast<double>(p.rgba.size()) / 4 * 3);
      if (mean < least) {
        least = mean;
        pair = std::to_string(a) + " and " + std::to_string(b);
      }
    }
  EXPECT_GE(least, kDistinctCities) << "cities " << pair << " are the closest";
  RecordProperty("least_city_distance", std::to_string(least));
}

// Morning, noon and night: the first level, the one nearest midday, the last.
TEST_F(CityBackdropPixels, WordsOverEveryBackdropKeepAReadableContrast) {
  ASSERT_TRUE(renderer);
  for (int city = 0; city < kCities; ++city) {
    const int world = city / Const::NUM_SUBWORLD, subWorld = city % Const::NUM_SUBWORLD;
    const int count = Utils::GetNumLevels(world, subWorld);
    for (const int level : {0, (count - 1) * 2 / 5, count - 1}) {
      OpenLevel(world, subWorld, level);
      std::string where;
      const double least = LeastTextContrast(where);
      EXPECT_GE(least, kReadableContrast) << "city " << city << " level " << level + 1 << ": " << where;
    }
  }
}

}  // namespace
}  // namespace Lumora
