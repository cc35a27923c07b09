/*
 * Checks how string arrays are packed into one encrypted text and what happens when that cannot be
 * done or undone. The text is a Base64 header, a bar, then all entries run together; the header
 * holds a type byte and one length per entry. Writing refuses arrays that do not fit this form,
 * and reading gives an empty array for damaged text, with a log line to tell damage from absence.
 */
#include "storage/string_array_prefs.h"

#include "storage_fixture.h"

namespace Lumora {
namespace {

using StringArrayPrefsTest = StorageFixture;

TEST_F(StringArrayPrefsTest, StoredTextIsBase64LengthsThenTheEntries) {
  ASSERT_TRUE(SetStringArray("level_progress", {"AB", "C"}));
  // The leading 3 marks a string array; 2 and 1 are the lengths that cut ABC into AB and C.
  EXPECT_EQ(CSecurePrefs::GetString("level_progress"), "AwIB|ABC");  // {3, 2, 1}
}

TEST_F(StringArrayPrefsTest, ArraysRoundTrip) {
  // Empty entries survive as length 0, and a bar inside an entry does no harm because Base64 has
  // none, so the first bar ends the header. 255 is the most one length byte can hold.
  const std::vector<std::vector<std::string>> cases = {
      {""}, {"", "", ""}, {"WORD", "", "ÉTÉ", "日本"}, {"a|b", "😀"}, {std::string(255, 'x')}};
  for (const auto& values : cases) {
    ASSERT_TRUE(SetStringArray("extra_words_0_0_0", values));
    EXPECT_EQ(GetStringArray("extra_words_0_0_0"), values);
  }
}

TEST_F(StringArrayPrefsTest, RefusedArraysStoreNothingAndSayWhy) {
  struct Case {
    std::vector<std::string> values;
    std::string log;
  };
  const std::vector<Case> cases = {
      {{}, "The string array cannot have 0 entries when setting k"},
      {{"ok", std::string(256, 'x')}, "Strings cannot be longer than 255 characters when setting k"},
      // 128 characters outside the BMP are 256 UTF-16 units.
      {{[] {
         std::string s;
         for (int i = 0; i < 128; ++i) s += "😀";
         return s;
       }()},
       "Strings cannot be longer than 255 characters when setting k"},
  };
  for (const Case& c : cases) {
    logs.clear();
    EXPECT_FALSE(SetStringArray("k", c.values));
    // One entry that is too long refuses the whole array, so the valid "ok" is not stored either.
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_TRUE(Logged(c.log)) << c.log;
  }
}

TEST_F(StringArrayPrefsTest, CorruptOrMistypedEntriesReadEmptyWithTheirLogLine) {
  struct Case {
    const char* stored;
    const char* log;
  };
  for (const Case& c :
       {Case{"|ABC", "Corrupt preference file for k"}, Case{"AwI|ABC", "Corrupt preference file for k"},
        Case{"no separator", "Corrupt preference file for k"},
        Case{"AwIB|AB", "Corrupt preference file for k"},  // wants 3 units, has 2
        Case{"!!!!|ABC", "Corrupt preference file for k"}, Case{"BAIB|ABC", "k is not a string array"}}) {
    logs.clear();
    CSecurePrefs::SetString("k", c.stored);
    EXPECT_TRUE(GetStringArray("k").empty()) << c.stored;
    EXPECT_TRUE(Logged(c.log)) << c.stored;
  }
}

TEST_F(StringArrayPrefsTest, UndecryptableEntryReadsEmptyAndIsKept) {
  store->SetString("level_progress", "garbage");
  EXPECT_TRUE(GetStringArray("level_progress").empty());
  // A failed read leaves the stored text in place instead of deleting or replacing it.
  EXPECT_EQ(store->GetString("level_progress"), "garbage");
  EXPECT_FALSE(logs.empty());
}

TEST_F(StringArrayPrefsTest, AbsentKeyIsAnEmptyArrayWithoutLogging) {
  EXPECT_TRUE(GetStringArray("never").empty());
  EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace Lumora
