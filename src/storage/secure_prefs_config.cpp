#include "storage/secure_prefs_config.h"

#include <limits>

#include "engine/debugger.h"

namespace Lumora {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::array<std::uint8_t, SecurePrefsConfig::kKdfSaltSize>> SecurePrefsConfig::ParseKdfSalt(
    std::string_view text) {
  if (text.size() != 2 * kKdfSaltSize) return std::nullopt;
  std::array<std::uint8_t, kKdfSaltSize> bytes{};
  for (std::size_t i = 0; i < kKdfSaltSize; ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

SecurePrefsConfig SecurePrefsConfig::FromSettings(const Settings& settings) {
  SecurePrefsConfig config;
  config.kdfSalt = *ParseKdfSalt(kDefaultKdfSaltHex);
  const std::int64_t salt = settings.Get<std::int64_t>(kSaltSetting, kDefaultSalt);
  if (salt < std::numeric_limits<std::int32_t>::min() || salt > std::numeric_limits<std::int32_t>::max()) {
    Debugger::Log(std::string(kSaltSetting) + " is not a 32-bit integer; using the built-in salt");
  } else {
    config.salt = static_cast<std::int32_t>(salt);
  }
  const std::string kdfSalt = settings.Get<std::string>(kKdfSaltSetting, std::string(kDefaultKdfSaltHex));
  if (const auto parsed = ParseKdfSalt(kdfSalt)) {
    config.kdfSalt = *parsed;
  } else {
    Debugger::Log(std::string(kKdfSaltSetting) + " is not 26 hex digits; using the built-in key salt");
  }
  return config;
}

}  // namespace Lumora
