#pragma once
// A fresh memory store, fresh encryption caches and a fresh run for every test, with
// the log lines captured and the wall clock under the test's control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/settings.h"
#include "engine/debugger.h"
#include "engine/fake_services.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "support/process_state.h"

namespace Lumora {

class StorageFixture : public ::testing::Test, protected FakeServices {
 protected:
  void SetUp() override {
    savedSettings_ = Settings::Current().values;
    context.clock = &clock;
    now = 1'700'000'000.0;
    Testing::ResetProcessState();
    Debugger::SetCapture([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    Debugger::SetCapture({});
    Settings::Current().values = savedSettings_;
    Testing::ResetProcessState();
  }
  bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }

  std::vector<std::string> logs;
  double& now = clock.now;  // the wall clock the code under test reads

 private:
  nlohmann::json savedSettings_;
};

}  // namespace Lumora
