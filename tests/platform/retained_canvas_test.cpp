// A canvas that keeps the last frame redraws only what changed; every frame must come out
// exactly as a plain canvas drawing the whole frame gives it, whatever changes from frame to
// frame: shapes moved, recoloured, added, dropped or reordered, a line's tail moving, text
// changing, the clear colour changing, and someone else drawing on the buffer in between.
// Shapes with an opaque box straight over them come up often, since the canvas leaves alone
// what that box fills.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/soft/retained_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 120, kHeight = 96;

struct Shape {
  enum class Kind { Band, Rect, RoundedBox, TurnedBox, Circle, Ring, Polygon, Line, Text } kind;
  PixelColour colour;
  float x, y, w, h, r;
  std::vector<Vec2> points;
  std::vector<std::uint8_t> coverage;  // Text: w × h bytes
};

template <class Canvas>
void Draw(Canvas& canvas, const Shape& s) {
  switch (s.kind) {
    case Shape::Kind::Band:
      return canvas.FillRect({0, s.y, kWidth, s.h}, s.colour, 0, 0);
    case Shape::Kind::Rect:
      return canvas.FillRect({s.x, s.y, s.w, s.h}, s.colour, 0, 0);
    case Shape::Kind::RoundedBox:
      return canvas.FillRect({s.x, s.y, s.w, s.h}, s.colour, s.r, 0);
    case Shape::Kind::TurnedBox:
      return canvas.FillRect({s.x, s.y, s.w, s.h}, s.colour, s.r, 17.f * s.r);
    case Shape::Kind::Circle:
      return canvas.FillCircle({s.x, s.y}, s.r, s.colour);
    case Shape::Kind::Ring:
      return canvas.StrokeCircle({s.x, s.y}, s.r, s.w, s.colour);
    case Shape::Kind::Polygon:
      return canvas.FillPolygon(s.points, s.colour);
    case Shape::Kind::Line:
      return canvas.DrawPolyline(s.points, s.w, s.colour);
    case Shape::Kind::Text:
      return canvas.BlitCoverage({s.coverage.data(), static_cast<int>(s.w), static_cast<int>(s.h)},
                                 static_cast<int>(s.x), static_cast<int>(s.y), s.colour);
  }
}

class Scenes {
 public:
  explicit Scenes(unsigned seed) : random_(seed) {}

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  PixelColour Colour() {
    const auto byte = [&] { return static_cast<std::uint8_t>(Below(256)); };
    return {byte(), byte(), byte(), Below(3) == 0 ? std::uint8_t{255} : byte()};
  }
  std::vector<Vec2> Walk(int n) {
    std::vector<Vec2> points{{Uniform(-10, kWidth + 10), Uniform(-10, kHeight + 10)}};
    for (int k = 1; k < n; ++k) points.push_back(points.back() + Vec2{Uniform(-12, 12), Uniform(-12, 12)});
    return points;
  }
  Shape Any() {
    Shape s{static_cast<Shape::Kind>(Below(9)),
            Colour(),
            Uniform(-20, kWidth),
            Uniform(-20, kHeight),
            Uniform(1, 50),
            Uniform(1, 40),
            Uniform(0.3f, 14),
            {},
            {}};
    if (s.kind == Shape::Kind::Band) s.colour.a = 255;
    if (s.kind == Shape::Kind::Ring) s.w = Uniform(0.5f, 6);
    if (s.kind == Shape::Kind::Line) s.points = Walk(1 + Below(30)), s.w = Uniform(0.5f, 9);
    if (s.kind == Shape::Kind::Polygon) {
      const Vec2 c{s.x, s.y};
      s.points = {c, c + Vec2{s.w, 0}, c + Vec2{s.w / 2, s.h}};
    }
    if (s.kind == Shape::Kind::Text) {
      s.w = static_cast<float>(1 + Below(30)), s.h = static_cast<float>(1 + Below(20));
      s.x = std::floor(s.x), s.y = std::floor(s.y);
      for (int k = 0; k < static_cast<int>(s.w * s.h); ++k)
        s.coverage.push_back(static_cast<std::uint8_t>(Below(3) ? Below(256) : 0));
    }
    return s;
  }
  // One change to a scene, of the kinds a game screen goes through between frames.
  void Change(std::vector<Shape>& scene) {
    if (scene.empty()) return scene.push_back(Any());
    Shape& s = scene[static_cast<std::size_t>(Below(static_cast<int>(scene.size())))];
    switch (Below(7)) {
      case 0:  // moved a little
        s.x += Uniform(-3, 3), s.y += Uniform(-3, 3);
        for (Vec2& p : s.points) p = p + Vec2{0.25f, -0.5f};
        return;
      case 1:
        s.colour = Colour();
        if (s.kind == Shape::Kind::Band) s.colour.a = 255;
        return;
      case 2: {
        const auto at = scene.begin() + Below(static_cast<int>(scene.size()) + 1);
        if (Below(3) != 0) {
          scene.insert(at, Any());
          return;
        }
        // A shape with an opaque box straight over it, a little off (a tile over its shadow).
        Shape under = Any(), tile = Any();
        tile.kind = Below(2) ? Shape::Kind::RoundedBox : Shape::Kind::Rect;
        tile.colour.a = 255;
        tile.x = under.x + Uniform(-4, 4), tile.y = under.y + Uniform(-4, 4), tile.w = under.w, tile.h = under.h;
        scene.insert(scene.insert(at, tile), under);
        return;
      }
      case 3:
        scene.erase(scene.begin() + Below(static_cast<int>(scene.size())));
        return;
      case 4:
        std::swap(s, scene[static_cast<std::size_t>(Below(static_cast<int>(scene.size())))]);
        return;
      default:  // a line changed in part: its tail follows the finger, or one point moves or comes in
        for (Shape& line : scene) {
          if (line.kind != Shape::Kind::Line) continue;
          std::vector<Vec2>& points = line.points;
          const auto at = static_cast<std::size_t>(Below(static_cast<int>(points.size())));
          const Vec2 nudge{Uniform(-4, 4), Uniform(-4, 4)};
          switch (Below(3)) {
            case 0:
              for (std::size_t k = points.size() / 2; k < points.size(); ++k) points[k] = points[k] + nudge;
              if (Below(3) == 0) points.push_back(points.back() + nudge);
              break;
            case 1:
              points[at] = points[at] + nudge;
              break;
            default:
              points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), points[at] + nudge);
          }
          return;
        }
    }
  }

 private:
  std::mt19937 random_;
};

