#include "screens/first_screen.h"

#include "engine/engine.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "screens/logo.h"
#include "screens/motion.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "services/analytics/analytics_events.h"
#include "services/privacy/privacy_panels.h"
#include "services/privacy/privacy_policy_manager.h"
#include "storage/pref_access.h"
#include "ui/dialog_controller.h"
#include "ui/focus_ring.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;

// Counts this run once, however often the first screen shows: the run's mark is an object
// that outlives every screen of this engine.
constexpr const char* kRunMark = "RunCounted";

std::function<void(Engine&)>& AfterAnswers() {
  static std::function<void(Engine&)> next;
  return next;
}

void LeadOn(Engine& engine) {
  std::function<void(Engine&)> next = std::move(AfterAnswers());
  AfterAnswers() = nullptr;
  if (next) next(engine);
  else SceneFlow::ShowHome(engine);
}

void CountRun(Engine& engine) {
  if (engine.Find(kRunMark)) return;
  engine.DontDestroyOnLoad(engine.CreateObject(kRunMark));
  // The runs before this one: a first run reports nothing.
  const int returns = ReadPref(PrefCatalog::PlayersTotalReturns);
  if (returns > 0) AnalyticsEvents::PlayersTotalReturns(returns);
  WritePref(PrefCatalog::PlayersTotalReturns, returns + 1);
}

class FirstController : public ScreenController {
 public:
  bool asking = false;  // the privacy questions are up: home waits for their answer

 protected:
  void Start() override {
    ScreenController::Start();
    CountRun(engine());
    if (!asking) Timer::Schedule(this, FirstScreen::kHoldSeconds, [this] { SceneFlow::ShowHome(engine()); });
  }
};

}  // namespace

void FirstScreen::LeadOnTo(std::function<void(Engine&)> next) { AfterAnswers() = std::move(next); }

void BuildFirstScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  Motion::PopIn(*Logo::Make(canvas, 440), 0.05f, 0.8f);
  auto* controller = canvas->AddComponent<FirstController>();
  if (!PrivacyPolicyManager::Answered()) {
    // The consent (or the age) is asked first; its answer leads home, nothing else does.
    controller->asking = true;
    PrivacyPanels::Build(canvas)->loadMain = [&engine] { LeadOn(engine); };
    // The keyboard answers the questions too: the ring walks the panel that is up.
    MakeScreenDialogs(canvas, [&engine] { engine.RequestQuit(); })->focus->screenScope = canvas;
    return;
  }
  // The whole screen is the way on: a tap or a key skips the wait.
  GameObject* tapArea = engine.CreateObject("TapToContinue", canvas);
  tapArea->localPosition = {kScreenWidth / 2, kScreenHeight / 2, 0};
  tapArea->size = {kScreenWidth, kScreenHeight};
  tapArea->AddComponent<Button>()->onClick = [&engine] { SceneFlow::ShowHome(engine); };
  // The name is on its way home: the back key, like any other, only hurries it there.
  MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowHome(engine); });
  controller->onKeys = [&engine](const Input& input) {
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) SceneFlow::ShowHome(engine);
  };
}

}  // namespace Lumora
