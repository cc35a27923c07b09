/*
 * Gives an object a fixed spoken name, reusing its SpokenName component so that a later call
 * replaces the earlier name.
 */
#include "ui/access/spoken_name.h"

#include "engine/game_object.h"

namespace Lumora {

void SpokenName::Set(GameObject& object, std::string text) {
  SpokenName* spoken = object.GetComponent<SpokenName>();
  if (!spoken) spoken = object.AddComponent<SpokenName>();
  spoken->name = [text = std::move(text)] { return text; };
}

}  // namespace Lumora
