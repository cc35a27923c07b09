/*
 * Runs a prize wheel whose outcome is settled before it moves. Spin draws a segment, promises its
 * rubies and works out the angle that brings that segment under the pointer; Update eases angle_
 * towards it and Stop pays. Both ways into Spin hold a PrefsBatch, so using up the spin and owing
 * the prize are committed together. owed_ is shared by Pay and OnDestroy, so whichever comes first
 * pays. Refresh derives the visible controls from spinning_ and the stored spin state, and has to
 * run after either changes.
 */
#include "rewards/gifts/lucky_wheel.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs_store.h"
#include "engine/rewarded_ads.h"
#include "engine/scene_drawer.h"
#include "engine/seeded_random.h"
#include "engine/service_context.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/gifts/gift_config.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_events.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "ui/clock_text.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/stacked_dialog.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

constexpr Vec2 kCard{420, 620};
constexpr Vec2 kDiscCentre{0, 50};
constexpr float kRadius = 150;
// The ruby as a face its white number reads on.
constexpr Color kSegmentColors[] = {Palette::kOrange, Palette::kPreviewDefault, Palette::kRubyFace,
                                    Palette::kPreviewAnswer};

const GiftConfig& Config() { return GiftConfig::Config; }

// Measures from straight up, not from the x axis, which is why sine gives x and cosine gives y: 0
// degrees is the top and 90 degrees gives {radius, 0}, the right side.
Vec2 OnCircle(float degreesClockwise, float radius) {
  const float r = degreesClockwise * std::numbers::pi_v<float> / 180.f;
  return {radius * std::sin(r), radius * std::cos(r)};
}

// Brings an angle into one turn. fmod keeps the sign of its input, so a negative remainder needs a
// whole turn added: -90 becomes 270.
float Wrap360(float degrees) {
  const float w = std::fmod(degrees, 360.f);
  return w < 0 ? w + 360.f : w;
}

// Picks a segment index with a chance proportional to its weight. The default weights add up to
// 100, so a roll of 32 goes to 12, then 2, then -16, and segment 2 wins. A segment of weight 0
// cannot win, because subtracting it never turns the roll negative.
int DrawPrize() {
  int total = 0;
  for (const auto& s : Config().wheelSegments) total += s.weight;
  int roll = static_cast<int>(SeededRandom::Shared().Below(static_cast<uint32_t>(total)));
  for (size_t i = 0; i < Config().wheelSegments.size(); ++i) {
    roll -= Config().wheelSegments[i].weight;
    if (roll < 0) return static_cast<int>(i);
  }
  // Not reached while the weights are non-negative and the roll is below their total; it only
  // gives the function a result on that path.
  return 0;
}

}  // namespace

// Needs a drawn prize: prize_ starts at -1, which is no valid index. Spin calls this after the
// draw, and Pay and OnDestroy call it only behind owed_.
int LuckyWheel::PrizeRubies() const { return Config().wheelSegments[static_cast<size_t>(prize_)].rubies; }

// Follows the size of the config array, 45 degrees for eight segments, so drawing, landing and
// reading the wheel agree on the same step.
float LuckyWheel::SegmentDegrees() { return 360.f / static_cast<float>(Config().wheelSegments.size()); }

bool LuckyWheel::FreeSpinAvailable() {
  return CUtils::IsActionAvailable(kFreeSpinAction, Config().freeSpinPeriodSeconds, true);
}

// The stored value is 1 from a free spin until a video spin uses it. It is a flag and not a count,
// so unused second spins do not add up.
bool LuckyWheel::SecondSpinAvailable() { return ReadPref(PrefCatalog::SpinnerSecondSpin) == 1; }

LuckyWheel* LuckyWheel::Open(DialogController& dialogs) { return StackedDialog::Open<LuckyWheel>(dialogs, Make); }

// Both spin buttons and the countdown are built here whatever the player may do; the Refresh in
// Start then chooses which of them show.
Dialog* LuckyWheel::Make(GameObject* parent) {
  const StackedDialog::Parts<LuckyWheel> parts =
      StackedDialog::Make<LuckyWheel>(parent, "LuckyWheelDialog", kCard, "Lucky Wheel");
  LuckyWheel* self = parts.dialog;
  GameObject* card = parts.card;
  self->closeButton = parts.closeButton;

  self->BuildDisc(card);
  self->BuildSpinButtons(card);
  self->BuildNextFree(card);
  return self;
}

