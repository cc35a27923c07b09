// Every button a player can press on a screen has its own room: a button drawn over another
// takes the other's presses and hides its label (a gift over the journal once did).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/gifts/gift_config.h"
#include "screens/scene_flow.h"

namespace Lumora {
namespace {

struct ButtonOverlapTest : GameScreenFixture {
  ButtonOverlapTest() {
    GiftConfig::Config = GiftConfig{};
    clock.now = 1'700'000'000.0;
    context.clock = &clock;
  }

  static void Collect(GameObject* object, std::vector<GameObject*>& buttons) {
    if (!object->ActiveInHierarchy()) return;
    if (object->GetComponent<Button>()) buttons.push_back(object);
    for (GameObject* child : object->children()) Collect(child, buttons);
  }
  static bool Within(const GameObject* inner, const GameObject* outer) {
    for (const GameObject* at = inner; at; at = at->parent())
      if (at == outer) return true;
    return false;
  }
  static bool Overlap(const RectF& a, const RectF& b) {
    constexpr float kTouch = 1;  // buttons may touch at an edge
    return a.x + kTouch < b.x + b.w && b.x + kTouch < a.x + a.w && a.y + kTouch < b.y + b.h && b.y + kTouch < a.y + a.h;
  }
  std::vector<std::string> Overlaps() const {
    std::vector<GameObject*> buttons;
    for (GameObject* root : engine.Roots()) Collect(root, buttons);
    std::vector<std::string> found;
    for (size_t i = 0; i < buttons.size(); ++i)
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        GameObject *a = buttons[i], *b = buttons[j];
        if (Within(a, b) || Within(b, a)) continue;  // a button inside another is part of it
        if (Overlap(ScreenRect(*a), ScreenRect(*b))) found.push_back(a->name + " over " + b->name);
      }
    return found;
  }
};

TEST_F(ButtonOverlapTest, NoButtonOfHomeOrOfALevelLiesOverAnother) {
  SceneFlow::ShowHome(engine);  // the wheel, the gift and the riddle all on offer
  Settle();
  EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "home";
  OpenLevel(0, 0, 0);
  EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << "a level";
}

}  // namespace
}  // namespace Lumora
