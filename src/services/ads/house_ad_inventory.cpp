#include "services/ads/house_ad_inventory.h"

#include <algorithm>
#include <cmath>

#include "services/ads/house_ad_player.h"
#include "storage/const.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
constexpr int kCitiesAhead = 2;
}  // namespace

float HouseAdInventory::Uniform() { return std::uniform_real_distribution<float>(0.f, 1.f)(draws_); }

LoadOutcome HouseAdInventory::DrawLoad() {
  // Both draws are always taken, so one setting's change does not shift the other's answers.
  const float failure = Uniform(), fill = Uniform();
  if (failure < settings_.failRate) return LoadOutcome::Failed;
  return fill < settings_.fill ? LoadOutcome::Loaded : LoadOutcome::NoFill;
}

float HouseAdInventory::DrawSpotSeconds() {
  const float span = HouseAdPlayer::kMaxSeconds - HouseAdPlayer::kMinSeconds;
  return HouseAdPlayer::kMinSeconds + std::floor(Uniform() * (span + 1));
}

HouseAdInventory::City HouseAdInventory::FarCity() {
  int world = std::max(0, Prefs::UnlockedWorld());
  int subWorld = std::max(0, Prefs::UnlockedSubWorld()) + kCitiesAhead;
  world += subWorld / Const::NUM_SUBWORLD;
  subWorld %= Const::NUM_SUBWORLD;
  if (world >= Const::NUM_NAMED_WORLD) {
    world = Const::NUM_NAMED_WORLD - 1;
    subWorld = Const::NUM_SUBWORLD - 1;
  }
  return {std::string(Const::SubworldName(world, subWorld)), world, subWorld};
}

}  // namespace Lumora
