#pragma once
// What the scene flow reports to the outside (analytics, the review prompt, the services'
// start-up). The app installs the real calls; each may be empty, and then nothing is sent.
#include <functional>
#include <string>

namespace Lumora {

struct FlowHooks {
  // The first screen, once per run, with the number of earlier runs.
  std::function<void(int returns)> playersTotalReturns;
  // A level won: world, sub-world, the stored sub-world name, level.
  std::function<void(int world, int subWorld, const std::string& subWorldName, int level)> levelCompleted;
  // Leaving the win dialog: the moment a review prompt may be offered.
  std::function<void()> checkForReview;
  // Each screen change starts here, before the old screen fades.
  std::function<void()> fadeStarted;

  static FlowHooks& Current();
};

}  // namespace Lumora
