// One frame of the engine loop, headless and without drawing: 1,000 active objects with
// an updating component, 200 running tweens and 100 pending delayed tasks.
// An event raised to 10 listeners (Action<int>), beside the same 10 calls through a plain
// vector of std::function, measured in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/engine.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace Lumora {
namespace {

class Spinner : public Component {
 protected:
  void Update() override { gameObject().localRotation += 30.f * engine().clock().deltaTime(); }
};

void BM_EngineFrame(benchmark::State& state) {
  Engine engine;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = engine.CreateObject("o" + std::to_string(i));
    o->AddComponent<Spinner>();
    objects.push_back(o);
  }
  constexpr float kFrame = 1.f / 60.f;
  long frame = 0;
  for (auto _ : state) {
    // Keep the load steady: tweens restart when they end and tasks are topped up.
    if (frame % 60 == 0) {
      state.PauseTiming();
      for (int i = 0; i < 200; ++i) {
        Tweens::Cancel(*objects[i]);
        Tweens::MoveLocal(*objects[i], {float(i % 7), float(i % 5), 0}, 10.f);
      }
      for (int i = 0; i < 100; ++i) {
        Component* host = objects[500 + i]->components().front().get();
        host->StopAllWork();
        Timer::Schedule(host, 100.f, [] {});
      }
      state.ResumeTiming();
    }
    engine.Step(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

constexpr int kListeners = 10;

void BM_ActionRaise10Listeners(benchmark::State& state) {
  Action<int> balanceChanged;
  int sum = 0;
  for (int i = 0; i < kListeners; ++i) balanceChanged.Subscribe([&sum, i](int v) { sum += v + i; });
  int value = 0;
  for (auto _ : state) {
    balanceChanged.Raise(++value);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ActionRaise10Listeners);

// Baseline: the same listeners called from a plain vector, no unsubscribe safety, no containment.
void BM_PlainCalls10Listeners(benchmark::State& state) {
  std::vector<std::function<void(int)>> listeners;
  int sum = 0;
  for (int i = 0; i < kListeners; ++i) listeners.emplace_back([&sum, i](int v) { sum += v + i; });
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (const auto& listener : listeners) listener(value);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainCalls10Listeners);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
