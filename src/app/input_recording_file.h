#pragma once
// Recorded input as a file of JSON lines, one event a line:
//   {"frame":N,"pointer":"down"|"move"|"up","x":X,"y":Y}   logical pixels of the 480x800 screen
//   {"frame":N,"key":"Escape"}                              key names as SDL spells them
//   {"frame":N,"text":"a"}                                  letters typed
// Frames count from 0, the run's first frame, and never go back.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/recorded_input.h"

namespace Lumora {

struct InputRecordingLimits {
  static constexpr long kMaxFrame = 60L * 60 * 60 * 24;  // a day of play at 60 frames a second
  static constexpr std::size_t kMaxLineLength = 4096;
};

// The line for one event (without its newline); empty for an event recordings do not keep
// (the app's pause, resume and quit).
std::string RecordedInputLine(const RecordedInput& input);

// Reads one line into `out` (a "text" line may give several key presses); the error says
// what is wrong with it. Frames before `minFrame` are refused.
std::optional<std::string> ParseRecordedInputLine(std::string_view line, long minFrame,
                                                  std::vector<RecordedInput>& out);

// Reads a whole file; on the first problem, a one-line message naming the file and the line.
std::optional<std::string> ReadInputRecording(const std::filesystem::path& file, std::vector<RecordedInput>& out);

// Writes a play's input as it is taken in, frame by frame.
class InputRecordingWriter {
 public:
  // The error says why the file cannot be written.
  static std::optional<std::string> Open(const std::filesystem::path& file,
                                         std::optional<InputRecordingWriter>& writer);
  void Write(long frame, const std::vector<InputEvent>& taken);
  // Whether everything has reached the file so far.
  bool Ok() const { return static_cast<bool>(out_); }

 private:
  explicit InputRecordingWriter(std::ofstream out) : out_(std::move(out)) {}
  std::ofstream out_;
};

}  // namespace Lumora
