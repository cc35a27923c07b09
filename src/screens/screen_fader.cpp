#include "screens/screen_fader.h"

#include "engine/engine.h"
#include "engine/reduced_motion.h"
#include "engine/sorting_layer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "services/analytics/gtil.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::ScreenFader {
namespace {

// Marks a veil; which way it is going decides whether a new request may start.
class Veil : public Component {
 public:
  bool closing = false;

 protected:
  // Each new screen's fader starts the small remote fetch of the report id.
  void Start() override {
    if (!closing) GTil::Init(this);
  }
};

// The veil covers the screen and its dialogs.
GameObject* MakeVeil(Engine& engine, float alpha, bool closing) {
  GameObject* veil = UiBuilder::MakeCanvas(engine);
  veil->name = kVeilName;
  veil->sortingLayer = SortingLayer::Overlay;
  veil->AddComponent<CanvasGroup>()->alpha = alpha;
  UiBuilder::MakePanel(veil, "VeilFace", {UiBuilder::kScreenWidth / 2, UiBuilder::kScreenHeight / 2},
                       {UiBuilder::kScreenWidth, UiBuilder::kScreenHeight}, Palette::kBackgroundDeep, 0);
  veil->AddComponent<Veil>()->closing = closing;
  return veil;
}

Veil* FindVeil(const Engine& engine) {
  GameObject* object = engine.Find(kVeilName);
  return object ? object->GetComponent<Veil>() : nullptr;
}

void FadeIn(Engine& engine) {
  // With less motion the veil is never seen: the new screen is simply there, on time.
  GameObject* veil = MakeVeil(engine, ReducedMotion::IsOn() ? 0.f : 1.f, false);
  Tweens::Fade(*veil, 0, kInSeconds).SetEase(Ease::OutQuad).OnComplete([veil] { veil->engine().Destroy(veil); });
}

}  // namespace

void Change(Engine& engine, std::string sceneName, std::function<void(Engine&)> build) {
  float alpha = 0;
  if (Veil* veil = FindVeil(engine)) {
    if (veil->closing) return;
    // Still lifting from the last change: close again from where it is.
    alpha = veil->gameObject().GetComponent<CanvasGroup>()->alpha;
    engine.Destroy(&veil->gameObject());
  }
  GameObject* veil = MakeVeil(engine, alpha, true);
  Tweens::Fade(*veil, ReducedMotion::IsOn() ? 0.f : 1.f, kOutSeconds * (1 - alpha))
      .SetEase(Ease::InOutQuad)
      .OnComplete([&engine, name = std::move(sceneName), build = std::move(build)] {
        engine.LoadScene(name, [build](Engine& e) {
          build(e);
          FadeIn(e);
        });
      });
}

bool IsFading(const Engine& engine) { return FindVeil(engine) != nullptr; }

}  // namespace Lumora::ScreenFader
