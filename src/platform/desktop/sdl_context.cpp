#include "platform/desktop/sdl_context.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Lumora {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  ok_ = SDL_InitSubSystem(flags_) == 0;
  if (!ok_) {
    error_ = SDL_GetError();
    // Leave no stale message behind for the next caller that reads SDL_GetError.
    SDL_ClearError();
  }
}

SdlSubsystem::~SdlSubsystem() {
  if (ok_ && quitOnDestruction_) SDL_QuitSubSystem(flags_);
}

TtfLibrary::TtfLibrary() { ok_ = TTF_Init() == 0; }

TtfLibrary::~TtfLibrary() {
  if (ok_) TTF_Quit();
}

}  // namespace Lumora