// The wheel and the pointer over its top edge.
void LuckyWheel::BuildDisc(GameObject* card) {
  disc = engine().CreateObject("Wheel", card);
  disc->localPosition = {kDiscCentre.x, kDiscCentre.y, 0};
  disc->size = {2 * kRadius, 2 * kRadius};
  auto* image = disc->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  // The disc object itself is not rotated. Paint adds angle_ to each position it draws, so a
  // change of angle_ is all it takes to turn the wheel.
  image->paint = [this](ShapePainter& painter) { Paint(painter); };

  GameObject* pointer = engine().CreateObject("Pointer", card);
  // The pointer hangs on the card and stays put while the wheel turns. Its centre is 6 above the
  // radius and its tip 22 below that centre, so it reaches 16 into the segments.
  pointer->localPosition = {kDiscCentre.x, kDiscCentre.y + kRadius + 6, 0};
  pointer->size = {40, 40};
  auto* pointerImage = pointer->AddComponent<Image>();
  pointerImage->color = Color{0, 0, 0, 0};
  pointerImage->paint = [](ShapePainter& painter) {
    painter.FillPolygon({{-17, 16}, {17, 16}, {0, -22}}, Palette::kInk);
    painter.FillPolygon({{-12, 12}, {12, 12}, {0, -15}}, Palette::kCream);
  };
}

void LuckyWheel::BuildSpinButtons(GameObject* card) {
  result = DialogLook::MakeMessage(card, kResultLabel, "Spin to win rubies!", {0, -140}, 22);
  spinButton =
      DialogLook::MakeButton(card, kSpinButton, "SPIN", {0, -215}, Palette::kOrange, [this] { SpinFree(); }, {190, 62});
  // Sits at the same place as the free spin button. Refresh never shows both, since a second spin
  // is offered only when no free one is available.
  videoSpinButton = DialogLook::MakeButton(card, kVideoSpinButton, "SPIN AGAIN", {0, -215}, Palette::kPreviewDefault,
                                           [this] { SpinForVideo(); }, {260, 62});
  // Watch-a-video mark on the second spin's button.
  GameObject* play = engine().CreateObject("VideoMark", videoSpinButton);
  play->localPosition = {-100, 0, 0};
  play->size = {26, 26};
  auto* playImage = play->AddComponent<Image>();
  playImage->color = Color{0, 0, 0, 0};
  playImage->paint = [](ShapePainter& painter) {
    painter.FillCircle({0, 0}, 12, Palette::kWhite);
    painter.FillPolygon({{-4, -6}, {-4, 6}, {6, 0}}, Palette::kPreviewDefault);
  };
}

// "Next free spin in" and its countdown, while the free spin is taken.
void LuckyWheel::BuildNextFree(GameObject* card) {
  nextFree = engine().CreateObject(kNextFreeLabel, card);
  nextFree->localPosition = {0, -262, 0};
  nextFree->AddComponent<CanvasGroup>();
  GameObject* caption = engine().CreateObject("NextFreeCaption", nextFree);
  caption->localPosition = {-102, 0, 0};
  caption->size = {200, 26};
  auto* captionLabel = caption->AddComponent<TextLabel>();
  captionLabel->text = "Next free spin in";
  captionLabel->fontSize = 17;
  captionLabel->bold = false;
  captionLabel->color = Palette::kInk.WithAlpha(0.7f);
  captionLabel->alignment = {1, 0.5f};
  GameObject* countdown = engine().CreateObject("NextFreeClock", nextFree);
  countdown->localPosition = {49, 0, 0};
  countdown->size = {90, 26};
  auto* nextLabel = countdown->AddComponent<TextLabel>();
  nextLabel->fontSize = 17;
  nextLabel->color = Palette::kOrangeText;
  nextLabel->alignment = {0, 0.5f};
  clock = countdown->AddComponent<ClockText>();
  clock->action = kFreeSpinAction;
  clock->duration = Config().freeSpinPeriodSeconds;
  clock->onClockComplete = [this] {
    // Cleared before Refresh, which starts a countdown only while this is false; otherwise the
    // next one would never begin.
    clockRunning_ = false;
    Refresh();
  };
}

void LuckyWheel::Start() { Refresh(); }

