// The recorded-input reader (`--replay` files): every line is read or refused with a reason,
// frames never go back, and what is read writes back as a line that reads the same.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/input_recording_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Lumora;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<RecordedInput> events;
  long minFrame = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const std::size_t before = events.size();
    if (const auto error = ParseRecordedInputLine(line, minFrame, events)) {
      Fuzz::Require(!error->empty() && events.size() == before, "a refused line adds nothing and says why");
      continue;
    }
    for (std::size_t i = before; i < events.size(); ++i) {
      Fuzz::Require(events[i].frame >= minFrame, "frames never go back");
      minFrame = events[i].frame;
      const std::string written = RecordedInputLine(events[i]);
      if (written.empty()) continue;
      std::vector<RecordedInput> again;
      Fuzz::Require(
          !ParseRecordedInputLine(written, 0, again) && !again.empty() && again.front().frame == events[i].frame,
          "a written line reads back");
    }
  }
  return 0;
}
