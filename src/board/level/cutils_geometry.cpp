#include "board/level/cutils_geometry.h"

#include <cmath>

namespace Lumora::CUtils {

Vec3 GetMiddlePoint(Vec3 from, Vec3 to, float offset) {
  const Vec3 middle = (from + to) * 0.5f;
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A flight straight along z (or no flight at all) has no sideways direction.
  if (length <= 0.f) return middle;
  const Vec3 normal{-dy / length, dx / length, 0.f};
  return middle + normal * offset;
}

}  // namespace Lumora::CUtils
