#pragma once
// Remote configuration from a JSON object of key -> value at a URL (http, https or file).
// The values of the last good fetch are kept in a file in the data dir, so a run without a
// network (or without a URL configured) still completes a fetch with them.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/lifetime.h"
#include "engine/remote_config_service.h"

namespace Lumora {

class MainThreadQueue;
class WebClient;

class WebRemoteConfig : public RemoteConfigService {
 public:
  static constexpr const char* kCacheFileName = "remote-config.json";

  // `url` empty: every fetch completes at once with what is held. `web` may then be null.
  WebRemoteConfig(std::string url, std::filesystem::path cacheFile, WebClient* web, MainThreadQueue& mainThread);
  ~WebRemoteConfig() override;

  void Fetch() override;
  int GetInt(std::string_view key, int defaultValue) const override;
  bool GetBool(std::string_view key, bool defaultValue) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue) const override;

 private:
  void OnAnswer(const std::string& body, bool ok, const std::string& error);
  const nlohmann::json* Find(std::string_view key, const char* expected, bool typeMatches(const nlohmann::json&)) const;

  std::string url_;
  std::filesystem::path cacheFile_;
  WebClient* web_;
  MainThreadQueue& mainThread_;
  nlohmann::json values_ = nlohmann::json::object();
  Lifetime lifetime_;
};

}  // namespace Lumora
