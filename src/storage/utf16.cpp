/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Neither direction reports an
 * error: a byte that does not fit becomes U+FFFD and reading goes on with the next one. Surrogate
 * values are let through on purpose in both directions, which is what keeps lone ones intact.
 */
#include "storage/utf16.h"

namespace Lumora {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryFirst = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Writes the shortest form for the value: 0xE9 becomes C3 A9, and a lone surrogate takes the
// three-byte branch.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < kSupplementaryFirst) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for the whole result, since no byte yields more than one unit.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such
    // as a stray continuation byte.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    char32_t cp = kReplacement;
    if (length == 1) {
      cp = lead;
    } else if (length > 1 && i + length <= text.size()) {
      // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for length 2, 3 or
      // 4.
      cp = lead & (0x7F >> length);
      for (std::size_t k = 1; k < length && length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(byte)) length = 0;
        else cp = (cp << 6) | (byte & 0x3F);
      }
      // Smallest value allowed for each length, so overlong forms fail: C0 80 would give 0, below
      // 0x80. A failed sequence uses up only its first byte, so the next may start a valid one.
      static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, kSupplementaryFirst};
      if (length == 0 || cp < kShortest[length] || cp > kLastCodePoint) {
        cp = kReplacement;
        length = 1;
      }
    } else {
      length = 1;
    }
    i += length;
    // U+1F600 leaves 0xF600, which splits into D83D and DE00.
    if (cp >= kSupplementaryFirst) {
      cp -= kSupplementaryFirst;
      out += static_cast<char16_t>(kSurrogateFirst + (cp >> 10));
      out += static_cast<char16_t>(kLowSurrogateFirst + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    const bool high = cp >= kSurrogateFirst && cp < kLowSurrogateFirst;
    // Only a high surrogate directly followed by a low one is joined; any other stays alone.
    if (high && i + 1 < text.size() && text[i + 1] >= kLowSurrogateFirst && text[i + 1] <= kSurrogateLast) {
      cp = kSupplementaryFirst + ((cp - kSurrogateFirst) << 10) + (text[i + 1] - kLowSurrogateFirst);
      ++i;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace Lumora
