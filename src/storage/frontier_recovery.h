#pragma once
// Rebuilding the unlocked frontier when one of its records cannot be read, from what the
// store still knows: a level with a stored wheel arrangement, bonus words or hints is a
// level the player reached, so the frontier is at least the furthest of them; and every
// first-time win moves the frontier on by one level and counts one level completed, so
// the frontier is at least that many levels into the journey.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs_store.h"
#include "storage/level_position.h"

namespace Lumora {

// A frontier the level table allows: a level of a named city, or the first position past
// the last city (every level done).
bool IsFrontierPosition(const LevelPosition& position);

// The furthest level named by a per-level key among the entries, if any.
std::optional<LevelPosition> FurthestReachedLevel(const std::map<std::string, PrefsValue>& entries);

// The position `levels` levels into the journey (the end past the last city at most).
LevelPosition PositionAfterLevels(int levels);

// The frontier from its readable parts (nullopt for a part that cannot be read) and the
// furthest level reached: the first position at or after `reached` that agrees with every
// readable part, else `reached` itself (else the start).
LevelPosition RecoverFrontier(const std::array<std::optional<int>, 3>& parts, std::optional<LevelPosition> reached);

}  // namespace Lumora
