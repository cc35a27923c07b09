#pragma once
// Asks for a review through the platform's review service: after the review level of levels
// crossed, at every 20th finished game, from the rate dialog and from the information panel.
// One manager lives for the whole run; it counts the run once, and a failed flow moves the
// review level to the launch count + 1 (until the remote configuration says otherwise).
#include <memory>

#include "engine/component.h"

namespace Lumora {

class InAppReviewManager : public Component {
 public:
  static inline InAppReviewManager* Instance = nullptr;
  static inline bool _thisGameCounted = false;  // this run was counted
  static inline bool _hasAskedReview = false;   // a flow succeeded in this run
  static constexpr const char* _hasAskedBefore = "hasIARShownBefore";

  int _totalgamesPlayed = 0;  // the launch count read at start

  static InAppReviewManager* GetInstance();
  // The level-complete screen, when the player leaves the win dialog of a newly finished level.
  void CheckForReview(bool& AskingReview);
  void AskReviewManually();
  bool FlowRunning() const { return *flowRunning_; }

  static void ResetForTest();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CountThisRun();
  void StartReviewFlow();
  // Shared with the flow's callbacks, which may outlive this object.
  std::shared_ptr<bool> flowRunning_ = std::make_shared<bool>(false);
};

}  // namespace Lumora
