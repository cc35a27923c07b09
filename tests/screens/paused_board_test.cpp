// While the pause menu is up nothing on the game screen but its dialogs moves or changes: no
// tween, no hop of the hint bulb, no balloon, no wheel, no clock; and all of it goes on after.
// Frames are compared object by object, from the frame the menu is asked for.
#include "game_screen_fixture.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "board/hints/flying_gift_manager.h"
#include "board/level/cell.h"
#include "engine/widgets.h"
#include "rewards/gifts/gift_config.h"
#include "rewards/notifications/push_notification_drevak.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"

namespace Lumora {
namespace {

struct Look {
  Vec3 position, scale;
  float rotation = 0, alpha = 1;
  bool active = true;
  std::string text;
  bool operator==(const Look& o) const {
    constexpr float kStill = 1e-4f;
    const auto apart = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z); };
    return apart(position, o.position) <= kStill && apart(scale, o.scale) <= kStill &&
           std::abs(rotation - o.rotation) <= 0.01f && std::abs(alpha - o.alpha) <= 1e-3f && active == o.active &&
           text == o.text;
  }
};
using Looks = std::map<std::string, Look>;

std::string PathOf(const GameObject* object) {
  std::string path;
  for (const GameObject* o = object; o; o = o->parent()) path = "/" + o->name + path;
  return path;
}

// Everything but the dialogs, which come and go on their own.
void Walk(const GameObject& object, float alpha, Looks& out) {
  if (object.IsDestroyed() || object.name == DialogLayer::kObjectName) return;
  if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
  Look look{object.WorldPosition(), object.WorldScale(), object.WorldRotation(), alpha, object.ActiveInHierarchy(), {}};
  if (const auto* image = object.GetComponent<Image>()) look.alpha *= image->color.a;
  if (const auto* label = object.GetComponent<TextLabel>()) {
    look.alpha *= label->color.a;
    look.text = label->text;
  }
  // Same-named siblings are told apart by their place.
  std::string path = PathOf(&object);
  while (out.count(path)) path += "'";
  out[path] = look;
  for (const GameObject* child : object.children()) Walk(*child, alpha, out);
}

struct PausedBoardTest : GameScreenFixture {
  ~PausedBoardTest() override { PushNotificationDrevak::ShowBaloon = false; }
  Looks Snapshot() const {
    Looks looks;
    for (const GameObject* root : engine.Roots()) Walk(*root, 1, looks);
    return looks;
  }
  // Everything that changed, appeared or went over `frames` frames.
  std::set<std::string> ChangesOver(int frames) {
    Looks before = Snapshot();
    std::set<std::string> changed;
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      Looks now = Snapshot();
      for (const auto& [path, look] : now)
        if (auto it = before.find(path); it == before.end() || !(it->second == look)) changed.insert(path);
      for (const auto& [path, look] : before)
        if (!now.count(path)) changed.insert(path);
      before = std::move(now);
    }
    return changed;
  }
};

struct Moment {
  const char* name;
  std::function<void(PausedBoardTest&)> reach;  // played on the level up to the moment of the pause
  bool earnsBalloon = false;                    // the level has a balloon to come
};

class PausedBoardMoments : public PausedBoardTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(PausedBoardMoments, NothingMovesUnderThePauseMenuAndAllOfItGoesOnAfter) {
  PushNotificationDrevak::ShowBaloon = GetParam().earnsBalloon;
  OpenLevel(0, 0, 3);
  GetParam().reach(*this);
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(1);  // the menu is asked for
  ASSERT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Pause));
  for (const std::string& path : ChangesOver(60 * 30)) ADD_FAILURE() << path << " changed while paused";
  engine.input().Push(KeyDown{Key::Escape, 0});  // back to the level
  Frames(30);
  ASSERT_FALSE(DialogController::instance->IsDialogShowing());
  EXPECT_FALSE(ChangesOver(60).empty()) << "what was under way goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PausedBoardMoments,
    ::testing::Values(Moment{"TheHintBulbHopping", [](PausedBoardTest& game) { game.Frames(60 * 12); }},
                      // Paused in the frame the word is judged: its letters have yet to fly in.
                      Moment{"AWordFlyingIn",
                             [](PausedBoardTest& game) { game.Type(WordRegion::instance->answers.back()); }},
                      Moment{"TheBalloonAfloat",
                             [](PausedBoardTest& game) {
                               game.Frames(static_cast<int>(60 * (GiftConfig::Config.balloonDelaySeconds + 2)));
                               ASSERT_NE(FlyingGiftManager::instance->Balloon(), nullptr);
                             },
                             true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PausedBoardTest, AWordPausedInFlightLandsWholeAfterThePause) {
  OpenLevel(0, 0, 3);
  Type(WordRegion::instance->answers.back());
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(60 * 5);
  engine.input().Push(KeyDown{Key::Escape, 0});
  Frames(60 * 3);
  const LineWord* row = WordRegion::instance->lines.back();
  ASSERT_TRUE(row->isShown);
  for (const Cell* cell : row->cells) {
    EXPECT_EQ(cell->letterText->gameObject().parent(), &cell->gameObject()) << "each letter is home";
    EXPECT_EQ(cell->letterText->text, cell->letter);
    EXPECT_FALSE(cell->IsAnimating());
  }
}

}  // namespace
}  // namespace Lumora
