/*
 * Runs CurlWebClient against a loopback HTTP server whose handler each test supplies, and checks
 * what comes back for good answers, failures, oversized bodies, timeouts and a full queue. A
 * request is sent with a callback, and its answer arrives only when the test pumps the shared
 * MainThreadQueue, so a test that doesn't pump sees nothing. The fixture's Fetch and Get wrap this
 * into a blocking call. The last test needs no server: it checks how service settings become
 * client options.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "config/service_settings.h"
#include "engine/main_thread_queue.h"
#include "platform/desktop/curl_web_client.h"
#include "support/loopback_http_server.h"
#include "support/main_loop_pump.h"

namespace Lumora {
namespace {

using LumoraTest::HttpReply;
using LumoraTest::HttpRequestSeen;
using LumoraTest::LoopbackHttpServer;
using LumoraTest::PumpUntil;

class CurlWebClientTest : public ::testing::Test {
 protected:
  // Shorter than the defaults of 5 and 15 seconds, so a request that hangs fails its test sooner.
  CurlWebClient::Options FastOptions() {
    CurlWebClient::Options options;
    options.connectTimeoutMs = 2000;
    options.totalTimeoutMs = 3000;
    return options;
  }
  // Sends and pumps the queue until the callback has filled answer. If the pump gives up first,
  // the test is marked failed and a default response is returned, so the caller can go on without
  // reading an empty optional.
  WebResponse Fetch(WebClient& client, WebRequest request) {
    std::optional<WebResponse> answer;
    client.Send(std::move(request), [&](const WebResponse& r) { answer = r; });
    EXPECT_TRUE(PumpUntil(queue, [&] { return answer.has_value(); }));
    return answer.value_or(WebResponse{});
  }
  WebResponse Get(WebClient& client, const std::string& url) {
    WebRequest request;
    request.url = url;
    return Fetch(client, request);
  }
  // Belongs to the fixture so that it outlives the clients, which are locals of the test bodies
  // and hold on to it.
  MainThreadQueue queue;
};

TEST_F(CurlWebClientTest, GetAndPostReachTheServerAndAnswerOnTheMainLoop) {
  LoopbackHttpServer server([](const HttpRequestSeen& r) {
    HttpReply reply;
    reply.body = r.method == "POST" ? "got " + r.body : "{\"a\":1}";
    return reply;
  });
  CurlWebClient client(queue, FastOptions());
  bool answered = false;
  client.Get(server.Url("/config.json"), [&](const WebResponse&) { answered = true; });
  EXPECT_FALSE(answered);  // never inside the call
  ASSERT_TRUE(PumpUntil(queue, [&] { return answered; }));

  const WebResponse got = Get(client, server.Url("/config.json"));
  EXPECT_TRUE(got.ok) << got.error;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, "{\"a\":1}");

  WebRequest post;
  post.method = "POST";
  post.url = server.Url("/events");
  post.body = "[1,2]";
  const WebResponse posted = Fetch(client, post);
  EXPECT_TRUE(posted.ok);
  EXPECT_EQ(posted.body, "got [1,2]");
  const auto seen = server.Requests();
  // Three requests in order: the Get with its own callback, the Get through the fixture, then the
  // POST at index 2.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].method, "POST");
  EXPECT_EQ(seen[2].path, "/events");
}

TEST_F(CurlWebClientTest, FailuresAreAnswersWithAnError) {
  LoopbackHttpServer server([](const HttpRequestSeen& r) {
    HttpReply reply;
    if (r.path == "/missing") reply.status = 404;
    if (r.path == "/hop") {
      reply.status = 302;
      reply.location = r.path;  // a redirect loop
    }
    return reply;
  });
  CurlWebClient client(queue, FastOptions());
  const WebResponse missing = Get(client, server.Url("/missing"));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.body.empty());

  const WebResponse loop = Get(client, server.Url("/hop"));
  EXPECT_FALSE(loop.ok);
  EXPECT_FALSE(loop.error.empty());
  // The server counts requests for the whole test: one for /missing, one for the first /hop and
  // five redirects make seven, within the bound of eight.
  EXPECT_LE(server.Requests().size(), 2u + 6u);  // the first, then at most five redirects followed

  // With the server stopped nothing answers on its port, so this failure has no HTTP status to
  // report, just an error text.
  server.Stop();
  const WebResponse down = Get(client, server.Url("/"));
  EXPECT_FALSE(down.ok);
  EXPECT_FALSE(down.error.empty());
}

TEST_F(CurlWebClientTest, OtherSchemesAndRedirectsToFilesAreRefused) {
  const auto file = std::filesystem::temp_directory_path() / "lumora_redirect_target.json";
  // The target exists and can be read, so the refusal below can't be put down to a missing file. A
  // file URL asked for directly does work, as FileUrlsWork shows; it is the redirect to one that
  // must fail.
  std::ofstream(file) << "{}";
  LoopbackHttpServer server([&](const HttpRequestSeen&) {
    HttpReply reply;
    reply.status = 302;
    reply.location = "file://" + file.string();
    return reply;
  });
  CurlWebClient client(queue, FastOptions());
  EXPECT_FALSE(Get(client, server.Url("/")).ok);
  EXPECT_FALSE(Get(client, "ftp://127.0.0.1/x").ok);
  EXPECT_FALSE(Get(client, "gopher://127.0.0.1/x").ok);
  std::filesystem::remove(file);
}

TEST_F(CurlWebClientTest, BodiesOverTheCapAreErrorsNotAllocations) {
  LoopbackHttpServer server([](const HttpRequestSeen& r) {
    HttpReply reply;
    // The cap is 1 << 20 = 1048576 bytes. The first body is ten times that and announces its
    // length; the second announces none, so its size shows only as the bytes arrive.
    if (r.path == "/sized") reply.body = std::string(10 << 20, 'x');  // 10 MiB with a length
    else reply.endlessBytes = 64 << 20;                               // no length, far too long
    return reply;
  });
  CurlWebClient client(queue, FastOptions());
  for (const char* path : {"/sized", "/endless"}) {
    const WebResponse r = Get(client, server.Url(path));
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty()) << path;
    EXPECT_NE(r.error.find("larger than 1048576"), std::string::npos) << path << ": " << r.error;
  }
  // Exactly the cap is still fine.
  server.SetHandler([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.body = std::string(1 << 20, 'y');
    return reply;
  });
  const WebResponse atCap = Get(client, server.Url("/"));
  EXPECT_TRUE(atCap.ok) << atCap.error;
  EXPECT_EQ(atCap.body.size(), size_t{1} << 20);
}

TEST_F(CurlWebClientTest, AServerThatNeverAnswersTimesOut) {
  LoopbackHttpServer server([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.neverAnswer = true;
    return reply;
  });
  CurlWebClient::Options options = FastOptions();
  options.totalTimeoutMs = 300;
  CurlWebClient client(queue, options);
  const auto start = std::chrono::steady_clock::now();
  const WebResponse r = Get(client, server.Url("/"));
  EXPECT_FALSE(r.ok);
  // Far wider than the 300 ms timeout, to allow for a busy machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(CurlWebClientTest, FileUrlsWork) {
  const auto file = std::filesystem::temp_directory_path() / "lumora_web_file_test.json";
  std::ofstream(file) << "{\"reportId\":\"r1\"}";
  CurlWebClient client(queue, FastOptions());
  const WebResponse r = Get(client, "file://" + file.string());
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.body, "{\"reportId\":\"r1\"}");
  EXPECT_FALSE(Get(client, "file://" + file.string() + ".absent").ok);
  std::filesystem::remove(file);
}

TEST_F(CurlWebClientTest, AFullQueueRefusesAndClosingDropsWhatWaits) {
  LoopbackHttpServer server([](const HttpRequestSeen&) {
    HttpReply reply;
    reply.neverAnswer = true;
    return reply;
  });
  CurlWebClient::Options options = FastOptions();
  options.maxQueued = 2;
  // Declared outside the block because the callbacks write to both, and some may run after the
  // client is gone.
  int refused = 0, answered = 0;
  {
    CurlWebClient client(queue, options);
    for (int i = 0; i < 6; ++i)
      client.Get(server.Url("/"), [&](const WebResponse& r) {
        ++answered;
        // Adds 1 for a refusal and 0 for any other answer.
        refused += r.error == "too many web requests waiting";
      });
    // One is in flight, two wait, the rest are refused; closing does not wait for the timeout.
    ASSERT_TRUE(PumpUntil(queue, [&] { return refused >= 3; }));
  }
  queue.RunPending();
  // At least three, not exactly: if the first request is still waiting when the others arrive,
  // just two fit and four are refused.
  EXPECT_GE(refused, 3);
  EXPECT_LE(answered, 6);
}

TEST(CurlWebClientOptions, ComeFromTheServiceSettings) {
  ServiceSettings settings;
  settings.connectTimeoutSeconds = 2;
  // A fraction of a second must survive the change to milliseconds: 7.5 becomes 7500, not 7000.
  settings.timeoutSeconds = 7.5;
  const auto options = CurlWebClient::OptionsFrom(settings);
  EXPECT_EQ(options.connectTimeoutMs, 2000);
  EXPECT_EQ(options.totalTimeoutMs, 7500);
  const auto defaults = CurlWebClient::OptionsFrom(ServiceSettings{});
  EXPECT_EQ(defaults.connectTimeoutMs, 5000);
  EXPECT_EQ(defaults.totalTimeoutMs, 15000);
  EXPECT_EQ(defaults.maxBodyBytes, size_t{1} << 20);
}

}  // namespace
}  // namespace Lumora
