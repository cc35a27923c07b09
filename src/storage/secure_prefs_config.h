#pragma once
// The two secrets of the encrypted preferences, read from the settings file
// ("securePrefs": {"salt": <int32>, "kdfSalt": "<26 hex digits>"}). Changing either
// makes every encrypted value saved before unreadable.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/settings.h"

namespace Lumora {

struct SecurePrefsConfig {
  static constexpr std::int32_t kDefaultSalt = 48151623;
  static constexpr std::size_t kKdfSaltSize = 13;
  // The bytes of "Lumora-prefs!".
  static constexpr std::string_view kDefaultKdfSaltHex = "4c756d6f72612d707265667321";
  static constexpr const char* kSaltSetting = "securePrefs/salt";
  static constexpr const char* kKdfSaltSetting = "securePrefs/kdfSalt";

  std::int32_t salt = kDefaultSalt;
  std::array<std::uint8_t, kKdfSaltSize> kdfSalt{};

  // Missing values are the built-in ones; a malformed one throws std::invalid_argument.
  static SecurePrefsConfig FromSettings(const Settings& settings);
  // nullopt unless text is exactly 26 hex digits.
  static std::optional<std::array<std::uint8_t, kKdfSaltSize>> ParseKdfSalt(std::string_view text);
};

}  // namespace Lumora
