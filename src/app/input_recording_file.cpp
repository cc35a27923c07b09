/*
 * Turns input events into JSON lines and back. Writing goes from InputRecordingWriter::Write
 * through RecordedInputLine to the stream, and events without a line form are left out. Reading
 * goes from ReadInputRecording through ParseRecordedInputLine, which passes the frame of the last
 * event on as the lowest the next line may have. Errors travel as optional strings, so an empty
 * optional means success.
 */
#include "app/input_recording_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/overloaded.h"

namespace Lumora {
namespace {

// The shortest text that reads back as exactly this float.
std::string FloatText(float value) {
  // Without a precision, to_chars picks the fewest digits that still identify the float: 0.1f
  // gives 0.1, not 0.10000000149011612. The 32 characters hold the longest such form of a float or
  // a double.
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  std::string text(buffer.data(), end);
  // Readers go through double; make sure that way lands on the same float too.
  if (static_cast<float>(std::strtod(text.c_str(), nullptr)) != value) {
    // The digits of the widened value read back as that same double, and narrowing it gives the
    // original float.
    const auto exact = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value)).ptr;
    text.assign(buffer.data(), exact);
  }
  return text;
}

// The phase goes into the JSON unescaped, so it must be a plain word like the literals passed
// below.
std::string PointerLine(long frame, const char* phase, float x, float y) {
  return "{\"frame\":" + std::to_string(frame) + ",\"pointer\":\"" + phase + "\",\"x\":" + FloatText(x) +
         ",\"y\":" + FloatText(y) + "}";
}

std::string Quoted(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }
}  // namespace

std::string RecordedInputLine(const RecordedInput& input) {
  const long frame = input.frame;
  return std::visit(
      Overloaded{
          [&](const PointerDown& e) { return PointerLine(frame, "down", e.x, e.y); },
          [&](const PointerMove& e) { return PointerLine(frame, "move", e.x, e.y); },
          [&](const PointerUp& e) { return PointerLine(frame, "up", e.x, e.y); },
          [&](const PointerCancel&) { return "{\"frame\":" + std::to_string(frame) + ",\"pointer\":\"cancel\"}"; },
          [&](const PointerWheel& e) {
            return "{\"frame\":" + std::to_string(frame) + ",\"wheel\":" + FloatText(e.dy) + "}";
          },
          [&](const KeyDown& e) -> std::string {
            const std::string head = "{\"frame\":" + std::to_string(frame);
            // A letter wins over the key's name, and the key itself is not kept: the reader gives
            // such a line back as Key::Other with the letter. A press with neither letter nor name
            // yields an empty string, which Write skips.
            if (e.letter >= 'a' && e.letter <= 'z') return head + ",\"text\":\"" + std::string(1, e.letter) + "\"}";
            const std::string_view name = KeyNames::Name(e.key);
            return name.empty() ? std::string() : head + ",\"key\":" + Quoted(name) + "}";
          },
          [](const auto&) { return std::string(); },
      },
      input.event);
}

