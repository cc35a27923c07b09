#pragma once
// The next level's file read, parsed and checked on a worker thread while the current level
// is played, so that the frame that changes level does not wait for the file. One level is
// kept at a time. What it hands over is what reading the file on the spot gives: a level
// asked for at another position finds nothing prepared (that preparation is dropped), and a
// file whose size or time changed since is read again.
#include <filesystem>
#include <optional>

#include "content/level_loader.h"
#include "storage/level_position.h"

namespace Lumora::Utils {

// Starts reading the level at this position of the running game's content folder.
void PrepareLevel(const LevelPosition& level);
// The same for one file.
void PrepareLevelFile(const std::filesystem::path& file);
// The prepared read of this file, handed over once (waiting for the worker if it is still
// reading); nothing when another file or none was prepared, or the file changed since.
std::optional<LevelReadResult> TakePreparedLevelFile(const std::filesystem::path& file);
// Waits until the read under way is done (tests that change the file after it).
void WaitForPreparedLevel();

}  // namespace Lumora::Utils
