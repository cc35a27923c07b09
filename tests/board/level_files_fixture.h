/*
 * SetUp points the global settings at an empty temporary folder and collects log lines in log_;
 * TearDown undoes both. Write puts a level where the loader's own path functions look for it, so
 * tests need only its three indices.
 */
#pragma once
// A content folder of its own per test (level files written into it), with the log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "content/level_loader.h"
#include "engine/debugger.h"

namespace Lumora {

class LevelFilesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Settings::Current();
    dir_ = std::filesystem::temp_directory_path() /
           ("lumora_level_files_" + std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder name is the same on every run, so files left by an interrupted run are removed
    // first.
    std::filesystem::remove_all(dir_);
    Settings::Current().contentDir = dir_;
    Debugger::SetCapture([this](const std::string& line) { log_.push_back(line); });
  }
  void TearDown() override {
    // The capture holds `this` and must not outlive the fixture.
    Debugger::SetCapture({});
    Settings::Current() = saved_;
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path Write(int w, int s, int l, const std::string& text) {
    const auto file = Utils::LevelFilePath(Utils::LevelsDir(dir_), w, s, l);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return file;
  }

  Settings saved_;
  std::filesystem::path dir_;
  std::vector<std::string> log_;
};

}  // namespace Lumora
