/*
 * Hands a URL to a desktop opener program as a separate process. Open filters the URL with
 * IsOpenableUrl before spawn_ sees it, and turns exceptions into a logged false.
 */
#include "platform/desktop/xdg_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/debugger.h"

extern char** environ;

namespace Lumora {

bool XdgUrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // These pointers borrow from argv, which outlives the spawn call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // The result is the error number itself; errno isn't used.
  const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (error != 0) {
    Debugger::Log("cannot start " + argv[0] + ": " + std::strerror(error));
    return false;
  }
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait, and giving up then would leave a zombie.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return true;
}

XdgUrlOpener::XdgUrlOpener(Spawner spawn, std::string program)
    : spawn_(std::move(spawn)), program_(std::move(program)) {}

bool XdgUrlOpener::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Debugger::Log("refused to open a URL that is not http, https or file: " + std::string(url.substr(0, 200)));
    return false;
  }
  try {
    return spawn_ && spawn_({program_, std::string(url)});
  } catch (...) {
    Debugger::Log("opening a URL failed");
    return false;
  }
}

}  // namespace Lumora
