#include "platform/desktop/process_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace Lumora {

namespace {

// Starts the program with its output into `outputFd` (-1: nowhere) and, once started, runs
// `started` (which reads that output) before waiting for it.
template <class Started>
int Run(const std::vector<std::string>& argv, int outputFd, Started started) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // The child's own messages ("Failed to connect to bus" without a user session) are not the
  // player's business: its exit status says whether it worked.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  if (outputFd >= 0) posix_spawn_file_actions_adddup2(&quiet, outputFd, STDOUT_FILENO);
  else posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  started();
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& argv) {
  return Run(argv, -1, [] {});
}

std::optional<std::string> RunAndRead(const std::vector<std::string>& argv) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  std::string output;
  const int status = Run(argv, pipeFds[1], [&] {
    close(pipeFds[1]);  // the child holds the only writing end now: its exit ends the reading
    pipeFds[1] = -1;
    char buffer[256];
    for (;;) {
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      output.append(buffer, static_cast<size_t>(n));
    }
  });
  if (pipeFds[1] >= 0) close(pipeFds[1]);
  close(pipeFds[0]);
  if (status != 0) return std::nullopt;
  return output;
}

}  // namespace Lumora
