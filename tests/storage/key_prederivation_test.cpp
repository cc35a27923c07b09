// Keys derived ahead on worker threads give the very bytes derived on the spot give: what is
// stored and what is read back are the same either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/portable/crypto.h"
#include "storage/csecure_prefs.h"
#include "storage/key_derivation_pool.h"
#include "storage/key_prederivation.h"
#include "storage/pref_catalog.h"
#include "storage/prefs.h"
#include "storage/storage_fixture.h"

namespace Lumora {
namespace {

const std::vector<std::string> kKeys = {"coins", "unlocked_level", "extra_words_0_0_1", "game_config", "day_action_3"};

// Writes one value of each kind under kKeys and returns the stored text of each.
std::vector<std::string> WriteAll(MemoryPrefsStore& store) {
  CSecurePrefs::SetInt(kKeys[0], 1234);
  CSecurePrefs::SetInt(kKeys[1], 7);
  CSecurePrefs::SetString(kKeys[2], "AB|ÉTÉ");
  CSecurePrefs::SetString(kKeys[3], R"({"a":1})");
  CSecurePrefs::SetFloat(kKeys[4], 2.5f);
  std::vector<std::string> stored;
  for (const std::string& key : kKeys) stored.push_back(store.GetString(key, ""));
  return stored;
}

class KeyPrederivation : public StorageFixture {};

TEST_F(KeyPrederivation, StoredBytesAreTheSameWithAndWithoutDerivingAhead) {
  const std::vector<std::string> onTheSpot = WriteAll(*store);
  CSecurePrefs::ResetForTest();
  store->DeleteAll();
  CSecurePrefs::Prederive(kKeys, 3);
  CSecurePrefs::WaitForPrederived();
  EXPECT_EQ(WriteAll(*store), onTheSpot);
  // Read back by a run that derived nothing ahead.
  CSecurePrefs::ResetForTest();
  EXPECT_EQ(CSecurePrefs::GetInt(kKeys[0]), 1234);
  EXPECT_EQ(CSecurePrefs::GetString(kKeys[2]), "AB|ÉTÉ");
}

TEST_F(KeyPrederivation, ReadsRightWhileTheWorkersAreStillDeriving) {
  WriteAll(*store);
  CSecurePrefs::ResetForTest();
  CSecurePrefs::Prederive(kKeys, 2);  // no wait: some are queued, some under way, some done
  EXPECT_EQ(CSecurePrefs::GetFloat(kKeys[4]), 2.5f);
  EXPECT_EQ(CSecurePrefs::GetString(kKeys[3]), R"({"a":1})");
  EXPECT_EQ(CSecurePrefs::GetInt(kKeys[1]), 7);
  EXPECT_EQ(CSecurePrefs::GetInt(kKeys[0]), 1234);
  CSecurePrefs::Prederive(kKeys, 2);  // asking again for keys already in use is harmless
  CSecurePrefs::WaitForPrederived();
  EXPECT_EQ(CSecurePrefs::GetString(kKeys[2]), "AB|ÉTÉ");
}

TEST_F(KeyPrederivation, TheGameAsksForEveryFixedEncryptedKeyAndALevelsBonusWords) {
  CSecurePrefs::SetInt("coins", 99);
  Prefs::SetExtraWords(0, 1, 2, {"TEA"});
  CSecurePrefs::ResetForTest();
  PrederiveFixedKeys();
  PrederiveLevelKeys({0, 1, 2});
  CSecurePrefs::WaitForPrederived();
  EXPECT_EQ(CSecurePrefs::GetInt("coins"), 99);
  EXPECT_EQ(Prefs::GetExtraWords(0, 1, 2), std::vector<std::string>{"TEA"});
}

TEST(KeyDerivationPool, HandsOverWhatDerivingOnTheSpotGivesOnceEach) {
  const KeyDerivationPool::Bytes salt = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
  KeyDerivationPool pool(salt, 50, 48);
  std::vector<std::string> passwords;
  for (int k = 0; k < 40; ++k) passwords.push_back("password" + std::to_string(k));
  EXPECT_FALSE(pool.Take(passwords[0])) << "never asked for";
  pool.Request(passwords, 4);
  // Taken from the back while the workers start from the front: queued, under way and done alike.
  for (auto it = passwords.rbegin(); it != passwords.rend(); ++it) {
    const auto bytes = pool.Take(*it);
    const KeyDerivationPool::Bytes expected = Crypto::Pbkdf2HmacSha1(*it, salt, 50, 48);
    if (bytes) {
      EXPECT_EQ(*bytes, expected) << *it;
    }
    EXPECT_FALSE(pool.Take(*it)) << "handed over once";
  }
  pool.Request(passwords, 4);
  pool.WaitUntilIdle();
  for (const std::string& password : passwords) {
    const auto bytes = pool.Take(password);
    ASSERT_TRUE(bytes) << password;
    EXPECT_EQ(*bytes, Crypto::Pbkdf2HmacSha1(password, salt, 50, 48));
  }
}

}  // namespace
}  // namespace Lumora
