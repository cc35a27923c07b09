/*
 * Keeps a set of class-wide settings up to date from two sources. Start loads stored values and
 * subscribes to the service; each completed fetch then runs SetConfigVariables, which replaces the
 * values in memory, writes settings back and last of all calls the version hook.
 */
#include "storage/remote_config_values.h"

#include "engine/prefs_store.h"
#include "engine/remote_config_service.h"
#include "storage/pref_access.h"

namespace Lumora {

void RemoteConfigValues::Start(RemoteConfigService* service) {
  if (_askedOnce) return;
  _askedOnce = true;
  CheckInternetAfterLevel = ReadPref(PrefCatalog::CheckInternetAfterLevel);
  AskForReviewAtLevel = ReadPref(PrefCatalog::AskReviewAtLevel);
  UpdateAppCompulsory = ReadPref(PrefCatalog::UpdateCompulsary) == 1;
  ToShowBannerAd = ReadPref(PrefCatalog::ShowBannerAd) == 1;
  DisplayTimerPanelAfterSeconds = ReadPref(PrefCatalog::TimerPanelTimeGap);
  ShowOurGamesAd = ReadPref(PrefCatalog::ShowOurGamesAd) == 1;
  CurrentAppVersion = LUMORA_VERSION;
  // The two versions count as equal until a fetch says otherwise.
  LatestAppVersion = CurrentAppVersion;
  if (!service) return;
  subscribed_ = service;
  // Subscribed before the fetch starts, so that a completion raised inside Fetch is not missed.
  // The handler holds the bare pointer, so the service must outlive the subscription.
  token_ = service->FetchCompleted.Subscribe([service](bool) { SetConfigVariables(*service); });
  service->Fetch();
}

void RemoteConfigValues::SetConfigVariables(const RemoteConfigService& service) {
  CheckInternetAfterLevel = service.GetInt("CheckInternetAfterLevel", 500);
  AskForReviewAtLevel = service.GetInt("AskReviewAtLevel", 7);
  LatestAppVersion = service.GetString("LatestAppVersion", CurrentAppVersion);
  UpdateAppCompulsory = service.GetBool("UpdateCompulsary", false);
  ToShowBannerAd = service.GetBool("ShowBannerAd", false);
  ShowInterstitialAfterSeconds = service.GetInt("InterstitialAdTimeGap", 60);
  DisplayTimerPanelAfterSeconds = service.GetInt("TimerPanelTimeGap", 600);
  ShowOurGamesAd = service.GetBool("ShowOurGamesAd", false);

  {
    // One commit for the lot: this runs in a frame, and the values belong together.
    const PrefsBatch batch;
    // Flags go in as 1 or 0, because Start takes only 1 as true.
    WritePref(PrefCatalog::CheckInternetAfterLevel, CheckInternetAfterLevel);
    WritePref(PrefCatalog::AskReviewAtLevel, AskForReviewAtLevel);
    WritePref(PrefCatalog::UpdateCompulsary, UpdateAppCompulsory ? 1 : 0);
    WritePref(PrefCatalog::ShowBannerAd, ToShowBannerAd ? 1 : 0);
    WritePref(PrefCatalog::InterstitialAdTimeGap, ShowInterstitialAfterSeconds);
    WritePref(PrefCatalog::TimerPanelTimeGap, DisplayTimerPanelAfterSeconds);
    WritePref(PrefCatalog::ShowOurGamesAd, ShowOurGamesAd ? 1 : 0);
  }

  fetchAppliedThisRun = true;
  // Any difference in the text counts, even 1.2 against 1.2.0, and an empty hook is skipped.
  if (CurrentAppVersion != LatestAppVersion && onOtherVersion) onOtherVersion(UpdateAppCompulsory);
}

void RemoteConfigValues::AskReviewFailed(int val) {
  AskForReviewAtLevel = val;
  WritePref(PrefCatalog::AskReviewAtLevel, val);
}

// Unsubscribes while the pointer and token are still held, and clears _askedOnce so that Start can
// run again. The stored preferences are left alone.
void RemoteConfigValues::ResetForTest() {
  if (subscribed_) subscribed_->FetchCompleted.Unsubscribe(token_);
  subscribed_ = nullptr;
  token_ = 0;
  UpdateAppCompulsory = ToShowBannerAd = ShowOurGamesAd = false;
  CheckInternetAfterLevel = 500;
  AskForReviewAtLevel = 0;
  ShowInterstitialAfterSeconds = 60;
  DisplayTimerPanelAfterSeconds = 600;
  _askedOnce = false;
  fetchAppliedThisRun = false;
  CurrentAppVersion.clear();
  LatestAppVersion.clear();
  onOtherVersion = nullptr;
}

}  // namespace Lumora
