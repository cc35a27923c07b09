#pragma once
// A fresh process's values for the globals the layers up to storage keep from screen to screen:
// the run's position and cached frontier, the secure prefs' derived keys and cipher cache, the
// remote settings, the ads' settings; and the ui's input cover, whose last lowered frame would
// swallow that frame's input in the next test (its engine counts frames from 0 again). The
// browser build runs every test in one process, so a test must never inherit what another left:
// fixtures of storage and above call this when they set up and when they tear down. The layers
// above keep their own statics, reset by their fixtures (the hooks they install).
#include "config/ad_settings.h"
#include "engine/reduced_motion.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "storage/csecure_prefs.h"
#include "storage/damaged_records.h"
#include "storage/game_state.h"
#include "storage/remote_config_values.h"
#include "ui/input_cover.h"

namespace Lumora::Testing {

inline void ResetProcessState() {
  GameState::Reset();
  CSecurePrefs::ResetForTest();
  DamagedRecords::Reset();
  RemoteConfigValues::ResetForTest();
  AdSettings::Current() = AdSettings{};
  // The player's accessibility choices as the engine holds them.
  ReducedMotion::Set(false);
  TextLabel::SetTextScale(1);
  SceneDrawer::SetHighContrastText(false);
  InputCover::Reset();
}

}  // namespace Lumora::Testing
