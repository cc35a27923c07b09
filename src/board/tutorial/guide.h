#pragma once
// A one-time guide panel: a screen shows it (a button, an animation), it is done when the
// screen says so or, with autoHideAfterTime set, after that many seconds; "done" is kept in
// the encrypted store so screens can skip a guide the player has already seen.
#include <string_view>

#include "engine/component.h"

namespace Lumora {

class GameObject;

class Guide : public Component {
 public:
  enum class Type { SwitchBalls = 0, TipSkipBall = 1, TipSwitchBalls = 2 };
  static constexpr float STAYS = -1.f;

  Type type = Type::SwitchBalls;
  GameObject* content = nullptr;
  float autoHideAfterTime = STAYS;  // seconds of game time

  void Show();
  void Done();
  bool IsShowing() const;
  static void SetDone(Type type, bool isDone);
  static bool IsDone(Type type);
  static std::string_view TypeName(Type type);
};

}  // namespace Lumora
