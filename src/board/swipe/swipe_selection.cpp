/*
 * Stateless rules that map a finger's position to changes in the caller's list of slots and to the
 * corners of its line. Touch picks a slot through NearestSlot, and BuildCorners then reads the
 * resulting list.
 */
#include "board/swipe/swipe_selection.h"

#include <algorithm>

namespace Lumora::SwipeSelection {

int NearestSlot(Vec3 point, const std::vector<Vec3>& letters) {
  int nearest = -1;
  float best = 0;
  for (size_t k = 0; k < letters.size(); ++k) {
    const float distance = Vec3::Distance(point, letters[k]);
    if (nearest < 0 || distance < best) {
      nearest = static_cast<int>(k);
      best = distance;
    }
  }
  return nearest;
}

Change Touch(std::vector<int>& selected, const std::vector<Vec3>& letters, Vec3 finger, float radius) {
  const int k = NearestSlot(finger, letters);
  if (k < 0 || Vec3::Distance(letters[static_cast<size_t>(k)], finger) >= radius) return Change::None;
  // Tested before the search below, which would also find this slot and report no change. With {0,
  // 1, 2} selected, touching 1 leaves {0, 1}, while touching 0 does nothing.
  if (selected.size() >= 2 && selected[selected.size() - 2] == k) {
    selected.pop_back();  // the finger went back
    return Change::Removed;
  }
  if (std::find(selected.begin(), selected.end(), k) != selected.end()) return Change::None;
  selected.push_back(k);
  return Change::Added;
}

void BuildCorners(const std::vector<Vec3>& letters, const std::vector<int>& selected, Vec3 finger, float radius,
                  std::vector<Vec3>& corners) {
  corners.clear();
  for (int slot : selected) corners.push_back(letters[static_cast<size_t>(slot)]);
  const size_t count = selected.size();
  // A single slot gets the finger at any distance, so the line has two corners.
  if (count == 1 || (count > 1 && Vec3::Distance(corners.back(), finger) >= radius)) corners.push_back(finger);
}

}  // namespace Lumora::SwipeSelection
