#pragma once
// Separated-list helpers: "a|b||c" <-> {"a","b","c"}, and int lists "2|0|1".
#include <string>
#include <string_view>
#include <vector>

namespace Lumora::CUtils {

// Splits at every separator, drops empty pieces, keeps the rest untrimmed in text order.
std::vector<std::string> BuildListFromString(std::string_view text, char separator = '|');

// Parses an int list; pieces that are not whole numbers make the whole list empty.
std::vector<int> BuildIntListFromString(std::string_view text, char separator = '|');

// Joins decimal ints with the separator.
std::string BuildStringFromCollection(const std::vector<int>& values, char separator = '|');

}  // namespace Lumora::CUtils
