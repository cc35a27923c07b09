#include "storage/damaged_records.h"

#include <algorithm>

namespace Lumora {
namespace {
std::vector<std::string>& Found_() {
  static std::vector<std::string> keys;
  return keys;
}
}  // namespace

void DamagedRecords::Note(std::string_view key) {
  std::vector<std::string>& keys = Found_();
  if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
  keys.emplace_back(key);
  Found().Raise(Report());
}

const std::vector<std::string>& DamagedRecords::Keys() { return Found_(); }

std::string DamagedRecords::Report() {
  const std::vector<std::string>& keys = Found_();
  if (keys.empty()) return {};
  const bool balance = std::find(keys.begin(), keys.end(), "coins") != keys.end();
  const std::string count = std::to_string(keys.size()) + (keys.size() == 1 ? " record" : " records");
  return "Saved data was damaged: " + count + " could not be read" + (balance ? " (the ruby balance among them)" : "");
}

Action<const std::string&>& DamagedRecords::Found() {
  static Action<const std::string&> found;
  return found;
}

void DamagedRecords::Reset() { Found_().clear(); }

}  // namespace Lumora
