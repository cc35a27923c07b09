// Events reach the endpoint the game was configured with, and only it: an answer that sends
// the batch elsewhere is not a delivery, and a report-id server that hangs never holds the
// uploads up. Real libcurl against loopback servers.
#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <string>

#include "platform/desktop/curl_web_client.h"
#include "services/analytics/gtil.h"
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

// Tests here run LocalAnalytics over the real CurlWebClient. The queue from the fixture has to be
// pumped for answers to reach the service, so a wait goes through PumpUntil and not through a
// sleep.
class AnalyticsDeliveryTest : public ServicesFixture {
 protected:
  LocalAnalytics::Options Options(std::string endpoint) const {
    LocalAnalytics::Options options;
    options.dataDir = dataDir;
    options.appVersion = "1.2.3";
    options.endpoint = std::move(endpoint);
    // A fixed clock for the event times only. When to upload is decided by the seconds handed to
    // Tick, so a test can jump over a pause without waiting for it.
    options.nowMs = [] { return std::int64_t{1798632000000}; };
    return options;
  }
  // Method and path must both match, so a redirect followed as a GET, or sent to another path, is
  // not counted.
  static int Posts(const LoopbackHttpServer& server, const std::string& path) {
    int n = 0;
    for (const HttpRequestSeen& r : server.Requests()) n += r.method == "POST" && r.path == path ? 1 : 0;
    return n;
  }
};

class RedirectedEndpointTest : public AnalyticsDeliveryTest, public ::testing::WithParamInterface<int> {};

TEST_P(RedirectedEndpointTest, ABatchAnsweredWithARedirectStaysAndIsDeliveredToTheEndpointLater) {
  // Atomic, so that the server's handler can read it off the thread on which the test clears it.
  std::atomic<bool> redirecting{true};
  LoopbackHttpServer server([&](const HttpRequestSeen& r) {
    HttpReply reply;
    if (r.path == "/batch" && redirecting) {
      reply.status = GetParam();
      reply.location = "/elsewhere";
    }
    return reply;
  });
  CurlWebClient client(queue, {});
  LocalAnalytics service(Options(server.Url("/batch")), &client, queue);
  service.LogEvent("Level_Completed");
  service.LogEvent("hint_no_pressed");
  service.Tick(0);
  // Ends on either outcome: a failure moves the next upload past the usual 30 seconds, a delivery
  // empties the queue. A redirect wrongly taken for a delivery therefore shows at the next check
  // and not as a timeout.
  ASSERT_TRUE(PumpUntil(queue, [&] { return service.NextUploadAt() > 30 || service.PendingUploadCount() == 0; }));
  EXPECT_EQ(service.PendingUploadCount(), 2u);
  EXPECT_TRUE(LoggedContaining("redirect")) << "--verbose says why the batch stayed";
  redirecting = false;
  // The handler now gives its default reply, and ticking at the scheduled time makes the retry due
  // at once.
  service.Tick(service.NextUploadAt());
  ASSERT_TRUE(PumpUntil(queue, [&] { return service.PendingUploadCount() == 0; }));
  // One post was redirected and one was delivered. A client that followed the redirect would show
  // up below as a request for the other path.
  EXPECT_EQ(Posts(server, "/batch"), 2);
  for (const HttpRequestSeen& r : server.Requests()) EXPECT_NE(r.path, "/elsewhere") << r.method;
}

// The parameter is the status the server answers with. The name generator gives names such as
// Status307, as gtest wants letters and digits there.
INSTANTIATE_TEST_SUITE_P(Statuses, RedirectedEndpointTest, ::testing::Values(301, 302, 303, 307, 308),
                         [](const auto& param) { return "Status" + std::to_string(param.param); });

// Every screen start asks for the report id; the report server reads the request and never
// answers. The uploads, on a server of their own, arrive meanwhile.
TEST_F(AnalyticsDeliveryTest, AHangingReportIdServerNeverHoldsTheUploads) {
  LoopbackHttpServer reports([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.neverAnswer = true;
    return reply;
  });
  LoopbackHttpServer endpoint([](const HttpRequestSeen&) { return HttpReply{}; });
  CurlWebClient::Options webOptions;
  // Bounds the request that gets no answer, so that the hanging transfer cannot outlast the test
  // by much.
  webOptions.totalTimeoutMs = 8000;
  CurlWebClient client(queue, webOptions);
  context.web = &client;
  ServiceSettings::Current().reportUrl = reports.Url("/report.json");
  LocalAnalytics service(Options(endpoint.Url("/batch")), &client, queue);
  for (int screen = 0; screen < 5; ++screen) GTil::Init(nullptr);
  // The fetch must have reached its server before the upload starts, or the upload would not be
  // running beside a hanging request.
  ASSERT_TRUE(PumpUntil(queue, [&] { return reports.Requests().size() == 1; }));
  service.LogEvent("Level_Completed");
  service.Tick(0);
  ASSERT_TRUE(PumpUntil(queue, [&] { return service.PendingUploadCount() == 0; }));
  EXPECT_EQ(Posts(endpoint, "/batch"), 1);
  EXPECT_EQ(reports.Requests().size(), 1u) << "one report-id fetch in flight at a time";
  reports.Stop();
  // The client is a local of this test, so the shared context must not keep pointing at it after
  // the test returns.
  context.web = &web;
}

// With room for three events, logging e0 to e4 pushes out e0 and e1. The loss is reported as an
// event of its own, outbox_dropped_2_events.
TEST_F(AnalyticsDeliveryTest, EventsGivenUpOverTheCapAreCountedWhenDeliveryResumes) {
  std::atomic<bool> up{false};
  LoopbackHttpServer server([&](const HttpRequestSeen&) {
    HttpReply reply;
    if (!up) reply.status = 503;
    return reply;
  });
  CurlWebClient client(queue, {});
  LocalAnalytics::Options options = Options(server.Url("/batch"));
  options.maxOutbox = 3;
  LocalAnalytics service(options, &client, queue);
  for (int i = 0; i < 5; ++i) service.LogEvent("e" + std::to_string(i));
  service.Tick(0);
  ASSERT_TRUE(PumpUntil(queue, [&] { return service.NextUploadAt() > 30; }));
  up = true;
  std::vector<std::string> events;
  // Rebuilds the list from the bodies of all requests so far, refused ones included. Finding a
  // name here does not prove delivery, which is why the wait below also wants an empty queue.
  const auto delivered = [&] {
    events.clear();
    for (const HttpRequestSeen& r : server.Requests())
      for (const auto& line : nlohmann::json::parse(r.body, nullptr, false)) events.push_back(line.value("event", ""));
    return std::find(events.begin(), events.end(), "outbox_dropped_2_events") != events.end();
  };
  double at = service.NextUploadAt();
  // Each poll moves the service's time on by 100 seconds, so a longer pause is passed after a few
  // polls and a follow-up batch gets its turn too.
  ASSERT_TRUE(PumpUntil(queue, [&] {
    service.Tick(at += 100);
    return service.PendingUploadCount() == 0 && delivered();
  }));
  EXPECT_NE(std::find(events.begin(), events.end(), "outbox_dropped_2_events"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "e4"), events.end());
}

}  // namespace
}  // namespace Lumora
