// Level progress as the board reads it back: any stored text becomes rows or an empty
// board, and the board's fit check takes whatever came out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "board/level/word_region.h"
#include "fuzz_support.h"
#include "storage/csecure_prefs.h"
#include "storage/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  Fuzz::MemoryServices services;
  CSecurePrefs::SetString("level_progress", std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> progress = Prefs::GetLevelProgress();
  (void)WordRegion::CheckLevelProgress(progress, {"ate", "eat", "tea"});
  return 0;
}
