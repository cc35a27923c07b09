/*
 * Checks how ServiceSettings::Read turns the JSON tree in Settings into typed URLs and timeouts.
 * Read fills its second argument and returns an error only on failure, so a false result means
 * success. The tests cover an untouched tree, one with good values throughout, and a series of
 * trees with one bad value each.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/service_settings.h"
#include "config/settings.h"

namespace Lumora {
namespace {

TEST(ServiceSettings, DefaultsMeanNothingIsSentOrFetched) {
  Settings settings;
  settings.contentDir = "/opt/lumora/content";
  ServiceSettings read;
  ASSERT_FALSE(ServiceSettings::Read(settings, read));
  EXPECT_EQ(read.remoteConfigUrl, "");
  EXPECT_EQ(read.analyticsEndpoint, "");
  EXPECT_EQ(read.reportUrl, "");
  EXPECT_EQ(read.storeUrl, "");
  EXPECT_EQ(read.privacyPolicyUrl, "file:///opt/lumora/content/docs/privacy.html");
  EXPECT_EQ(read.connectTimeoutSeconds, 5);
  EXPECT_EQ(read.timeoutSeconds, 15);
}

TEST(ServiceSettings, GoodValuesAreTaken) {
  Settings settings;
  // A file URL is fine for remoteConfig/url, and timeouts may be fractional.
  settings.values = nlohmann::json::parse(R"({
    "remoteConfig": {"url": "file:///tmp/rc.json"},
    "analytics": {"endpoint": "https://stats.lumora.example/batch"},
    "reportUrl": "http://127.0.0.1:8080/r.json",
    "urls": {"privacyPolicy": "https://lumora.example/privacy", "store": "https://lumora.example/get"},
    "web": {"connectTimeoutSeconds": 1.5, "timeoutSeconds": 30}})");
  ServiceSettings read;
  ASSERT_FALSE(ServiceSettings::Read(settings, read));
  EXPECT_EQ(read.remoteConfigUrl, "file:///tmp/rc.json");
  EXPECT_EQ(read.analyticsEndpoint, "https://stats.lumora.example/batch");
  EXPECT_EQ(read.reportUrl, "http://127.0.0.1:8080/r.json");
  EXPECT_EQ(read.privacyPolicyUrl, "https://lumora.example/privacy");
  EXPECT_EQ(read.storeUrl, "https://lumora.example/get");
  // 1.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(read.connectTimeoutSeconds, 1.5);
  EXPECT_EQ(read.timeoutSeconds, 30);
}

TEST(ServiceSettings, BadValuesAreRefusedNamingTheSetting) {
  struct Case {
    const char* json;
    const char* named;
  };
  // Accepted schemes differ by setting: analytics/endpoint refuses the file scheme that
  // remoteConfig/url takes. A connect timeout of 0 is refused although it is a number. The
  // javascript row needs the j delimiter because its text contains )", which would end a plain raw
  // string early.
  const Case cases[] = {
      {R"({"remoteConfig": {"url": "ftp://host/rc.json"}})", "remoteConfig/url must be an http, https or file URL"},
      {R"({"remoteConfig": {"url": "not a url"}})", "remoteConfig/url must be"},
      {R"({"remoteConfig": {"url": 7}})", "remoteConfig/url must be a string"},
      {R"({"remoteConfig": "http://a.example"})", "remoteConfig must be an object"},
      {R"({"analytics": {"endpoint": "file:///tmp/out"}})", "analytics/endpoint must be an http or https URL"},
      {R"j({"reportUrl": "javascript:alert(1)"})j", "reportUrl must be"},
      {R"({"urls": {"store": "market://details?id=x"}})", "urls/store must be"},
      {R"({"urls": {"privacyPolicy": ["https://a.example"]}})", "urls/privacyPolicy must be a string"},
      {R"({"web": {"timeoutSeconds": "15"}})", "web/timeoutSeconds must be a number"},
      {R"({"web": {"connectTimeoutSeconds": 0}})", "web/connectTimeoutSeconds must be a number"},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.values = nlohmann::json::parse(c.json);
    ServiceSettings read;
    const auto error = ServiceSettings::Read(settings, read);
    ASSERT_TRUE(error) << c.json;
    // rfind from position 0 can match only at the start, so the message must open with the
    // setting's path; wording after the listed text is free.
    EXPECT_EQ(error->rfind(c.named, 0), 0u) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace Lumora
