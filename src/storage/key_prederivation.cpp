#include "storage/key_prederivation.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "storage/csecure_prefs.h"
#include "storage/pref_catalog.h"

namespace Lumora {
namespace {
constexpr unsigned kStartUpWorkers = 4;
bool enabled = true;
}  // namespace

void SetKeyPrederivation(bool on) { enabled = on; }

void PrederiveFixedKeys() {
  if (!enabled) return;
  std::vector<std::string> keys;
  for (const PrefKeyInfo& info : AllPrefKeys()) {
    if (info.shape == KeyShape::Fixed && info.store == PrefStoreKind::Encrypted) keys.emplace_back(info.prefix);
  }
  // A dozen keys: a few workers finish them in a few milliseconds; more only cost start-up.
  CSecurePrefs::Prederive(keys, std::clamp(std::thread::hardware_concurrency(), 1u, kStartUpWorkers));
}

void PrederiveLevelKeys(const LevelPosition& level) {
  if (!enabled) return;
  // The bonus words are the one encrypted key composed from the level's position.
  CSecurePrefs::Prederive({PrefCatalog::ExtraWords.Key(level.world, level.subWorld, level.level)});
}

}  // namespace Lumora
