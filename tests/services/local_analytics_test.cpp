/*
 * Checks the life of an event from LogEvent to the local log file and, when there is an endpoint,
 * through the outbox to the server. Tick gets the time in seconds and sends a batch if one is due;
 * the answer is handled when the main queue runs, and only a successful one takes the events out
 * of the outbox. Tests call FlushFiles before they read the files, since writing may still be
 * under way. Most use a fake client and choose each answer, and the last one sends over a real
 * connection.
 */
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/desktop/curl_web_client.h"
#include "services/analytics/local_analytics.h"
#include "services_fixture.h"
#include "support/loopback_http_server.h"
#include "support/main_loop_pump.h"

namespace Lumora {
namespace {

using LumoraTest::HttpReply;
using LumoraTest::HttpRequestSeen;
using LumoraTest::LoopbackHttpServer;
using LumoraTest::PumpUntil;

constexpr std::int64_t kNoon = 1798632000000;  // 2026-12-30T12:00:00Z

class LocalAnalyticsTest : public ServicesFixture {
 protected:
  LocalAnalytics::Options Options(std::string endpoint = "") {
    LocalAnalytics::Options options;
    options.dataDir = dataDir;
    options.appVersion = "1.2.3";
    options.endpoint = std::move(endpoint);
    // Reads the fixture's field at each call, so a test can move the clock while the service is
    // alive.
    options.nowMs = [this] { return nowMs; };
    return options;
  }
  std::filesystem::path LogFile() const { return dataDir / LocalAnalytics::kLogFileName; }
  std::filesystem::path Outbox() const { return dataDir / LocalAnalytics::kOutboxFileName; }
  std::int64_t nowMs = kNoon;
};

TEST_F(LocalAnalyticsTest, EachEventIsAJsonLineWithTimeNameAndVersion) {
  {
    LocalAnalytics service(Options(), nullptr, queue);
    service.LogEvent("Level_Completed");
    // 1234 milliseconds after noon must come out as 12:00:01.234, which shows that the
    // milliseconds are kept.
    nowMs += 1234;
    // The quotes in the name would break the line if they were not escaped.
    service.LogEvent("A_Jakarta_\"0\"");
    service.FlushFiles();
  }
  const auto lines = Lines(LogFile());
  ASSERT_EQ(lines.size(), 2u);
  // Compared as parsed objects: the order of the keys is free, but an extra or missing field
  // fails.
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            nlohmann::json({{"time", "2026-12-30T12:00:00.000Z"}, {"event", "Level_Completed"}, {"version", "1.2.3"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[1])["time"], "2026-12-30T12:00:01.234Z");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "A_Jakarta_\"0\"");
  EXPECT_FALSE(std::filesystem::exists(Outbox()));  // no endpoint: nothing is kept for sending
}

TEST_F(LocalAnalyticsTest, TheLogIsRotatedKeepingOneOldFile) {
  LocalAnalytics::Options options = Options();
  // Sixty lines of some 70 bytes make over 4000 bytes, so the log is rotated more than once and
  // older files have to go.
  options.rotateBytes = 1000;
  {
    LocalAnalytics service(options, nullptr, queue);
    for (int i = 0; i < 60; ++i) service.LogEvent("event_" + std::to_string(i));
    service.FlushFiles();
  }
  const auto current = Lines(LogFile());
  const auto old = Lines(LogFile().string() + ".1");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(old.empty());
  // The limit holds for the finished file, so the rotation has to come before the line that would
  // exceed it.
  EXPECT_LE(std::filesystem::file_size(LogFile()), 1000u);
  EXPECT_FALSE(std::filesystem::exists(LogFile().string() + ".2"));
  EXPECT_EQ(nlohmann::json::parse(current.back())["event"], "event_59");
  // The old file ends where the current one begins.
  const int lastOld = std::stoi(nlohmann::json::parse(old.back())["event"].get<std::string>().substr(6));
  // The prefix "event_" has six characters, so substr(6) leaves the number. If the old file ended
  // with event_51, the current one must begin with event_52: nothing is lost or written twice at
  // the change.
  EXPECT_EQ(nlohmann::json::parse(current.front())["event"], "event_" + std::to_string(lastOld + 1));
}

TEST_F(LocalAnalyticsTest, AnUnwritableDataDirLosesEventsButNeverTheGame) {
  LocalAnalytics::Options options = Options();
  // Linux does not let anyone create a directory under /proc, not even root, so the write fails
  // whoever runs the test.
  options.dataDir = "/proc/lumora-cannot-write-here";
  LocalAnalytics service(options, nullptr, queue);
  EXPECT_NO_THROW(service.LogEvent("rew_ad_viewed"));
  service.FlushFiles();
  EXPECT_TRUE(LoggedContaining("analytics: cannot write"));
}

// 150 events go out as 100 at second 0 and 50 at second 30. At 29.9 the interval has not passed,
// so the second batch has to wait.
TEST_F(LocalAnalyticsTest, BatchesAreSentAtMostEveryIntervalAndAtMostAHundredEvents) {
  web.autoAnswer = [](const WebRequest&) { return LumoraTest::FakeWebClient::Ok("{}"); };
  LocalAnalytics service(Options("https://stats.lumora.example/batch"), &web, queue);
  for (int i = 0; i < 150; ++i) service.LogEvent("e" + std::to_string(i));
  service.Tick(0);
  ASSERT_EQ(web.requests.size(), 1u);
  EXPECT_EQ(web.requests[0].method, "POST");
  EXPECT_EQ(web.requests[0].url, "https://stats.lumora.example/batch");
  const auto first = nlohmann::json::parse(web.requests[0].body);
  ASSERT_EQ(first.size(), 100u);
  EXPECT_EQ(first[0]["event"], "e0");
  EXPECT_EQ(first[99]["event"], "e99");
  // The answer is there already, but the sent events count as pending until the queue has handled
  // it.
  queue.RunPending();
  EXPECT_EQ(service.PendingUploadCount(), 50u);
  service.Tick(29.9);
  EXPECT_EQ(web.requests.size(), 1u);
  service.Tick(30);
  ASSERT_EQ(web.requests.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(web.requests[1].body).size(), 50u);
  queue.RunPending();
  EXPECT_EQ(service.PendingUploadCount(), 0u);
  // Well past the interval, so only the empty outbox can be the reason that no request is made.
  service.Tick(90);
  EXPECT_EQ(web.requests.size(), 2u);  // nothing left: nothing sent
  service.FlushFiles();
  EXPECT_TRUE(Lines(Outbox()).empty());
  EXPECT_EQ(Lines(LogFile()).size(), 150u);  // the local log keeps everything
}

TEST_F(LocalAnalyticsTest, NothingIsSentWithoutAnEndpoint) {
  LocalAnalytics service(Options(), &web, queue);
  service.LogEvent("rew_ad_viewed");
  // Ten times the sending interval, with a client at hand that would record a request.
  for (double t = 0; t < 300; t += 10) service.Tick(t);
  EXPECT_TRUE(web.requests.empty());
}

TEST_F(LocalAnalyticsTest, FailedBatchesWaitLongerEachTimeAndAreNotLost) {
  LocalAnalytics service(Options("https://stats.lumora.example/batch"), &web, queue);
  service.LogEvent("hint_no_pressed");
  std::vector<double> sentAt;
  // One tick a second, so the recorded times are exact to the second.
  for (double t = 0; t <= 400; t += 1) {
    const size_t before = web.requests.size();
    service.Tick(t);
    if (web.requests.size() > before) {
      sentAt.push_back(t);
      // No automatic answer is set here. The request is failed by hand at once, so the pause is
      // counted from the second in which it was sent.
      web.AnswerNext(LumoraTest::FakeWebClient::Failed());
      queue.RunPending();
    }
  }
  // 0, then pauses of 60, 120, 240 seconds.
  EXPECT_EQ(sentAt, (std::vector<double>{0, 60, 180}));
  EXPECT_EQ(service.PendingUploadCount(), 1u);
  EXPECT_TRUE(LoggedContaining("analytics: batch not delivered"));
}

TEST_F(LocalAnalyticsTest, UndeliveredEventsSurviveARestart) {
  {
    LocalAnalytics service(Options("https://stats.lumora.example/batch"), &web, queue);
    service.LogEvent("rew_ad_viewed");
    service.LogEvent("Below_13_user");
    service.Tick(0);
    web.AnswerNext(LumoraTest::FakeWebClient::Failed());
    queue.RunPending();
    service.FlushFiles();
  }
  ASSERT_EQ(Lines(Outbox()).size(), 2u);
  // Forgets the failed request of the first service, so that index 0 below is the batch of the
  // second.
  web.requests.clear();
  web.autoAnswer = [](const WebRequest&) { return LumoraTest::FakeWebClient::Ok(""); };
  LocalAnalytics again(Options("https://stats.lumora.example/batch"), &web, queue);
  // The new service has logged nothing itself, so both events were read from the outbox file when
  // it was constructed.
  EXPECT_EQ(again.PendingUploadCount(), 2u);
  again.Tick(0);
  ASSERT_EQ(web.requests.size(), 1u);
  const auto batch = nlohmann::json::parse(web.requests[0].body);
  ASSERT_EQ(batch.size(), 2u);
  EXPECT_EQ(batch[0]["event"], "rew_ad_viewed");
  EXPECT_EQ(batch[1]["event"], "Below_13_user");
  queue.RunPending();
  again.FlushFiles();
  EXPECT_TRUE(Lines(Outbox()).empty());
}

// The oldest events give way: of e0 to e7 the first three are dropped and e3 to e7 stay, in memory
// and in the file alike.
TEST_F(LocalAnalyticsTest, TheOutboxIsBounded) {
  LocalAnalytics::Options options = Options("https://stats.lumora.example/batch");
  options.maxOutbox = 5;
  LocalAnalytics service(options, &web, queue);
  for (int i = 0; i < 8; ++i) service.LogEvent("e" + std::to_string(i));
  service.FlushFiles();
  EXPECT_EQ(service.PendingUploadCount(), 5u);
  const auto kept = Lines(Outbox());
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_EQ(nlohmann::json::parse(kept.front())["event"], "e3");
}

// A torn line (a crash mid-write) is dropped from the outbox file too, so that trimming the
// delivered batch from the file's front removes exactly what was delivered.
TEST_F(LocalAnalyticsTest, ATornOutboxLineIsDroppedAndTheRestStaysInStep) {
  {
    // Written before the service exists, because the outbox is read at construction.
    std::ofstream out(Outbox());
    out << R"({"event":"e0","time":"t","version":"v"})"
        << "\n"
        << R"({"event":"e1","ti)"
        << "\n"
        << R"({"event":"e2","time":"t","version":"v"})"
        << "\n";
  }
  web.autoAnswer = [](const WebRequest&) { return LumoraTest::FakeWebClient::Ok(""); };
  LocalAnalytics::Options options = Options("https://stats.lumora.example/batch");
  // With one event a batch, the first delivery removes just e0. If the torn line were still in the
  // file, two lines would be left and not one.
  options.maxBatch = 1;
  LocalAnalytics service(options, &web, queue);
  EXPECT_EQ(service.PendingUploadCount(), 2u);
  service.Tick(0);
  queue.RunPending();
  service.FlushFiles();
  const auto left = Lines(Outbox());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(left[0])["event"], "e2");
  EXPECT_EQ(nlohmann::json::parse(web.requests[0].body)[0]["event"], "e0");
}

