#pragma once
// The settings of the rewarded-video services, read and checked once at start:
//   "ads": {"mediationAppKey": "4f7a1c9e2",  9 lowercase hex digits
//           "gameId": "5104382",             7 decimal digits
//           "fill": 1,                       0..1: the share of load requests that find a video
//           "loadSeconds": 1,                0..60: how long a load takes
//           "failRate": 0,                   0..1: the share of load requests that fail outright
//           "seed": 1,                       whole number: the draws of fill and failures
//           "testMode": false}               true: the networks run in test mode (a "TEST AD" badge)
// On this desktop the house-ad player serves both services; these values make it fill every
// request by default, or show no-fill, slow loads and failures on purpose.
#include <cstdint>
#include <optional>
#include <string>

namespace Lumora {

class Settings;

struct AdSettings {
  std::string mediationAppKey = "4f7a1c9e2";
  std::string gameId = "5104382";
  double fill = 1;
  double loadSeconds = 1;
  double failRate = 0;
  std::uint32_t seed = 1;
  // Test videos for a developer checking the ad flow; a player's build shows real ones.
  bool testMode = false;

  static constexpr double kMaxLoadSeconds = 60;

  // Fills `out` from the settings; on a bad value returns one line naming the setting.
  static std::optional<std::string> Read(const Settings& settings, AdSettings& out);
  static bool IsMediationAppKey(const std::string& text);
  static bool IsGameId(const std::string& text);
  // The ad settings of the running game (read once the settings are loaded).
  static AdSettings& Current();
};

}  // namespace Lumora