std::optional<std::string> ParseRecordedInputLine(std::string_view line, long minFrame,
                                                  std::vector<RecordedInput>& out) {
  if (line.size() > InputRecordingLimits::kMaxLineLength) return "line too long";
  // With exceptions off, malformed text comes back as a discarded value, so bad input stays an
  // ordinary error string.
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return "not a JSON line";
  if (!json.is_object()) return "not a JSON object";
  // Unknown fields are refused, so a misspelt name is reported and not silently ignored.
  for (const auto& [field, value] : json.items())
    if (field != "frame" && field != "pointer" && field != "x" && field != "y" && field != "key" && field != "text" &&
        field != "wheel")
      return "unexpected field \"" + field + "\"";
  const auto frameField = json.find("frame");
  // A frame written as 12.0 is refused too, since the parser stores it as a floating-point number.
  if (frameField == json.end() || !frameField->is_number_integer()) return "\"frame\" must be a whole number";
  const long frame = frameField->get<long>();
  if (frame < 0 || frame > InputRecordingLimits::kMaxFrame)
    return "frame " + std::to_string(frame) + " is out of range (0-" + std::to_string(InputRecordingLimits::kMaxFrame) +
           ")";
  // An equal frame is accepted, because several events may belong to one frame.
  if (frame < minFrame)
    return "frame " + std::to_string(frame) + " goes back (an earlier line is at frame " + std::to_string(minFrame) +
           ")";
  const int kinds = static_cast<int>(json.contains("pointer")) + static_cast<int>(json.contains("key")) +
                    static_cast<int>(json.contains("text")) + static_cast<int>(json.contains("wheel"));
  // A line with only a frame counts 0 and one with both "key" and "text" counts 2; both are
  // refused. The branches below rely on exactly one being there.
  if (kinds != 1) return "needs exactly one of \"pointer\", \"key\", \"text\" and \"wheel\"";
  const bool isPointer = json.contains("pointer");
  if (!isPointer && (json.contains("x") || json.contains("y"))) return "\"x\" and \"y\" belong to pointer lines";

  if (isPointer) {
    const auto& phase = json["pointer"];
    // Cancel is settled before the coordinates are looked at, so it needs none.
    if (phase == "cancel") {
      out.push_back({frame, PointerCancel{}});
      return std::nullopt;
    }
    const auto x = json.find("x"), y = json.find("y");
    if (x == json.end() || y == json.end() || !x->is_number() || !y->is_number())
      return "a pointer line needs numbers \"x\" and \"y\"";
    const float px = x->get<float>(), py = y->get<float>();
    // 1e300 is a valid JSON number but becomes infinity as a float, so the check comes after the
    // conversion.
    if (!std::isfinite(px) || !std::isfinite(py)) return "\"x\" and \"y\" must be finite";
    if (phase == "down") out.push_back({frame, PointerDown{px, py}});
    else if (phase == "move") out.push_back({frame, PointerMove{px, py}});
    else if (phase == "up") out.push_back({frame, PointerUp{px, py}});
    else return "\"pointer\" must be \"down\", \"move\", \"up\" or \"cancel\"";
    return std::nullopt;
  }
  if (const auto wheel = json.find("wheel"); wheel != json.end()) {
    if (!wheel->is_number() || !std::isfinite(wheel->get<float>()))
      return "\"wheel\" must be a finite number of notches";
    out.push_back({frame, PointerWheel{wheel->get<float>()}});
    return std::nullopt;
  }
  if (const auto key = json.find("key"); key != json.end()) {
    if (!key->is_string()) return "\"key\" must be a key name";
    const std::optional<KeyDown> press = KeyNames::Named(key->get<std::string>());
    if (!press) return "unknown key " + key->dump();
    out.push_back({frame, *press});
    return std::nullopt;
  }
  // Only "text" can be left here, as the other three kinds have returned.
  const auto& text = json["text"];
  std::string letters = text.is_string() ? text.get<std::string>() : "";
  for (char& c : letters)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // A value that is not a string was turned into an empty one above, so this one test refuses it
  // along with "" and "a1".
  if (letters.empty() || letters.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
    return "\"text\" must be letters a-z, not " + text.dump();
  // "Hi" at frame 12 becomes two presses, h and then i, both at frame 12.
  for (char c : letters) out.push_back({frame, KeyDown{Key::Other, c}});
  return std::nullopt;
}

std::optional<std::string> ReadInputRecording(const std::filesystem::path& file, std::vector<RecordedInput>& out) {
  const std::string name = file.string();
  std::error_code ec;
  // On Linux a directory can be opened as a stream and fails only when read, so it is checked
  // first for a clear message.
  if (std::filesystem::is_directory(file, ec)) return name + ": is a directory, not a recording";
  std::ifstream in(file, std::ios::binary);
  if (!in) return name + ": cannot open (" + std::strerror(errno) + ")";
  // Events gather here, so a file with an error halfway leaves the caller's vector as it was;
  // success replaces its contents.
  std::vector<RecordedInput> inputs;
  std::string line;
  long lineNumber = 0, lastFrame = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Files with CRLF line ends leave a carriage return behind, as getline removes only the
    // newline.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;  // blank lines carry nothing
    if (auto error = ParseRecordedInputLine(line, lastFrame, inputs))
      return name + ":" + std::to_string(lineNumber) + ": " + *error;
    // After a line at frame 40, another at 40 passes and one at 39 is refused.
    lastFrame = inputs.empty() ? lastFrame : inputs.back().frame;
  }
  // The loop ends the same way at the end of the file and on a read error; bad() tells them apart.
  // The failing line was not counted yet, hence the + 1.
  if (in.bad()) return name + ":" + std::to_string(lineNumber + 1) + ": cannot read (" + std::strerror(errno) + ")";
  out = std::move(inputs);
  return std::nullopt;
}

std::optional<std::string> InputRecordingWriter::Open(const std::filesystem::path& file,
                                                      std::optional<InputRecordingWriter>& writer) {
  // An existing file is emptied at once, even if the run then stops before its first frame.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot write recording " + file.string() + " (" + std::strerror(errno) + ")";
  // The constructor is private, so the writer is built here and moved in; emplace could not call
  // it from inside std::optional.
  writer.emplace(InputRecordingWriter(std::move(out)));
  return std::nullopt;
}

void InputRecordingWriter::Write(long frame, const std::vector<InputEvent>& taken) {
  bool wrote = false;
  for (const InputEvent& event : taken) {
    const std::string line = RecordedInputLine({frame, event});
    if (line.empty()) continue;
    out_ << line << '\n';
    wrote = true;
  }
  // Frames that wrote nothing skip the flush. A failed write or flush leaves the stream in its
  // failed state, which Ok() reports afterwards.
  if (wrote) out_.flush();  // a run that crashes later still leaves the play so far
}

}  // namespace Lumora
