#pragma once
// String arrays in the encrypted store: Base64 of {3, length of each entry in UTF-16
// units}, then "|", then the entries back to back. So an entry holds at most 255 units
// and an array at least one entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumora {

// Absent, corrupt, mistyped or unreadable entries read as an empty array (with a log line).
std::vector<std::string> GetStringArray(std::string_view key);
// Refuses (logs, stores nothing, returns false) an empty array or an entry over 255 units.
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);

// The stored text of an array, or the log line that explains why it cannot be stored.
struct StringArrayEncoding {
  std::optional<std::string> text;
  std::string error;
};
StringArrayEncoding EncodeStringArray(std::string_view key, const std::vector<std::string>& values);
// nullopt (and the log line in error) for a corrupt or mistyped text.
std::optional<std::vector<std::string>> DecodeStringArray(std::string_view key, std::string_view text,
                                                          std::string& error);

}  // namespace Lumora
