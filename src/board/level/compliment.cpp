/*
 * Plays a praise image through an Animator that has a resting state and a timed one. Create wires
 * the object together; ShowRandom and Show both refuse while the animator is away from Idle, then
 * ShowSprite swaps the image's paint and fires the trigger. On the animator's callback, Animate
 * turns the state and its normalized time into scale and opacity.
 */
#include "board/level/compliment.h"

#include <algorithm>

#include "board/level/praise_art.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/seeded_random.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {
// The "Show" state's motion, as fractions of its length: pop in, hold, fade away.
struct PraiseMotion {
  static constexpr float POP_END = 0.18f;
  static constexpr float FADE_START = 0.72f;
  static constexpr float START_SCALE = 0.3f;
  static constexpr float END_SCALE = 1.12f;
};

void Animate(GameObject& banner, CanvasGroup& group, const std::string& state, float t) {
  if (state != Compliment::SHOW_STATE) {
    group.alpha = 0;
    return;
  }
  float scale = 1, alpha = 1;
  if (t < PraiseMotion::POP_END) {
    const float k = ApplyEase(Ease::OutBack, t / PraiseMotion::POP_END);
    scale = PraiseMotion::START_SCALE + (1 - PraiseMotion::START_SCALE) * k;
    // Opacity runs at twice the pace of the pop: at t = 0.09, halfway to POP_END, it is already 1
    // while the scale is still moving.
    alpha = std::min(1.f, t / PraiseMotion::POP_END * 2);
  } else if (t > PraiseMotion::FADE_START) {
    const float k = (t - PraiseMotion::FADE_START) / (1 - PraiseMotion::FADE_START);
    // The banner keeps growing as it fades: t = 0.86 gives k = 0.5, so scale 1.06 and opacity 0.5.
    scale = 1 + (PraiseMotion::END_SCALE - 1) * k;
    alpha = 1 - k;
  }
  banner.localScale = {scale, scale, 1};
  group.alpha = alpha;
}
}  // namespace

Compliment* Compliment::instance = nullptr;

void Compliment::Awake() { instance = this; }

void Compliment::OnDestroy() { ForgetInstance(instance, this); }

Compliment* Compliment::Create(GameObject* parent, float x, float y) {
  GameObject* root = parent->engine().CreateObject("Compliment", parent);
  root->localPosition = {x, y, 0};
  auto* compliment = root->AddComponent<Compliment>();
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  compliment->sRenderer = root->AddComponent<Image>();
  compliment->sRenderer->color = Color{1, 1, 1, 0};
  compliment->sprites = PraiseArt::All();
  compliment->anim = root->AddComponent<Animator>();
  compliment->anim->AddState({IDLE_STATE, 0, ""});
  compliment->anim->AddState({SHOW_STATE, SHOW_SECONDS, IDLE_STATE});
  compliment->anim->AddTransition({SHOW_TRIGGER, IDLE_STATE, SHOW_STATE});
  compliment->anim->onAnimate = [root, group](const std::string& state, float t) { Animate(*root, *group, state, t); };
  return compliment;
}

bool Compliment::IsAvailable2Show() const { return anim && anim->CurrentState(0) == IDLE_STATE; }

void Compliment::ShowRandom() {
  if (!IsAvailable2Show() || sprites.empty()) return;
  ShowSprite(static_cast<int>(SeededRandom::Shared().Below(static_cast<uint32_t>(sprites.size()))));
}

void Compliment::Show(Type type) {
  if (!IsAvailable2Show()) return;
  // The enum value is the index, so sprites must keep the order of Type: Great is 3.
  ShowSprite(static_cast<int>(type));
}

// Callers check IsAvailable2Show first, which also guarantees that anim is not null here. An index
// out of range changes nothing and leaves the last image recorded.
void Compliment::ShowSprite(int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return;
  if (sRenderer) sRenderer->paint = sprites[static_cast<size_t>(index)];
  shownIndex_ = index;
  anim->SetTrigger(SHOW_TRIGGER);
}

}  // namespace Lumora
