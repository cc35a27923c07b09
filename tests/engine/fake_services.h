#pragma once
// The services a test runs with, installed as the current service context for as long as
// it lives: a fresh memory store and a recording audio; the wall clock is the system's
// until a test points `context.clock` at `clock`. Make it a base class of a fixture so that
// it outlives the fixture's engine.
#include <memory>

#include "engine/memory_prefs_store.h"
#include "engine/recording_audio.h"
#include "engine/service_context.h"
#include "engine/wall_clock.h"

namespace Lumora {

struct FakeServices {
  std::shared_ptr<MemoryPrefsStore> store = std::make_shared<MemoryPrefsStore>();
  RecordingAudio audio;
  FakeWallClock clock;
  ServiceContext context{.prefs = store.get(), .audio = &audio, .clock = nullptr};
  ServiceContext::Scope installed{context};
};

}  // namespace Lumora
