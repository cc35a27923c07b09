#pragma once
// Runs a main-thread queue until a condition holds, the way the frame loop would, for tests
// that wait on a real worker thread (a web request to a loopback server). Bounded in wall
// time so a broken worker fails the test instead of hanging it.
#include <chrono>
#include <thread>

#include "engine/main_thread_queue.h"

namespace LumoraTest {

template <class Condition>
bool PumpUntil(Lumora::MainThreadQueue& queue, Condition done,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (queue.RunPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace LumoraTest
