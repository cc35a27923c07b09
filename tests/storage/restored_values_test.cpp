// Values a damaged save had put back from an older copy, or that could not be read and were
// asked of the copy: the game reads what the copy holds and the player is told; a frontier put
// back older is held against the levels the save knows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/memory_prefs_store.h"
#include "storage/damaged_records.h"
#include "storage/guarded_pref_read.h"
#include "storage/prefs.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

// A store as one that found damage at open leaves it, with a last good copy of its own.
class CopyKeepingStore : public MemoryPrefsStore {
 public:
  std::string OpenReport() const override { return report; }
  bool RestoreFromGoodCopy(std::string_view key) override {
    const auto it = copy.find(std::string(key));
    if (it == copy.end()) return false;
    SetString(key, it->second);
    return true;
  }
  std::string report;
  std::map<std::string, std::string> copy;
};

class RestoredValuesTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    context.prefs = &keeping;
  }
  CopyKeepingStore keeping;
};

TEST_F(RestoredValuesTest, AValueThatNoLongerDecryptsIsReadFromTheCopyAndSaid) {
  CSecurePrefs::SetInt("coins", 340);
  keeping.copy["coins"] = keeping.GetString("coins");
  keeping.SetString("coins", "bm90IGEgY2lwaGVydGV4dA==");  // Base64, but no ciphertext of ours
  EXPECT_EQ(GuardedGetInt("coins", 50), 340);
  EXPECT_EQ(DamagedRecords::Report(),
            "Saved data was damaged: 1 record was restored from the last good copy (the ruby balance among them)");
  EXPECT_EQ(CSecurePrefs::GetInt("coins"), 340);  // put back in the store, not only read
}

TEST_F(RestoredValuesTest, WhatTheCopyCannotGiveBackReadsAsTheDefaultAndIsSaid) {
  keeping.SetString("coins", "bm90IGEgY2lwaGVydGV4dA==");
  keeping.copy["coins"] = "bm90IGVpdGhlcg==";  // the copy's is no better
  EXPECT_EQ(GuardedGetInt("coins", 50), 50);
  EXPECT_EQ(DamagedRecords::Report(),
            "Saved data was damaged: 1 record could not be read (the ruby balance among them)");
}

TEST_F(RestoredValuesTest, AFrontierPutBackOlderIsHeldAgainstTheLevelsTheSaveKnows) {
  struct Case {
    const char* what;
    std::string report;
    LevelPosition expected;
  };
  for (const Case& c : {Case{"damage found at open", "Saved data was damaged: 31 records were restored", {1, 3, 14}},
                        Case{"nothing found", "", {1, 3, 11}}}) {
    SCOPED_TRACE(c.what);
    keeping.DeleteAll();
    GameState::Reset();
    keeping.report = c.report;
    Prefs::SetUnlockedWorld(1);
    Prefs::SetUnlockedSubWorld(3);
    Prefs::SetUnlockedLevel(11);  // as the copy had it, three levels back
    Prefs::SetPanWordIndexes(1, 3, 14, {1, 0, 2});
    GameState::Reset();
    EXPECT_EQ(Prefs::UnlockedWorld(), c.expected.world);
    EXPECT_EQ(Prefs::UnlockedSubWorld(), c.expected.subWorld);
    EXPECT_EQ(Prefs::UnlockedLevel(), c.expected.level);
  }
}

}  // namespace
}  // namespace Lumora
