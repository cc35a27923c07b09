// The settings reader: any file is taken or refused with a line, and settings it takes
// never make the secure-prefs configuration or a typed read fail.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/settings.h"
#include "fuzz_support.h"
#include "storage/secure_prefs_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  Settings settings;
  const auto error = settings.LoadText({reinterpret_cast<const char*>(data), size}, "settings file fuzz");
  if (error) {
    Fuzz::Require(!error->empty() && error->find('\n') == std::string::npos, "one line");
    return 0;
  }
  (void)SecurePrefsConfig::FromSettings(settings);  // throws only for values the reader let through
  (void)settings.Get<int>("window/width", 1);
  (void)settings.Get<int>("window/height", 1);
  (void)settings.Get<bool>("window/skipIdleFrames", true);
  return 0;
}
