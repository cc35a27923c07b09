// Playing on while the save file refuses writes, and a win that is saved whole or not at all.
#include <stdlib.h>

#include <filesystem>

#include "board/bonus/extra_word.h"
#include "engine/service_context.h"
#include "game_screen_fixture.h"
#include "platform/desktop/sqlite_prefs_store.h"
#include "screens/save_notice.h"
#include "storage/csecure_prefs.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
namespace fs = std::filesystem;

// Runs each test on a real SqlitePrefsStore in a fresh temporary directory instead of the
// fixture's own store, so faults can be injected row by row and the result read back from disk.
// context.prefs is a plain pointer: whoever destroys the store it points to must first aim it
// elsewhere.
struct SaveFailuresTest : GameScreenFixture {
  fs::path dir;
  std::shared_ptr<SqlitePrefsStore> store;
  SaveFailuresTest() {
    // A writable array, because mkdtemp replaces the X's in place with the name it created.
    char pattern[] = "/tmp/lumora-savefail-XXXXXX";
    dir = mkdtemp(pattern);
    store = std::make_shared<SqlitePrefsStore>(dir);
    context.prefs = store.get();
    WritePref(PrefCatalog::TutorialShown, 1);  // this store is new too: no how-to-play card
  }
  ~SaveFailuresTest() override {
    // The qualified name is the base fixture's store, which this struct's own member hides. The
    // pointer goes back before the temporary store dies, and the directory is removed only after
    // that store has closed.
    context.prefs = FakeServices::store.get();
    store.reset();
    fs::remove_all(dir);
  }
  // ASSERT_TRUE leaves only this helper when it fails, so a caller carries on with its next line.
  void FinishLevel() {
    for (const std::string& answer : WordRegion::instance->answers) {
      Type(answer);
      Frames(30);
    }
    ASSERT_TRUE(Controller()->IsComplete());
  }
};

TEST_F(SaveFailuresTest, AFullDiskDoesNotStopTheGameAndTheWinIsWrittenWhenSpaceReturns) {
  SaveNotice* notice = SaveNotice::Attach(engine);
  OpenLevel(0, 0, 0);
  // Every row is refused until the hook is cleared, so the win can live only in memory.
  store->beforeRowWrittenForTest = [](std::string_view) { return SqlitePrefsStore::InjectedFault::DiskFull; };
  FinishLevel();
  Frames(90);
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
  EXPECT_EQ(notice->shown(), "Progress cannot be saved: the disk is full");
  // A second store on the same directory sees what was committed, not what the first one still
  // holds in memory.
  EXPECT_FALSE(SqlitePrefsStore(dir).HasKey("unlocked_level"));  // nothing reached the disk yet
  Frames(static_cast<int>(SaveNotice::kShowSeconds * 60) + 2);
  EXPECT_EQ(notice->shown(), "");  // said once, then out of the way

  store->beforeRowWrittenForTest = nullptr;
  store->Save();  // every screen flushes when it starts
  EXPECT_EQ(store->WriteProblem(), "");
  // Drops the state kept in memory, so the last check has to read the reopened store.
  GameState::Reset();
  auto reopened = std::make_shared<SqlitePrefsStore>(dir);
  // From here context.prefs points at a destroyed store until the next line, so no preference may
  // be read in between.
  store.reset();
  context.prefs = reopened.get();
  EXPECT_EQ(Prefs::UnlockedLevel(), 1);
}

