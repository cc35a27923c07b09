#include <gtest/gtest.h>

#include <emscripten/html5.h>

#include "platform/web/web_input.h"

namespace Lumora {
namespace {

struct WheelCase {
  double deltaY;
  int deltaMode;
  float notches;
};

TEST(WebInput, WheelDeltasInEveryModeAreTheDesktopsNotches) {
  const WheelCase cases[] = {
      {100, DOM_DELTA_PIXEL, -1},    // a mouse notch down, as browsers report it
      {-250, DOM_DELTA_PIXEL, 2.5},  // a touchpad's swipe up
      {3, DOM_DELTA_LINE, -1},       // Firefox counts lines
      {1, DOM_DELTA_PAGE, -10},     {0, DOM_DELTA_PIXEL, 0},
  };
  for (const WheelCase& c : cases) {
    EXPECT_FLOAT_EQ(WebInput::WheelNotches(c.deltaY, c.deltaMode), c.notches) << c.deltaY << " in mode " << c.deltaMode;
  }
}

}  // namespace
}  // namespace Lumora
