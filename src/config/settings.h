#pragma once
// Settings: built-in defaults, then the config file, then command-line flags.
// Each subsystem reads its own section ("securePrefs", "window", ...) with its own defaults.
// The file is checked as a whole when it is read: its size, its nesting, and every known
// setting's type and range (SettingRules()), so that a bad value stops the program with
// one line before anything runs, never later as a crash or a silent default.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Lumora {

// What a known setting must hold.
enum class SettingKind { WholeNumber, Number, Text, Flag, HexBytes };
struct SettingRule {
  std::string_view path;  // '/'-separated, as Settings::Get takes it
  SettingKind kind;
  double min = 0;  // WholeNumber and Number: the range; HexBytes: the byte count
  double max = 0;
};
// Every setting the game reads that has a type or range to keep.
std::span<const SettingRule> SettingRules();

class Settings {
 public:
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
  static constexpr int kMaxDepth = 32;

  // Values from the JSON config file (empty object when there is none).
  nlohmann::json values = nlohmann::json::object();

  std::filesystem::path dataDir;     // saved data (prefs.db, analytics, ...)
  std::filesystem::path contentDir;  // levels and fonts
  bool verbose = false;

  // Reads a value at a '/'-separated path such as "securePrefs/salt", or the fallback.
  // A value of another type, or a number that does not fit T, reads as the fallback.
  template <class T>
  T Get(const std::string& path, T fallback) const {
    const nlohmann::json::json_pointer ptr("/" + path);
    if (!values.contains(ptr)) return fallback;
    const nlohmann::json& value = values.at(ptr);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (!value.is_number_integer()) return fallback;
      if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        return std::in_range<T>(wide) ? static_cast<T>(wide) : fallback;
      }
      const auto wide = value.get<std::int64_t>();
      return std::in_range<T>(wide) ? static_cast<T>(wide) : fallback;
    } else {
      try {
        return value.get<T>();
      } catch (const nlohmann::json::exception&) {
        return fallback;
      }
    }
  }

  // Loads a JSON object from file and checks it; on failure returns a one-line error
  // naming the file and the setting, and keeps the values as they were.
  std::optional<std::string> LoadFile(const std::filesystem::path& file);
  // The same for a file's text; `name` opens the error line ("settings file ...").
  std::optional<std::string> LoadText(std::string_view text, const std::string& name);
  // The first known setting in `settings` that breaks its rule, as "path must be ..., not ...".
  static std::optional<std::string> CheckRules(const nlohmann::json& settings);

  // $XDG_DATA_HOME/lumora, or ~/.local/share/lumora.
  static std::filesystem::path DefaultDataDir();
  // $XDG_CONFIG_HOME/lumora/settings.json, or ~/.config/lumora/settings.json.
  static std::filesystem::path DefaultConfigFile();
  // $LUMORA_CONTENT_DIR, content/ beside the executable, the install prefix, the source tree.
  static std::filesystem::path FindContentDir(const std::filesystem::path& executable);

  // The settings of the running game; tests may replace them.
  static Settings& Current();
};

}  // namespace Lumora
