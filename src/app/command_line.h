#pragma once
// Command-line options shared by the game and its tools.
#include <optional>
#include <string>
#include <vector>

namespace Lumora {

struct CommandLine {
  bool help = false;
  bool version = false;
  bool verbose = false;
  bool headless = false;
  bool speak = false;  // say what happens through speech-dispatcher, whatever the setting
  std::optional<int> frames;
  std::optional<int> autoplay;
  std::optional<std::string> screenshot;
  std::optional<std::string> dataDir;
  std::optional<std::string> configFile;
  std::optional<std::string> contentDir;
  std::optional<std::string> level;     // "W/S/L"
  std::optional<std::string> renderer;  // auto, gpu or software
  std::optional<std::string> record;    // file to write the play's input to
  std::optional<std::string> replay;    // file of recorded input to play
  std::optional<std::string> now;       // "YYYY-MM-DDTHH:MM:SS": the local time the wall clock starts from
  std::vector<std::string> positional;  // a tool name and its arguments
};

// Parses argv; on a bad flag or value returns the one-line error instead.
struct ParseResult {
  CommandLine commandLine;
  std::optional<std::string> error;
};
ParseResult ParseCommandLine(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace Lumora
