// One frame of the engine loop, headless and without drawing: 1,000 active objects with
// an updating component, 200 running tweens and 100 pending delayed tasks.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
