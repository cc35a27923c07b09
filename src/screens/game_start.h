#pragma once
// Starting and ending a run of the game: which screen comes first (the title, a level
// given on the command line, or the frontier for autoplay) and the run's exit code.
#include <optional>
#include <string>

namespace Lumora {

class Engine;

struct GameStartOptions {
  std::optional<std::string> level;  // "W/S/L"
  std::optional<int> autoplay;       // levels to play by itself
};

struct GameStart {
  bool ok = true;
  int exitCode = 0;
};

// Parses "W/S/L" into a playable position; the error names what is wrong.
struct LevelPosition {
  int world = 0, subWorld = 0, level = 0;
};
std::optional<LevelPosition> ParseLevelPosition(const std::string& text, std::string& error);

GameStart StartGame(Engine& engine, const GameStartOptions& options);
// The exit code of the run: non-zero when autoplay could not finish a level.
int FinishGame(Engine& engine);

}  // namespace Lumora
