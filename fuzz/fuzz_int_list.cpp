// The int lists of the wheel order: any text reads as a list, and a list written back
// reads as itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "storage/cutils_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  const std::vector<int> values = CUtils::BuildIntListFromString({reinterpret_cast<const char*>(data), size});
  Fuzz::Require(CUtils::BuildIntListFromString(CUtils::BuildStringFromCollection(values)) == values, "round trip");
  return 0;
}
