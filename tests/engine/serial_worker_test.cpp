#include "engine/serial_worker.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <vector>

namespace Lumora {
namespace {

// A job that holds the worker until the test lets it go, so that what waits behind it is known.
struct Gate {
  std::promise<void> entered, release;
  std::shared_future<void> released = release.get_future().share();
  std::function<void()> Job() {
    return [this] {
      entered.set_value();
      released.wait();
    };
  }
};

TEST(SerialWorkerTest, RunsJobsInOrderPastOneThatThrows) {
  std::vector<int> ran;
  {
    SerialWorker worker;
    worker.Post([&] { ran.push_back(1); });
    worker.Post([] { throw std::runtime_error("a bad job"); });
    worker.Post([&] { ran.push_back(3); });
    worker.Flush();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    worker.Post([&] { ran.push_back(4); });
  }  // destroying it runs what is still queued
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(SerialWorkerTest, ABoundedPostRefusesOnceTheQueueIsFullAndDroppedJobsNeverRun) {
  std::vector<int> ran;
  Gate gate;
  SerialWorker worker;
  worker.Post(gate.Job());
  gate.entered.get_future().wait();  // running, so no longer waiting in the queue
  EXPECT_TRUE(worker.TryPost([&] { ran.push_back(1); }, 2));
  EXPECT_TRUE(worker.TryPost([&] { ran.push_back(2); }, 2));
  EXPECT_FALSE(worker.TryPost([&] { ran.push_back(3); }, 2));
  worker.DropQueued();
  EXPECT_TRUE(worker.TryPost([&] { ran.push_back(4); }, 2));
  gate.release.set_value();
  worker.Flush();
  EXPECT_EQ(ran, (std::vector<int>{4}));
}

}  // namespace
}  // namespace Lumora
