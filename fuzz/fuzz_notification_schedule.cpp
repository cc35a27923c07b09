// The notification schedule's reader (the desktop's notifications.json, the browser's stored
// copy): any text reads as a schedule or as none, never a throw, and a schedule written back
// reads as itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "platform/portable/notification_schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  const auto entries = ParseSchedule({reinterpret_cast<const char*>(data), size});
  if (!entries) return 0;
  const std::string written = ScheduleText(*entries);
  const auto again = ParseSchedule(written);
  Fuzz::Require(again.has_value() && again->size() == entries->size(), "written back, it reads");
  Fuzz::Require(ScheduleText(*again) == written, "round trip");
  return 0;
}
