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
  // Shows these lines as they are, centred on the object (an empty one keeps its place).
  void SetLines(std::vector<std::string> lines);
  const std::vector<std::string>& lines() const { return lines_; }
  // The text's words gathered into lines no wider than `width` (a longer word stands alone).
  static std::vector<std::string> BreakLines(Engine& engine, const std::string& text, float width, float fontSize,
                                             bool bold);

 private:
  std::string text_;
  std::vector<std::string> lines_;
  std::vector<TextLabel*> labels_;
};

}  // namespace Lumora
