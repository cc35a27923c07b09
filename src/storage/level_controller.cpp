/*
 * Reads the stored current level through the typed preference layer.
 */
#include "storage/level_controller.h"

#include "storage/pref_access.h"

namespace Lumora {

int LevelController::GetCurrentLevel() { return ReadPref(PrefCatalog::CurrentLevel); }

}  // namespace Lumora
