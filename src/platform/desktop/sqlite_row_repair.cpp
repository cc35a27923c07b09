#include "platform/desktop/sqlite_row_repair.h"

namespace Lumora {
namespace {

class Repairer {
 public:
  Repairer(const ReadRows& read, std::optional<std::uint64_t> seal, const std::optional<PrefsRows>& copy, bool salvaged)
      : sound_(read.sound), unchecked_(read.unchecked), copy_(copy ? *copy : PrefsRows{}), salvaged_(salvaged) {
    // What the seal says is missing from the sound rows: zero when nothing is.
    if (seal) missing_ = *seal ^ SealOf(sound_, unchecked_);
  }

  void Mend(const DamagedRow& row) {
    if (!sound_.contains(row.key)) repair_.removed.push_back(row.key);
    if (AsReadIsRight(row) || KeyFoundAgain(row) || AsTheCopyHadIt(row)) {
      ++repair_.exact;
      return;
    }
    if (const auto it = copy_.find(row.key); it != copy_.end() && Free(row.key)) {
      Restore(row.key, it->second, row.check);
      ++repair_.older;
      return;
    }
    if (row.check && missing_) *missing_ ^= *row.check;  // accounted for, though not put back
    ++repair_.lost;
  }

  // Rows the seal still misses after every damaged one was seen: gone with no trace in the
  // file (a page lost). The copy's rows the file lacks are they when their checks add up.
  void FindVanished() {
    if (!missing_) RestoreAbsent();
    if (!missing_ || *missing_ == 0) return;
    for (const std::string& key : unchecked_) {  // a row whose check alone is gone, not the row
      if (RowCheck(key, sound_.at(key)) == *missing_) {
        repair_.rechecked.push_back(key);
        *missing_ = 0;
        return;
      }
    }
    std::uint64_t all = 0;
    std::vector<std::pair<std::string, PrefsValue>> absent;
    for (const auto& [key, value] : copy_) {
      if (!Free(key)) continue;
      const std::uint64_t check = RowCheck(key, value);
      if (check == *missing_) {
        Restore(key, value, check);
        ++repair_.exact;
        return;
      }
      all ^= check;
      absent.emplace_back(key, value);
    }
    if (all == *missing_ && !absent.empty()) {
      for (const auto& [key, value] : absent) Restore(key, value, RowCheck(key, value));
      repair_.exact += static_cast<int>(absent.size());
      return;
    }
    if (salvaged_) RestoreAbsent();
    else ++repair_.lost;  // at least one
  }

  // A file that had to be salvaged lost whole pages: the copy's rows it lacks are the best
  // there is, older or not (and with no seal left, nothing says which are missing).
  void RestoreAbsent() {
    if (!salvaged_) return;
    for (const auto& [key, value] : copy_) {
      if (!Free(key)) continue;
      Restore(key, value, std::nullopt);
      ++repair_.older;
    }
  }

  RowRepair Take() { return std::move(repair_); }

 private:
  bool Free(const std::string& key) const { return !sound_.contains(key) && !repair_.restored.contains(key); }

  void Restore(const std::string& key, const PrefsValue& value, std::optional<std::uint64_t> check) {
    repair_.restored.insert_or_assign(key, value);
    std::erase(repair_.removed, key);
    if (missing_ && check) *missing_ ^= *check;
  }

  // Only the stored check was hit: the row as read is the one the seal misses, or the one
  // the copy holds.
  bool AsReadIsRight(const DamagedRow& row) {
    if (!row.value || !Free(row.key)) return false;
    const std::uint64_t check = RowCheck(row.key, *row.value);
    if (!(missing_ && check == *missing_) && !CopyHolds(row.key, *row.value)) return false;
    Restore(row.key, *row.value, check);
    return true;
  }

  // The key was hit: the value and its check are intact and name one of the keys the file lacks.
  bool KeyFoundAgain(const DamagedRow& row) {
    if (!row.value || !row.check) return false;
    for (const auto& [key, value] : copy_) {
      if (Free(key) && RowCheck(key, *row.value) == *row.check) {
        Restore(key, *row.value, row.check);
        return true;
      }
    }
    return false;
  }

  // The value or its type was hit: the copy holds the row whose check it carries.
  bool AsTheCopyHadIt(const DamagedRow& row) {
    if (!row.check) return false;
    for (const auto& [key, value] : copy_) {
      if (Free(key) && RowCheck(key, value) == *row.check) {
        Restore(key, value, row.check);
        return true;
      }
    }
    return false;
  }

  bool CopyHolds(const std::string& key, const PrefsValue& value) const {
    const auto it = copy_.find(key);
    return it != copy_.end() && it->second == value;
  }

  const PrefsRows& sound_;
  const std::set<std::string, std::less<>>& unchecked_;
  const PrefsRows copy_;
  const bool salvaged_;
  std::optional<std::uint64_t> missing_;
  RowRepair repair_;
};

}  // namespace

RowRepair RepairRows(const ReadRows& read, std::optional<std::uint64_t> seal, const std::optional<PrefsRows>& goodCopy,
                     bool salvaged) {
  Repairer repairer(read, seal, goodCopy, salvaged);
  for (const DamagedRow& row : read.damaged) repairer.Mend(row);
  repairer.FindVanished();
  return repairer.Take();
}

}  // namespace Lumora
