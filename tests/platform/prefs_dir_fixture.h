#pragma once
// A fresh temporary data dir per test, with the log captured and helpers for the files in it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/debugger.h"

namespace Lumora {
namespace fs = std::filesystem;

class PrefsDirFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/lumora-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    Debugger::SetCapture([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    Debugger::SetCapture({});
    fs::remove_all(dir);
  }
  // The database files moved aside (their journals, moved beside them, are not counted).
  std::vector<fs::path> CorruptCopies() const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        copies.push_back(entry.path());
      }
    }
    return copies;
  }
  void WriteFile(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
  std::vector<std::string> logs;
};

using SqlitePrefsStoreTest = PrefsDirFixture;

}  // namespace Lumora
