#include "screens/journey_end_screen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "screens/motion.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr int kStars = 7;

class JourneyEndController : public ScreenController {
 protected:
  void Start() override {
    ScreenController::Start();
    Timer::Schedule(this, 0.3f, [] { Sound::Play("win"); });
  }
};

// A ring of stars that arrive one after another around the headline.
void MakeStars(GameObject* canvas) {
  for (int i = 0; i < kStars; ++i) {
    const float a = std::numbers::pi_v<float> * (0.1f + 0.8f * static_cast<float>(i) / (kStars - 1));
    const Vec2 at{kScreenWidth / 2 + std::cos(a) * 170, 608 + std::sin(a) * 100};
    const float radius = i % 2 == 0 ? 20.f : 14.f;
    GameObject* star = MakePanel(canvas, "Star", at, {radius * 2, radius * 2}, Palette::kWhite.WithAlpha(0), 0);
    star->GetComponent<Image>()->paint = [radius](ShapePainter& p) { Icons::Star(p, 0, 0, radius); };
    Motion::PopIn(*star, 0.25f + 0.08f * static_cast<float>(i), 0.01f);
  }
}

}  // namespace

void BuildJourneyEndScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  MakeStars(canvas);
  MakeLabel(canvas, "Headline", "Journey complete!", {kScreenWidth / 2, 560}, {440, 50}, 36, Palette::kCream);
  MakeLabel(canvas, "Detail", "You have travelled the whole world:", {kScreenWidth / 2, 440}, {440, 30}, 20,
            Palette::kSoftWhite, false);
  MakeLabel(canvas, "Count", std::to_string(Journey::CityCount()) + " cities in 6 worlds, every level solved.",
            {kScreenWidth / 2, 410}, {440, 30}, 20, Palette::kSoftWhite, false);
  MakeLabel(canvas, "Replay", "Any level can be played again from the map.", {kScreenWidth / 2, 350}, {440, 26}, 17,
            Palette::kCream.WithAlpha(0.7f), false);
  GameObject* map = MakeButton(canvas, "MapButton", "WORLD MAP", {kScreenWidth / 2, 230}, {230, 66}, Palette::kOrange,
                               [&engine] { SceneFlow::ShowWorlds(engine); });
  Motion::Breathe(*map);
  MakeButton(canvas, "HomeButton", "HOME", {kScreenWidth / 2, 140}, {170, 54}, Palette::kGlow,
             [&engine] { SceneFlow::ShowHome(engine); });
  auto* controller = canvas->AddComponent<JourneyEndController>();
  MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowHome(engine); });
  controller->onKeys = [&engine](const Input& input) {
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) SceneFlow::ShowWorlds(engine);
  };
}

}  // namespace Lumora
