#include "storage/key_prederivation.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "storage/csecure_prefs.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {
bool enabled = true;
}  // namespace

void SetKeyPrederivation(bool on) { enabled = on; }

void PrederiveFixedKeys() {
  if (!enabled) return;
  std::vector<std::string> keys;
  for (const PrefKeyInfo& info : AllPrefKeys()) {
    if (info.shape == KeyShape::Fixed && info.store == PrefStoreKind::Encrypted) keys.emplace_back(info.prefix);
  }
  CSecurePrefs::Prederive(keys, std::max(1u, std::thread::hardware_concurrency()));
}

void PrederiveLevelKeys(const LevelPosition& level) {
  if (!enabled) return;
  // The bonus words are the one encrypted key composed from the level's position.
  CSecurePrefs::Prederive({PrefCatalog::ExtraWords.Key(level.world, level.subWorld, level.level)});
}

}  // namespace Lumora
