// The remote settings as a run sees them: a real client, a loopback server, and the engine
// stepping frames while the fetch is out.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/engine.h"
#include "platform/desktop/curl_web_client.h"
#include "services/remote/web_remote_config.h"
#include "services_fixture.h"
#include "storage/pref_access.h"
#include "storage/remote_config_values.h"
#include "support/loopback_http_server.h"

namespace Lumora {
namespace {

using LumoraTest::HttpReply;
using LumoraTest::HttpRequestSeen;
using LumoraTest::LoopbackHttpServer;

class RemoteConfigRunTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RemoteConfigValues::ResetForTest();
  }
  void TearDown() override {
    RemoteConfigValues::ResetForTest();
    ServicesFixture::TearDown();
  }
  // What an earlier run left: stored values and the kept document.
  void EarlierRunKept(int askReviewAt) {
    WritePref(PrefCatalog::AskReviewAtLevel, askReviewAt);
    std::ofstream(dataDir / WebRemoteConfig::kCacheFileName) << "{\"AskReviewAtLevel\": " << askReviewAt << "}";
  }
  // Starts the settings and steps 60 Hz frames until the fetch completes. Returns the frames
  // stepped; the slowest frame is recorded with the test's results.
  int RunUntilFetched(const std::string& url, CurlWebClient::Options options) {
    CurlWebClient client(engine.mainThread(), options);
    WebRemoteConfig config(url, dataDir / WebRemoteConfig::kCacheFileName, &client, engine.mainThread());
    completed.reset();
    config.FetchCompleted.Subscribe([this](bool fresh) { completed = fresh; });
    RemoteConfigValues::Start(&config);
    int frames = 0;
    double slowestUs = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!completed && std::chrono::steady_clock::now() < deadline) {
      const auto start = std::chrono::steady_clock::now();
      engine.Step(1.f / 60);
      slowestUs = std::max(slowestUs,
                           std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
      ++frames;
      // The real answer takes real time; the frames go on meanwhile, paced like a display.
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    RecordProperty("frames_during_fetch", frames);
    RecordProperty("slowest_frame_us", static_cast<int>(slowestUs));
    RemoteConfigValues::ResetForTest();  // the service goes with this scope
    return frames;
  }
  Engine engine;
  std::optional<bool> completed;
};

TEST_F(RemoteConfigRunTest, FetchedValuesAreAppliedAndStored) {
  LoopbackHttpServer server([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.body = R"({"AskReviewAtLevel": 3, "TimerPanelTimeGap": 42, "UpdateCompulsary": true})";
    return reply;
  });
  RunUntilFetched(server.Url("/rc.json"), {});
  EXPECT_EQ(completed, true);
  EXPECT_EQ(ReadPref(PrefCatalog::AskReviewAtLevel), 3);
  EXPECT_EQ(ReadPref(PrefCatalog::TimerPanelTimeGap), 42);
  EXPECT_EQ(ReadPref(PrefCatalog::UpdateCompulsary), 1);
}

TEST_F(RemoteConfigRunTest, AServerThatNeverAnswersKeepsTheLastValuesWhileFramesGoOn) {
  EarlierRunKept(12);
  LoopbackHttpServer server([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.neverAnswer = true;
    return reply;
  });
  CurlWebClient::Options options;
  options.totalTimeoutMs = 400;
  const int frames = RunUntilFetched(server.Url("/rc.json"), options);
  EXPECT_EQ(completed, false);
  EXPECT_GT(frames, 10);  // the game kept stepping while the request hung
  EXPECT_EQ(ReadPref(PrefCatalog::AskReviewAtLevel), 12);
  EXPECT_EQ(ReadPref(PrefCatalog::TimerPanelTimeGap), 600);
  EXPECT_TRUE(LoggedContaining("remote config: fetch failed"));
}

TEST_F(RemoteConfigRunTest, AServerThatIsDownKeepsTheLastValues) {
  EarlierRunKept(15);
  std::string url;
  {
    LoopbackHttpServer gone([](const HttpRequestSeen&) { return HttpReply{}; });
    url = gone.Url("/rc.json");
  }
  RunUntilFetched(url, {});
  EXPECT_EQ(completed, false);
  EXPECT_EQ(ReadPref(PrefCatalog::AskReviewAtLevel), 15);
}

}  // namespace
}  // namespace Lumora
