/*
 * Collects the keys of damaged records in two process-wide lists, one for values lost and one for
 * values restored. A key new to its list raises the event with a line rebuilt from both lists, so
 * each notice carries the full tally so far.
 */
#include "storage/damaged_records.h"

#include <algorithm>

namespace Lumora {
namespace {
std::vector<std::string>& Found_() {
  static std::vector<std::string> keys;
  return keys;
}
std::vector<std::string>& Restored_() {
  static std::vector<std::string> keys;
  return keys;
}

bool Holds(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The key goes in before the event is raised, so the report already counts it. Only the given list
// is checked for duplicates; a key noted as both lost and restored counts in each.
void Add(std::vector<std::string>& keys, std::string_view key) {
  if (Holds(keys, key)) return;
  keys.emplace_back(key);
  DamagedRecords::Found().Raise(DamagedRecords::Report());
}

std::string Records(std::size_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }
}  // namespace

void DamagedRecords::Note(std::string_view key) { Add(Found_(), key); }
void DamagedRecords::NoteRestored(std::string_view key) { Add(Restored_(), key); }

const std::vector<std::string>& DamagedRecords::Keys() { return Found_(); }
const std::vector<std::string>& DamagedRecords::RestoredKeys() { return Restored_(); }

// One restored and two lost give "1 record was restored from the last good copy, 2 could not be
// read"; with none restored, the second part reads "2 records could not be read".
std::string DamagedRecords::Report() {
  const std::vector<std::string>& lost = Found_();
  const std::vector<std::string>& restored = Restored_();
  if (lost.empty() && restored.empty()) return {};
  std::string line = "Saved data was damaged: ";
  if (!restored.empty()) {
    line += Records(restored.size()) + (restored.size() == 1 ? " was" : " were") + " restored from the last good copy";
  }
  if (!lost.empty())
    line += (restored.empty() ? Records(lost.size()) : ", " + std::to_string(lost.size())) + " could not be read";
  const bool balance = Holds(lost, "coins") || Holds(restored, "coins");
  return line + (balance ? " (the ruby balance among them)" : "");
}

Action<const std::string&>& DamagedRecords::Found() {
  static Action<const std::string&> found;
  return found;
}

// Listeners attached to Found() stay attached; only the key lists are emptied.
void DamagedRecords::Reset() {
  Found_().clear();
  Restored_().clear();
}

}  // namespace Lumora
