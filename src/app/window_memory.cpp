/*
 * Maps the window placement to three saved preferences and back. Full screen is stored as 1 or 0,
 * and any value other than 1 reads back as windowed.
 */
#include "app/window_memory.h"

#include "engine/prefs_store.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora {

WindowPlacement RememberedWindow() {
  return {ReadPref(PrefCatalog::WindowWidth), ReadPref(PrefCatalog::WindowHeight),
          ReadPref(PrefCatalog::WindowFullscreen) == 1};
}

void RememberWindow(const WindowPlacement& opened, const WindowPlacement& now) {
  if (now == opened) return;
  const PrefsBatch batch;  // the three belong together
  WritePref(PrefCatalog::WindowWidth, now.width);
  WritePref(PrefCatalog::WindowHeight, now.height);
  WritePref(PrefCatalog::WindowFullscreen, now.fullscreen ? 1 : 0);
}

}  // namespace Lumora