// Recomputes every control from the current state, so it may be called at any time and repeatedly.
void LuckyWheel::Refresh() {
  const bool free = FreeSpinAvailable();
  // The second spin is paid by a video: never offered to a player who is never shown one.
  const bool second = !free && SecondSpinAvailable() && AdController::OffersVideos();
  if (spinButton) spinButton->SetActive(!spinning_ && free);
  if (videoSpinButton) videoSpinButton->SetActive(!spinning_ && second);
  if (nextFree) {
    nextFree->SetActive(!free);
    // Out of sight while the wheel turns (its countdown keeps ticking underneath).
    nextFree->GetComponent<CanvasGroup>()->alpha = spinning_ ? 0.f : 1.f;
  }
  // One countdown per dialog: each ShowClockText starts a ticking task of its own.
  if (clock && !free && !clockRunning_) {
    clockRunning_ = true;
    clock->ShowClockText();
  }
  // While it turns it stays: the prize is already drawn and is shown landing.
  enableEscape = !spinning_;
  if (closeButton) closeButton->SetActive(!spinning_);
}

// The button is hidden while no free spin is due, but the check is repeated here because this is a
// public method that can be called without it.
void LuckyWheel::SpinFree() {
  if (spinning_ || !FreeSpinAvailable()) return;
  PlayButton();
  // The spin taken and its prize owed are one commit: a kill mid-turn pays the prize at the
  // next start, and a kill before leaves the spin untaken.
  PrefsBatch batch;
  CUtils::SetActionTime(kFreeSpinAction);
  // Grants the video spin along with the free one. Refresh holds it back until the wheel has
  // stopped.
  WritePref(PrefCatalog::SpinnerSecondSpin, 1);
  Spin();
}

void LuckyWheel::SpinForVideo() {
  if (spinning_ || waitingForVideo_ || !SecondSpinAvailable()) return;
  PlayButton();
  RewardedAds* ads = ServiceContext::Current().rewardedAds;
  if (!ads || !ads->HasRewardAdLoaded()) {
    if (result) result->text = "No video right now. Try again later.";
    return;
  }
  // Set before the call, so that a continuation run from inside PlayRewardAd clears it last and
  // does not leave it stuck at true.
  waitingForVideo_ = true;
  // The continuation may come after this dialog has gone: it watches the dialog's lifetime.
  ads->PlayRewardAd(kAdPlacement, [this, alive = lifetime_.watch()](RewardCallbackData data) {
    if (!alive.alive()) return;
    waitingForVideo_ = false;
    if (data != RewardCallbackData::Earned) {
      if (result) result->text = "Watch the whole video for a second spin.";
      return;
    }
    AnalyticsEvents::AdViewedForSpinnerDouble();
    PrefsBatch batch;
    // Spent only once the video was earned; an unfinished video leaves the flag at 1 and the
    // player can try again. The batch puts this write and the promise made in Spin into one
    // commit.
    WritePref(PrefCatalog::SpinnerSecondSpin, 0);
    Spin();
  });
}

// The caller must hold a PrefsBatch and have used up the spin already. The draw comes first
// because the promise and the target angle both depend on prize_, and Refresh comes last because
// it reads spinning_.
void LuckyWheel::Spin() {
  prize_ = DrawPrize();
  owed_ = true;
  PromisedRubies::Promise(PrizeRubies());
  spinning_ = true;
  elapsed_ = 0;
  from_ = angle_;
  // Land inside the prize's segment, not always dead centre, after a few full turns.
  const float centre = (static_cast<float>(prize_) + 0.5f) * SegmentDegrees();
  const float jitter =
      (static_cast<float>(SeededRandom::Shared().Below(1001)) / 1000.f - 0.5f) * SegmentDegrees() * 0.6f;
  // The wheel turns clockwise, so a segment reaches the pointer when the wheel is turned by minus
  // the segment's own angle. The jitter is at most 0.3 of a segment either way, 13.5 degrees of
  // 45, which keeps the stop 9 degrees clear of the edges.
  const float target = Wrap360(-centre + jitter);
  // Adds the full turns and then the forward distance to the target, so the wheel never runs
  // backwards. From 90 degrees to segment 3 without jitter: the centre is 157.5, the target 202.5,
  // the extra 112.5, and with five turns to_ is 2002.5.
  to_ = from_ + 360.f * static_cast<float>(Config().wheelFullTurns) + Wrap360(target - Wrap360(from_));
  if (result) result->text = "Good luck!";
  Refresh();
}

void LuckyWheel::Update() {
  if (!spinning_) return;
  elapsed_ += engine().clock().deltaTime();
  // Capped at 1 so a long frame cannot carry the wheel past its target. The cubic curve has
  // covered 0.875 of the way at half time.
  const float u = std::min(elapsed_ / Config().wheelSpinSeconds, 1.f);
  const float eased = 1.f - (1.f - u) * (1.f - u) * (1.f - u);  // slows into the prize
  angle_ = from_ + (to_ - from_) * eased;
  if (u >= 1.f) Stop();
}

