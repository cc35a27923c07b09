/*
 * Checks how WebRemoteConfig gets its values: from a fetched JSON document, else from the copy
 * kept in the cache file, else from the default given to each getter. Fetch reports through
 * FetchCompleted on the main-thread queue, so the tests pump that queue until the event arrives.
 * Several configs built on the same cache path stand for successive runs of the app.
 */
#include <fstream>

#include "platform/desktop/curl_web_client.h"
#include "services/remote/web_remote_config.h"
#include "services_fixture.h"
#include "support/loopback_http_server.h"
#include "support/main_loop_pump.h"

namespace Lumora {
namespace {

class WebRemoteConfigTest : public ServicesFixture {
 protected:
  // Lies in the test's own directory, so configs within a test share the kept file and different
  // tests don't.
  std::filesystem::path Cache() const { return dataDir / WebRemoteConfig::kCacheFileName; }
  // Fetches and returns whether the completion said new values came.
  std::optional<bool> FetchOnce(WebRemoteConfig& config) {
    // Empty until the event fires, which tells "not completed yet" from a completion that brought
    // nothing new (false).
    std::optional<bool> fresh;
    const auto token = config.FetchCompleted.Subscribe([&](bool f) { fresh = f; });
    config.Fetch();
    EXPECT_FALSE(fresh.has_value());  // never inside the call
    LumoraTest::PumpUntil(queue, [&] { return fresh.has_value(); });
    // The handler refers to the local fresh, so it must be gone before this method returns; the
    // config lives on in the caller.
    config.FetchCompleted.Unsubscribe(token);
    return fresh;
  }
};

TEST_F(WebRemoteConfigTest, WithoutAUrlAFetchCompletesWithWhatIsHeld) {
  WebRemoteConfig config("", Cache(), nullptr, queue);
  EXPECT_EQ(FetchOnce(config), false);
  EXPECT_EQ(config.GetInt("AskReviewAtLevel", 7), 7);
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next config reads it.
  std::ofstream(Cache()) << R"({"AskReviewAtLevel": 12})";
  WebRemoteConfig kept("", Cache(), nullptr, queue);
  // False means no new values came, not that there are none: the kept 12 is still served below.
  EXPECT_EQ(FetchOnce(kept), false);
  EXPECT_EQ(kept.GetInt("AskReviewAtLevel", 7), 12);
}

TEST_F(WebRemoteConfigTest, AGoodDocumentIsHeldAndKept) {
  web.autoAnswer = [](const WebRequest&) {
    // The unknown key holds an array, which no getter here asks for; it must not spoil the rest of
    // the document.
    return LumoraTest::FakeWebClient::Ok(R"({"AskReviewAtLevel": 9, "UpdateCompulsary": true,
        "LatestAppVersion": "2.0", "Unknown": [1]})");
  };
  WebRemoteConfig config("https://lumora.example/rc.json", Cache(), &web, queue);
  EXPECT_EQ(FetchOnce(config), true);
  EXPECT_EQ(config.GetInt("AskReviewAtLevel", 7), 9);
  EXPECT_TRUE(config.GetBool("UpdateCompulsary", false));
  EXPECT_EQ(config.GetString("LatestAppVersion", "0.1.0"), "2.0");
  EXPECT_EQ(config.GetInt("TimerPanelTimeGap", 600), 600);
  // With no address and no fetch, the 9 can only come from the file the first config wrote.
  WebRemoteConfig nextRun("", Cache(), nullptr, queue);
  EXPECT_EQ(nextRun.GetInt("AskReviewAtLevel", 7), 9);
}

TEST_F(WebRemoteConfigTest, WrongTypesFallBackToTheDefaultWithALogLine) {
  web.autoAnswer = [](const WebRequest&) {
    // Valid JSON whose values don't fit their getters: text for a number, numbers for a flag and a
    // string, a fraction, and 99999999999, which is beyond the 2147483647 a 32-bit int can hold.
    // Each is turned down by itself when it is read, and the getter's default is returned.
    return LumoraTest::FakeWebClient::Ok(R"({"AskReviewAtLevel": "9", "UpdateCompulsary": 1,
        "LatestAppVersion": 2, "TimerPanelTimeGap": 1.5, "CheckInternetAfterLevel": 99999999999})");
  };
  WebRemoteConfig config("https://lumora.example/rc.json", Cache(), &web, queue);
  FetchOnce(config);
  EXPECT_EQ(config.GetInt("AskReviewAtLevel", 7), 7);
  EXPECT_FALSE(config.GetBool("UpdateCompulsary", false));
  EXPECT_EQ(config.GetString("LatestAppVersion", "0.1.0"), "0.1.0");
  EXPECT_EQ(config.GetInt("TimerPanelTimeGap", 600), 600);
  EXPECT_EQ(config.GetInt("CheckInternetAfterLevel", 500), 500);
  EXPECT_TRUE(LoggedContaining("remote config: AskReviewAtLevel is not a whole number"));
  EXPECT_TRUE(LoggedContaining("remote config: UpdateCompulsary is not true or false"));
  EXPECT_TRUE(LoggedContaining("remote config: LatestAppVersion is not a string"));
}

