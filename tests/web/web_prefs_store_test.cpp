// The browser's preference store over a string storage that can refuse writes the way a
// full localStorage does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/web/web_prefs_store.h"
#include "web/fake_string_storage.h"

namespace Lumora {
namespace {

TEST(WebPrefsStore, ValuesReadBackAfterReopeningWithTheirTypes) {
  FakeStorage storage;
  {
    WebPrefsStore store(storage);
    store.SetInt("level", -42);
    store.SetFloat("volume", 0.1f);
    store.SetFloat("negative_zero", -0.0f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("bytes", std::string("a\0b\xff\n", 5));
    store.SetString("empty", "");
  }
  WebPrefsStore store(storage);
  EXPECT_EQ(store.GetInt("level"), -42);
  EXPECT_EQ(store.GetFloat("volume"), 0.1f);
  EXPECT_TRUE(std::signbit(store.GetFloat("negative_zero")));
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetString("bytes"), std::string("a\0b\xff\n", 5));
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetInt("volume", 7), 7) << "another type reads as the default";
  EXPECT_EQ(store.Entries().size(), 6u);
}

TEST(WebPrefsStore, DeletingReachesStorage) {
  FakeStorage storage;
  {
    WebPrefsStore store(storage);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.DeleteKey("a");
  }
  {
    WebPrefsStore store(storage);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
  }
  EXPECT_TRUE(WebPrefsStore(storage).Entries().empty());
  EXPECT_TRUE(storage.entries.empty()) << "no journal left behind";
}

TEST(WebPrefsStore, UnknownEntriesAreReportedNotTaken) {
  FakeStorage storage;
  storage.entries[std::string(WebPrefsStoreConst::kPrefix) + "odd"] = "x?";
  storage.entries[std::string(WebPrefsStoreConst::kPrefix) + "bad_int"] = "i12z";
  storage.entries["someone_else"] = "i1";
  WebPrefsStore store(storage);
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_NE(store.OpenReport().find("2 saved entries"), std::string::npos) << store.OpenReport();
}

// A tab closed (or storage full) part-way through a batch: the journal written first lets the
// next open finish it, so the batch is all there.
TEST(WebPrefsStore, ABatchCutShortIsFinishedOnTheNextOpen) {
  for (int allowed = 1; allowed <= 3; ++allowed) {
    FakeStorage storage;
    {
      WebPrefsStore store(storage);
      store.SetInt("frontier", 1);
      storage.writesLeft = allowed;  // the journal, then some of the rows
      store.BeginBatch();
      store.SetInt("frontier", 2);
      store.SetInt("coins", 50);
      store.DeleteKey("old");
      store.EndBatch();
      EXPECT_FALSE(store.WriteProblem().empty()) << allowed;
    }
    storage.writesLeft.reset();
    WebPrefsStore reopened(storage);
    EXPECT_EQ(reopened.GetInt("frontier"), 2) << allowed;
    EXPECT_EQ(reopened.GetInt("coins"), 50) << allowed;
    EXPECT_FALSE(reopened.HasKey("old")) << allowed;
    EXPECT_FALSE(storage.entries.contains(WebPrefsStoreConst::kJournal)) << allowed;
  }
}

TEST(WebPrefsStore, ABatchWhoseJournalIsRefusedLeavesStorageAsItWas) {
  FakeStorage storage;
  {
    WebPrefsStore store(storage);
    store.SetInt("frontier", 1);
    storage.writesLeft = 0;
    store.BeginBatch();
    store.SetInt("frontier", 2);
    store.SetInt("coins", 50);
    store.EndBatch();
    EXPECT_EQ(store.GetInt("frontier"), 2) << "the game plays on with what it set";
    EXPECT_EQ(store.PendingCount(), 2u);
  }
  storage.writesLeft.reset();
  WebPrefsStore reopened(storage);
  EXPECT_EQ(reopened.GetInt("frontier"), 1);
  EXPECT_FALSE(reopened.HasKey("coins"));
}

TEST(WebPrefsStore, RefusedWritesAreRetriedAndTheProblemClears) {
  FakeStorage storage;
  WebPrefsStore store(storage);
  std::string heard = "unset";
  const auto token = PrefsStore::WriteProblemChanged().Subscribe([&](const std::string& p) { heard = p; });
  storage.writesLeft = 0;
  store.SetInt("coins", 5);
  EXPECT_EQ(store.WriteProblem(), WebPrefsStoreConst::kFullProblem);
  EXPECT_EQ(heard, WebPrefsStoreConst::kFullProblem);
  storage.writesLeft.reset();
  store.SetInt("hints", 1);  // the next write carries the refused one too
  EXPECT_EQ(store.WriteProblem(), "");
  EXPECT_EQ(heard, "");
  PrefsStore::WriteProblemChanged().Unsubscribe(token);
  WebPrefsStore reopened(storage);
  EXPECT_EQ(reopened.GetInt("coins"), 5);
  EXPECT_EQ(reopened.GetInt("hints"), 1);
}

// A journal left by a refused batch must not be rolled forward over what was written after it.
TEST(WebPrefsStore, ALeftJournalNeverUndoesLaterWrites) {
  FakeStorage storage;
  {
    WebPrefsStore store(storage);
    storage.writesLeft = 2;  // the journal and one row
    store.BeginBatch();
    store.SetInt("a", 1);
    store.SetInt("b", 1);
    store.EndBatch();
    storage.writesLeft.reset();
    store.SetInt("a", 9);  // finishes b as well and replaces the journal
  }
  WebPrefsStore reopened(storage);
  EXPECT_EQ(reopened.GetInt("a"), 9);
  EXPECT_EQ(reopened.GetInt("b"), 1);
  EXPECT_FALSE(storage.entries.contains(WebPrefsStoreConst::kJournal));
}

}  // namespace
}  // namespace Lumora