void LuckyWheel::Stop() {
  spinning_ = false;
  // Taken from to_ and not from the last eased value, and wrapped so that angles do not grow from
  // spin to spin: 2002.5 becomes 202.5.
  angle_ = Wrap360(to_);
  Pay();
  Refresh();
}

void LuckyWheel::Pay() {
  if (!owed_) return;
  // Cleared before paying, so a later OnDestroy finds nothing owed.
  owed_ = false;
  const int rubies = PrizeRubies();
  lastPaid_ = rubies;
  if (result) result->text = "You won " + std::to_string(rubies) + " rubies!";
  CoinFlyController::PayPromised(disc, rubies);
}

void LuckyWheel::OnDestroy() {
  // Ends the watch held by a pending video, whose continuation then returns before it touches any
  // member.
  lifetime_.Renew();
  if (owed_) {  // gone before it stopped: the prize was drawn, so it is paid
    owed_ = false;
    // Credited without the coin flight that Pay uses, because the disc it would start from is
    // going with the dialog.
    PromisedRubies::Pay(PrizeRubies());
  }
}

// The inverse of the landing sum in Spin: an angle of 202.5 gives 157.5 on the wheel, and divided
// by 45 that is 3.5, so segment 3. The remainder at the end covers a tiny negative angle that
// rounds up to a full 360 and would give index 8.
int LuckyWheel::SegmentUnderPointer() const {
  // Segment i spans [i, i+1) * step clockwise on the wheel; the wheel is turned by angle_.
  const float onWheel = Wrap360(-angle_);
  return static_cast<int>(onWheel / SegmentDegrees()) % static_cast<int>(Config().wheelSegments.size());
}

// Draws from back to front: shadow and rim, wedges with their amounts, dividers, then the hub over
// the point where the dividers meet.
void LuckyWheel::Paint(ShapePainter& painter) const {
  const float step = SegmentDegrees();
  painter.FillCircle({0, 3 - 8}, kRadius + 10, Palette::kShadow);
  painter.FillCircle({0, 0}, kRadius + 10, Palette::kInk);
  for (size_t i = 0; i < Config().wheelSegments.size(); ++i) {
    const float start = static_cast<float>(i) * step + angle_;
    // A wedge is the centre plus eleven points along its arc, 4.5 degrees apart for eight
    // segments. Neighbours compute the same edge angle, so they meet without a gap.
    std::vector<Vec2> wedge{{0, 0}};
    constexpr int kArcPoints = 10;
    for (int k = 0; k <= kArcPoints; ++k)
      wedge.push_back(OnCircle(start + step * static_cast<float>(k) / kArcPoints, kRadius));
    // The colours repeat every four segments. Eight segments give no equal neighbours, but a count
    // one above a multiple of four would put the same colour on the first and the last.
    painter.FillPolygon(wedge, kSegmentColors[i % std::size(kSegmentColors)]);
    const Vec2 label = OnCircle(start + step / 2, kRadius * 0.66f);
    painter.Text(std::to_string(Config().wheelSegments[i].rubies), label, 26,
                 UiBuilder::CaptionOn(kSegmentColors[i % std::size(kSegmentColors)]));
  }
  // A second pass, because a divider drawn along with its wedge would be half covered by the next
  // wedge.
  for (size_t i = 0; i < Config().wheelSegments.size(); ++i) {
    const float edge = static_cast<float>(i) * step + angle_;
    painter.Polyline({{0, 0}, OnCircle(edge, kRadius)}, 3, Palette::kCream);
    painter.FillCircle(OnCircle(edge, kRadius + 5), 3.5f, Palette::kStar);
  }
  painter.StrokeCircle({0, 0}, kRadius, 4, Palette::kCream);
  painter.FillCircle({0, 0}, 30, Palette::kCream);
  painter.FillCircle({0, 0}, 22, Palette::kOrange);
  // A small ruby on the hub.
  painter.FillPolygon({{-9, 3}, {-5, 9}, {5, 9}, {9, 3}, {0, -9}}, Palette::kRuby);
  painter.FillPolygon({{-5, 9}, {5, 9}, {3, 4}, {-3, 4}}, Palette::kRubyLight);
}

}  // namespace Lumora
