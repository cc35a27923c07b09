// The ads settings: defaults that fill every request, and a wrong form named in one line.
#include <gtest/gtest.h>

#include "config/ad_settings.h"
#include "config/settings.h"

namespace Lumora {
namespace {

TEST(AdSettingsRead, DefaultsFillEveryRequestAtOnce) {
  Settings settings;
  AdSettings read;
  // Set away from the default so that the check below proves Read overwrites it.
  read.fill = 0.5;
  // Read returns an optional error text, so false means success.
  EXPECT_FALSE(AdSettings::Read(settings, read));
  EXPECT_EQ(read.mediationAppKey, "4f7a1c9e2");
  EXPECT_EQ(read.gameId, "5104382");
  EXPECT_EQ(read.fill, 1);
  EXPECT_EQ(read.failRate, 0);
  // The defaults have to pass the same format checks as configured values.
  EXPECT_TRUE(AdSettings::IsMediationAppKey(read.mediationAppKey));
  EXPECT_TRUE(AdSettings::IsGameId(read.gameId));
}

TEST(AdSettingsRead, GoodValuesAreTaken) {
  Settings settings;
  settings.values = nlohmann::json::parse(
      R"({"ads": {"mediationAppKey": "0123abcde", "gameId": "0000001", "fill": 0.25, "loadSeconds": 12,
                  "failRate": 0.5, "seed": 4000000000, "testMode": true}})");
  AdSettings read;
  ASSERT_FALSE(AdSettings::Read(settings, read));
  EXPECT_EQ(read.mediationAppKey, "0123abcde");
  // Kept as text, so the leading zeros survive.
  EXPECT_EQ(read.gameId, "0000001");
  EXPECT_DOUBLE_EQ(read.fill, 0.25);
  EXPECT_DOUBLE_EQ(read.loadSeconds, 12);
  EXPECT_DOUBLE_EQ(read.failRate, 0.5);
  // Above 2147483647, so a signed 32-bit value on the way would not hold it.
  EXPECT_EQ(read.seed, 4000000000u);
  EXPECT_TRUE(read.testMode);
}

// A settings document with one mistake, and the setting path that the error must contain.
struct BadCase {
  const char* json;
  const char* named;
};

class AdSettingsBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(AdSettingsBad, OneLineNamesTheSettingAndNothingIsTaken) {
  Settings settings;
  settings.values = nlohmann::json::parse(GetParam().json);
  AdSettings read;
  // A marker: a failed Read must leave the caller's object as it was.
  read.gameId = "untouched";
  const auto error = AdSettings::Read(settings, read);
  // Asserted because the lines below dereference the error.
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(GetParam().named), std::string::npos) << *error;
  EXPECT_EQ(error->find('\n'), std::string::npos);
  EXPECT_EQ(read.gameId, "untouched");
}

// The cases cover a wrong type (ads as a number, testMode as 1), a wrong form (capital letters,
// eight characters for nine, six digits for seven, a letter among digits) and numbers that are out
// of range or, for the seed, negative or fractional.
INSTANTIATE_TEST_SUITE_P(
    Forms, AdSettingsBad,
    ::testing::Values(
        BadCase{R"({"ads": 3})", "ads"}, BadCase{R"({"ads": {"mediationAppKey": "0123ABCDE"}})", "ads/mediationAppKey"},
        BadCase{R"({"ads": {"mediationAppKey": "0123abcd"}})", "ads/mediationAppKey"},
        BadCase{R"({"ads": {"mediationAppKey": 123456789}})", "ads/mediationAppKey"},
        BadCase{R"({"ads": {"gameId": "123456"}})", "ads/gameId"},
        BadCase{R"({"ads": {"gameId": "12345x7"}})", "ads/gameId"}, BadCase{R"({"ads": {"fill": 1.5}})", "ads/fill"},
        BadCase{R"({"ads": {"fill": "all"}})", "ads/fill"}, BadCase{R"({"ads": {"failRate": -0.1}})", "ads/failRate"},
        BadCase{R"({"ads": {"loadSeconds": 61}})", "ads/loadSeconds"}, BadCase{R"({"ads": {"seed": -1}})", "ads/seed"},
        BadCase{R"({"ads": {"seed": 1.5}})", "ads/seed"}, BadCase{R"({"ads": {"testMode": 1}})", "ads/testMode"}));

}  // namespace
}  // namespace Lumora
