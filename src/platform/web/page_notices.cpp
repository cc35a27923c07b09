/*
 * Passes notices to the page's lumoraNotices object, doing nothing and reporting no permission
 * while it is absent; the page's timer comes back through lumora_notices_due to run the stored
 * callback.
 */
#include "platform/web/page_notices.h"

#include <emscripten.h>

#include <utility>

namespace Lumora {
namespace {

// One callback serves the whole program, so a second OnWake replaces the first.
std::function<void()>& WakeFunction() {
  static std::function<void()> wake;
  return wake;
}

}  // namespace

// clang-format off
bool PageNotices::Permitted() const {
  return EM_ASM_INT({ return Module.lumoraNotices && Module.lumoraNotices.permitted() ? 1 : 0; }) != 0;
}

void PageNotices::Show(const ScheduledNotification& notice) {
  EM_ASM({
    if (Module.lumoraNotices) Module.lumoraNotices.show(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2));
  }, notice.id.c_str(), notice.title.c_str(), notice.text.c_str());
}

void PageNotices::Wanted() {
  EM_ASM({ if (Module.lumoraNotices) Module.lumoraNotices.wanted(); });
}

void PageNotices::WakeAt(std::optional<double> unixSeconds) {
  // Seconds become milliseconds, 2.5 going over as 2500; -1 means no wake time.
  EM_ASM({ if (Module.lumoraNotices) Module.lumoraNotices.wakeAt($0); }, unixSeconds ? *unixSeconds * 1000.0 : -1.0);
}
// clang-format on

void PageNotices::OnWake(std::function<void()> wake) { WakeFunction() = std::move(wake); }

void PageNotices::Woken() {
  // A wake before OnWake finds an empty function, and calling that would throw.
  if (WakeFunction()) WakeFunction()();
}

}  // namespace Lumora

extern "C" EMSCRIPTEN_KEEPALIVE void lumora_notices_due() { Lumora::PageNotices::Woken(); }
