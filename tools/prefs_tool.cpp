/*
 * Reads and writes single saved preferences from the command line, using a catalogue that gives
 * each key its store, type and default. A command is checked in full first: key, then value, then
 * data folder. Only then is the game's store opened and installed as the current service context,
 * which the reading and writing helpers reach through Plain(). A set is prepared as a stored
 * function before the opening and run after it, followed by a save and a check that the data
 * reached the disk. ReadPrefText offers the same readable form to other code.
 */
#include "tools/prefs_tool.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "platform/portable/game_prefs_store.h"
#include "storage/csecure_prefs.h"
#include "storage/cutils_lists.h"
#include "storage/frontier_recovery.h"
#include "storage/number_text.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "storage/prefs.h"
#include "storage/salt_check.h"
#include "storage/secure_prefs_error.h"
#include "storage/string_array_prefs.h"

namespace Lumora {
namespace {
// Looks the store up on each call, so a context with a store must be installed before any helper
// that uses it runs.
PrefsStore& Plain() { return ServiceContext::Current().Prefs(); }

constexpr int kOk = 0;
constexpr int kFailed = 1;
// Also returned when the salt check refuses a set, not only for a bad command line.
constexpr int kUsage = 2;

const char* PrefsUsage() {
  return "usage: lumora [--data-dir DIR] [--config FILE] prefs COMMAND\n"
         "commands:\n"
         "  dump             every stored key: key, store, type, readable value\n"
         "  get KEY          one key's value (its default when absent)\n"
         "  set [--force] KEY VALUE\n"
         "                   write one key through its store and type; the frontier keys must\n"
         "                   name a level that exists (--force writes any value)\n"
         "  keys             the key catalogue: pattern, store, type, default\n"
         "KEY is any catalogue key, composed ones included (extra_words_0_1_2, show_ads_time).\n"
         "VALUE by type: int and float as numbers; bool as true/false or 1/0; string as is;\n"
         "  string array as a JSON array of strings ('[\"AB\",\"\"]') or comma-separated text (AB,CD);\n"
         "  int list as a JSON array of ints ('[2,0,1]') or comma-separated ints (2,0,1).\n"
         "The game must not be running on the same data dir.\n";
}

// Returns the exit code so that callers can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "lumora prefs: %s\n", message.c_str());
  return kFailed;
}

// Stored text need not be UTF-8 (plain strings are whatever was written, decrypted ones
// may hold lone surrogates); show such bytes as U+FFFD rather than fail.
std::string JsonText(const nlohmann::json& value) {
  // The indent of -1 keeps the JSON on one line, which the one-row-per-key output of dump needs.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// JSON quoting also escapes tabs and newlines, so a stored string cannot break the tab-separated
// columns.
std::string Quoted(const std::string& text) { return JsonText(text); }

// Shows the value as it lies in the store, with no decryption and no catalogue type. Text is the
// last case, and std::get would throw if the variant gained another type.
std::string RawText(const PrefsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return NumberToText(*f);
  return Quoted(std::get<std::string>(value));
}

std::string_view RawTypeName(const PrefsValue& value) {
  if (std::holds_alternative<int>(value)) return "int";
  if (std::holds_alternative<float>(value)) return "float";
  return "string";
}

// Turns a run-time catalogue entry into the compile-time typed key that ReadPref and WritePref
// take. T must match info.type; the callers ensure it by calling this inside a switch on that
// type.
template <class T>
PrefKey<T> Typed(const PrefKeyInfo& info, T defaultValue = {}) {
  return PrefKey<T>{info.prefix, info.store, defaultValue, info.shape, info.suffix};
}

// The readable value of a catalogue key (its default when absent); throws SecurePrefsError
// for an encrypted value that cannot be read back.
std::string ReadableValue(const PrefKeyInfo& info, const std::string& key) {
  const bool encrypted = info.store == PrefStoreKind::Encrypted;
  switch (info.type) {
    case PrefValueType::Int: {
      // Defaults are kept as text in the catalogue, so they are parsed here; one that is not a
      // number falls back to 0.
      const int fallback = ParseNumber<int>(info.defaultText).value_or(0);
      return std::to_string(encrypted ? CSecurePrefs::GetInt(key, fallback) : Plain().GetInt(key, fallback));
    }
    case PrefValueType::Bool: {
      const bool fallback = info.defaultText == "true";
      // Raw values are only int, float or string, so a plain bool is read through its typed key
      // and not by a direct getter.
      const bool value = encrypted ? CSecurePrefs::GetBool(key, fallback) : ReadPref(Typed<bool>(info, fallback), key);
      return value ? "true" : "false";
    }
    case PrefValueType::Float: {
      const float fallback = ParseNumber<float>(info.defaultText).value_or(0.0f);
      return NumberToText(encrypted ? CSecurePrefs::GetFloat(key, fallback) : Plain().GetFloat(key, fallback));
    }
    // Doubles are read through CSecurePrefs whatever store the entry names; the same holds for
    // string arrays below.
    case PrefValueType::Double:
      return CSecurePrefs::DoubleToString(
          CSecurePrefs::GetDouble(key, ParseNumber<double>(info.defaultText).value_or(0.0)));
    case PrefValueType::String:
      return Quoted(encrypted ? CSecurePrefs::GetString(key, info.defaultText)
                              : Plain().GetString(key, info.defaultText));
    case PrefValueType::StringArray: {
      // An absent array is shown as an empty one, without handing the decoder a text that was
      // never stored.
      if (!CSecurePrefs::HasKey(key)) return "[]";
      std::string error;
      const auto values = DecodeStringArray(key, CSecurePrefs::GetString(key), error);
      // A decoding failure becomes the same exception as a failed decryption, so callers need only
      // one handler for unreadable values.
      if (!values) throw SecurePrefsError(error);
      return JsonText(*values);
    }
    case PrefValueType::IntList:
      return JsonText(CUtils::BuildIntListFromString(Plain().GetString(key)));
  }
  return {};
}

// Each encrypted key has its own key derivation; do them all at once on every core first.
void PrederiveEncrypted(const std::map<std::string, PrefsValue>& entries) {
  std::vector<std::string> encrypted;
  for (const auto& [key, raw] : entries) {
    // Encrypted values are stored as text, so ints and floats need no derived key.
    if (!std::holds_alternative<std::string>(raw)) continue;
    const std::optional<PrefKeyInfo> info = FindPrefKey(key);
    // Unknown keys are included because Dump tries to decrypt their text as well.
    if (!info || info->store == PrefStoreKind::Encrypted) encrypted.push_back(key);
  }
  // hardware_concurrency may return 0 when the count is not known, so at least one thread is asked
  // for.
  CSecurePrefs::Prederive(encrypted, std::max(1u, std::thread::hardware_concurrency()));
  // Waits for the derivations to finish before Dump starts reading values one after the other.
  CSecurePrefs::WaitForPrederived();
}

int Dump() {
  const std::map<std::string, PrefsValue> entries = Plain().Entries();
  PrederiveEncrypted(entries);
  for (const auto& [key, raw] : entries) {
    const std::optional<PrefKeyInfo> info = FindPrefKey(key);
    if (!info) {
      std::string shown = RawText(raw);
      if (std::holds_alternative<std::string>(raw)) {
        // Nothing tells whether an unknown text is encrypted, so decryption is simply tried; when
        // it fails the row keeps the raw text alone.
        try {
          shown += " (decrypts to " + Quoted(CSecurePrefs::GetString(key)) + ")";
        } catch (const SecurePrefsError&) {}
      }
      // The type name is a string_view, which need not end in a null character, so it is copied
      // into a string for printf.
      std::printf("%s\tunknown\t%s\t%s\n", key.c_str(), std::string(RawTypeName(raw)).c_str(), shown.c_str());
      continue;
    }
    std::string shown;
    try {
      shown = ReadableValue(*info, key);
    } catch (const SecurePrefsError& e) {
      // One unreadable value does not end the dump: its row shows the reason and the raw text, and
      // the remaining keys follow.
      shown = "<unreadable: " + std::string(e.what()) + "> " + RawText(raw);
    }
    std::printf("%s\t%s\t%s\t%s\n", key.c_str(), std::string(StoreName(info->store)).c_str(),
                std::string(TypeName(info->type)).c_str(), shown.c_str());
  }
  return kOk;
}

int Keys() {
  for (const PrefKeyInfo& info : AllPrefKeys()) {
    std::printf("%s\t%s\t%s\t%s\n", info.Pattern().c_str(), std::string(StoreName(info.store)).c_str(),
                std::string(TypeName(info.type)).c_str(), info.defaultText.c_str());
  }
  return kOk;
}

// Text starting with `[` must be a JSON array made only of strings. Other text is split at each
// comma with empty pieces kept: `AB,,CD` gives three items and empty text gives one empty item, so
// an empty list has to be written as `[]`.
std::optional<std::vector<std::string>> ParseStringList(const std::string& text) {
  if (text.starts_with("[")) {
    try {
      // Broken JSON and a non-string element both throw from the same exception family, so both
      // end as a refusal.
      return nlohmann::json::parse(text).get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception&) {
      return std::nullopt;
    }
  }
  std::vector<std::string> items;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the rest of the text is the last item.
    items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

std::optional<std::vector<int>> ParseIntList(const std::string& text) {
  if (text.starts_with("[")) {
    // Element by element: a plain get<> would turn 1.7 into 1 and true into 1.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Parsing with exceptions off gives a discarded value for broken JSON, which is no array
    // either, so this one test covers both cases.
    if (!parsed.is_array()) return std::nullopt;
    std::vector<int> values;
    for (const nlohmann::json& item : parsed) {
      if (!item.is_number_integer()) return std::nullopt;
      // Goes through the number's text because get<int> would quietly narrow an integer too large
      // for int.
      const std::optional<int> value = ParseNumber<int>(item.dump());
      if (!value) return std::nullopt;
      values.push_back(*value);
    }
    return values;
  }
  std::vector<int> values;
  // Empty text means an empty list here; ParseStringList would return one empty piece, which is
  // not a number.
  if (text.empty()) return values;
  // The text does not start with `[` at this point, so the comma branch runs and a list is always
  // returned.
  std::optional<std::vector<std::string>> pieces = ParseStringList(text);
  for (const std::string& piece : *pieces) {
    const std::optional<int> value = ParseNumber<int>(piece);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// Only these four spellings count; `True` or `yes` gives no value, and PrepareSet refuses it.
std::optional<bool> ParseBool(const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

using PendingWrite = std::function<void()>;

// Checks the value before anything is opened, so a refused value leaves the data dir as
// it was (not even a fresh database file); returns the write to make, or sets error.
std::optional<PendingWrite> PrepareSet(const PrefKeyInfo& info, const std::string& key, const std::string& text,
                                       std::string& error) {
  // Filled in ahead so that the cases below can just return nothing. It is set even on success, so
  // it means something only when no write is returned.
  error = "'" + text + "' is not a valid " + std::string(TypeName(info.type)) + " for " + key;
  switch (info.type) {
    case PrefValueType::Int:
      // Captures by value, because the function runs later, after the store has been opened, and
      // must not depend on this call's parameters.
      if (const auto value = ParseNumber<int>(text)) return [=] { WritePref(Typed<int>(info), key, *value); };
      return std::nullopt;
    case PrefValueType::Bool:
      if (const auto value = ParseBool(text)) return [=] { WritePref(Typed<bool>(info), key, *value); };
      return std::nullopt;
    case PrefValueType::Float:
      if (const auto value = ParseNumber<float>(text)) return [=] { WritePref(Typed<float>(info), key, *value); };
      return std::nullopt;
    case PrefValueType::Double:
      if (const auto value = ParseNumber<double>(text)) return [=] { WritePref(Typed<double>(info), key, *value); };
      return std::nullopt;
    case PrefValueType::String:
      // The view is made inside the lambda, so it points at the lambda's own copy of the text and
      // stays valid while the write runs.
      return [=] { WritePref(Typed<std::string_view>(info), key, std::string_view(text)); };
    case PrefValueType::StringArray: {
      const auto values = ParseStringList(text);
      if (!values) return std::nullopt;
      // A trial run that brings encoding errors out now; the encoded text is dropped and the write
      // is given the list itself.
      const StringArrayEncoding encoding = EncodeStringArray(key, *values);
      if (!encoding.text) {
        error = encoding.error;
        return std::nullopt;
      }
      return [=] { WritePref(Typed<StringArrayValue>(info), key, *values); };
    }
    case PrefValueType::IntList:
      if (const auto values = ParseIntList(text)) return [=] { WritePref(Typed<IntListValue>(info), key, *values); };
      return std::nullopt;
  }
  return std::nullopt;
}

// A frontier key may only move the frontier to a level that exists: the title and the
// world screen have nothing to show for 99/0/0, and the player would be stuck there.
std::optional<std::string> CheckFrontierWrite(const std::string& key, const std::string& text) {
  // The order must match that of parts below, since the index found here selects the part to
  // replace.
  const std::string_view names[] = {PrefCatalog::UnlockedWorld.prefix, PrefCatalog::UnlockedSubWorld.prefix,
                                    PrefCatalog::UnlockedLevel.prefix};
  const auto which = std::find(std::begin(names), std::end(names), key) - std::begin(names);
  if (which == static_cast<std::ptrdiff_t>(std::size(names))) return std::nullopt;
  // Reads the saved frontier, so the store must already be open. The new value replaces one part:
  // with 2/1/3 saved, setting the world key to 5 tests 5/1/3. Keys are set one at a time, so a
  // move that changes several of them must name an existing level after each step, or use --force.
  int parts[] = {Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel()};
  parts[which] = *ParseNumber<int>(text);  // PrepareSet has checked it is an int
  const LevelPosition frontier{parts[0], parts[1], parts[2]};
  if (IsFrontierPosition(frontier)) return std::nullopt;
  return key + " " + text + " would put the frontier at " + LevelPositionText(frontier) +
         ", which is no level of the game; set the keys so that they name one (or use set --force)";
}

}  // namespace

// Opens nothing itself: the caller must have a store installed in the current context. An absent
// key gives its default, so no result means an unknown key or an unreadable value.
std::optional<std::string> ReadPrefText(const std::string& key, std::string& error) {
  const std::optional<PrefKeyInfo> info = FindPrefKey(key);
  if (!info) {
    error = "unknown key '" + key + "' (see 'lumora prefs keys')";
    return std::nullopt;
  }
  try {
    return ReadableValue(*info, key);
  } catch (const SecurePrefsError& e) {
    error = "cannot read " + key + ": " + e.what();
    return std::nullopt;
  }
}

int RunPrefsTool(const std::vector<std::string>& words, const Settings& settings) {
  // A copy, because --force is cut out below so that KEY and VALUE always stand at 1 and 2.
  std::vector<std::string> args = words;
  if (args.empty()) {
    std::fputs(PrefsUsage(), stderr);
    return kUsage;
  }
  // Stays valid after the erase below, which removes the element at index 1 and leaves the first
  // in place.
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(PrefsUsage(), stdout);
    return kOk;
  }
  // Handled before the data folder is looked at, since the catalogue needs no saved data.
  if (command == "keys" && args.size() == 1) return Keys();
  // Recognised only directly after `set` and with both key and value present; in `set KEY --force`
  // the word is taken as the value.
  const bool force = command == "set" && args.size() == 4 && args[1] == "--force";
  if (force) args.erase(args.begin() + 1);
  const bool known = (command == "dump" && args.size() == 1) || (command == "get" && args.size() == 2) ||
                     (command == "set" && args.size() == 3);
  if (!known) {
    std::fprintf(stderr, "lumora prefs: bad command line\n%s", PrefsUsage());
    return kUsage;
  }

  std::optional<PrefKeyInfo> info;
  if (command != "dump") {
    info = FindPrefKey(args[1]);
    if (!info) return Fail("unknown key '" + args[1] + "' (see 'lumora prefs keys')");
  }
  std::optional<PendingWrite> write;
  if (command == "set") {
    std::string error;
    // Must come before the store is opened; the returned function is kept and called near the end.
    write = PrepareSet(*info, args[1], args[2], error);
    if (!write) return Fail(error);
  }
  std::error_code ec;
  // Catches a mistyped folder before OpenGameStore is called on it.
  if (!std::filesystem::is_directory(settings.dataDir, ec)) {
    return Fail("data dir " + settings.dataDir.string() + " does not exist");
  }
  // Declared before the context and its scope, so it is destroyed after them and the raw pointer
  // in services never outlives the store.
  std::unique_ptr<PrefsStore> store;
  // An empty store in memory must not be shown, or changed, as if it were the saved data.
  if (const std::optional<std::string> error = OpenGameStore(settings, store, UnopenedFile::Refuse))
    return Fail(*error);
  ServiceContext services;
  services.prefs = store.get();
  const ServiceContext::Scope installed(services);
  if (command == "set") {
    // Runs before the frontier check and the write, and --force does not skip it.
    if (const std::optional<std::string> error = CheckSaltsReadSavedData()) {
      std::fprintf(stderr, "lumora prefs: %s\n", error->c_str());
      return kUsage;
    }
    // --force lifts only the frontier rule; the type check in PrepareSet has already been made.
    if (!force) {
      if (const std::optional<std::string> error = CheckFrontierWrite(args[1], args[2])) return Fail(*error);
    }
  }

  try {
    if (command == "dump") return Dump();
    if (command == "get") {
      std::printf("%s\n", ReadableValue(*info, args[1]).c_str());
      return kOk;
    }
    (*write)();
    // The write is not finished until it has been saved, and the problem text is asked for only
    // after that.
    Plain().Save();
    // The store keeps a refused write in memory for a game to retry; a tool about to exit
    // must say that it did not reach the disk.
    if (const std::string problem = Plain().WriteProblem(); !problem.empty()) return Fail("cannot write: " + problem);
    return kOk;
  } catch (const SecurePrefsError& e) {
    return Fail(std::string("cannot read ") + args[1] + ": " + e.what());
  } catch (const PrefsStoreError& e) {
    // Covers a store that throws on a write or save, beside the problem text tested above.
    return Fail(std::string("cannot write: ") + e.what());
  }
}

}  // namespace Lumora
