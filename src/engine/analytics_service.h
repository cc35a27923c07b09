#pragma once
// Where the game's analytics events go: a service that accepts an event by name.
#include <functional>
#include <string>
#include <string_view>

namespace Lumora {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Checks (and where it can, fixes) what the service needs; `done` hears whether all was
  // well, on the main loop or on a thread of the service.
  virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
  // The name of the service's default app instance (its project).
  virtual std::string DefaultApp() const = 0;
  // Logs one event by name. May throw; callers guard every call.
  virtual void LogEvent(std::string_view name) = 0;
};

}  // namespace Lumora
