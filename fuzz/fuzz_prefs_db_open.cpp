// Opening prefs.db: any file is read, salvaged or replaced, and the store then takes a
// write and reads it back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/desktop/sqlite_prefs_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  namespace fs = std::filesystem;
  static const fs::path dir = fs::temp_directory_path() / ("lumora-fuzz-db-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / SqlitePrefsStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    SqlitePrefsStore store(dir);
    (void)store.Entries();
    store.SetInt("fuzz", 7);
    Fuzz::Require(store.GetInt("fuzz") == 7, "a write reads back");
  }
  fs::remove_all(dir);
  return 0;
}
