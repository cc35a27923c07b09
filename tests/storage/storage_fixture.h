#pragma once
// A fresh memory store, fresh encryption caches and a fresh run for every test, with
// the log lines captured and the wall clock under the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debugger.h"
#include "engine/memory_prefs_store.h"
#include "platform/settings.h"
#include "engine/wall_clock.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"

namespace Lumora {

class StorageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSettings_ = Settings::Current().values;
    store = std::make_shared<MemoryPrefsStore>();
    previous_ = PrefsStore::SetCurrent(store);
    CSecurePrefs::ResetForTest();
    GameState::Reset();
    Debugger::SetCapture([this](const std::string& line) { logs.push_back(line); });
    WallClock::SetForTest([this] { return now; });
  }
  void TearDown() override {
    WallClock::SetForTest({});
    Debugger::SetCapture({});
    Settings::Current().values = savedSettings_;
    CSecurePrefs::ResetForTest();
    GameState::Reset();
    PrefsStore::SetCurrent(previous_);
  }
  bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }

  std::shared_ptr<MemoryPrefsStore> store;
  std::vector<std::string> logs;
  double now = 1'700'000'000.0;

 private:
  std::shared_ptr<PrefsStore> previous_;
  nlohmann::json savedSettings_;
};

}  // namespace Lumora