// Someone else drawing on the buffer (as SDL does around a canvas).
void Scribble(std::vector<std::uint32_t>& pixels, unsigned seed) {
  std::mt19937 random(seed);
  for (int k = 0; k < 200; ++k) pixels[random() % pixels.size()] = random() & 0x00ffffff;
}

struct Frame {
  std::uint32_t clear;
  std::vector<Shape> scene;
  // Someone else draws after this many shapes (-1: before the clear; -2: nobody), the canvas
  // settled first.
  int scribbleAfter = -2;
};

TEST(RetainedCanvas, EveryFrameIsTheOneAPlainCanvasDrawsWholeUnderRandomChanges) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Scenes scenes(seed);
    std::vector<std::uint32_t> kept(kWidth * kHeight, 0x00123456), whole = kept;
    RetainedCanvas canvas(PixelBuffer{kept.data(), kWidth, kWidth, kHeight});
    Frame frame{0x00203040, {}};
    for (int k = 0; k < 14; ++k) frame.scene.push_back(scenes.Any());
    int redrawn = 0;
    for (int f = 0; f < 120; ++f) {
      const int changes = scenes.Below(4);  // none a quarter of the time: a still frame
      for (int c = 0; c < changes; ++c) scenes.Change(frame.scene);
      if (scenes.Below(25) == 0) frame.clear = static_cast<std::uint32_t>(scenes.Below(1 << 24));
      frame.scribbleAfter = scenes.Below(12) == 0 ? scenes.Below(static_cast<int>(frame.scene.size()) + 2) - 1 : -2;
      const bool cleared = scenes.Below(20) != 0;  // now and then a frame draws over the last

      SoftCanvas plain(PixelBuffer{whole.data(), kWidth, kWidth, kHeight});
      const auto scribbleAt = [&](int at) {
        if (at != frame.scribbleAfter) return;
        canvas.SettleClear(), plain.SettleClear();
        Scribble(kept, seed * 1000 + static_cast<unsigned>(f));
        Scribble(whole, seed * 1000 + static_cast<unsigned>(f));
      };
      scribbleAt(-1);
      // As the SDL renderer does: whatever SDL drew is settled before a clear.
      if (cleared) canvas.SettleClear(), canvas.Clear(frame.clear), plain.Clear(frame.clear);
      for (std::size_t k = 0; k <= frame.scene.size(); ++k) {
        scribbleAt(static_cast<int>(k));
        if (k == frame.scene.size()) break;
        Draw(canvas, frame.scene[k]);
        Draw(plain, frame.scene[k]);
      }
      canvas.SettleClear(), plain.SettleClear();
      canvas.EndFrame();
      ASSERT_EQ(kept, whole) << "seed " << seed << ", frame " << f;
      redrawn += changes > 0 ? 1 : 0;
    }
    EXPECT_GT(redrawn, 60);
  }
}

// The pixels no changed call reaches are not written at all: a mark left on them survives
// (outside any contract; it only shows that the frame was not drawn whole).
TEST(RetainedCanvas, OnlyWhatAChangeReachesIsDrawnAgain) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
  RetainedCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
  std::vector<Vec2> line{{10, 10}, {40, 40}, {70, 20}, {100, 60}};
  const auto frame = [&] {
    canvas.Clear(0x00102030);
    canvas.FillRect({5, 5, 110, 86}, {200, 180, 160, 255}, 9, 0);
    canvas.FillCircle({60, 48}, 20, {30, 90, 200, 160});
    canvas.DrawPolyline(line, 5, {250, 200, 10, 255});
    canvas.SettleClear();
    canvas.EndFrame();
  };
  frame();
  constexpr std::uint32_t kMark = 0x00ff00ff;
  pixels[12 * kWidth + 100] = kMark;  // far from the line's tail
  pixels[58 * kWidth + 100] = kMark;  // under the tail's end
  frame();
  EXPECT_EQ(pixels[12 * kWidth + 100], kMark);
  EXPECT_EQ(pixels[58 * kWidth + 100], kMark);  // nothing changed at all
  line.back() = {100, 80};
  frame();
  EXPECT_EQ(pixels[12 * kWidth + 100], kMark);
  EXPECT_NE(pixels[58 * kWidth + 100], kMark);
}

TEST(RetainedCanvas, WithKeepingOffEveryFrameIsDrawnWhole) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
  RetainedCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
  canvas.SetKeepingFrames(false);
  for (int f = 0; f < 2; ++f) {
    pixels[0] = 0x00ff00ff;
    canvas.Clear(0x00102030);
    canvas.SettleClear();
    canvas.EndFrame();
    EXPECT_EQ(pixels[0], 0x00102030u);
  }
}

}  // namespace
}  // namespace Lumora
