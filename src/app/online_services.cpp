/*
 * Builds one run's web, analytics, remote configuration and review services, lends them to the
 * shared context as raw pointers, and takes them back when destroyed. The constructor wires the
 * services together, with answers delivered through the engine's main thread, and Start then adds
 * the components that drive them. Ownership stays with this object's unique pointers, so the
 * context must outlive it and is written again in the destructor.
 */
#include "app/online_services.h"

#include "config/service_settings.h"
#include "config/settings.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/service_context.h"
#include "engine/url_opener.h"
#include "engine/web_client.h"
#include "screens/screen_fader.h"
#include "services/analytics/analytics_initializer.h"
#include "services/analytics/analytics_uploader.h"
#include "services/analytics/local_analytics.h"
#include "services/remote/update_app_manager.h"
#include "services/remote/web_remote_config.h"
#include "services/review/in_app_review_manager.h"
#include "services/review/review_sheet.h"
#include "storage/remote_config_values.h"

namespace Lumora {

OnlineServices::OnlineServices(const ServiceSettings& settings, const Settings& gameSettings, Engine& engine,
                               ServiceContext& context, std::unique_ptr<WebClient> web,
                               std::unique_ptr<UrlOpener> urlOpener, AnalyticsCaps caps)
    : context_(context), web_(std::move(web)), urlOpener_(std::move(urlOpener)) {
  LocalAnalytics::Options analytics;
  analytics.dataDir = gameSettings.dataDir;
  analytics.appVersion = LUMORA_VERSION;
  analytics.endpoint = settings.analyticsEndpoint;
  // The caps come from the platform: by default the log rotates at 1 << 20 = 1,048,576 bytes,
  // while the browser build passes 256 * 1024 = 262,144 with 2000 events.
  analytics.rotateBytes = caps.logBytes;
  analytics.maxOutbox = caps.outboxEvents;
  analytics_ = std::make_unique<LocalAnalytics>(analytics, web_.get(), engine.mainThread());
  remoteConfig_ = std::make_unique<WebRemoteConfig>(settings.remoteConfigUrl,
                                                    gameSettings.dataDir / WebRemoteConfig::kCacheFileName, web_.get(),
                                                    engine.mainThread());
  review_ = std::make_unique<ReviewSheet>(engine.mainThread());
  // The sheet waits out a change of screen rather than show on the screen that is going.
  review_->screenChanging = [&engine] { return ScreenFader::IsFading(engine); };
  context_.web = web_.get();
  context_.urlOpener = urlOpener_.get();
  context_.analytics = analytics_.get();
  context_.remoteConfig = remoteConfig_.get();
  context_.review = review_.get();
}

// This body runs before any member is destroyed, so the context is emptied while the services
// still exist. Members then go in reverse order of declaration, which keeps web_ alive until
// analytics_ and remoteConfig_, both holding its raw pointer, are gone.
OnlineServices::~OnlineServices() {
  RemoteConfigValues::onOtherVersion = nullptr;
  context_.web = nullptr;
  context_.urlOpener = nullptr;
  context_.analytics = nullptr;
  context_.remoteConfig = nullptr;
  context_.review = nullptr;
}

void OnlineServices::Start(Engine& engine) {
  // Kept across every screen of the run; marked at once, before the first scene replaces
  // the roots.
  GameObject* holder = engine.CreateObject("OnlineServices");
  engine.DontDestroyOnLoad(holder);
  holder->AddComponent<AnalyticsInitializer>();
  // The uploader borrows the pointer; analytics_ remains the owner.
  holder->AddComponent<AnalyticsUploader>()->analytics = analytics_.get();
  holder->AddComponent<InAppReviewManager>();
  UpdateAppManager::ConnectToRemoteConfig();
  RemoteConfigValues::Start(remoteConfig_.get());
}

}  // namespace Lumora
