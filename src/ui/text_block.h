#pragma once
// A paragraph: text broken into centred lines that fit a width, one label per line
// (labels draw a single line).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class TextLabel;

class TextBlock : public Component {
 public:
  float fontSize = 20;
  float lineHeight = 26;
  Color color;
  bool bold = false;

  const std::string& text() const { return text_; }
  // Sets the text and lays out its lines within the object's width.
  void SetText(const std::string& text);
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::string text_;
  std::vector<std::string> lines_;
  std::vector<TextLabel*> labels_;
};

}  // namespace Lumora
