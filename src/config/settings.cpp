/*
 * Loads the game's settings from JSON text and finds its data, config and content folders.
 * LoadFile reads a bounded amount of text and hands it to LoadText, which runs ShapeCheck over it,
 * parses it, merges it over the current values and tests the result against the kRules table. The
 * values are replaced as the last step, so a failed load leaves the earlier ones in force. Errors
 * come back as text rather than as exceptions.
 */
#include "config/settings.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "config/window_const.h"

namespace Lumora {
namespace fs = std::filesystem;

namespace {

// The rule table keeps its limits as double, which holds all 32-bit integers exactly.
constexpr double kInt32Min = -2147483648.0;
constexpr double kInt32Max = 2147483647.0;
constexpr double kLargestWindow = 16384;  // SDL's largest texture on common drivers
// Counted in bytes: the setting itself is written as 26 hex digits, two for each byte.
constexpr std::size_t kKdfSaltBytes = 13;

// The order matters when several settings are wrong, because CheckRules reports the first broken
// rule in this table. A setting that is not listed here is loaded without a type or range check.
constexpr SettingRule kRules[] = {
    {WindowConst::kWidthSetting, SettingKind::WholeNumber, WindowConst::kMinSize, kLargestWindow},
    {WindowConst::kHeightSetting, SettingKind::WholeNumber, WindowConst::kMinSize, kLargestWindow},
    {"window/renderer", SettingKind::Text},
    {"window/skipIdleFrames", SettingKind::Flag},
    {"securePrefs/salt", SettingKind::WholeNumber, kInt32Min, kInt32Max},
    {"securePrefs/kdfSalt", SettingKind::HexBytes, kKdfSaltBytes},
    // The online services' addresses (their schemes are checked by ServiceSettings) and time-outs.
    {"remoteConfig/url", SettingKind::Text},
    {"analytics/endpoint", SettingKind::Text},
    {"reportUrl", SettingKind::Text},
    {"urls/privacyPolicy", SettingKind::Text},
    {"urls/store", SettingKind::Text},
    {"web/connectTimeoutSeconds", SettingKind::Number, 0.1, 3600},
    {"web/timeoutSeconds", SettingKind::Number, 0.1, 3600},
};

// A variable that is set but empty counts as unset. With neither the XDG variable nor HOME, the
// path starts at the current directory, as in ./.config/lumora.
fs::path HomeSubdir(const char* xdgVar, const char* fallback) {
  if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return fs::path(xdg) / "lumora";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / fallback / "lumora";
}

// Keys and tokens come from the file: control bytes in them must not break the one line.
std::string OneLine(std::string text) {
  std::string shown;
  for (const char c : text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, pass the < 0x20
    // test and break UTF-8 text into escapes. A tab comes out as the four characters \x09.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[(c >> 4) & 0xf];
      shown += kHex[c & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string NumberText(double value) {
  // Whole values print without a fraction, so 16384.0 gives "16384" while 0.1 goes through the
  // JSON writer. The 1e15 bound keeps the cast well inside the range of long long.
  if (value == std::trunc(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  return nlohmann::json(value).dump();
}

// Words the rule for an error line, so it must stay in step with Fits when a kind is added. For
// HexBytes, min is a byte count: 13 reads as "a string of 26 hex digits".
std::string Expected(const SettingRule& rule) {
  switch (rule.kind) {
    case SettingKind::WholeNumber:
      return "a whole number from " + NumberText(rule.min) + " to " + NumberText(rule.max);
    case SettingKind::Number:
      return "a number from " + NumberText(rule.min) + " to " + NumberText(rule.max);
    case SettingKind::Text:
      return "a string";
    case SettingKind::Flag:
      return "true or false";
    case SettingKind::HexBytes:
      return "a string of " + std::to_string(static_cast<int>(rule.min) * 2) + " hex digits";
  }
  return {};
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool Fits(const SettingRule& rule, const nlohmann::json& value) {
  switch (rule.kind) {
    case SettingKind::WholeNumber: {
      // Integers only: 1.5 and 1e12 written as floats are not whole numbers we can use.
      if (!value.is_number_integer()) return false;
      if (value.is_number_unsigned()) return static_cast<double>(value.get<std::uint64_t>()) <= rule.max;
      const auto number = value.get<std::int64_t>();
      return static_cast<double>(number) >= rule.min && static_cast<double>(number) <= rule.max;
    }
    case SettingKind::Number: {
      if (!value.is_number()) return false;
      // Integers are welcome for this kind: a time-out written as 5 is read as 5.0.
      const double number = value.get<double>();
      return std::isfinite(number) && number >= rule.min && number <= rule.max;
    }
    case SettingKind::Text:
      return value.is_string();
    case SettingKind::Flag:
      return value.is_boolean();
    case SettingKind::HexBytes: {
      if (!value.is_string()) return false;
      const std::string& text = value.get_ref<const std::string&>();
      // The length is compared in digits, so a 13-byte rule takes exactly 26 characters. An odd
      // count can't pass.
      if (text.size() != static_cast<std::size_t>(rule.min) * 2) return false;
      for (const char c : text)
        if (!IsHex(c)) return false;
      return true;
    }
  }
  return false;
}

// A first pass over the text that parses nothing into memory: it stops at the nesting
// limit (deep files would exhaust the stack of the recursive merge and destructor) and
// knows where it is, so that an error can name the setting.
class ShapeCheck : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Stays empty while the text is acceptable. LoadText uses it as the reason once a callback has
  // returned false and stopped the parser.
  std::string error;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(); }
  bool key(string_t& name) override {
    // A key arrives only inside an open object, so path_ has an entry to overwrite. The name stays
    // there while the key's value is read, which lets an error in that value name its setting.
    path_.back() = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) override {
    // At the top level, before any key, there is no path to show and the " at ..." part is left
    // out.
    const std::string where = path_.empty() || Path().empty() ? "" : " at " + Path();
    if (e.id == 406) error = "number " + token + where + " is out of range";  // 1e400
    else error = std::string("not valid JSON") + where + ": " + e.what();
    return false;
  }

 private:
  static bool Value() { return true; }
  bool Open() {
    // Tested before the push, so 32 open levels are accepted and the 33rd is refused. Objects and
    // arrays count alike.
    if (static_cast<int>(path_.size()) >= Settings::kMaxDepth) {
      error = "nested deeper than " + std::to_string(Settings::kMaxDepth) + " levels at " + Path();
      return false;
    }
    // The new level starts without a name. In an object key() fills it in; in an array it stays
    // empty and Path() skips it.
    path_.emplace_back();
    return true;
  }
  bool Close() {
    path_.pop_back();
    return true;
  }
  // For {"web": {"timeoutSeconds": x the stack holds "web" and "timeoutSeconds", giving
  // web/timeoutSeconds, the same form the rules use.
  std::string Path() const {
    std::string text;
    for (const std::string& part : path_) {
      if (part.empty()) continue;
      if (!text.empty()) text += '/';
      text += part;
    }
    return text;
  }
  std::vector<std::string> path_;
};

}  // namespace

std::span<const SettingRule> SettingRules() { return kRules; }

std::optional<std::string> Settings::CheckRules(const nlohmann::json& settings) {
  for (const SettingRule& rule : SettingRules()) {
    const nlohmann::json::json_pointer ptr("/" + std::string(rule.path));
    // Absent settings are fine, since readers supply their own defaults. A path whose parent is
    // not an object also counts as absent here.
    if (!settings.contains(ptr)) continue;
    const nlohmann::json& value = settings.at(ptr);
    if (!Fits(rule, value)) {
      return std::string(rule.path) + " must be " + Expected(rule) + ", not " +
             value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }
  return std::nullopt;
}

std::optional<std::string> Settings::LoadFile(const fs::path& file) {
  const std::string name = "settings file " + file.string();
  std::error_code ec;
  // Turns away a large regular file before its text is read. If the size can't be told, the
  // bounded read below decides.
  if (const auto size = fs::file_size(file, ec); !ec && size > kMaxFileBytes) {
    return name + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot read " + name;
  std::string text(kMaxFileBytes + 1, '\0');  // one byte more tells a longer file (a pipe has no size)
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Reading less than the full buffer is the normal case, so gcount() rather than the stream's
  // state says how much text there is.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) return name + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";

  return LoadText(text, name);
}

std::optional<std::string> Settings::LoadText(std::string_view text, const std::string& name) {
  // Repeated here because LoadText can be called directly with text that never went through
  // LoadFile.
  if (text.size() > kMaxFileBytes) return name + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
  ShapeCheck shape;
  // Must run before the parse below, which builds the whole tree in memory.
  if (!nlohmann::json::sax_parse(text, &shape) || !shape.error.empty()) {
    return OneLine(name + ": " + (shape.error.empty() ? std::string("not valid JSON") : shape.error));
  }
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return OneLine(name + " is not valid JSON: " + e.what());
  }
  if (!parsed.is_object()) return name + " must hold a JSON object";
  // The merge works on a copy. Nested objects merge key by key, other values replace the old ones,
  // and null removes a key: {"window": {"width": 900, "height": null}} sets the width, drops the
  // height and keeps the rest of "window".
  nlohmann::json merged = values;
  merged.merge_patch(parsed);
  // Checks the merged result rather than the new text alone, so what is stored has passed as a
  // whole.
  if (auto broken = CheckRules(merged)) return OneLine(name + ": " + *broken);
  values = std::move(merged);
  return std::nullopt;
}

fs::path Settings::DefaultDataDir() { return HomeSubdir("XDG_DATA_HOME", ".local/share"); }

fs::path Settings::DefaultConfigFile() { return HomeSubdir("XDG_CONFIG_HOME", ".config") / "settings.json"; }

fs::path Settings::FindContentDir(const fs::path& executable) {
  // An explicit folder is taken as given, without looking for levels in it.
  if (const char* env = std::getenv("LUMORA_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  const fs::path exeDir = fs::weakly_canonical(executable, ec).parent_path();
  // A folder qualifies by holding a levels directory. For /usr/bin/lumora the candidates are
  // /usr/bin/content and then /usr/share/lumora/content. Links are resolved first, so the search
  // starts from the real executable's folder.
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
