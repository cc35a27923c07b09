/*
 * Splits and joins separator-delimited text, with the int parser built on the string splitter, so
 * empty pieces are gone before a number is read.
 */
#include "storage/cutils_lists.h"

#include <charconv>

namespace Lumora::CUtils {

std::vector<std::string> BuildListFromString(std::string_view text, char separator) {
  std::vector<std::string> items;
  size_t start = 0;
  // The bound includes text.size(), so "a|" makes a last pass with start 2 and end 2, adds nothing
  // and stops at start 3.
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) items.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

std::vector<int> BuildIntListFromString(std::string_view text, char separator) {
  std::vector<int> values;
  for (const std::string& piece : BuildListFromString(text, separator)) {
    int value = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character that doesn't fit, so the end check is what rejects
    // "2x"; overflow arrives through ec.
    if (ec != std::errc() || end != piece.data() + piece.size()) return {};
    values.push_back(value);
  }
  return values;
}

std::string BuildStringFromCollection(const std::vector<int>& values, char separator) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) text += separator;
    text += std::to_string(values[i]);
  }
  return text;
}

}  // namespace Lumora::CUtils
