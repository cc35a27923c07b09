// Round shapes and lines drawn again where they were keep the rows worked out the first time; the
// pixels must come out exactly as a canvas that never saw the shape before draws them,
// whatever the colour, over whatever lies beneath, in the same frame or the next.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "platform/soft/soft_canvas.h"

namespace Lumora {
namespace {

constexpr int kWidth = 160, kHeight = 120;

// Overwrites the buffer in place: the canvas keeps pointing at it.
void Refill(std::vector<std::uint32_t>& pixels, unsigned seed) {
  std::mt19937 random(seed);
  for (std::uint32_t& p : pixels) p = random() & 0x00ffffff;
}

std::vector<std::uint32_t> Noise(unsigned seed) {
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  Refill(pixels, seed);
  return pixels;
}

using Draw = std::function<void(SoftCanvas&, PixelColour)>;

struct ShapeCase {
  const char* name;
  Draw draw;
};

const ShapeCase kShapes[] = {
    {"rounded box",
     [](SoftCanvas& c, PixelColour p) {
       c.FillRect({10.3f, 12.7f, 90.f, 50.4f}, p, 11.2f, 0);
     }},
    {"box past the edge",
     [](SoftCanvas& c, PixelColour p) {
       c.FillRect({-20.5f, 80.2f, 70.f, 60.f}, p, 9.f, 0);
     }},
    {"turned upright box",
     [](SoftCanvas& c, PixelColour p) {
       c.FillRect({30.f, 20.f, 40.f, 70.f}, p, 6.f, 90);
     }},
    {"disc",
     [](SoftCanvas& c, PixelColour p) {
       c.FillCircle({80.4f, 60.6f}, 47.3f, p);
     }},
    {"tiny disc",
     [](SoftCanvas& c, PixelColour p) {
       c.FillCircle({5.5f, 5.2f}, 0.4f, p);
     }},
    {"ring",
     [](SoftCanvas& c, PixelColour p) {
       c.StrokeCircle({70.2f, 58.9f}, 40.4f, 4.16f, p);
     }},
    {"thin ring",
     [](SoftCanvas& c, PixelColour p) {
       c.StrokeCircle({150.f, 10.f}, 30.f, 0.6f, p);
     }},
    {"polyline crossing rows twice",
     [](SoftCanvas& c, PixelColour p) {
       c.DrawPolyline({{10, 10}, {80, 100}, {150, 12.5f}, {120.3f, 90}}, 6.4f, p);
     }},
    {"dot",
     [](SoftCanvas& c, PixelColour p) {
       c.DrawPolyline({{40.2f, 40.7f}}, 5.f, p);
     }},
};

std::vector<std::uint32_t> DrawnFresh(const Draw& draw, PixelColour colour, unsigned seed) {
  std::vector<std::uint32_t> pixels = Noise(seed);
  SoftCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
  draw(canvas, colour);
  return pixels;
}

TEST(SoftCanvasReuse, AShapeDrawnAgainInPlaceGivesTheSamePixelsAsAFreshCanvas) {
  const PixelColour colours[] = {{250, 240, 228, 255}, {30, 200, 90, 153}, {255, 0, 128, 1}, {12, 34, 56, 235}};
  for (const ShapeCase& shape : kShapes) {
    for (bool nextFrame : {false, true}) {
      std::vector<std::uint32_t> pixels(kWidth * kHeight);
      SoftCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
      unsigned seed = 1;
      for (const PixelColour colour : colours) {
        // The same place each time; the colour, and what lies beneath, change.
        for (int again = 0; again < 2; ++again, ++seed) {
          Refill(pixels, seed);
          shape.draw(canvas, colour);
          EXPECT_EQ(pixels, DrawnFresh(shape.draw, colour, seed))
              << shape.name << ", alpha " << int{colour.a} << (nextFrame ? ", next frame" : ", same frame");
          if (nextFrame) canvas.EndFrame();
        }
      }
    }
  }
}

TEST(SoftCanvasReuse, ALineMovedByOnePointIsWorkedOutAfresh) {
  const PixelColour colour{250, 200, 10, 255};
  std::vector<std::uint32_t> pixels = Noise(3);
  SoftCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
  canvas.DrawPolyline({{10, 10}, {80, 100}, {150, 20}}, 4.f, colour);
  Refill(pixels, 3);
  const Draw moved = [](SoftCanvas& c, PixelColour p) { c.DrawPolyline({{10, 10}, {80, 100}, {150, 60}}, 4.f, p); };
  moved(canvas, colour);
  EXPECT_EQ(pixels, DrawnFresh(moved, colour, 3));
}

TEST(SoftCanvasReuse, AShapeLeftOutOfAFrameIsWorkedOutAgainTheSame) {
  const Draw& disc = kShapes[3].draw;
  const PixelColour colour{200, 100, 50, 180};
  std::vector<std::uint32_t> pixels = Noise(7);
  SoftCanvas canvas(PixelBuffer{pixels.data(), kWidth, kWidth, kHeight});
  disc(canvas, colour);
  canvas.EndFrame();
  canvas.EndFrame();  // a frame without the disc lets its rows go
  Refill(pixels, 8);
  disc(canvas, colour);
  EXPECT_EQ(pixels, DrawnFresh(disc, colour, 8));
}

}  // namespace
}  // namespace Lumora
