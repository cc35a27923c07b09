// The states a player must tell apart differ in shape, not in colour alone: a judged word
// carries a mark (found, wrong, found before), a selected wheel letter is ringed in ink, a
// found row shows its letters where a hidden one is empty, a locked city carries a padlock. And
// the shape that tells them apart stands out (3:1) from what is behind it for a player with
// protanopia, deuteranopia or tritanopia, simulated on the drawn colours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../game_screen_fixture.h"
#include "board/swipe/text_preview.h"
#include "engine/null_renderer.h"
#include "engine/renderer.h"
#include "engine/scene_drawer.h"
#include "ui/access/colour_vision.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

using ColourVision::Deficiency;

// Every primitive drawn, with its box and colour and the colour drawn behind its centre.
class ShapeLog final : public Renderer {
 public:
  struct Shape {
    int kind;
    int x, y, w, h;  // pixels, rounded
    Color colour, behind;
    bool SameShape(const Shape& o) const {
      return kind == o.kind && std::abs(x - o.x) <= 1 && std::abs(y - o.y) <= 1 && std::abs(w - o.w) <= 1 &&
             std::abs(h - o.h) <= 1;
    }
  };
  std::vector<Shape> shapes;

  int Width() const override { return LogicalScreen::kWidth; }
  int Height() const override { return LogicalScreen::kHeight; }
  void Clear(Color c) override {
    clear_ = c;
    shapes.clear();
  }
  void FillRect(const RectF& r, Color c, float, float) override { Add(0, r, c, true); }
  void FillCircle(Vec2 o, float radius, Color c) override {
    Add(1, {o.x - radius, o.y - radius, 2 * radius, 2 * radius}, c, true);
  }
  void StrokeCircle(Vec2 o, float radius, float, Color c) override {
    Add(2, {o.x - radius, o.y - radius, 2 * radius, 2 * radius}, c, false);
  }
  void DrawPolyline(const std::vector<Vec2>& points, float, Color c) override { Add(3, Bounds(points), c, false); }
  void FillPolygon(const std::vector<Vec2>& points, Color c) override { Add(4, Bounds(points), c, false); }
  void DrawText(std::string_view text, Vec2 anchor, const TextStyle& s) override {
    const Vec2 size = MeasureText(text, s.fontSize, s.bold);
    Add(5 + static_cast<int>(text.size()),
        {anchor.x - size.x * s.align.x, anchor.y - size.y * s.align.y, size.x, size.y}, s.color, false);
  }
  Vec2 MeasureText(std::string_view text, float size, bool) override { return NullRenderer::EstimateText(text, size); }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }

 private:
  static RectF Bounds(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (const Vec2 p : points)
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  void Add(int kind, const RectF& r, Color c, bool fills) {
    if (c.a <= 0) return;
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    Color behind = clear_.WithAlpha(1);
    for (const Fill& f : fills_)
      if (f.box.Contains(centre)) behind = ColourVision::Over(f.colour, behind);
    shapes.push_back({kind, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                      static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)), c, behind});
    if (fills) fills_.push_back({r, c});
  }
  struct Fill {
    RectF box;
    Color colour;
  };
  std::vector<Fill> fills_;
  Color clear_;
};

// What `b` draws that `a` does not, by shape alone.
std::vector<ShapeLog::Shape> OnlyIn(const std::vector<ShapeLog::Shape>& b, const std::vector<ShapeLog::Shape>& a) {
  std::vector<ShapeLog::Shape> out;
  std::vector<bool> used(a.size(), false);
  for (const ShapeLog::Shape& s : b) {
    bool matched = false;
    for (size_t i = 0; i < a.size() && !matched; ++i)
      if (!used[i] && a[i].SameShape(s)) used[i] = matched = true;
    if (!matched) out.push_back(s);
  }
  return out;
}

