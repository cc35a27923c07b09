#pragma once
// Starting and ending a run of the game: which screen comes first (the title, a level
// given on the command line, or the frontier for autoplay) and the run's exit code.
#include <optional>
#include <string>

#include "storage/level_position.h"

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

// Parses "W/S/L" into a position of a shipped level; the error names what is wrong.
std::optional<LevelPosition> ParsePlayableLevel(const std::string& text, std::string& error);

GameStart StartGame(Engine& engine, const GameStartOptions& options);
// Ends the run (components hear OnApplicationQuit, however it ended) and gives its exit
// code: non-zero when autoplay could not finish a level.
int FinishGame(Engine& engine);

}  // namespace Lumora
