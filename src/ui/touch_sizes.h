#pragma once
// What the screen on show offers a finger and an eye: every button that takes taps, with the
// area it answers to, and every label on show, with the size it is drawn at, in screen pixels
// of the logical resolution; for holding a layout to phones' guidelines.
#include <string>
#include <vector>

namespace Lumora {

class Engine;

struct TouchTarget {
  std::string name;
  float width, height;  // the hit area
};

struct ShownText {
  std::string name, text;
  float pixelSize;  // the drawn font size on screen
};

struct TouchSizes {
  std::vector<TouchTarget> targets;
  std::vector<ShownText> texts;
};

// Only what is active, on screen and visible counts (an empty or transparent label does not).
TouchSizes MeasureTouchSizes(const Engine& engine);

}  // namespace Lumora
