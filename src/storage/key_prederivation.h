#pragma once
// Which encrypted keys to derive ahead of their first use (CSecurePrefs::Prederive), so that
// no frame waits for a key derivation.
#include "storage/level_position.h"

namespace Lumora {

// On by default; off, each key is derived at its first use on the thread that uses it, as
// without this file (benchmarks measure the difference).
void SetKeyPrederivation(bool on);

// Every fixed encrypted key of the catalogue, on a few workers: the game reads most of them
// before its first frame.
void PrederiveFixedKeys();
// The encrypted keys of one level (its bonus words), on one worker.
void PrederiveLevelKeys(const LevelPosition& level);

}  // namespace Lumora
