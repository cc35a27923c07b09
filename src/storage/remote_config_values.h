#pragma once
// Settings that can change without a new release (review level, forced update, timings),
// class-wide so that any layer can read them. Loaded once per run from the plain preference
// store, then replaced by each completed remote fetch and written back, so the last values
// hold on the next start even without a network.
#include <functional>
#include <string>

#include "engine/action.h"

namespace Lumora {

class RemoteConfigService;

class RemoteConfigValues {
 public:
  static inline bool UpdateAppCompulsory = false;
  static inline bool ToShowBannerAd = false;
  static inline bool ShowOurGamesAd = false;
  static inline int CheckInternetAfterLevel = 500;
  static inline int AskForReviewAtLevel = 0;
  static inline int ShowInterstitialAfterSeconds = 60;
  static inline int DisplayTimerPanelAfterSeconds = 600;
  static inline bool _askedOnce = false;  // the settings were loaded in this run
  static inline std::string CurrentAppVersion;
  static inline std::string LatestAppVersion;
  // A fetch has completed in this run (its values are the ones above).
  static inline bool fetchAppliedThisRun = false;

  // The update manager installs this: called with UpdateAppCompulsory when a fetch reports a
  // version other than ours (the update panel lives in a higher layer).
  static inline std::function<void(bool compulsory)> onOtherVersion;

  // First call of a run: reads the stored values, then subscribes to the service's fetch and
  // starts it. Later calls do nothing.
  static void Start(RemoteConfigService* service);
  // Each completed fetch, whatever its status: applies the values the service holds (or the
  // defaults), stores them, and asks for the update panel when the versions differ.
  static void SetConfigVariables(const RemoteConfigService& service);
  // A failed review flow moves the review level.
  static void AskReviewFailed(int val);

  static void ResetForTest();

 private:
  static inline RemoteConfigService* subscribed_ = nullptr;
  static inline Action<bool>::Token token_ = 0;
};

}  // namespace Lumora
