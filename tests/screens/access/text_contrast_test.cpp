// Every text the screens draw stands out from what is drawn behind it: at least 4.5:1 in the
// normal look, at least 7:1 with high contrast. The colours are those the drawer hands the
// renderer, so a change of palette, layout or opacity is judged as the player would see it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "../game_screen_fixture.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "reward_screens.h"
#include "screens/scene_flow.h"
#include "support/contrast_probe.h"
#include "ui/access/access_settings.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

std::string Rgb(Color c) {
  char text[40];
  std::snprintf(text, sizeof text, " #%02X%02X%02X/%.2f", static_cast<int>(c.r * 255 + 0.5f),
                static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f), c.a);
  return text;
}

struct TextContrastTest : GameScreenFixture, ::testing::WithParamInterface<bool> {
  ContrastProbe probe;
  std::vector<std::string> failures;
  // High contrast as a player puts it on: its look, board and text alike.
  TextContrastTest() { AccessSettings::SetHighContrast(GetParam()); }
  ~TextContrastTest() override { AccessSettings::Reset(); }

  // Where the captions of buttons that can do nothing now stand (a look already in use): as
  // the accessibility guidelines have it, an inactive control's text is free of the minimum.
  std::vector<std::pair<std::string, RectF>> InactiveCaptions() const {
    std::vector<std::pair<std::string, RectF>> out;
    const std::vector<GameObject*> roots = engine.Roots();
    std::vector<const GameObject*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      if (const Button* button = o->GetComponent<Button>(); button && !button->interactable)
        if (const TextLabel* caption = o->GetComponentInChildren<TextLabel>())
          out.push_back({caption->text, ScreenRect(*o)});
      for (const GameObject* child : o->children()) stack.push_back(child);
    }
    return out;
  }
  bool Inactive(const ContrastProbe::DrawnText& t, const std::vector<std::pair<std::string, RectF>>& inactive) const {
    const Vec2 centre{t.box.x + t.box.w / 2, t.box.y + t.box.h / 2};
    return std::any_of(inactive.begin(), inactive.end(),
                       [&](const auto& c) { return c.first == t.text && c.second.Contains(centre); });
  }

  void Judge(const std::string& screen) {
    const float least = GetParam() ? 7.f : 4.5f;
    SceneDrawer::Draw(engine, probe, Palette::kBackground);
    const auto inactive = InactiveCaptions();
    for (const ContrastProbe::DrawnText& t : probe.texts)
      if (t.ratio < least && !probe.Hidden(t) && !Inactive(t, inactive))
        failures.push_back(screen + ": \"" + t.text + "\" " + std::to_string(t.ratio) + Rgb(t.colour) + " on" +
                           Rgb(t.behind));
  }
  void Screen(const std::string& name, const std::function<void()>& open) {
    open();
    Settle();
    Judge(name);
  }
};

TEST_P(TextContrastTest, EveryTextOnEveryScreen) {
  Screen("first", [&] { SceneFlow::ShowFirst(engine); });
  Screen("home", [&] { SceneFlow::ShowHome(engine); });
  Screen("settings", [&] { DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::STACK); });
  Screen("map", [&] { SceneFlow::ShowWorlds(engine); });
  Screen("levels", [&] { SceneFlow::ShowLevels(engine); });
  Screen("game", [&] { OpenLevel(0, 0, 0); });
  // A word being spelled (its preview and the selected letters), then judged wrong, then found.
  for (const char* typed : {"ta", "e"}) {
    for (const char* c = typed; *c; ++c) engine.input().Push(KeyDown{Key::Other, *c});
    Frames(1);
    Judge(*typed == 't' ? "spelling" : "spelled");
  }
  engine.input().Push(KeyDown{Key::Enter, 0});
  Frames(1);
  Judge("a judged word");
  Frames(120);
  Judge("a found row");
  Screen("pause", [&] { DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::STACK); });
  for (const ScreenVisit& visit : RewardScreens(*this)) Screen(visit.name, visit.open);
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Looks, TextContrastTest, ::testing::Values(false, true),
                         [](const auto& look) { return look.param ? "HighContrast" : "Normal"; });

}  // namespace
}  // namespace Lumora
