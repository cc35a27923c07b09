#pragma once
// The game's outside services for one run: web requests, URL opening, analytics, remote
// configuration and the review prompt. Built from the settings, installed in the service
// context, and started with the persistent objects that use them (analytics start-up and
// uploads, the review manager, the remote settings). Nothing here waits on the network; with
// nothing configured the game stays entirely on this machine.
#include <memory>

namespace Lumora {

class Engine;
class Settings;
struct ServiceContext;
struct ServiceSettings;
class CurlWebClient;
class XdgUrlOpener;
class LocalAnalytics;
class WebRemoteConfig;
class ReviewSheet;

class OnlineServices {
 public:
  // Fills `context` with the services; their answers run on `engine`'s main loop.
  OnlineServices(const ServiceSettings& settings, const Settings& gameSettings, Engine& engine, ServiceContext& context);
  // Takes the services out of the context first, then stops them (pending requests dropped).
  ~OnlineServices();
  OnlineServices(const OnlineServices&) = delete;
  OnlineServices& operator=(const OnlineServices&) = delete;

  // Creates the run's persistent service objects and starts the remote settings; call before
  // the first screen is built.
  void Start(Engine& engine);

 private:
  ServiceContext& context_;
  std::unique_ptr<CurlWebClient> web_;
  std::unique_ptr<XdgUrlOpener> urlOpener_;
  std::unique_ptr<LocalAnalytics> analytics_;
  std::unique_ptr<WebRemoteConfig> remoteConfig_;
  std::unique_ptr<ReviewSheet> review_;
};

}  // namespace Lumora
