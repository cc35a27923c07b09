#pragma once
// The settings of the game's online services, read and checked in one place:
//   "remoteConfig": {"url": ...}            remote configuration document (http, https or file)
//   "analytics": {"endpoint": ...}          where event batches are POSTed (http or https)
//   "reportUrl": ...                        the small JSON document fetched at each screen start
//   "urls": {"privacyPolicy": ..., "store": ...}
//   "web": {"connectTimeoutSeconds": 5, "timeoutSeconds": 15}
// An empty or absent address means "not configured": nothing is fetched or sent.
#include <optional>
#include <string>

namespace Lumora {

class Settings;

struct ServiceSettings {
  std::string remoteConfigUrl;
  std::string analyticsEndpoint;
  std::string reportUrl;
  std::string privacyPolicyUrl;  // default: the privacy note shipped with the game's content
  std::string storeUrl;          // default: none (the store page is not configured)
  double connectTimeoutSeconds = 5;
  double timeoutSeconds = 15;

  // Fills `out` from the settings; on a bad value (a wrong type, or an address that is not
  // http, https or file) returns one line naming the setting.
  static std::optional<std::string> Read(const Settings& settings, ServiceSettings& out);
  // The services' settings of the running game (read once the settings are loaded).
  static ServiceSettings& Current();
};

}  // namespace Lumora
