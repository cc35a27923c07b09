/*
 * Packs a list of strings into one encrypted preference and unpacks it again. SetStringArray
 * encodes the list and stores the text; GetStringArray reads the text and decodes it. The two
 * codec functions never touch the store or the log: they hand back the log line, and the caller
 * writes it. Lengths are counted in UTF-16 units while the text itself is UTF-8, so both
 * directions must go through the same conversions.
 */
#include "storage/string_array_prefs.h"

#include <cstdint>

#include "engine/debugger.h"
#include "platform/portable/crypto.h"
#include "storage/csecure_prefs.h"
#include "storage/guarded_pref_read.h"
#include "storage/utf16.h"

namespace Lumora {
namespace {
constexpr std::uint8_t kStringArrayType = 3;
constexpr std::size_t kMaxEntryUnits = 255;
constexpr char kSeparator = '|';
// Base64 of the type byte and one length is already four characters.
constexpr std::size_t kShortestHeader = 4;
}  // namespace

StringArrayEncoding EncodeStringArray(std::string_view key, const std::vector<std::string>& values) {
  const std::string name(key);
  if (values.empty()) return {std::nullopt, "The string array cannot have 0 entries when setting " + name};
  Crypto::Bytes header{kStringArrayType};
  std::string body;
  for (const std::string& value : values) {
    // Units, not bytes: "é" is two bytes but counts 1, and a character above U+FFFF is four bytes
    // but counts 2.
    const std::size_t units = Utf8ToUtf16(value).size();
    if (units > kMaxEntryUnits)
      return {std::nullopt, "Strings cannot be longer than 255 characters when setting " + name};
    header.push_back(static_cast<std::uint8_t>(units));
    body += value;
  }
  // {"ab", "c"} has the header bytes {3, 2, 1} and is stored as "AwIB|abc".
  return {Crypto::Base64Encode(header) + kSeparator + body, {}};
}

std::optional<std::vector<std::string>> DecodeStringArray(std::string_view key, std::string_view text,
                                                          std::string& error) {
  const std::string corrupt = "Corrupt preference file for " + std::string(key);
  // The first bar is the separator, because Base64 never contains one; later bars belong to the
  // entries.
  const std::size_t bar = text.find(kSeparator);
  if (bar == std::string_view::npos || bar < kShortestHeader) {
    error = corrupt;
    return std::nullopt;
  }
  const std::optional<Crypto::Bytes> header = Crypto::Base64Decode(text.substr(0, bar));
  if (!header || header->empty()) {
    error = corrupt;
    return std::nullopt;
  }
  if ((*header)[0] != kStringArrayType) {
    error = std::string(key) + " is not a string array";
    return std::nullopt;
  }
  const std::u16string body = Utf8ToUtf16(text.substr(bar + 1));
  std::vector<std::string> values;
  std::size_t at = 0;
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t units = (*header)[i];
    // Checked before cutting, so a length that runs past the text is reported as corrupt instead
    // of giving a shortened entry.
    if (at + units > body.size()) {
      error = corrupt;
      return std::nullopt;
    }
    values.push_back(Utf16ToUtf8(std::u16string_view(body).substr(at, units)));
    at += units;
  }
  return values;
}

std::vector<std::string> GetStringArray(std::string_view key) {
  // An absent key ends here, so it never reaches the decoder and is not taken for a corrupt text.
  if (!CSecurePrefs::HasKey(key)) return {};
  const std::optional<std::string> text =
      ReadPrefOrDefault(key, std::optional<std::string>(), [&] { return std::optional(CSecurePrefs::GetString(key)); });
  if (!text) return {};
  std::string error;
  std::optional<std::vector<std::string>> values = DecodeStringArray(key, *text, error);
  if (!values) {
    Debugger::Log(error);
    return {};
  }
  return *std::move(values);
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  const StringArrayEncoding encoding = EncodeStringArray(key, values);
  if (!encoding.text) {
    Debugger::Log(encoding.error);
    return false;
  }
  CSecurePrefs::SetString(key, *encoding.text);
  return true;
}

}  // namespace Lumora
