/*
 * Builds the online services' settings from the loaded JSON values. Read fills a local copy in
 * stages: sections must be objects, then the shared type and range rules must hold, then the
 * addresses are checked for their schemes. The copy reaches the caller once all stages pass, so an
 * error changes nothing there.
 */
#include "config/service_settings.h"

#include <nlohmann/json.hpp>

#include "config/settings.h"
#include "engine/url_opener.h"

namespace Lumora {
namespace {

enum class Schemes { WebOrFile, WebOnly };

std::string Shown(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 200);
}

// The value is a string already (the settings' own rules say so); here its scheme is checked.
std::optional<std::string> ReadUrl(const Settings& settings, const std::string& path, Schemes schemes,
                                   std::string& out) {
  const nlohmann::json::json_pointer ptr("/" + path);
  // A value that is not a string is passed over here because Read has already run CheckRules,
  // which reports it.
  if (!settings.values.contains(ptr) || !settings.values.at(ptr).is_string()) return std::nullopt;
  const std::string url = settings.values.at(ptr).get<std::string>();
  // rfind with position 0 can match only at the start, so it works as a prefix test.
  const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  // An empty address is accepted and stored, so "urls/privacyPolicy": "" replaces the default page
  // with none. WebOnly also refuses a file address, which WebOrFile may take.
  if (!url.empty() && (!IsOpenableUrl(url) || (schemes == Schemes::WebOnly && !web)))
    return path + " must be " + (schemes == Schemes::WebOnly ? "an http or https" : "an http, https or file") +
           " URL, not " + Shown(settings.values.at(ptr));
  out = url;
  return std::nullopt;
}

std::optional<std::string> ExpectObject(const Settings& settings, const std::string& path) {
  const nlohmann::json::json_pointer ptr("/" + path);
  if (settings.values.contains(ptr) && !settings.values.at(ptr).is_object())
    return path + " must be an object, not " + Shown(settings.values.at(ptr));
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
  // This comes before the rules because a path under a section that is not an object counts as
  // absent: with "web": 5 the time-outs would quietly keep their defaults.
  for (const char* section : {"remoteConfig", "analytics", "urls", "web"})
    if (auto error = ExpectObject(settings, section)) return error;
  if (auto error = Settings::CheckRules(settings.values)) return error;
  if (auto e = ReadUrl(settings, "remoteConfig/url", Schemes::WebOrFile, read.remoteConfigUrl)) return e;
  if (auto e = ReadUrl(settings, "analytics/endpoint", Schemes::WebOnly, read.analyticsEndpoint)) return e;
  if (auto e = ReadUrl(settings, "reportUrl", Schemes::WebOrFile, read.reportUrl)) return e;
  if (auto e = ReadUrl(settings, "urls/privacyPolicy", Schemes::WebOrFile, read.privacyPolicyUrl)) return e;
  if (auto e = ReadUrl(settings, "urls/store", Schemes::WebOrFile, read.storeUrl)) return e;
  // CheckRules has already held a present time-out to 0.1..3600, so the fallback serves for an
  // absent one.
  read.connectTimeoutSeconds = settings.Get<double>("web/connectTimeoutSeconds", read.connectTimeoutSeconds);
  read.timeoutSeconds = settings.Get<double>("web/timeoutSeconds", read.timeoutSeconds);
  out = read;
  return std::nullopt;
}

ServiceSettings& ServiceSettings::Current() {
  static ServiceSettings current;
  return current;
}

}  // namespace Lumora
