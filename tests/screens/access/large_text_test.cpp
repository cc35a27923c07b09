// At the largest text size (150 %) every screen still reads: no text runs out of the shape it
// sits in (a button, a card, a cell) or onto another text, judged from where the drawer puts
// each text at 150 % against where it put it at 100 %.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../game_screen_fixture.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "reward_screens.h"
#include "screens/home_screen.h"
#include "screens/scene_flow.h"
#include "support/contrast_probe.h"
#include "ui/dialog_controller.h"
#include "ui/palette.h"

namespace Lumora {
namespace {

bool Inside(const RectF& inner, const RectF& outer) {
  constexpr float kSlack = 4;  // pixels: the measured box includes the line's spacing above and below
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}
bool Overlap(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Box(const RectF& r) {
  return "[" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h)) + "]";
}

struct LargeTextTest : GameScreenFixture {
  ContrastProbe normal, large;
  std::vector<std::string> problems;
  ~LargeTextTest() override { TextLabel::SetTextScale(1); }

  void Judge(const std::string& screen) {
    TextLabel::SetTextScale(1);
    SceneDrawer::Draw(engine, normal, Palette::kBackground);
    TextLabel::SetTextScale(1.5f);
    SceneDrawer::Draw(engine, large, Palette::kBackground);
    TextLabel::SetTextScale(1);
    ASSERT_EQ(normal.texts.size(), large.texts.size()) << screen;
    for (size_t i = 0; i < large.texts.size(); ++i) {
      const ContrastProbe::DrawnText& n = normal.texts[i];
      const ContrastProbe::DrawnText& l = large.texts[i];
      const std::string name = screen + ": \"" + l.text + "\"";
      if (normal.Hidden(n)) continue;
      const bool onScreen = n.box.x >= 0 && n.box.y >= 0 && n.box.x + n.box.w <= 480 && n.box.y + n.box.h <= 800;
      if (onScreen && (l.box.x < 0 || l.box.y < 0 || l.box.x + l.box.w > 480 || l.box.y + l.box.h > 800))
        problems.push_back(name + " runs off the screen");
      // The smallest shape that held the text at 100 % still holds it.
      if (const std::optional<RectF> holder = normal.SmallestFillHolding(n.box, n.drawnAfterFills);
          holder && !Inside(l.box, *holder))
        problems.push_back(name + " runs out of the shape it sits in " + Box(*holder) + ": " + Box(n.box) + " -> " +
                           Box(l.box));
      for (size_t j = i + 1; j < large.texts.size(); ++j)
        if (!normal.Hidden(normal.texts[j]) && Overlap(l.box, large.texts[j].box) &&
            !Overlap(n.box, normal.texts[j].box))
          problems.push_back(name + " runs onto \"" + large.texts[j].text + "\"");
    }
  }
  void Screen(const std::string& name, const std::function<void()>& open) {
    open();
    Settle();
    Judge(name);
  }
};

TEST_F(LargeTextTest, EveryScreenHasRoomForTheLargestText) {
  Screen("first", [&] { SceneFlow::ShowFirst(engine); });
  Screen("home", [&] { SceneFlow::ShowHome(engine); });
  Screen("settings", [&] { DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::STACK); });
  Screen("map", [&] { SceneFlow::ShowWorlds(engine); });
  Screen("levels", [&] { SceneFlow::ShowLevels(engine); });
  Screen("game", [&] { OpenLevel(0, 0, 0); });
  Screen("pause", [&] { DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::STACK); });
  for (const ScreenVisit& visit : RewardScreens(*this)) Screen(visit.name, visit.open);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace Lumora
