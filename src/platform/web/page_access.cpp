#include "platform/web/page_access.h"

#include <emscripten.h>

#include <string>

namespace Lumora {

void PageSpeech::Say(std::string_view text, bool interrupt) {
  const std::string copy(text);
  // clang-format off
  EM_ASM({ if (Module.lumoraAccess) Module.lumoraAccess.say(UTF8ToString($0), $1 !== 0); }, copy.c_str(), interrupt ? 1 : 0);
  // clang-format on
}

namespace PageAccess {

void Mirror(const std::string& controlsJson) {
  // clang-format off
  EM_ASM({ if (Module.lumoraAccess) Module.lumoraAccess.mirror(UTF8ToString($0)); }, controlsJson.c_str());
  // clang-format on
}

bool ReducedMotionAsked() {
  // clang-format off
  return EM_ASM_INT({ return Module.lumoraAccess && Module.lumoraAccess.reducedMotion() ? 1 : 0; }) != 0;
  // clang-format on
}

bool TouchPointer() {
  // clang-format off
  return EM_ASM_INT({ return Module.lumoraAccess && Module.lumoraAccess.touchPointer() ? 1 : 0; }) != 0;
  // clang-format on
}

}  // namespace PageAccess
}  // namespace Lumora
