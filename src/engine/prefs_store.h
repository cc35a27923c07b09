#pragma once
// The plain key-value preference store (int, float and string values). The game reaches
// its store through the service context (ServiceContext::Current().Prefs()).
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/action.h"
#include "engine/service_context.h"

namespace Lumora {

// A write the store could not carry out (disk full, read-only file, closed database).
class PrefsStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One stored value with the type it was written as.
using PrefsValue = std::variant<int, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  // Reads return the default when the key is absent or was written as another type.
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;

  // Each write is committed before it returns (or, inside a batch, when the batch ends).
  // A store that cannot write keeps the value in memory, reads it back from there and
  // writes it as soon as the disk takes writes again; see WriteProblem().
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every committed write durable on disk.
  virtual void Save() = 0;
  // Makes every committed write durable on disk without the caller waiting for the disk:
  // a moment after it returns, and before any later Save() returns. For the saves made
  // while the game plays; a store with no slow disk to wait for just saves.
  virtual void SaveInBackground() { Save(); }

  // Every entry, sorted by key (for inspection tools).
  virtual std::map<std::string, PrefsValue> Entries() const = 0;

  // Writes between BeginBatch and the matching EndBatch reach the disk together or not at
  // all (a win's frontier, counters and cleared progress). Batches nest; the outermost
  // EndBatch commits. Use PrefsBatch rather than calling these directly.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

  // Empty while everything written has reached the disk; otherwise one line for the
  // player saying why saving fails ("Progress cannot be saved: the disk is full").
  virtual std::string WriteProblem() const { return {}; }
  // What opening found worth telling the player (a damaged file partly recovered), or empty.
  virtual std::string OpenReport() const { return {}; }

  // Keeps what is saved now as the last good copy, at a quiet moment (a screen starting),
  // without the caller waiting; a store with no copies does nothing.
  virtual void KeepGoodCopy() {}
  // Puts back a key's value from the last good copy when the one held could not be read
  // back; false when there is no copy or it holds nothing else for the key.
  virtual bool RestoreFromGoodCopy(std::string_view /*key*/) { return false; }

  // Raised with WriteProblem() when saving starts failing, and with "" when it works again.
  static Action<const std::string&>& WriteProblemChanged();
};

// Groups the writes of its scope into one commit of the current store.
class PrefsBatch {
 public:
  PrefsBatch() : store_(ServiceContext::Current().Prefs()) { store_.BeginBatch(); }
  ~PrefsBatch() { store_.EndBatch(); }
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

 private:
  PrefsStore& store_;
};

}  // namespace Lumora
