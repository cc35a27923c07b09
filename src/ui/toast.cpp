/*
 * Shows one short message at a time on a pill that fades in and out. Create builds the parts once
 * and leaves them inactive; Show refits the pill to the text, fades it in and schedules its
 * hiding. Each Show takes a new number from shown_, and the delayed steps of an older one compare
 * theirs with it, so they cannot hide a newer message.
 */
#include "ui/toast.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/sorting_layer.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
constexpr float kCentreY = 150, kHeight = 52, kMargin = 48, kMinWidth = 160, kFontSize = 20;
}  // namespace

Toast* Toast::Create(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject("Toast", parent);
  root->sortingLayer = SortingLayer::Toast;  // over any dialog
  auto* toast = root->AddComponent<Toast>();
  toast->box_ = parent->engine().CreateObject("ToastBox", root);
  toast->box_->AddComponent<CanvasGroup>()->alpha = 0;
  toast->pill_ = UiBuilder::MakePanel(toast->box_, "ToastPill", {UiBuilder::kScreenWidth / 2, kCentreY},
                                      {kMinWidth, kHeight}, Palette::kInkVeil, kHeight / 2);
  toast->label_ = UiBuilder::MakeLabel(toast->pill_, "ToastText", "", {0, 1}, {kMinWidth, kHeight}, kFontSize,
                                       Palette::kCream, false);
  toast->box_->SetActive(false);
  return toast;
}

void Toast::Show(const std::string& text, float seconds) {
  // Set before the width is worked out, because PreferredWidth measures the label's text.
  label_->text = text;
  // A text 200 wide gives a pill of 248; a short one still gets 160, and a long one stops 40 short
  // of the screen's width.
  const float width = std::clamp(label_->PreferredWidth() + kMargin, kMinWidth, UiBuilder::kScreenWidth - 40);
  pill_->size.x = width;
  label_->gameObject().size.x = width;
  box_->SetActive(true);
  Tweens::Fade(*box_, 1, kFadeSeconds);
  const unsigned shown = ++shown_;
  // The time runs from the call, so it includes the fade-in but not the fade-out.
  Timer::Schedule(this, seconds, [this, shown] {
    if (shown != shown_) return;  // a newer message is showing; its own hide will come
    Tweens::Fade(*box_, 0, kFadeSeconds).OnComplete([this, shown] {
      // Checked again because a new Show may come during the fade-out and needs the box active.
      if (shown == shown_) box_->SetActive(false);
    });
  });
}

// Stays true through the fade-out, until the box is switched off.
bool Toast::IsShowing() const { return box_->activeSelf(); }

const std::string& Toast::Text() const { return label_->text; }

}  // namespace Lumora
