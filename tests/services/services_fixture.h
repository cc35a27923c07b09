/*
 * Gives each test its own set of services: SetUp resets the process-wide state, points the service
 * context at the fixture's fakes, collects log lines and makes an empty directory, and TearDown
 * takes the directory, the capture and the settings down in the opposite order. A fixture that
 * overrides either method has to call this one too, first in its SetUp and last in its TearDown.
 */
#pragma once
// The fake services (a fresh memory store) with fakes of the online services added, a main-thread queue standing in for
// the frame loop, captured log lines and a temporary data dir, for every test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/service_settings.h"
#include "engine/debugger.h"
#include "engine/fake_online_services.h"
#include "engine/fake_services.h"
#include "engine/fake_web_client.h"
#include "engine/main_thread_queue.h"
#include "engine/service_context.h"
#include "storage/csecure_prefs.h"
#include "support/process_state.h"

namespace Lumora {

class ServicesFixture : public ::testing::Test, protected FakeServices {
 protected:
  void SetUp() override {
    Testing::ResetProcessState();
    // The settings are one shared object that tests write to in place, so a copy is kept for
    // TearDown to put back.
    savedSettings_ = ServiceSettings::Current();
    context.web = &web;
    context.analytics = &analytics;
    context.urlOpener = &opener;
    Debugger::SetCapture([this](const std::string& line) { logs.push_back(line); });
    // The process id keeps test processes running side by side out of each other's files, and the
    // test name does the same for tests within one process.
    dataDir =
        std::filesystem::temp_directory_path() / ("lumora_services_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dataDir);
    // The capture holds this fixture's pointer, so it must go before the fixture does; a later log
    // line would write into a destroyed vector.
    Debugger::SetCapture({});
    ServiceSettings::Current() = savedSettings_;
    Testing::ResetProcessState();
  }
  bool LoggedContaining(const std::string& part) const {
    return std::any_of(logs.begin(), logs.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  static std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Declared before web, which is built from it: members are made in this order and destroyed in
  // the reverse.
  MainThreadQueue queue;
  LumoraTest::FakeWebClient web{queue};
  LumoraTest::FakeAnalytics analytics;
  LumoraTest::FakeUrlOpener opener;
  std::vector<std::string> logs;
  std::filesystem::path dataDir;

 private:
  ServiceSettings savedSettings_;
};

}  // namespace Lumora
