/*
 * Creates the data folder, locks it and opens the preferences store inside it, in that order. The
 * caller's store is replaced only on success; otherwise an error text comes back and the newly
 * taken lock is dropped. On success the lock moves into a static, so that it outlasts the call.
 */
#include "platform/portable/game_prefs_store.h"

#include <memory>
#include <system_error>

#include "engine/debugger.h"
#include "platform/desktop/data_dir_lock.h"
#include "platform/desktop/sqlite_prefs_store.h"

namespace Lumora {

std::optional<std::string> OpenGameStore(const Settings& settings, std::unique_ptr<PrefsStore>& store,
                                         UnopenedFile unopened) {
  static std::optional<DataDirLock> held;  // released when the process ends
  std::error_code ec;
  std::filesystem::create_directories(settings.dataDir, ec);
  if (ec) return "cannot create data dir " + settings.dataDir.string() + ": " + ec.message();
  std::string error;
  std::optional<DataDirLock> lock = DataDirLock::TryAcquire(settings.dataDir, error);
  if (!lock) return error;
  try {
    auto opened = std::make_unique<SqlitePrefsStore>(settings.dataDir);
    // The path is captured by copy, so the hook does not need the settings to live on.
    opened->holdFolderLock = [dataDir = settings.dataDir] {
      if (held && held->IsOn(dataDir)) return true;
      std::string relockError;
      std::optional<DataDirLock> again = DataDirLock::TryAcquire(dataDir, relockError);
      if (!again) {
        Debugger::Log("the data dir made again could not be locked: " + relockError);
        return false;
      }
      held = std::move(again);
      return true;
    };
    // Unless told to refuse, a store whose file did not open is still handed over.
    if (unopened == UnopenedFile::Refuse && !opened->OpenError().empty()) return opened->OpenError();
    store = std::move(opened);
  } catch (const PrefsStoreError& e) {
    return e.what();
  }
  held = std::move(lock);
  return std::nullopt;
}

}  // namespace Lumora
