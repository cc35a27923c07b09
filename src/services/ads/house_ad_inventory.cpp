/*
 * Answers the ad services' questions by chance and by progress. Load results and spot lengths come
 * from one seeded generator, so the order of calls decides which answer a caller gets. The place
 * to preview is worked out afresh from the saved progress and uses no draw.
 */
#include "services/ads/house_ad_inventory.h"

#include <algorithm>
#include <cmath>

#include "services/ads/house_ad_player.h"
#include "storage/city_name.h"
#include "storage/const.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {}  // namespace

float HouseAdInventory::Uniform() { return std::uniform_real_distribution<float>(0.f, 1.f)(draws_); }

LoadOutcome HouseAdInventory::DrawLoad() {
  // Both draws are always taken, so one setting's change does not shift the other's answers.
  const float failure = Uniform(), fill = Uniform();
  // Failure is tested first, so fill applies just to the loads that did not fail: a failRate of
  // 0.2 and a fill of 0.5 load about 40% of the time.
  if (failure < settings_.failRate) return LoadOutcome::Failed;
  return fill < settings_.fill ? LoadOutcome::Loaded : LoadOutcome::NoFill;
}

float HouseAdInventory::DrawSpotSeconds() {
  const float span = HouseAdPlayer::kMaxSeconds - HouseAdPlayer::kMinSeconds;
  // The + 1 gives the longest length its share: 0.95 * 11 floors to 10, making 15 seconds.
  return HouseAdPlayer::kMinSeconds + std::floor(Uniform() * (span + 1));
}

HouseAdInventory::Place HouseAdInventory::NextPlace() {
  const int cities = Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD;
  // Worlds and subworlds become one running index, so a step past a world's last city lands in the
  // next world. Negative saved values count as 0.
  const int frontier =
      std::max(0, Prefs::UnlockedWorld()) * Const::NUM_SUBWORLD + std::max(0, Prefs::UnlockedSubWorld());
  const int lastWorld = Const::NUM_NAMED_WORLD - 1, lastSubWorld = Const::NUM_SUBWORLD - 1;
  if (frontier >= cities)
    return {"YOUR JOURNEY IS COMPLETE", "All " + std::to_string(cities) + " cities",
            "Play any of them again from the world map.", lastWorld, lastSubWorld};
  if (frontier == cities - 1)
    return {"THE LAST CITY OF YOUR JOURNEY", CityName(lastWorld, lastSubWorld), "Its words are the last ones waiting.",
            lastWorld, lastSubWorld};
  const int next = frontier + 1;
  const int world = next / Const::NUM_SUBWORLD, subWorld = next % Const::NUM_SUBWORLD;
  return {"NEXT ON YOUR JOURNEY", CityName(world, subWorld), "New words are waiting there.", world, subWorld};
}

}  // namespace Lumora
