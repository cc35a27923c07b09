#pragma once
// The sharing panel. While it is open the wheel does not take swipes.
namespace Lumora {

class SocialRegion {
 public:
  static inline bool isShowing = false;
};

}  // namespace Lumora
