/*
 * Finds the game's directories from environment variables and the executable's place, and merges
 * JSON files into the settings held in memory.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <fstream>

namespace Lumora {
namespace fs = std::filesystem;

namespace {
fs::path HomeSubdir(const char* xdgVar, const char* fallback) {
  // A variable that is set but empty counts as unset; without HOME the path starts at the current
  // directory.
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return fs::path(xdg) / "lumora";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / fallback / "lumora";
}
}  // namespace

std::optional<std::string> Settings::LoadFile(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return "cannot read settings file " + file.string();
  try {
    nlohmann::json parsed = nlohmann::json::parse(in);
    if (!parsed.is_object()) return "settings file " + file.string() + " must hold a JSON object";
    // A merge patch goes key by key: {"window":{"width":800}} leaves window/height alone, and a
    // null removes its key. Parsing and the object check come first, so a bad file changes
    // nothing.
    values.merge_patch(parsed);
  } catch (const nlohmann::json::parse_error& e) {
    return "settings file " + file.string() + " is not valid JSON: " + e.what();
  }
  return std::nullopt;
}

fs::path Settings::DefaultDataDir() { return HomeSubdir("XDG_DATA_HOME", ".local/share"); }

fs::path Settings::DefaultConfigFile() {
  return HomeSubdir("XDG_CONFIG_HOME", ".config") / "settings.json";
}

fs::path Settings::FindContentDir(const fs::path& executable) {
  if (const char* env = std::getenv("LUMORA_CONTENT_DIR"); env && *env) return env;
  // With an error code these calls report failure without throwing, and a failed test just moves
  // on to the next candidate.
  std::error_code ec;
  const fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
  for (const fs::path& candidate : {exeDir / "content", exeDir.parent_path() / "share/lumora/content"}) {
    if (fs::is_directory(candidate / "levels", ec)) return candidate;
  }
  return LUMORA_SOURCE_CONTENT_DIR;
}

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

}  // namespace Lumora
