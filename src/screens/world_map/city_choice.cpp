/*
 * Handles the choice of a city by its position in the journey: an open city is entered, a locked
 * one answers with a sound, a shake and the reason.
 */
#include "screens/world_map/city_choice.h"

#include "engine/sound.h"
#include "screens/journey.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "storage/const.h"
#include "ui/toast.h"

namespace Lumora::CityChoice {

std::string LockedReason(int world, int subWorld) {
  int pw = 0, ps = 0;
  // Without a city before it there is nothing to finish, so the reason is empty.
  if (!Journey::PreviousCity(world, subWorld, pw, ps)) return "";
  // If the previous city is locked as well, naming it would send the player to a city that can't
  // be played yet.
  if (Journey::CityStateOf(pw, ps) == Journey::LevelState::Locked)
    return "Reach " + CityName(world, subWorld) + " by finishing the cities before it";
  return "Finish " + CityName(pw, ps) + " to open " + CityName(world, subWorld);
}

void Choose(Engine& engine, int index, GameObject* shaken, Toast* toast) {
  const int world = index / Const::NUM_SUBWORLD, subWorld = index % Const::NUM_SUBWORLD;
  if (Journey::CityStateOf(world, subWorld) != Journey::LevelState::Locked) {
    Sound::PlayButton();
    SceneFlow::OpenCity(engine, world, subWorld);
    return;
  }
  Sound::Play("wrong", 0.6f);
  // Both the shaken object and the toast are optional.
  if (shaken) Motion::Shake(*shaken);
  if (toast) toast->Show(LockedReason(world, subWorld));
}

}  // namespace Lumora::CityChoice
