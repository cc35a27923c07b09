/*
 * Takes service addresses and web timeouts out of the loaded settings and checks them before the
 * game sees them. ServiceSettings::Read fills a local copy: first the sections must be objects,
 * then each value goes through ReadUrl or ReadSeconds, which leave the default in place when the
 * setting is missing. The first bad value ends the reading with its error text, and the caller's
 * object then stays as it was.
 */
#include "platform/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/url_opener.h"
#include "platform/settings.h"

namespace Lumora {
namespace {

enum class Schemes { WebOrFile, WebOnly };

std::optional<std::string> ReadUrl(const Settings& settings, const std::string& path, Schemes schemes,
                                   std::string& out) {
  // The path becomes a JSON pointer, so "remoteConfig/url" looks up url inside remoteConfig.
  const nlohmann::json::json_pointer ptr("/" + path);
  if (!settings.values.contains(ptr)) return std::nullopt;
  const nlohmann::json& value = settings.values.at(ptr);
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) return "setting " + path + ": expected a URL string";
  const std::string url = value.get<std::string>();
  // An empty string clears the address, default included, whereas a missing or null one keeps the
  // default.
  if (url.empty()) {
    out.clear();
    return std::nullopt;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!IsOpenableUrl(url) || (schemes == Schemes::WebOnly && !web))
    return "setting " + path + ": not " + (schemes == Schemes::WebOnly ? "an http or https" : "an http, https or file") +
           " URL: " + url.substr(0, 200);
  out = url;
  return std::nullopt;
}

std::optional<std::string> ReadSeconds(const Settings& settings, const std::string& path, double& out) {
  const nlohmann::json::json_pointer ptr("/" + path);
  if (!settings.values.contains(ptr)) return std::nullopt;
  const nlohmann::json& value = settings.values.at(ptr);
  // Written as a negated comparison so that NaN fails too; 0 is refused, 3600 passes, and null is
  // an error here, unlike for a URL.
  if (!value.is_number() || !(value.get<double>() > 0) || value.get<double>() > 3600)
    return "setting " + path + ": expected a number of seconds above 0 and at most 3600";
  out = value.get<double>();
  return std::nullopt;
}

// Without this check a section such as "web": 5 would look like one with no settings, and its
// defaults would apply silently. A missing section passes.
std::optional<std::string> ExpectObject(const Settings& settings, const std::string& path) {
  const nlohmann::json::json_pointer ptr("/" + path);
  if (settings.values.contains(ptr) && !settings.values.at(ptr).is_object())
    return "setting " + path + ": expected an object";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ServiceSettings::Read(const Settings& settings, ServiceSettings& out) {
  ServiceSettings read;
  read.privacyPolicyUrl = "file://" + (settings.contentDir / "docs" / "privacy.html").lexically_normal().string();
  if (!settings.values.is_object()) {
    out = read;
    return std::nullopt;
  }
  for (const char* section : {"remoteConfig", "analytics", "urls", "web"})
    if (auto error = ExpectObject(settings, section)) return error;
  if (auto e = ReadUrl(settings, "remoteConfig/url", Schemes::WebOrFile, read.remoteConfigUrl)) return e;
  if (auto e = ReadUrl(settings, "analytics/endpoint", Schemes::WebOnly, read.analyticsEndpoint)) return e;
  if (auto e = ReadUrl(settings, "reportUrl", Schemes::WebOrFile, read.reportUrl)) return e;
  if (auto e = ReadUrl(settings, "urls/privacyPolicy", Schemes::WebOrFile, read.privacyPolicyUrl)) return e;
  if (auto e = ReadUrl(settings, "urls/store", Schemes::WebOrFile, read.storeUrl)) return e;
  if (auto e = ReadSeconds(settings, "web/connectTimeoutSeconds", read.connectTimeoutSeconds)) return e;
  if (auto e = ReadSeconds(settings, "web/timeoutSeconds", read.timeoutSeconds)) return e;
  out = read;
  return std::nullopt;
}

ServiceSettings& ServiceSettings::Current() {
  static ServiceSettings current;
  return current;
}

}  // namespace Lumora
