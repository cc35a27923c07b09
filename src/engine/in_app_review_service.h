#pragma once
// A review prompt offered by the platform: first ask for a review flow, then launch it.
// Both answers come on the main loop, never inside the call.
#include <functional>

namespace Lumora {

// What a successful request hands to the launch.
struct ReviewInfo {
  int id = 0;
};

// 0 is success; any other value is the service's error code.
using ReviewError = int;

class InAppReviewService {
 public:
  virtual ~InAppReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
  virtual void LaunchReviewFlow(ReviewInfo info, std::function<void(ReviewError)> done) = 0;
};

}  // namespace Lumora
