#pragma once
// A digest of everything a frame would draw: the scene drawer's calls, their order and every
// argument. Two frames with the same fingerprint put the same pixels on screen, whatever made
// the scene move in between (a tween, an animator, a coroutine, a label's text), so a frame
// loop can leave the last picture up instead of drawing it again.
#include <cstdint>

#include "engine/math_types.h"

namespace Lumora {

class Engine;

// The fingerprint of the scene as it stands, drawn over the background colour.
std::uint64_t FrameFingerprint(Engine& engine, Color background);

}  // namespace Lumora