// Level 11 is the last of its city: winning it moves the frontier from 0/0/11 to 0/1/0, a change
// of several rows. A partly kept save could leave a mix of the two, such as 0/1/11.
TEST_F(SaveFailuresTest, AFaultBetweenTheWinsWritesLeavesTheSavedFrontierWhereItWas) {
  Prefs::SetUnlockedWorld(0);
  Prefs::SetUnlockedSubWorld(0);
  Prefs::SetUnlockedLevel(11);
  OpenLevel(0, 0, 11);
  const std::vector<std::string> answers = WordRegion::instance->answers;
  // All answers but the last are played before the hook is set, so rows counts only what the
  // winning word writes.
  for (size_t i = 0; i + 1 < answers.size(); ++i) {
    Type(answers[i]);
    Frames(30);
  }
  int rows = 0;
  store->beforeRowWrittenForTest = [&rows](std::string_view) {
    // The first row is accepted and the second fails, which is the case where a save that was not
    // atomic would leave half of itself behind.
    return ++rows == 2 ? SqlitePrefsStore::InjectedFault::IoError : SqlitePrefsStore::InjectedFault::None;
  };
  Type(answers.back());
  Frames(30);
  ASSERT_TRUE(Controller()->IsComplete());
  EXPECT_GE(rows, 2);
  {
    SqlitePrefsStore onDisk(dir);  // what a crash here would leave
    // The row exists, so the 0 read below is a stored value and not a default for a missing key.
    EXPECT_EQ(onDisk.Entries().count("unlocked_sub_world"), 1u);
    GameState::Reset();
    context.prefs = &onDisk;
    EXPECT_EQ(Prefs::UnlockedSubWorld(), 0);
    EXPECT_EQ(Prefs::UnlockedLevel(), 11);
    EXPECT_EQ(Prefs::GetLevelProgress().size(), answers.size());  // the level is not lost either
    // Put back before onDisk goes out of scope, or context.prefs would dangle.
    context.prefs = store.get();
    WritePref(PrefCatalog::TutorialShown, 1);  // this store is new too: no how-to-play card
  }
  store->beforeRowWrittenForTest = nullptr;
  store->Save();
  GameState::Reset();
  SqlitePrefsStore onDisk(dir);
  context.prefs = &onDisk;
  EXPECT_EQ(Prefs::UnlockedSubWorld(), 1);
  EXPECT_EQ(Prefs::UnlockedLevel(), 0);
  EXPECT_TRUE(Prefs::GetLevelProgress().empty());
  context.prefs = store.get();
}

TEST_F(SaveFailuresTest, ABonusWordAndItsCountersAreSavedTogether) {
  OpenLevel(0, 0, 4);
  ASSERT_NE(ExtraWord::instance, nullptr);
  int rows = 0;
  store->beforeRowWrittenForTest = [&rows](std::string_view) {
    return ++rows == 2 ? SqlitePrefsStore::InjectedFault::IoError : SqlitePrefsStore::InjectedFault::None;
  };
  ExtraWord::instance->AddNewExtraWord("zzz");
  EXPECT_EQ(rows, 2);  // one commit of three rows, refused at its second
  // Opens a new store at each call, so it reports the disk at that moment.
  const auto saved = [this] {
    SqlitePrefsStore onDisk(dir);
    return std::vector<bool>{onDisk.HasKey("extra_words_0_0_4"), onDisk.HasKey("extra_progress"),
                             onDisk.HasKey("total_extra_added")};
  };
  EXPECT_EQ(saved(), (std::vector<bool>{false, false, false}));
  store->beforeRowWrittenForTest = nullptr;
  store->Save();
  EXPECT_EQ(saved(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST_F(GameScreenFixture, AnUnreadableWorldRecordKeepsThePlayerInLagosWithTheLevelsProgress) {
  OpenLevel(1, 3, 14);  // Lagos 14, played once: its wheel arrangement is stored
  const size_t rows = WordRegion::instance->answers.size();
  ASSERT_GE(rows, 2u);
  std::vector<std::string> progress(rows);
  // The first row is marked all found and the others untouched: three-letter answers would give
  // "111", "000" and so on, hence the one found row expected at the end.
  for (size_t i = 0; i < rows; ++i)
    progress[i] = std::string(WordRegion::instance->answers[i].size(), i == 0 ? '1' : '0');
  CSecurePrefs::SetInt("unlocked_sub_world", 3);
  CSecurePrefs::SetInt("unlocked_level", 14);
  // Written past CSecurePrefs as raw text, so only the world's record is unreadable; the city and
  // level set above stay good.
  ServiceContext::Current().Prefs().SetString("unlocked_world", "!!! not Base64");
  GameState::Reset();
  GameState::currentWorld = 1, GameState::currentSubWorld = 3, GameState::currentLevel = 14;
  ASSERT_TRUE(Prefs::IsLastLevel());  // rebuilt as 1/3/14, not Islamabad 14
  ASSERT_TRUE(Prefs::SetLevelProgress(progress));
  OpenLevel(1, 3, 14);
  EXPECT_EQ(FoundRows(), 1);
  EXPECT_EQ(Prefs::GetLevelProgress(), progress);
}

}  // namespace
}  // namespace Lumora
