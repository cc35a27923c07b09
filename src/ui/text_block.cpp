/*
 * Breaks a text into lines by measured width and shows each on a label of its own. SetText feeds
 * the result of BreakLines to SetLines, which adds labels when there are too few and reuses the
 * rest. The font fields are read during layout, so a change to them shows at the next SetText or
 * SetLines.
 */
#include "ui/text_block.h"

#include <sstream>
#include <utility>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace Lumora {

std::vector<std::string> TextBlock::BreakLines(Engine& engine, const std::string& text, float width, float fontSize,
                                               bool bold) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    // An empty line takes its word unmeasured, so an overlong word never leaves an empty line
    // before it.
    if (!line.empty() && engine.MeasureText(candidate, fontSize, bold).x > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void TextBlock::SetText(const std::string& text) {
  text_ = text;
  SetLines(BreakLines(engine(), text, gameObject().size.x, fontSize, bold));
}

void TextBlock::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  while (labels_.size() < lines_.size()) {
    GameObject* object = engine().CreateObject("Line" + std::to_string(labels_.size()), &gameObject());
    object->size = {gameObject().size.x, lineHeight};
    labels_.push_back(object->AddComponent<TextLabel>());
  }
  // Three lines of height 26 give a top of 26, so they sit at 26, 0 and -26.
  const float top = (static_cast<float>(lines_.size()) - 1) * lineHeight / 2;
  for (size_t i = 0; i < labels_.size(); ++i) {
    TextLabel* label = labels_[i];
    // Labels beyond the new lines are kept for a longer text later and blanked here.
    label->text = i < lines_.size() ? lines_[i] : "";
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->gameObject().localPosition = {0, top - static_cast<float>(i) * lineHeight, 0};
  }
}

}  // namespace Lumora
