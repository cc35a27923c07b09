/*
 * Counts runs and asks the player for a review through the platform's review service. A request
 * has two steps, RequestReviewFlow and then LaunchReviewFlow, and a failure in either goes to
 * RemoteConfigValues::AskReviewFailed. CheckForReview applies the conditions for asking, while
 * AskReviewManually goes straight to the flow.
 */
#include "services/review/in_app_review_manager.h"

#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/in_app_review_service.h"
#include "engine/instance_slot.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/remote_config_values.h"

namespace Lumora {

InAppReviewManager* InAppReviewManager::GetInstance() { return Instance; }

void InAppReviewManager::Awake() {
  if (Instance && Instance != this) {
    engine().Destroy(&gameObject());  // one manager per run
    return;
  }
  Instance = this;
}

void InAppReviewManager::Start() {
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
  CountThisRun();
}

void InAppReviewManager::OnDestroy() { ForgetInstance(Instance, this); }

// _totalgamesPlayed holds the count before this run. If 4 is stored, the first call keeps 4 and
// writes 5; a later call in the same run reads 5 and takes one off, which gives 4 again.
void InAppReviewManager::CountThisRun() {
  if (_thisGameCounted) {
    _totalgamesPlayed = ReadPref(PrefCatalog::TotalGamesForReview) - 1;
    return;
  }
  _thisGameCounted = true;
  _totalgamesPlayed = ReadPref(PrefCatalog::TotalGamesForReview);
  WritePref(PrefCatalog::TotalGamesForReview, _totalgamesPlayed + 1);
}

void InAppReviewManager::CheckForReview(bool& AskingReview) {
  AskingReview = false;
  if (_hasAskedReview) return;
  // An exact match, so a count already past the configured level does not pass. The other
  // condition passes at 20 and 40 but not at 21.
  const bool levelReached = GameState::GetTotalLevelsPlayed() == RemoteConfigValues::AskForReviewAtLevel;
  const bool everyTwentieth = GameState::GetTotalGamesPlayed() % 20 == 0;
  if (!levelReached && !everyTwentieth) return;
  // Reports that a flow was started, not that it succeeded: the answer comes later through the
  // callbacks.
  AskingReview = true;
  StartReviewFlow();
}

void InAppReviewManager::AskReviewManually() { StartReviewFlow(); }

void InAppReviewManager::StartReviewFlow() {
  InAppReviewService* review = ServiceContext::Current().review;
  const int failedLevel = _totalgamesPlayed + 1;
  if (!review) {
    RemoteConfigValues::AskReviewFailed(failedLevel);
    return;
  }
  if (*flowRunning_) return;  // one flow at a time: the first answer decides
  *flowRunning_ = true;
  // The callbacks hold this shared flag and a copy of the number instead of `this`, so they can
  // still finish after the manager is destroyed. The flag stays set from the request to the end of
  // the launch, and every way out clears it.
  std::shared_ptr<bool> running = flowRunning_;
  review->RequestReviewFlow([review, running, failedLevel](ReviewError requestError, ReviewInfo info) {
    if (requestError != 0) {
      *running = false;
      Debugger::Log("review: request failed with " + std::to_string(requestError));
      RemoteConfigValues::AskReviewFailed(failedLevel);
      return;
    }
    review->LaunchReviewFlow(info, [running, failedLevel](ReviewError launchError) {
      *running = false;
      if (launchError != 0) {
        Debugger::Log("review: launch failed with " + std::to_string(launchError));
        RemoteConfigValues::AskReviewFailed(failedLevel);
        return;
      }
      // Set after a launch without error, so a failed attempt can be repeated in the same run.
      _hasAskedReview = true;
      // Named so that it lives to the end of the callback and spans both writes.
      const PrefsBatch batch;
      WritePref(PrefCatalog::HasIarShownBefore, 1);
      WritePref(PrefCatalog::IarAskedSuccessfully, 1);
    });
  });
}

void InAppReviewManager::ResetForTest() {
  Instance = nullptr;
  _thisGameCounted = false;
  _hasAskedReview = false;
}

}  // namespace Lumora
