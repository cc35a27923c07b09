#include "platform/web/web_prefs_store.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace Lumora {
namespace {

constexpr char kIntTag = 'i', kFloatTag = 'f', kStringTag = 's';
constexpr char kSetMark = '+', kDeleteMark = '-';

template <class T>
std::optional<T> WholeNumber(std::string_view text, int base) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string StorageKey(std::string_view key) { return WebPrefsStoreConst::kPrefix + std::string(key); }

void AppendField(std::string& out, const std::string& field) {
  out += std::to_string(field.size());
  out += ':';
  out += field;
}

bool TakeField(const std::string& text, std::size_t& at, std::string& field) {
  const std::size_t colon = text.find(':', at);
  if (colon == std::string::npos) return false;
  const auto size = static_cast<std::size_t>(std::strtoul(text.c_str() + at, nullptr, 10));
  if (colon + 1 + size > text.size()) return false;
  field = text.substr(colon + 1, size);
  at = colon + 1 + size;
  return true;
}

}  // namespace

std::string WebPrefsStore::Encode(const PrefsValue& value) {
  if (const int* i = std::get_if<int>(&value)) return kIntTag + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    // The float's bits, so that every value (NaN and -0 included) reads back as it was.
    char bits[9];
    const auto [end, ec] = std::to_chars(bits, bits + 8, std::bit_cast<std::uint32_t>(*f), 16);
    return kFloatTag + std::string(bits, end);
  }
  return kStringTag + std::get<std::string>(value);
}

std::optional<PrefsValue> WebPrefsStore::Decode(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::string_view body = std::string_view(text).substr(1);
  switch (text[0]) {
    case kIntTag:
      if (const auto i = WholeNumber<int>(body, 10)) return PrefsValue(*i);
      return std::nullopt;
    case kFloatTag:
      if (const auto bits = WholeNumber<std::uint32_t>(body, 16)) return PrefsValue(std::bit_cast<float>(*bits));
      return std::nullopt;
    case kStringTag:
      return PrefsValue(std::string(body));
    default:
      return std::nullopt;
  }
}

WebPrefsStore::WebPrefsStore(StringStorage& storage) : storage_(storage) {
  const std::string prefix = WebPrefsStoreConst::kPrefix;
  int unreadable = 0;
  for (const auto& [storedKey, text] : storage_.LoadAll(prefix)) {
    if (const std::optional<PrefsValue> value = Decode(text)) values_[storedKey.substr(prefix.size())] = *value;
    else ++unreadable;
  }
  // A batch that was written as a journal but not applied in full: finish it.
  const auto journal = storage_.LoadAll(WebPrefsStoreConst::kJournal);
  if (const auto it = journal.find(WebPrefsStoreConst::kJournal); it != journal.end()) {
    const std::string& text = it->second;
    std::size_t at = 0;
    std::string key, mark, body;
    while (at < text.size() && TakeField(text, at, key) && TakeField(text, at, mark)) {
      if (mark.size() == 1 && mark[0] == kDeleteMark) {
        values_.erase(key);
        pending_.insert_or_assign(key, std::nullopt);
      } else if (TakeField(text, at, body)) {
        if (const std::optional<PrefsValue> value = Decode(body)) values_[key] = *value;
        // An entry of the journal that does not read rewrites what the key holds now.
        const auto now = values_.find(key);
        pending_.insert_or_assign(key, now == values_.end() ? std::nullopt : std::optional<PrefsValue>(now->second));
      } else {
        break;
      }
    }
    journalLeft_ = true;
    Commit();
  }
  if (unreadable > 0) openReport_ = std::to_string(unreadable) + " saved entries could not be read and were ignored";
}

// Every write is stored already; retries what was refused. Inside a batch the batch's end commits.
void WebPrefsStore::Save() {
  if (!InBatch()) Commit();
}

bool WebPrefsStore::Apply(const std::string& key, const std::optional<PrefsValue>& value) {
  return value ? storage_.Set(StorageKey(key), Encode(*value)) : storage_.Remove(StorageKey(key));
}

void WebPrefsStore::Commit() {
  if (pending_.empty()) return;
  std::optional<std::string> journal;
  // A journal left by a refused batch must not be rolled forward over later writes: replace it.
  if (pending_.size() > 1 || journalLeft_) {
    journal.emplace();
    for (const auto& [key, value] : pending_) {
      AppendField(*journal, key);
      if (!value) {
        AppendField(*journal, std::string(1, kDeleteMark));
      } else {
        AppendField(*journal, std::string(1, kSetMark));
        AppendField(*journal, Encode(*value));
      }
    }
    if (!storage_.Set(WebPrefsStoreConst::kJournal, *journal)) return SetProblem(WebPrefsStoreConst::kFullProblem);
    journalLeft_ = true;
  }
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!Apply(it->first, it->second)) {
      // The journal, if any, still holds the rest; the next open or commit finishes it.
      return SetProblem(WebPrefsStoreConst::kFullProblem);
    }
    it = pending_.erase(it);
  }
  if (journal && storage_.Remove(WebPrefsStoreConst::kJournal)) journalLeft_ = false;
  SetProblem("");
}

}  // namespace Lumora