TEST_F(WebRemoteConfigTest, AFailedOrBadFetchKeepsTheLastValues) {
  std::ofstream(Cache()) << R"({"AskReviewAtLevel": 12})";
  // Three ways to fail: no answer at all, a body that isn't JSON, and valid JSON that is an array
  // instead of an object. Each round starts from the kept 12 and must end with it.
  for (const WebResponse& answer : {LumoraTest::FakeWebClient::Failed("timed out"),
                                    LumoraTest::FakeWebClient::Ok("<html>"), LumoraTest::FakeWebClient::Ok("[1, 2]")}) {
    web.autoAnswer = [answer](const WebRequest&) { return answer; };
    WebRemoteConfig config("https://lumora.example/rc.json", Cache(), &web, queue);
    EXPECT_EQ(FetchOnce(config), false);
    EXPECT_EQ(config.GetInt("AskReviewAtLevel", 7), 12);
  }
  // Reads the file once more to show that none of the bad answers was written over it.
  WebRemoteConfig again("", Cache(), nullptr, queue);
  EXPECT_EQ(again.GetInt("AskReviewAtLevel", 7), 12);
}

TEST_F(WebRemoteConfigTest, ADamagedKeptFileMeansDefaults) {
  // Cut off in the middle of a key, as a write that was interrupted would leave it.
  std::ofstream(Cache()) << "{\"AskReviewAt";
  WebRemoteConfig config("", Cache(), nullptr, queue);
  EXPECT_EQ(config.GetInt("AskReviewAtLevel", 7), 7);
  EXPECT_TRUE(LoggedContaining("unreadable"));
}

TEST_F(WebRemoteConfigTest, FromARealServerAndFromAFile) {
  LumoraTest::LoopbackHttpServer server([](const LumoraTest::HttpRequestSeen&) {
    LumoraTest::HttpReply reply;
    reply.body = R"({"TimerPanelTimeGap": 45})";
    return reply;
  });
  // Gets the fixture's queue, the one FetchOnce pumps; answers delivered to another queue would
  // never be seen there.
  CurlWebClient client(queue, {});
  WebRemoteConfig fromServer(server.Url("/rc.json"), Cache(), &client, queue);
  EXPECT_EQ(FetchOnce(fromServer), true);
  EXPECT_EQ(fromServer.GetInt("TimerPanelTimeGap", 600), 45);

  const auto file = dataDir / "local-rc.json";
  std::ofstream(file) << R"({"TimerPanelTimeGap": 30})";
  // The cache now holds 45 from the server, so reading 30 shows that the local file was really
  // fetched.
  WebRemoteConfig fromFile("file://" + file.string(), Cache(), &client, queue);
  EXPECT_EQ(FetchOnce(fromFile), true);
  EXPECT_EQ(fromFile.GetInt("TimerPanelTimeGap", 600), 30);
}

}  // namespace
}  // namespace Lumora
