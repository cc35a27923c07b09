/*
 * Checks how the report id travels from the configured address into the Ri preference. GTil::Init
 * sends the request, the fake client answers, and the value is stored once the main queue has run.
 * Bodies without a usable id must leave the stored value alone.
 */
#include "services/analytics/gtil.h"
#include "engine/engine.h"
#include "services_fixture.h"
#include "storage/pref_access.h"

namespace Lumora {
namespace {

class GTilTest : public ServicesFixture {
 protected:
  void Fetch(const WebResponse& answer) {
    // The answer must be in place before Init sends the request, and the queue must run before the
    // preference is read.
    web.autoAnswer = [answer](const WebRequest&) { return answer; };
    GTil::Init(nullptr);
    queue.RunPending();
  }
};

TEST_F(GTilTest, NoAddressConfiguredMeansNoRequest) {
  ServiceSettings::Current().reportUrl = "";
  GTil::Init(nullptr);
  EXPECT_TRUE(web.requests.empty());
}

TEST_F(GTilTest, TheReportIdIsKeptAsAString) {
  ServiceSettings::Current().reportUrl = "https://lumora.example/report.json";
  // The cases run in order on the same preference: the number 42 is kept as text, then replaced by
  // the third body.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"reportId": "abc-12"})", "abc-12"},
      {R"({"reportId": 42, "other": true})", "42"},
      {R"({"reportId": "second"})", "second"},  // a later fetch overwrites
  };
  for (const auto& [body, stored] : cases) {
    Fetch(LumoraTest::FakeWebClient::Ok(body));
    EXPECT_EQ(ReadPref(PrefCatalog::Ri), stored) << body;
  }
  ASSERT_EQ(web.requests.size(), 3u);
  EXPECT_EQ(web.requests[0].method, "GET");
  EXPECT_EQ(web.requests[0].url, "https://lumora.example/report.json");
}

TEST_F(GTilTest, NothingIsStoredWithoutAReportId) {
  ServiceSettings::Current().reportUrl = "https://lumora.example/report.json";
  // An earlier value makes an unwanted write visible, even one that stores an empty text.
  WritePref(PrefCatalog::Ri, "earlier");
  // In turn: an object without the key, an empty body, broken JSON, an array where an object is
  // expected, and a failed transfer.
  for (const WebResponse& answer :
       {LumoraTest::FakeWebClient::Ok(R"({"id": "x"})"), LumoraTest::FakeWebClient::Ok(""),
        LumoraTest::FakeWebClient::Ok("not json {"), LumoraTest::FakeWebClient::Ok(R"(["reportId"])"),
        LumoraTest::FakeWebClient::Failed()}) {
    Fetch(answer);
    EXPECT_EQ(ReadPref(PrefCatalog::Ri), "earlier") << answer.body;
  }
}

}  // namespace
}  // namespace Lumora
