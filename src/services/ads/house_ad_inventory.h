#pragma once
// What the house ads have to offer, as the ad settings describe it: how long a load takes,
// whether it finds a video, fails or finds none, and how long each spot runs. The draws come
// from the settings' seed, so a run with the same settings meets the same answers.
#include <cstdint>
#include <random>
#include <string>

#include "config/ad_settings.h"

namespace Lumora {

enum class LoadOutcome { Loaded, NoFill, Failed };

class HouseAdInventory {
 public:
  explicit HouseAdInventory(const AdSettings& settings) : settings_(settings), draws_(settings.seed) {}

  const AdSettings& settings() const { return settings_; }
  float LoadSeconds() const { return static_cast<float>(settings_.loadSeconds); }
  LoadOutcome DrawLoad();
  // A spot's length: whole seconds from the player's shortest to its longest.
  float DrawSpotSeconds();
  // What a spot previews: the next city the player has not reached yet; on the journey's last
  // city, that city; past the journey's end, the journey itself (over the last city's picture).
  struct Place {
    std::string kicker, city, invitation;
    int world = 0, subWorld = 0;  // where the city is on the journey, for its picture
  };
  static Place NextPlace();

 private:
  float Uniform();
  AdSettings settings_;
  std::mt19937 draws_;
};

}  // namespace Lumora
