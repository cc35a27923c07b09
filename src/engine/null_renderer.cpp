#include "engine/null_renderer.h"

namespace Lumora {
namespace {
// Average advance of a bold sans glyph relative to its font size.
constexpr float kEstimatedAdvancePerSize = 0.6f;
}  // namespace

Vec2 NullRenderer::EstimateText(std::string_view utf8, float fontSize) {
  int codePoints = 0;
  for (const char c : utf8) {
    // UTF-8 continuation bytes look like 10xxxxxx; count only the lead bytes.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
  }
  return {static_cast<float>(codePoints) * kEstimatedAdvancePerSize * fontSize, fontSize};
}

}  // namespace Lumora