// The real client against a loopback endpoint that is down at first, then comes up.
TEST_F(LocalAnalyticsTest, BatchesReachARealEndpointAfterItWasDown) {
  std::vector<std::string> delivered;
  std::mutex deliveredMutex;
  // A plain bool, shared with the server's handler and therefore only touched under the mutex.
  bool up = false;
  LoopbackHttpServer server([&](const HttpRequestSeen& r) {
    HttpReply reply;
    std::lock_guard lock(deliveredMutex);
    // A 503 is an answer but not a delivery, so the body is recorded only once the endpoint is up.
    if (!up) reply.status = 503;
    else delivered.push_back(r.body);
    return reply;
  });
  CurlWebClient::Options webOptions;
  webOptions.totalTimeoutMs = 3000;
  CurlWebClient client(queue, webOptions);
  LocalAnalytics service(Options(server.Url("/batch")), &client, queue);
  service.LogEvent("returned_3_times");
  service.LogEvent("Level_Completed");
  service.Tick(0);
  // The server sees the request before the service learns of the refusal. Waiting for the later
  // upload time as well makes sure that the failure has been handled.
  ASSERT_TRUE(PumpUntil(queue, [&] { return server.Requests().size() == 1 && service.NextUploadAt() > 30; }));
  EXPECT_EQ(service.PendingUploadCount(), 2u);
  {
    std::lock_guard lock(deliveredMutex);
    up = true;
  }
  // Logged between the failure and the retry, this event joins the two waiting ones, so a single
  // batch of three arrives in the order of logging.
  service.LogEvent("hint_no_pressed");
  service.Tick(service.NextUploadAt());
  ASSERT_TRUE(PumpUntil(queue, [&] { return service.PendingUploadCount() == 0; }));
  std::lock_guard lock(deliveredMutex);
  ASSERT_EQ(delivered.size(), 1u);
  const auto batch = nlohmann::json::parse(delivered[0]);
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0]["event"], "returned_3_times");
  EXPECT_EQ(batch[2]["event"], "hint_no_pressed");
  EXPECT_EQ(batch[2]["version"], "1.2.3");
}

}  // namespace
}  // namespace Lumora
