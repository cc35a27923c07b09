#pragma once
// Settings: built-in defaults, then the config file, then command-line flags.
// Each subsystem reads its own section ("securePrefs", "window", ...) with its own defaults.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Lumora {

class Settings {
 public:
  // Values from the JSON config file (empty object when there is none).
  nlohmann::json values = nlohmann::json::object();

  std::filesystem::path dataDir;     // saved data (prefs.db, analytics, ...)
  std::filesystem::path contentDir;  // levels and fonts
  bool verbose = false;

  // Reads a value at a '/'-separated path such as "securePrefs/salt", or the fallback.
  template <class T>
  T Get(const std::string& path, T fallback) const {
    const nlohmann::json::json_pointer ptr("/" + path);
    if (!values.contains(ptr)) return fallback;
    try {
      return values.at(ptr).get<T>();
    } catch (const nlohmann::json::exception&) {
      return fallback;
    }
  }

  // Loads a JSON object from file; on failure returns an error text.
  std::optional<std::string> LoadFile(const std::filesystem::path& file);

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