// Some shape one state has and the other lacks stands out from its background for each eye.
bool ToldApartWithoutColour(const std::vector<ShapeLog::Shape>& a, const std::vector<ShapeLog::Shape>& b,
                            std::string& why) {
  std::vector<ShapeLog::Shape> differ = OnlyIn(a, b);
  for (const ShapeLog::Shape& s : OnlyIn(b, a)) differ.push_back(s);
  if (differ.empty()) {
    why = "the two states draw the same shapes: only colour tells them apart";
    return false;
  }
  for (Deficiency d : ColourVision::kDeficiencies) {
    const bool seen = std::any_of(differ.begin(), differ.end(), [d](const ShapeLog::Shape& s) {
      const Color shown = ColourVision::Over(s.colour, s.behind);
      return ColourVision::ContrastRatio(ColourVision::Simulate(shown, d), ColourVision::Simulate(s.behind, d)) >= 3;
    });
    if (!seen) {
      why = "the shapes that differ fade into their background for dichromacy " + std::to_string(static_cast<int>(d));
      for (const ShapeLog::Shape& s : differ)
        why += "\n  kind " + std::to_string(s.kind) + " at " + std::to_string(s.x) + "," + std::to_string(s.y) + " " +
               std::to_string(s.w) + "x" + std::to_string(s.h) + " rgba " + std::to_string(s.colour.r) + " " +
               std::to_string(s.colour.g) + " " + std::to_string(s.colour.b) + " " + std::to_string(s.colour.a) +
               " on " + std::to_string(s.behind.r) + " " + std::to_string(s.behind.g) + " " +
               std::to_string(s.behind.b);
      return false;
    }
  }
  return true;
}

struct ColourFreeMarksTest : GameScreenFixture {
  ShapeLog log;
  std::vector<ShapeLog::Shape> Drawn() {
    SceneDrawer::Draw(engine, log, Palette::kBackground);
    return log.shapes;
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void Letters(const std::string& letters) {
    for (char c : letters) {
      engine.input().Push(KeyDown{Key::Other, c});
      Frames(1);
    }
  }
  // What `keep` alone draws: everything beside it and beside its parents is set aside meanwhile.
  std::vector<ShapeLog::Shape> DrawnAlone(GameObject& keep) {
    std::vector<GameObject*> aside;
    for (GameObject* at = &keep; at; at = at->parent()) {
      const std::vector<GameObject*> siblings = at->parent() ? at->parent()->children() : engine.Roots();
      for (GameObject* other : siblings)
        if (other != at && other->activeSelf()) aside.push_back(other);
    }
    for (GameObject* o : aside) o->SetActive(false);
    const std::vector<ShapeLog::Shape> shapes = Drawn();
    for (GameObject* o : aside) o->SetActive(true);
    return shapes;
  }
  // The preview right after `word` is judged.
  std::vector<ShapeLog::Shape> Judged(const std::string& word) {
    Frames(60);
    Letters(word);
    Key(Key::Enter);
    return DrawnAlone(TextPreview::instance->gameObject());
  }
};

TEST_F(ColourFreeMarksTest, AJudgedWordCarriesTheMarkOfItsJudgement) {
  OpenLevel(0, 0, 0);
  Letters("tae");
  const auto spelling = Drawn();
  Key(Key::Backspace), Key(Key::Backspace), Key(Key::Backspace);
  const auto wrong = Judged("tae"), found = Judged("ate"), before = Judged("ate");
  const std::pair<const char*, std::pair<const std::vector<ShapeLog::Shape>*, const std::vector<ShapeLog::Shape>*>>
      pairs[] = {{"wrong / found", {&wrong, &found}},
                 {"found / found before", {&found, &before}},
                 {"wrong / found before", {&wrong, &before}}};
  for (const auto& [name, states] : pairs) {
    std::string why;
    EXPECT_TRUE(ToldApartWithoutColour(*states.first, *states.second, why)) << name << ": " << why;
  }
  (void)spelling;
}

TEST_F(ColourFreeMarksTest, ASelectedLetterIsRinged) {
  OpenLevel(0, 0, 0);
  GameObject& wheel = *Pan::instance->centerPoint;
  const auto none = DrawnAlone(wheel);
  Letters("t");
  std::string why;
  EXPECT_TRUE(ToldApartWithoutColour(none, DrawnAlone(wheel), why)) << why;
}

TEST_F(ColourFreeMarksTest, AFoundRowShowsItsLettersWhereAHiddenOneIsEmpty) {
  OpenLevel(0, 0, 0);
  GameObject& board = *WordRegion::instance->rt;
  const auto hidden = DrawnAlone(board);
  Letters("ate");
  Key(Key::Enter);
  Frames(120);  // the letters have flown in
  std::string why;
  EXPECT_TRUE(ToldApartWithoutColour(hidden, DrawnAlone(board), why)) << why;
}

}  // namespace
}  // namespace Lumora
