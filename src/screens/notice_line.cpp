/*
 * Shows a short message that fades away by itself. Create places an invisible notice on the
 * canvas, and Say finds it there by name, fills it, fades it in and starts its timer. NoticeTimer
 * then fades it out.
 */
#include "screens/notice_line.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::NoticeLine {
namespace {
constexpr float kFadeSeconds = 0.18f;
constexpr Vec2 kPillSize{420, 46};
constexpr float kTextMargin = 40;

// Counts down the time the notice stays up.
class NoticeTimer : public Component {
 public:
  float remaining = 0;

 protected:
  void Update() override {
    // At zero the timer is idle, so the fade-out below starts once per message.
    if (remaining <= 0) return;
    remaining -= engine().clock().deltaTime();
    if (remaining <= 0) Tweens::Fade(gameObject(), 0, kFadeSeconds);
  }
};
}  // namespace

GameObject* Create(GameObject* canvas, Vec2 centre) {
  GameObject* notice = canvas->engine().CreateObject(kObjectName, canvas);
  notice->localPosition = {centre.x, centre.y, 0};
  notice->AddComponent<CanvasGroup>()->alpha = 0;
  notice->AddComponent<NoticeTimer>();
  UiBuilder::MakePanel(notice, "NoticePill", {0, 0}, kPillSize, Palette::kInkVeil, kPillSize.y / 2);
  UiBuilder::MakeLabel(notice, "NoticeText", "", {0, 1}, kPillSize, 18, Palette::kCream, false);
  return notice;
}

void Say(GameObject* canvas, const std::string& text) {
  GameObject* notice = canvas ? canvas->FindChild(kObjectName) : nullptr;
  if (!notice) return;
  GameObject* pill = notice->FindChild("NoticePill");
  GameObject* label = notice->FindChild("NoticeText");
  if (!pill || !label) return;
  auto* textLabel = label->GetComponent<TextLabel>();
  textLabel->text = text;
  // The pill fits its text between 92 units and the screen width less 20: text 200 wide gives 240.
  pill->size.x = std::clamp(textLabel->PreferredWidth() + kTextMargin, kPillSize.y * 2, UiBuilder::kScreenWidth - 20);
  // Stops a fade-out still running from the last message, which would otherwise work against the
  // new fade-in.
  Tweens::Cancel(*notice);
  Tweens::Fade(*notice, 1, kFadeSeconds);
  // Restarts the full 2.2 seconds, which include the fade-in.
  notice->GetComponent<NoticeTimer>()->remaining = kShowSeconds;
}

}  // namespace Lumora::NoticeLine
