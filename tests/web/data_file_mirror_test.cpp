// Data-dir files kept in the origin's string storage: restored before the game opens them,
// copied back as they change, chunk by chunk, whole lines only, and left as they were when
// storage refuses a write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/web/data_file_mirror.h"
#include "web/fake_string_storage.h"

namespace Lumora {
namespace {

namespace fs = std::filesystem;

class DataFileMirrorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mirror-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& name, const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  DataFileMirror Mirror() { return DataFileMirror(storage, dir, {"log.jsonl", "cache.json"}); }
  // A fresh page: the directory is empty until the mirror restores it.
  void NewVisit() { fs::remove_all(dir); }

  FakeStorage storage;
  fs::path dir;
};

TEST_F(DataFileMirrorTest, FilesComeBackOnTheNextVisit) {
  const std::string bytes("{\"a\":\"\xc3\xa9\\u0000\"}\0\xff", 17);
  {
    DataFileMirror mirror = Mirror();
    mirror.Restore();
    Write("log.jsonl", "{\"event\":\"one\"}\n{\"event\":\"two\"}\n");
    Write("cache.json", bytes);
    mirror.Keep();
    EXPECT_EQ(mirror.Problem(), "");
  }
  NewVisit();
  Mirror().Restore();
  EXPECT_EQ(Read("log.jsonl"), "{\"event\":\"one\"}\n{\"event\":\"two\"}\n");
  EXPECT_EQ(Read("cache.json"), bytes);
}

TEST_F(DataFileMirrorTest, ALineNotYetFinishedWaitsForTheNextTurn) {
  DataFileMirror mirror = Mirror();
  mirror.Restore();
  Write("log.jsonl", "{\"event\":\"one\"}\n{\"ev");
  mirror.Keep();
  NewVisit();
  Mirror().Restore();
  EXPECT_EQ(Read("log.jsonl"), "{\"event\":\"one\"}\n");

  Write("log.jsonl", "{\"event\":\"one\"}\n{\"event\":\"two\"}\n");
  mirror.Keep();
  NewVisit();
  Mirror().Restore();
  EXPECT_EQ(Read("log.jsonl"), "{\"event\":\"one\"}\n{\"event\":\"two\"}\n");
}

// A growing log rewrites only its last chunk; a log rotated to a small file loses the chunks
// it no longer has; a file gone from the directory is gone from storage.
TEST_F(DataFileMirrorTest, OnlyChangedChunksAreWrittenAndStaleOnesRemoved) {
  const std::size_t chunk = DataFileMirrorConst::kChunkBytes;
  const std::string line(99, 'x');
  std::string log;
  while (log.size() < 3 * chunk) log += line + "\n";
  DataFileMirror mirror = Mirror();
  mirror.Restore();
  Write("log.jsonl", log);
  mirror.Keep();
  EXPECT_EQ(storage.entries.size(), 4u);

  storage.writesLeft = 1;  // one write allowed: appending a line must need no more
  Write("log.jsonl", log + line + "\n");
  mirror.Keep();
  EXPECT_EQ(mirror.Problem(), "");
  storage.writesLeft.reset();

  Write("log.jsonl", line + "\n");
  mirror.Keep();
  EXPECT_EQ(storage.entries.size(), 1u);
  NewVisit();
  Mirror().Restore();
  EXPECT_EQ(Read("log.jsonl"), line + "\n");

  fs::remove(dir / "log.jsonl");
  mirror.Keep();
  EXPECT_TRUE(storage.entries.empty());
  NewVisit();
  Mirror().Restore();
  EXPECT_FALSE(fs::exists(dir / "log.jsonl"));
}

TEST_F(DataFileMirrorTest, ARefusedWriteIsReportedAndTriedAgain) {
  DataFileMirror mirror = Mirror();
  mirror.Restore();
  Write("cache.json", "{\"old\":1}");
  mirror.Keep();
  storage.writesLeft = 0;
  Write("cache.json", "{\"new\":2}");
  mirror.Keep();
  EXPECT_NE(mirror.Problem().find("cache.json"), std::string::npos) << mirror.Problem();
  EXPECT_EQ(storage.entries.begin()->second, "{\"old\":1}") << "the stored copy is the old one, whole";

  storage.writesLeft.reset();
  mirror.Keep();
  EXPECT_EQ(mirror.Problem(), "");
  NewVisit();
  Mirror().Restore();
  EXPECT_EQ(Read("cache.json"), "{\"new\":2}");
}

// Entries that belong to no file (a chunk past a gap, another prefix, another name) are not
// taken as part of a file.
TEST_F(DataFileMirrorTest, StrayEntriesAreNotTaken) {
  storage.entries[std::string(DataFileMirrorConst::kPrefix) + "cache.json/0"] = "{\"a\":";
  storage.entries[std::string(DataFileMirrorConst::kPrefix) + "cache.json/2"] = "\"lost\"}";
  storage.entries[std::string(DataFileMirrorConst::kPrefix) + "cache.json/x"] = "?";
  storage.entries[std::string(DataFileMirrorConst::kPrefix) + "cache.json.tmp/0"] = "?";
  storage.entries["lumora/prefs/cache.json/1"] = "?";
  Mirror().Restore();
  EXPECT_EQ(Read("cache.json"), "{\"a\":");
  EXPECT_FALSE(storage.entries.contains(std::string(DataFileMirrorConst::kPrefix) + "cache.json/2"));
  EXPECT_FALSE(fs::exists(dir / "log.jsonl"));
}

}  // namespace
}  // namespace Lumora
