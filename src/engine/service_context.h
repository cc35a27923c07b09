#pragma once
// The one way game code reaches the outside world: a context of interfaces, owned and filled
// by the app (real backends) or by a test (fakes). A pointer may be null where a run has no
// such service; callers treat a missing service as "not available" and carry on. It lives in
// the engine so that every layer can reach it; the interfaces it names are declared here only,
// each defined in the layer it belongs to (services/, platform/, ...).
#include <functional>

namespace Lumora {

class PrefsStore;
class Audio;
class WallClock;
class WebClient;
class UrlOpener;
class AnalyticsService;
class RemoteConfigService;
class InAppReviewService;
class RewardedAds;
class AdMediationSdk;
class VideoAdNetwork;
class LocalNotifications;
class Speech;

struct ServiceContext {
  PrefsStore* prefs = nullptr;  // the plain preference store; see Prefs()
  Audio* audio = nullptr;       // null: silent
  WallClock* clock = nullptr;   // the local date and time; null: the system clock
  WebClient* web = nullptr;
  UrlOpener* urlOpener = nullptr;
  AnalyticsService* analytics = nullptr;
  RemoteConfigService* remoteConfig = nullptr;
  InAppReviewService* review = nullptr;
  RewardedAds* rewardedAds = nullptr;  // engine/rewarded_ads.h; null: no videos this run
  // The two ad services behind it (services/); only the ad controller and the video-ads
  // manager talk to them. Null: that service is absent this run.
  AdMediationSdk* adMediation = nullptr;
  VideoAdNetwork* videoAdNetwork = nullptr;
  LocalNotifications* notifications = nullptr;  // engine/local_notifications.h; null: none sent
  // False where the game cannot end itself (a browser tab): nothing then offers to leave it.
  bool canQuit = true;
  Speech* speech = nullptr;  // engine/speech.h; null: the game says nothing aloud this run
  // The desktop's or the browser's own settings ask for less motion (the game's setting starts there).
  bool systemAsksLessMotion = false;
  // The player points with a finger (a touch browser), not a mouse: the texts say "tap" for a press.
  bool touchPointer = false;
  // The game is a web page: what it tells the player of where things are kept speaks of the
  // browser, not of this computer's files.
  bool inBrowser = false;
  // Told each time the player leaves a won level's card: where the game runs in a page, the
  // page then asks the browser to keep the progress and offers reminders. Empty: nobody asks.
  std::function<void()> levelWon = nullptr;
  // Each service of the game adds its interface here as it is built.

  // The store to read and write through: `prefs`, or when a run opened none, a store in
  // memory (nothing persists; said once in the log).
  PrefsStore& Prefs() const;

  // The context of the running game (an empty one until the app or a test installs one).
  static ServiceContext& Current();
  // Makes `context` current; returns the one it replaces. Null puts the empty one back.
  static ServiceContext* Install(ServiceContext* context);

  // Installs a context for as long as the scope lives (the app's run, a test), then puts
  // the previous one back.
  class Scope {
   public:
    explicit Scope(ServiceContext& context) : previous_(Install(&context)) {}
    ~Scope() { Install(previous_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ServiceContext* previous_;
  };
};

}  // namespace Lumora
