/*
 * Checks the typed accessors over the saved values together with the exact keys and stored forms
 * behind them, then the catalog that finds a key's store and type from its name. Values are
 * written through Prefs and read back both through Prefs and straight from the store or
 * CSecurePrefs, so a changed key or format fails even when the round trip still works.
 */
#include "storage/prefs.h"

#include "storage/pref_catalog.h"
#include "storage_fixture.h"

namespace Lumora {
namespace {

using PrefsTest = StorageFixture;

TEST_F(PrefsTest, DefaultsOfANewPlayer) {
  EXPECT_EQ(Prefs::ExtraTarget(), 5);
  EXPECT_EQ(Prefs::ExtraProgress(), 0);
  EXPECT_EQ(Prefs::TotalExtraAdded(), 0);
  EXPECT_TRUE(Prefs::GetLevelProgress().empty());
  EXPECT_TRUE(Prefs::GetPanWordIndexes(0, 0, 0).empty());
  EXPECT_TRUE(Prefs::GetExtraWords(0, 0, 0).empty());
  EXPECT_FALSE(Prefs::IsNoti1Enabled());
  EXPECT_EQ(Prefs::Noti7Ruby(), 0);
}

TEST_F(PrefsTest, ComposedKeysAndTheirStores) {
  Prefs::SetPanWordIndexes(1, 2, 3, {2, 0, 1});
  EXPECT_EQ(store->GetString("pan_word_indexes_v2_1_2_3"), "2|0|1");
  EXPECT_EQ(Prefs::GetPanWordIndexes(1, 2, 3), (std::vector<int>{2, 0, 1}));

  ASSERT_TRUE(Prefs::SetExtraWords(0, 1, 2, {"TEA", "EAT"}));
  // The raw text is only checked for being there, since this key is encrypted; the readable form
  // comes through CSecurePrefs. The header before the bar carries the lengths, which is how TEAEAT
  // splits into two words again.
  EXPECT_NE(store->GetString("extra_words_0_1_2"), "");
  EXPECT_EQ(CSecurePrefs::GetString("extra_words_0_1_2"), "AwMD|TEAEAT");
  EXPECT_EQ(Prefs::GetExtraWords(0, 1, 2), (std::vector<std::string>{"TEA", "EAT"}));

  Prefs::AddToNumHint(0, 0, 4);
  Prefs::AddToNumHint(0, 0, 4);
  EXPECT_EQ(store->GetInt("numhint_used_0_0_4"), 2);
  EXPECT_EQ(Prefs::GetNumHint(0, 0, 4), 2);
}

TEST_F(PrefsTest, NotificationFlagsArePlainOneOrZero) {
  Prefs::SetNoti2Enabled(true);
  EXPECT_EQ(store->GetInt("is_noti_2_enabled"), 1);
  EXPECT_TRUE(Prefs::IsNoti2Enabled());
  // Only exactly 1 reads as true, so a stray 2 counts as off.
  store->SetInt("is_noti_2_enabled", 2);
  EXPECT_FALSE(Prefs::IsNoti2Enabled());
  Prefs::SetNoti5Ruby(30);
  EXPECT_EQ(store->GetInt("noti_5_ruby"), 30);
}

TEST_F(PrefsTest, LevelProgressClears) {
  ASSERT_TRUE(Prefs::SetLevelProgress({"1010", ""}));
  EXPECT_EQ(Prefs::GetLevelProgress(), (std::vector<std::string>{"1010", ""}));
  Prefs::ClearLevelProgress();
  // Clearing removes the key itself; an array without entries could not be stored in its place.
  EXPECT_FALSE(store->HasKey("level_progress"));
}

TEST(PrefCatalogTest, FindsKeysByTheirShape) {
  struct Case {
    const char* key;
    bool found;
    PrefStoreKind store;
    PrefValueType type;
  };
  using enum PrefStoreKind;
  using enum PrefValueType;
  // Composed keys match only with the full number of numeric parts, so extra_words_0_1 and
  // extra_words_a_1_2 are unknown. Store and type in the rows not found are fillers, as the loop
  // moves on before comparing them.
  for (const Case& c :
       {Case{"coins", true, Encrypted, Int}, Case{"extra_words_0_1_2", true, Encrypted, StringArray},
        Case{"extra_words_0_1", false, Plain, Int}, Case{"extra_words_a_1_2", false, Plain, Int},
        Case{"pan_word_indexes_v2_3_4_17", true, Plain, IntList}, Case{"show_ads_time", true, PlainDouble, Double},
        Case{"is_guide_Hint_done", true, Encrypted, Bool}, Case{"waittimefromlastopen", true, Plain, Float},
        Case{"nonsense", false, Plain, Int}}) {
    const auto info = FindPrefKey(c.key);
    ASSERT_EQ(info.has_value(), c.found) << c.key;
    if (!info) continue;
    EXPECT_EQ(info->store, c.store) << c.key;
    EXPECT_EQ(info->type, c.type) << c.key;
  }
  EXPECT_EQ(FindPrefKey("coins")->defaultText, "50");
  EXPECT_EQ(PrefCatalog::GuideDone.Key("Hint"), "is_guide_Hint_done");
}

}  // namespace
}  // namespace Lumora
