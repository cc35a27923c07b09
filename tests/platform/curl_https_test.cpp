// HTTPS is verified: a loopback TLS server (the openssl command's own test server, on
// 127.0.0.1, ended by the test) whose certificate nobody signed is refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/main_thread_queue.h"
#include "platform/desktop/curl_web_client.h"
#include "support/main_loop_pump.h"

extern char** environ;

namespace Lumora {
namespace {

// Starts argv[0], looked up on PATH, with its output thrown away, and gives its pid or -1. The
// pointers in args borrow the strings of argv, so argv must live until the spawn returns. A
// started child has to be handed to Wait, or it stays behind as a zombie.
pid_t Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  return error == 0 ? pid : -1;
}

// Retries when a signal interrupts the wait. A child ended by a signal has no exit status and
// gives -1.
int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A port that was free a moment ago on 127.0.0.1.
int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The zeroed address leaves sin_port at 0, which asks the kernel to pick a port; getsockname
  // then reads back which one.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// A bare TCP connect with no TLS handshake. A probe that succeeds uses up one of the connections
// the server's -naccept 4 allows.
bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

TEST(CurlHttps, AServerWithAnUnsignedCertificateIsRefused) {
  const auto dir = std::filesystem::temp_directory_path() / ("lumora_tls_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
  // -nodes leaves the key without a passphrase, so the server can load it with nobody there to
  // type one.
  const pid_t maker = Spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                             "-days", "1", "-keyout", key, "-out", cert});
  if (maker < 0 || Wait(maker) != 0) GTEST_SKIP() << "the openssl command is not available";

  const int port = FreeLoopbackPort();
  const pid_t server = Spawn({"openssl", "s_server", "-quiet", "-www", "-naccept", "4", "-accept",
                              "127.0.0.1:" + std::to_string(port), "-cert", cert, "-key", key});
  ASSERT_GT(server, 0);
  // Up to 200 tries 10 ms apart, about two seconds, for the server to start listening.
  for (int i = 0; i < 200 && !Accepts(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  MainThreadQueue queue;
  std::optional<WebResponse> answer;
  {
    CurlWebClient client(queue, {});
    client.Get("https://127.0.0.1:" + std::to_string(port) + "/", [&](const WebResponse& r) { answer = r; });
    EXPECT_TRUE(LumoraTest::PumpUntil(queue, [&] { return answer.has_value(); }));
  }
  ::kill(server, SIGTERM);
  Wait(server);
  std::filesystem::remove_all(dir);

  // Fatal checks come after the server is ended and the folder removed, so a failure here leaves
  // neither behind.
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(answer->ok);
  EXPECT_TRUE(answer->body.empty());
  // The error must name the certificate: a server that never came up would also give a failed
  // answer.
  EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
}

}  // namespace
}  // namespace Lumora
