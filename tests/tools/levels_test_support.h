#pragma once
// Shared paths for the level tool tests.
#include <unistd.h>
#include <cstdlib>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/level_loader.h"
#include "tools/levelgen/word_sources.h"

namespace Lumora::LevelGen::Testing {

inline std::filesystem::path ContentDir() {
  const char* dir = std::getenv("LUMORA_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR);
}

inline std::filesystem::path ShippedLevelsDir() { return Utils::LevelsDir(ContentDir()); }

// The installed word sources (SCOWL, blocklist, frequencies, WordNet), read once; nothing
// when one is not installed, and the test skips.
inline const WordSources* InstalledSources() {
  static const std::optional<WordSources> sources = [] {
    std::string error;
    return WordSources::Load(WordSourcePaths{}, error);
  }();
  return sources ? &*sources : nullptr;
}

// A fresh folder named after the running test, removed again by the caller.
inline std::filesystem::path TestTempDir(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps two checkouts running the suite at once out of each other's way.
  const auto dir = std::filesystem::temp_directory_path() /
                   (prefix + "_" + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace Lumora::LevelGen::Testing
