#pragma once
// Geometry helpers shared by the flying letters, words and rubies.
#include "engine/math_types.h"

namespace Lumora::CUtils {

// The midpoint of `from` and `to`, pushed sideways by `offset` world units along the
// left-hand normal of the direction from -> to (a negative offset bends to the right).
// Used as the "via" point of a curved flight; equal points give the plain midpoint.
Vec3 GetMiddlePoint(Vec3 from, Vec3 to, float offset);

}  // namespace Lumora::CUtils
