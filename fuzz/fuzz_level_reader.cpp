// The level reader: any text gives a level or a reason, and a level it gives can be
// judged for whether it can be finished.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/level_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  const Utils::LevelReadResult read = Utils::ParseLevelRecord({reinterpret_cast<const char*>(data), size});
  Fuzz::Require(read.level.has_value() != !read.error.empty(), "a level or a reason, never both or neither");
  if (read.level) (void)Utils::WhyLevelCannotBeFinished(*read.level);
  return 0;
}
