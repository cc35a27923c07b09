/*
 * Puts one text panel on a canvas that outlives scene loads, and feeds it from two subscriptions
 * and from the state found at the start. Each message goes through Show, which replaces the line
 * before it and restarts the countdown that Update runs down. The subscriptions hold a raw pointer
 * to the component, so OnDestroy has to end them.
 */
#include "screens/save_notice.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/sorting_layer.h"
#include "engine/widgets.h"
#include "storage/damaged_records.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
// At the foot of the screen, clear of the round button in the lower-left corner.
constexpr Vec2 kSize{376, 36};
// Half of 376 plus the margin of 12 puts the centre 200 units in from the right edge.
constexpr Vec2 kCentre{UiBuilder::kScreenWidth - 12 - kSize.x / 2, 30};
constexpr float kFontSize = 15;
constexpr float kCornerRadius = 18;
constexpr Color kPanelColor = Color::Rgb(0x10, 0x2A, 0x3C, 0.92f);
}  // namespace

SaveNotice* SaveNotice::Attach(Engine& engine) {
  GameObject* canvas = UiBuilder::MakeCanvas(engine);
  canvas->name = "SaveNoticeCanvas";
  canvas->sortingLayer = SortingLayer::Toast;  // over every screen built after it
  engine.DontDestroyOnLoad(canvas);
  auto* notice = canvas->AddComponent<SaveNotice>();
  notice->panel_ = UiBuilder::MakePanel(canvas, "SaveNotice", kCentre, kSize, kPanelColor, kCornerRadius);
  notice->label_ =
      UiBuilder::MakeLabel(notice->panel_, "SaveNoticeText", "", {0, 0}, kSize, kFontSize, Palette::kCream, false);
  notice->panel_->SetActive(false);
  notice->problemToken_ =
      PrefsStore::WriteProblemChanged().Subscribe([notice](const std::string& problem) { notice->Show(problem); });
  // A record found damaged is said as it is found (the first screen's reads find them).
  notice->damageToken_ =
      DamagedRecords::Found().Subscribe([notice](const std::string& report) { notice->Show(report); });
  // The subscriptions hear only later events, so what already stands is asked for here. One line
  // fits: a write problem comes first, then the open report, then damage found so far.
  const std::string problem = ServiceContext::Current().Prefs().WriteProblem();
  const std::string opened = ServiceContext::Current().Prefs().OpenReport();
  notice->Show(!problem.empty() ? problem : !opened.empty() ? opened : DamagedRecords::Report());
  return notice;
}

void SaveNotice::Show(const std::string& text) {
  shown_ = text;
  // Zero makes Update return at once for an empty line.
  left_ = text.empty() ? 0 : kShowSeconds;
  if (label_) label_->text = text;
  if (panel_) panel_->SetActive(!text.empty());
}

void SaveNotice::Update() {
  if (left_ <= 0) return;
  // Unscaled time, so a changed time scale does not stretch the wait.
  left_ -= engine().clock().unscaledDeltaTime();
  if (left_ <= 0) {
    shown_.clear();
    panel_->SetActive(false);
  }
}

void SaveNotice::OnDestroy() {
  PrefsStore::WriteProblemChanged().Unsubscribe(problemToken_);
  DamagedRecords::Found().Unsubscribe(damageToken_);
}

}  // namespace Lumora
