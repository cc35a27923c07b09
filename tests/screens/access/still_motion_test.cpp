// With less motion on, nothing glides or fades on any screen: an object whose place, size, turn
// or opacity changes from one frame to the next holds still in the frame after, so every change
// is a single step. Screens are opened and a level is played (words found, a wrong word, a bonus
// word, a hint, the win card and its rubies) by keyboard, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "../game_screen_fixture.h"
#include "board/level/word_region.h"
#include "engine/reduced_motion.h"
#include "engine/widgets.h"
#include "screens/scene_flow.h"

namespace Lumora {
namespace {

struct Pose {
  Vec3 position, scale;
  float rotation = 0, alpha = 1;
  bool Differs(const Pose& o) const {
    constexpr float kStill = 1e-4f;
    const auto apart = [](Vec3 a, Vec3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z); };
    return apart(position, o.position) > kStill || apart(scale, o.scale) > kStill ||
           std::abs(rotation - o.rotation) > 0.01f || std::abs(alpha - o.alpha) > 1e-3f;
  }
};
using Poses = std::map<const GameObject*, Pose>;

void Walk(const GameObject& object, float alpha, Poses& out) {
  if (!object.activeSelf() || object.IsDestroyed()) return;
  if (const auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->alpha;
  float own = alpha;
  if (const auto* image = object.GetComponent<Image>()) own *= image->color.a;
  else if (const auto* label = object.GetComponent<TextLabel>()) own *= label->color.a;
  out[&object] = {object.WorldPosition(), object.WorldScale(), object.WorldRotation(), own};
  for (const GameObject* child : object.children()) Walk(*child, alpha, out);
}

std::string PathOf(const GameObject* object) {
  std::string path;
  for (const GameObject* o = object; o; o = o->parent()) path = "/" + o->name + path;
  return path;
}

struct StillMotionTest : GameScreenFixture {
  Poses before, last;
  std::set<std::string> gliding;
  StillMotionTest() { ReducedMotion::Set(true); }
  ~StillMotionTest() override { ReducedMotion::Set(false); }

  // Steps one frame and notes every object that changed in this frame and in the one before.
  void Watch() {
    Frames(1);
    Poses now;
    for (const GameObject* root : engine.Roots()) Walk(*root, 1, now);
    for (const auto& [object, pose] : now) {
      const auto a = last.find(object), b = before.find(object);
      if (a != last.end() && b != before.end() && pose.Differs(a->second) && a->second.Differs(b->second))
        gliding.insert(PathOf(object));
    }
    before = std::move(last);
    last = std::move(now);
  }
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) Watch();
  }
  // A screen change starts a new scene: objects are not compared across it.
  void Open(const std::function<void()>& open) {
    open();
    before.clear();
    last.clear();
    Watch(kScreenChangeFrames * 3);
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Watch();
  }
  void Spell(const std::string& word) {
    for (char c : word) {
      engine.input().Push(KeyDown{Key::Other, c});
      Watch();
    }
    Key(Key::Enter);
    Watch(90);
  }
};

TEST_F(StillMotionTest, NoScreenMovesMoreThanOneStepAtATime) {
  Open([&] { SceneFlow::ShowFirst(engine); });
  Open([&] { SceneFlow::ShowHome(engine); });
  Open([&] { SceneFlow::ShowWorlds(engine); });
  Open([&] { SceneFlow::ShowLevels(engine); });
  for (const std::string& path : gliding) ADD_FAILURE() << path << " moved over two frames in a row";
}

TEST_F(StillMotionTest, APlayedLevelMovesNothingOverMoreThanOneFrame) {
  WritePref(PrefCatalog::TutorialShown, 0);  // the how-to-play card and the tutorial hand too
  Open([&] { OpenLevel(0, 0, 0); });
  Key(Key::Escape);  // the card closes; the hand would show the swipe
  Watch(120);
  Spell("tae");  // wrong
  Spell("eta");  // bonus: the word flies to the bonus jar
  WordRegion::instance->HintClick();
  Watch(90);
  for (const char* word : {"ate", "eat", "tea"}) Spell(word);
  Watch(600);  // the win card, its rubies
  for (const std::string& path : gliding) ADD_FAILURE() << path << " moved over two frames in a row";
}

}  // namespace
}  // namespace Lumora
