#pragma once
// What the services hear when the player leaves the win dialog: the completed level is
// reported, and a newly completed level may ask for a review.
#include <string>

namespace Lumora {

struct CompletedLevel {
  int world = 0, subWorld = 0, level = 0;  // 0-based, the level just finished
  std::string subWorldName;
  bool newlyCompleted = false;  // the first win of this level
};

namespace WinFlowServices {
void LeftWinDialog(const CompletedLevel& completed);
}  // namespace WinFlowServices

}  // namespace Lumora
