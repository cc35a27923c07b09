#pragma once
// What to make of the damaged rows of a save, given its sound rows, its seal and the last good
// copy. A row's own check says what it held, the seal what the whole file held: a row whose
// key was hit is found again by the check it still carries, one whose check was hit by the
// seal, one that held the copy's value by that value's check. A row changed since the copy
// and then damaged gets the copy's (older) value; one the copy does not know is given up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/sqlite_row_check.h"

namespace Lumora {

struct RowRepair {
  PrefsRows restored;                  // rows to write back, as they were or as the copy had them
  std::vector<std::string> rechecked;  // sound rows that lost only their check: written again
  std::vector<std::string> removed;    // damaged rows' keys as read, to delete
  int exact = 0;                       // restored to what they held
  int older = 0;                       // restored to the copy's value (changed since it was taken)
  int lost = 0;                        // damaged or missing rows nothing could put back
  bool Any() const { return !restored.empty() || !removed.empty() || !rechecked.empty() || lost > 0; }
};

// `salvaged`: the file was unreadable as a whole and lost pages with it; the copy's rows it
// lacks are then put back even where the seal cannot say they are the ones missing.
RowRepair RepairRows(const ReadRows& read, std::optional<std::uint64_t> seal, const std::optional<PrefsRows>& goodCopy,
                     bool salvaged);

}  // namespace Lumora
