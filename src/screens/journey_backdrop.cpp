/*
 * Picks the scene behind a screen from the journey's state. The calls narrow down from frontier to
 * city to level, and each path ends in CityArt::MakeBackdrop.
 */
#include "screens/journey_backdrop.h"

#include "screens/journey.h"
#include "storage/const.h"
#include "storage/prefs.h"
#include "ui/city_art/city_backdrop.h"

namespace Lumora::JourneyBackdrop {
namespace {
constexpr float kNight = 1, kMorning = 0;
}  // namespace

GameObject* MakeForFrontier(GameObject* canvas) {
  // Checked first because the frontier then lies past the last world, where there is no city to
  // draw.
  if (Journey::IsOver())
    return CityArt::MakeBackdrop(canvas, CityArt::SceneAt(Const::NUM_NAMED_WORLD - 1, Const::NUM_SUBWORLD - 1, kNight));
  return MakeForCity(canvas, Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld());
}

GameObject* MakeForCity(GameObject* canvas, int world, int subWorld) {
  switch (Journey::CityStateOf(world, subWorld)) {
    case Journey::LevelState::Current:
      // Only the current city takes its hour from a level, the one the frontier stands on.
      return MakeForLevel(canvas, world, subWorld, Prefs::UnlockedLevel());
    case Journey::LevelState::Done:
      return CityArt::MakeBackdrop(canvas, CityArt::SceneAt(world, subWorld, kNight));
    case Journey::LevelState::Locked:
      break;
  }
  return CityArt::MakeBackdrop(canvas, CityArt::SceneAt(world, subWorld, kMorning));
}

GameObject* MakeForLevel(GameObject* canvas, int world, int subWorld, int level) {
  return CityArt::MakeBackdrop(canvas, CityArt::SceneOfLevel(world, subWorld, level));
}

}  // namespace Lumora::JourneyBackdrop
