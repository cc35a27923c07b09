/*
 * Opens an accepted URL in a new tab; a refused URL or an exception gives false.
 */
#include "platform/web/browser_url_opener.h"

#include <emscripten.h>

#include <string>

namespace Lumora {

bool BrowserUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) return false;
  const std::string text(url);
  // clang-format off
  return EM_ASM_INT({
    try {
      // With noopener the result is null even on success, so null counts as opened.
      return window.open(UTF8ToString($0), "_blank", "noopener,noreferrer") !== undefined ? 1 : 0;
    } catch (e) {
      return 0;
    }
  }, text.c_str()) != 0;
  // clang-format on
}

}  // namespace Lumora
