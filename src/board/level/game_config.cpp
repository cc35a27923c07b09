/*
 * Defines the one shared configuration, which starts from GameConfig's default values.
 */
#include "board/level/game_config.h"

namespace Lumora {

GameConfig ConfigController::Config{};

}  // namespace Lumora
