/*
 * Shows one picture at a time and lets its animation finish before another may start. Create
 * builds an Animator that rests in Idle; ShowSprite swaps the picture and sets the trigger leading
 * from Idle to Show. ShowRandom and Show both ask for Idle first, so a request made during a
 * running animation is dropped, not queued.
 */
#include "board/compliment.h"

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

namespace Lumora {

Compliment* Compliment::instance = nullptr;

void Compliment::Awake() { instance = this; }

void Compliment::OnDestroy() {
  if (instance == this) instance = nullptr;
}

Compliment* Compliment::Create(GameObject* parent, float x, float y) {
  GameObject* root = parent->engine().CreateObject("Compliment", parent);
  root->localPosition = {x, y, 0};
  auto* compliment = root->AddComponent<Compliment>();
  compliment->sRenderer = root->AddComponent<Image>();
  compliment->anim = root->AddComponent<Animator>();
  compliment->anim->AddState({"Idle", 0, ""});
  compliment->anim->AddState({"Show", 1.2f, "Idle"});
  compliment->anim->AddTransition({"show", "Idle", "Show"});
  compliment->anim->Play("Idle");
  return compliment;
}

bool Compliment::IsAvailable2Show() const { return anim && anim->CurrentState(0) == "Idle"; }

void Compliment::ShowRandom() {
  if (!IsAvailable2Show() || sprites.empty()) return;
  ShowSprite(0);
}

void Compliment::Show(Type type) {
  if (!IsAvailable2Show()) return;
  ShowSprite(static_cast<int>(type));
}

void Compliment::ShowSprite(int index) {
  // An index with no picture loaded ends here, before the trigger: with three sprites, 0 to 2 pass
  // and 3 does nothing.
  if (index < 0 || index >= static_cast<int>(sprites.size())) return;
  if (sRenderer) sRenderer->paint = sprites[static_cast<size_t>(index)];
  anim->SetTrigger("show");
}

}  // namespace Lumora
