// The string-array encoding: any stored text decodes or is refused, and what decodes
// encodes back to text that decodes to the same entries.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "storage/string_array_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto values = DecodeStringArray("k", text, error);
  if (!values) return 0;
  const StringArrayEncoding encoded = EncodeStringArray("k", *values);
  if (!encoded.text) return 0;  // nothing, or an entry the encoding cannot carry
  const auto again = DecodeStringArray("k", *encoded.text, error);
  Fuzz::Require(again && *again == *values, "decode(encode(x)) == x");
  return 0;
}
