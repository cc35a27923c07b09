/*
 * Passes a finished level on to the services in a fixed order: analytics, then the levelWon hook
 * if one is set, then the review check. Replayed levels stop before the review.
 */
#include "services/win_flow_services.h"

#include "engine/service_context.h"
#include "services/analytics/analytics_events.h"
#include "services/review/in_app_review_manager.h"

namespace Lumora::WinFlowServices {

void LeftWinDialog(const CompletedLevel& completed) {
  AnalyticsEvents::LevelCompleted(completed.world, completed.subWorld, completed.subWorldName, completed.level);
  if (const auto& levelWon = ServiceContext::Current().levelWon) levelWon();
  if (!completed.newlyCompleted) return;
  if (InAppReviewManager* review = InAppReviewManager::GetInstance()) {
    bool askingReview = false;
    review->CheckForReview(askingReview);
  }
}

}  // namespace Lumora::WinFlowServices
