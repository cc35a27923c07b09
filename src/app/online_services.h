#pragma once
// The game's outside services for one run: web requests, URL opening, analytics, remote
// configuration and the review prompt. Built from the settings, installed in the service
// context, and started with the persistent objects that use them (analytics start-up and
// uploads, the review manager, the remote settings). Nothing here waits on the network; with
// nothing configured the game stays entirely on this machine.
#include <cstddef>
#include <memory>

namespace Lumora {

class Engine;
class Settings;
struct ServiceContext;
struct ServiceSettings;
class WebClient;
class UrlOpener;
class LocalAnalytics;
class WebRemoteConfig;
class ReviewSheet;

// How much of the analytics the platform keeps: the log rotates at `logBytes` (one older file
// kept beside it) and at most `outboxEvents` undelivered events wait. The desktop's disk takes
// the defaults; the browser keeps these files in an origin's small storage quota.
struct AnalyticsCaps {
  std::size_t logBytes = 1 << 20;
  std::size_t outboxEvents = 10000;
};

class OnlineServices {
 public:
  // Fills `context` with the services over the platform's web client and URL opener (curl and
  // xdg-open on the desktop, fetch and a new tab in the browser); answers run on `engine`'s
  // main loop.
  OnlineServices(const ServiceSettings& settings, const Settings& gameSettings, Engine& engine, ServiceContext& context,
                 std::unique_ptr<WebClient> web, std::unique_ptr<UrlOpener> urlOpener, AnalyticsCaps caps = {});
  // Takes the services out of the context first, then stops them (pending requests dropped).
  ~OnlineServices();
  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  // Creates the run's persistent service objects and starts the remote settings; call before
  // the first screen is built.
  void Start(Engine& engine);

 private:
  ServiceContext& context_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<WebRemoteConfig> remoteConfig_;
  std::unique_ptr<ReviewSheet> review_;
};

}  // namespace Lumora
