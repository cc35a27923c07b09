#include "board/level/main_controller.h"
#include "engine/instance_slot.h"

namespace Lumora {

MainController* MainController::instance = nullptr;

// Published from construction so the board can reach it even before its first frame.
MainController::MainController() { instance = this; }

MainController::~MainController() { ForgetInstance(instance, this); }

}  // namespace Lumora
