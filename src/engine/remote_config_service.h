#pragma once
// A remote source of key -> value settings that can change without a new release.
#include <string>
#include <string_view>

#include "engine/action.h"

namespace Lumora {

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // Starts a fetch; FetchCompleted is raised on the main loop when it ends, whether or not
  // anything new arrived. Never raised inside this call.
  virtual void Fetch() = 0;
  // The values the service holds now (the last fetched ones, or what it kept from an
  // earlier run); a key that is missing or of another type gives the default.
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
  virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

  // true when this fetch brought new values, false when the service kept what it held.
  Action<bool> FetchCompleted;
};

}  // namespace Lumora
