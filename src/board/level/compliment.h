#pragma once
// The praise banner ("Great!", "Awesome!", ...) the board asks for after a good word.
// A compliment plays through once and is never restarted while it is still on screen.
#include <functional>
#include <vector>

#include "engine/component.h"

namespace Lumora {

class Animator;
class Image;
class ShapePainter;
class GameObject;

class Compliment : public Component {
 public:
  enum class Type { Threehit, Fourhit, GoodJob, Great, Welldone, Excellent, Awesome };
  // A praise image: drawn by code into the banner's Image.
  using Sprite = std::function<void(ShapePainter&)>;

  Animator* anim = nullptr;     // "Idle" by default; trigger "show" plays "Show" once
  Image* sRenderer = nullptr;   // the praise image being shown
  std::vector<Sprite> sprites;  // ordered by Type

  static Compliment* instance;

  static constexpr const char* IDLE_STATE = "Idle";
  static constexpr const char* SHOW_STATE = "Show";
  static constexpr const char* SHOW_TRIGGER = "show";
  static constexpr float SHOW_SECONDS = 1.2f;

  // Builds the banner, its animator and the seven praise images under `parent`.
  static Compliment* Create(GameObject* parent, float x, float y);

  void ShowRandom();
  void Show(Type type);
  bool IsAvailable2Show() const;
  // The image shown last (-1 before the first).
  int ShownIndex() const { return shownIndex_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowSprite(int index);
  int shownIndex_ = -1;
};

}  // namespace Lumora
