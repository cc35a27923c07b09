#include "storage/secure_prefs_config.h"

#include <stdexcept>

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
  // The settings reader refuses a bad salt before anything runs; one that got here some
  // other way must not quietly become the built-in value and hide the saved data.
  if (const auto broken = Settings::CheckRules(settings.values)) throw std::invalid_argument(*broken);
  SecurePrefsConfig config;
  config.salt = settings.Get<std::int32_t>(kSaltSetting, kDefaultSalt);
  config.kdfSalt = *ParseKdfSalt(settings.Get<std::string>(kKdfSaltSetting, std::string(kDefaultKdfSaltHex)));
  return config;
}

}  // namespace Lumora
