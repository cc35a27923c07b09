/*
 * Answers HTTP requests from a background thread, so a test can drive a real client against a real
 * socket. The constructor binds and listens before it starts the thread, so a client may connect
 * as soon as the object exists. For each connection the thread reads one request, records it, asks
 * the handler for a reply, sends that and closes the socket. The mutex guards the handler and the
 * recorded requests, which the test's own thread also reaches; the stop flag and its condition
 * variable cut the waits short.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace LumoraTest {
namespace {

// send() may take only part of the data, so this goes on from the first unsent byte. MSG_NOSIGNAL
// makes a client that hung up an error return here; a SIGPIPE would end the whole test process by
// default.
bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::string StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler, int maxConnections, std::chrono::seconds lifetime)
    : handler_(std::move(handler)),
      maxConnections_(maxConnections),
      deadline_(std::chrono::steady_clock::now() + lifetime) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) throw std::runtime_error("socket");
  const int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname() below reads back which one it gave.
  addr.sin_port = 0;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 8) != 0) {
    ::close(listenFd_);
    throw std::runtime_error("bind 127.0.0.1");
  }
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  // Started last, because Serve() reads the listening socket without the lock.
  thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

void LoopbackHttpServer::Stop() {
  {
    // Set under the mutex: otherwise the notify could fall between a waiter's look at the flag and
    // its sleep, and be missed.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopWake_.notify_all();
  // Joined before the listening socket is closed, so Serve() never polls a closed descriptor. The
  // two checks let the destructor run after an explicit Stop().
  if (thread_.joinable()) thread_.join();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<HttpRequestSeen> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackHttpServer::SetHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

// True if the whole delay passed, false if the server was stopped first.
bool LoopbackHttpServer::WaitOrStop(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopWake_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

void LoopbackHttpServer::Serve() {
  int served = 0;
  while (!stopping_ && served < maxConnections_ && std::chrono::steady_clock::now() < deadline_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The short wait lets the loop look at its stop flag and limits again; a blocking accept()
    // would leave Stop() stuck in join().
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++served;
    HandleConnection(fd);
    ::close(fd);
  }
}

void LoopbackHttpServer::HandleConnection(int fd) {
  std::string data;
  char buffer[4096];
  size_t headerEnd = std::string::npos;
  size_t contentLength = 0;
  const auto readDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!stopping_ && std::chrono::steady_clock::now() < readDeadline) {
    // The 4 is the blank line's "\r\n\r\n": with headers ending at 60 and a body of 10, the
    // request is whole at 74 bytes.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    data.append(buffer, static_cast<size_t>(n));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      std::string headers = data.substr(0, headerEnd);
      // Header names may come in any case. The 15 below is the length of "content-length:", and
      // stoul skips the space after it.
      for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const size_t at = headers.find("content-length:");
      if (at != std::string::npos) contentLength = std::stoul(headers.substr(at + 15));
    }
  }
  if (headerEnd == std::string::npos) return;
  HttpRequestSeen seen;
  const std::string line = data.substr(0, data.find("\r\n"));
  // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 2 characters from 5.
  const size_t sp1 = line.find(' '), sp2 = line.find(' ', sp1 + 1);
  seen.method = line.substr(0, sp1);
  seen.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
  seen.body = data.substr(headerEnd + 4, contentLength);
  Handler handler;
  {
    // Recorded before the reply goes out, so a client that has its answer finds the request in
    // Requests(). The handler is copied to run without the lock, and may itself call Requests() or
    // SetHandler().
    std::lock_guard lock(mutex_);
    requests_.push_back(seen);
    handler = handler_;
  }
  const HttpReply reply = handler ? handler(seen) : HttpReply{};
  if (reply.neverAnswer) {
    WaitOrStop(std::chrono::seconds(30));
    return;
  }
  if (reply.delay.count() > 0 && !WaitOrStop(reply.delay)) return;
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n" +
                     "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
  if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
  // With no Content-Length the body ends only when the connection closes. Chunks go out whole, so
  // 100000 bytes asked for become two chunks, 131072 bytes.
  if (reply.endlessBytes > 0) {
    if (!SendAll(fd, head + "\r\n")) return;
    const std::string chunk(64 * 1024, 'x');
    for (size_t sent = 0; sent < reply.endlessBytes && !stopping_; sent += chunk.size())
      if (!SendAll(fd, chunk)) return;  // the client hung up: that is what we wanted
    return;
  }
  SendAll(fd, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
}

}  // namespace LumoraTest
