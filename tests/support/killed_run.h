#pragma once
// A run of the game that ends by SIGKILL: `work` runs in a forked child and kills it where it
// stands with KillHere() (or earlier, from a store hook), inside the scope of everything it
// built, so no destructor and no clean-up runs, as if the power went. A child whose work
// returns instead is not counted as killed. The child may report numbers back (the prize it drew, the balance it saw)
// before it dies; the parent then opens the same data dir and checks what survived.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace LumoraTest {

struct KilledRun {
  bool killed = false;        // the child ended by SIGKILL, not by an error of its own
  std::vector<int> reported;  // what it reported, in order
};

// Reports one number from the child to the parent.
using Report = std::function<void(int)>;

// Kills the calling process where it stands.
[[noreturn]] inline void KillHere() {
  raise(SIGKILL);
  _exit(99);
}

inline KilledRun RunKilled(const std::function<void(const Report&)>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(fds[0]);
    const Report report = [out = fds[1]](int value) {
      if (write(out, &value, sizeof value) != sizeof value) _exit(98);
    };
    try {
      work(report);
    } catch (...) {
      _exit(96);  // never back into the test runner's own process
    }
    _exit(97);
  }
  close(fds[1]);
  KilledRun run;
  int value = 0;
  while (read(fds[0], &value, sizeof value) == sizeof value) run.reported.push_back(value);
  close(fds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) == child) run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return run;
}

}  // namespace LumoraTest
