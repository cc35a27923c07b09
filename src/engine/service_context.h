#pragma once
// The one way game code reaches the outside world: a context of interfaces, owned and filled
// by the app (real backends) or by a test (fakes). Each pointer may be null where a run has no
// such service; callers treat a missing service as "not available" and carry on. It lives in
// the engine so that every layer can reach it; the interfaces it names are declared here only,
// each defined in the layer it belongs to (services/, platform/, ...).
namespace Lumora {

class PrefsStore;
class Audio;
class WebClient;
class UrlOpener;
class AnalyticsService;
class RemoteConfigService;
class InAppReviewService;

struct ServiceContext {
  PrefsStore* prefs = nullptr;
  Audio* audio = nullptr;
  WebClient* web = nullptr;
  UrlOpener* urlOpener = nullptr;
  AnalyticsService* analytics = nullptr;
  RemoteConfigService* remoteConfig = nullptr;
  InAppReviewService* review = nullptr;
  // Each service of the game adds its interface here as it is built.

  // The context of the running game (set by the app or a test fixture; never null after).
  static ServiceContext& Current();
  static void Install(ServiceContext* context);
};

}  // namespace Lumora
