#pragma once
// UTF-8 <-> UTF-16 for stored text: encrypted values are UTF-16LE and string-array
// lengths count UTF-16 units. Lone surrogates (which the value scramble can produce)
// are carried as three-byte sequences so that the round trip is lossless; bytes that
// are not UTF-8 become U+FFFD.
#include <string>
#include <string_view>

namespace Lumora {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Lumora
