#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/main_thread_queue.h"

namespace Lumora {
namespace {

TEST(MainThreadQueue, WorkFromOtherThreadsRunsOnlyWhenTheMainLoopAsks) {
  MainThreadQueue queue;
  std::vector<int> ran;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&queue, &ran, i] {
      for (int j = 0; j < 100; ++j) queue.Post([&ran, i] { ran.push_back(i); });
    });
  for (auto& t : threads) t.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(queue.RunPending(), 400u);
  EXPECT_EQ(ran.size(), 400u);
}

TEST(MainThreadQueue, WorkPostedWhileRunningWaitsAndAThrowDoesNotStopTheRest) {
  MainThreadQueue queue;
  int later = 0, after = 0;
  queue.Post([&] { queue.Post([&] { ++later; }); });
  queue.Post([] { throw std::runtime_error("boom"); });
  queue.Post([&] { ++after; });
  EXPECT_EQ(queue.RunPending(), 3u);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(queue.RunPending(), 1u);
  EXPECT_EQ(later, 1);
}

TEST(MainThreadQueue, TheEngineRunsItAtTheStartOfAFrame) {
  Engine engine;
  int ran = 0;
  engine.mainThread().Post([&] { ++ran; });
  EXPECT_EQ(ran, 0);
  engine.Step(1.f / 60);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace Lumora
