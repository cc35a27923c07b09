/*
 * Turns the "ads" section of the loaded settings into a checked AdSettings value. Read starts from
 * the struct's defaults, and the helpers overwrite a field when its key is present and valid. An
 * absent key or section keeps the default. The first bad value ends the read with a one-line error
 * and leaves the caller's object as it was.
 */
#include "config/ad_settings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "config/settings.h"

namespace Lumora {
namespace {

// The result points into settings.values, so it holds until those values change. Null means
// absent, which callers treat as "keep the default".
const nlohmann::json* Find(const Settings& settings, const std::string& path) {
  const nlohmann::json::json_pointer ptr("/" + path);
  if (!settings.values.contains(ptr)) return nullptr;
  return &settings.values.at(ptr);
}

std::optional<std::string> ReadText(const Settings& settings, const std::string& path,
                                    bool (*valid)(const std::string&), const char* expected, std::string& out) {
  const nlohmann::json* value = Find(settings, path);
  if (!value) return std::nullopt;
  // The type test must come first: get<std::string>() throws on a value that is not a string. The
  // replace handler keeps dump() from throwing on invalid UTF-8 while the error is built.
  if (!value->is_string() || !valid(value->get<std::string>()))
    return "setting " + path + ": expected " + expected + ", not " +
           value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 80);
  out = value->get<std::string>();
  return std::nullopt;
}

std::optional<std::string> ReadNumber(const Settings& settings, const std::string& path, double max, double& out) {
  const nlohmann::json* value = Find(settings, path);
  if (!value) return std::nullopt;
  // Both ends are allowed, so with a max of 1 the values 0 and 1 pass and 1.5 fails.
  if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0 ||
      value->get<double>() > max)
    return "setting " + path + ": expected a number from 0 to " + std::to_string(static_cast<int>(max));
  out = value->get<double>();
  return std::nullopt;
}

}  // namespace

bool AdSettings::IsMediationAppKey(const std::string& text) {
  return text.size() == 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool AdSettings::IsGameId(const std::string& text) {
  return text.size() == 7 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> AdSettings::Read(const Settings& settings, AdSettings& out) {
  AdSettings read;
  if (const nlohmann::json* ads = Find(settings, "ads")) {
    // Without this test a section such as "ads": 5 would look like one with no keys, and the
    // defaults would hide the mistake.
    if (!ads->is_object()) return "setting ads: expected an object";
    if (auto e = ReadText(settings, "ads/mediationAppKey", IsMediationAppKey, "9 lowercase hex digits",
                          read.mediationAppKey))
      return e;
    if (auto e = ReadText(settings, "ads/gameId", IsGameId, "7 decimal digits", read.gameId)) return e;
    if (auto e = ReadNumber(settings, "ads/fill", 1, read.fill)) return e;
    if (auto e = ReadNumber(settings, "ads/failRate", 1, read.failRate)) return e;
    if (auto e = ReadNumber(settings, "ads/loadSeconds", kMaxLoadSeconds, read.loadSeconds)) return e;
    if (const nlohmann::json* seed = Find(settings, "ads/seed")) {
      // 4294967295 passes, while -1, 4294967296 and 1.0 (stored as a float) are refused, so the
      // narrowing cast below loses nothing.
      if (!seed->is_number_integer() || (!seed->is_number_unsigned() && seed->get<std::int64_t>() < 0) ||
          seed->get<std::uint64_t>() > 0xFFFFFFFFull)
        return "setting ads/seed: expected a whole number from 0 to 4294967295";
      read.seed = static_cast<std::uint32_t>(seed->get<std::uint64_t>());
    }
    if (const nlohmann::json* testMode = Find(settings, "ads/testMode")) {
      if (!testMode->is_boolean()) return "setting ads/testMode: expected true or false";
      read.testMode = testMode->get<bool>();
    }
  }
  out = read;
  return std::nullopt;
}

AdSettings& AdSettings::Current() {
  static AdSettings current;
  return current;
}

}  // namespace Lumora
