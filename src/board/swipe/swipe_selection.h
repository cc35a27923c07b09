#pragma once
// The rules a finger follows on the wheel, shared by the player's swipe and the tutorial
// hand: touching a slot adds it, touching the one before the last steps back, and the line's
// corners are the selected slots plus the finger while it is away from the last one.
#include <vector>

#include "engine/math_types.h"

namespace Lumora::SwipeSelection {

enum class Change { None, Added, Removed };

// Index of the nearest point (ties to the lower index), -1 for an empty list.
int NearestSlot(Vec3 point, const std::vector<Vec3>& letters);
// The finger at `finger`: selects or steps back when it is within `radius` of a slot.
Change Touch(std::vector<int>& selected, const std::vector<Vec3>& letters, Vec3 finger, float radius);
// The corner points of the drawn line for this selection and finger.
void BuildCorners(const std::vector<Vec3>& letters, const std::vector<int>& selected, Vec3 finger, float radius,
                  std::vector<Vec3>& corners);

}  // namespace Lumora::SwipeSelection
