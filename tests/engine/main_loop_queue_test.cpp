// Work from other threads reaches the game on the main thread, during a frame.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/engine.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(MainLoopQueue, WorkersResultsRunOnTheMainThreadInTheNextFrameInPostingOrder) {
  Engine engine;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<int> delivered;
  bool allOnMain = true;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([queue = engine.mainLoopQueue(), w, &delivered, &allOnMain, mainThread] {
      for (int i = 0; i < 100; ++i)
        queue->Post([=, &delivered, &allOnMain] {
          allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
          delivered.push_back(w * 1000 + i);
        });
    });
  for (std::thread& t : workers) t.join();
  EXPECT_TRUE(delivered.empty());  // nothing runs on the workers' threads or between frames
  engine.Step(kFrame);
  ASSERT_EQ(delivered.size(), 400u);
  EXPECT_TRUE(allOnMain);
  for (int w = 0; w < 4; ++w) {  // each worker's results keep their order
    int last = -1;
    for (int v : delivered)
      if (v / 1000 == w) {
        EXPECT_GT(v, last);
        last = v;
      }
  }
}

TEST(MainLoopQueue, WorkPostedWhileDeliveringWaitsForTheNextFrame) {
  Engine engine;
  std::vector<int> delivered;
  auto queue = engine.mainLoopQueue();
  queue->Post([&] {
    delivered.push_back(1);
    queue->Post([&] { delivered.push_back(2); });
  });
  engine.Step(kFrame);
  EXPECT_EQ(delivered, std::vector<int>{1});
  engine.Step(kFrame);
  EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
}

TEST(MainLoopQueue, APostAfterTheEngineHasGoneIsHarmless) {
  std::shared_ptr<MainLoopQueue> queue;
  {
    Engine engine;
    queue = engine.mainLoopQueue();
  }
  bool ran = false;
  std::thread late([&] { queue->Post([&] { ran = true; }); });
  late.join();
  EXPECT_FALSE(queue->Empty());
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace Lumora
