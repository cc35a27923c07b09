/*
 * Plays one spot at a time on an overlay built once and hidden between spots. Play stores the spot
 * and its callback, resets the clock and reveals the overlay; Update then advances the time and
 * refreshes the controls until a button, the back key, quitting or destruction ends it. Those
 * endings meet in Finish, which hides the overlay, gives input back and reports the result. The
 * elapsed time drives the picture, the countdown, the progress bar and the choice of buttons
 * alike.
 */
#include "services/ads/house_ad_player.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/frame_clock.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "services/ads/house_ad_art.h"
#include "ui/input_cover.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;

constexpr Vec2 kCentre{kScreenWidth / 2, kScreenHeight / 2};
constexpr Vec2 kCountdownCentre{388, 766};
constexpr Vec2 kSkipCentre{66, 766};
constexpr Vec2 kCloseCentre{kScreenWidth / 2, 110};
constexpr float kBarY = 36, kBarHeight = 6, kBarWidth = kScreenWidth - 60;

// Touches the object just when its state differs, since the controls ask for the same state frame
// after frame.
void Show(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

HouseAdPlayer* HouseAdPlayer::Create(Engine& engine) {
  GameObject* root = MakeCanvas(engine);
  root->name = "HouseAdPlayer";
  root->sortingLayer = SortingLayer::Overlay;  // over the screen and every dialog
  engine.DontDestroyOnLoad(root);
  auto* player = root->AddComponent<HouseAdPlayer>();

  GameObject* spot = engine.CreateObject("HouseAdSpot", root);
  spot->localPosition = {kCentre.x, kCentre.y, 0};
  spot->size = {kScreenWidth, kScreenHeight};
  auto* picture = spot->AddComponent<Image>();
  picture->color = Palette::kInk;
  // Reads the player's time and place at each paint, so a new spot needs no rebuilt picture. The
  // captured pointer relies on the player living on the root above this object.
  picture->paint = [player](ShapePainter& painter) {
    HouseAdArt::Paint(painter, {kScreenWidth, kScreenHeight}, player->elapsed_, player->spot_.world,
                      player->spot_.subWorld);
  };
  player->spotRoot = spot;
  // The spot's words and buttons are placed in screen pixels, from its lower-left corner.
  GameObject* ui = engine.CreateObject("HouseAdControls", spot);
  // The spot's origin is the screen centre, so moving back by half a screen puts this object's
  // origin in the lower-left corner.
  ui->localPosition = {-kCentre.x, -kCentre.y, 0};
  ui->pivot = {0, 0};
  ui->size = {kScreenWidth, kScreenHeight};

  // Texts over the picture, from the top: what the spot is, the city, the invitation.
  MakePanel(ui, "AdTag", {kScreenWidth / 2, 766}, {58, 30}, Palette::kInkVeil, 15);
  MakeLabel(ui, "AdTagText", "AD", {kScreenWidth / 2, 767}, {58, 30}, 15, Palette::kCream);
  player->kickerText = MakeLabel(ui, "Kicker", "", {kScreenWidth / 2, 640}, {440, 30}, 20, Palette::kStar);
  player->cityText = MakeLabel(ui, "City", "", {kScreenWidth / 2, 590}, {440, 70}, 54, Palette::kWhite);
  player->invitationText =
      MakeLabel(ui, "Invitation", "", {kScreenWidth / 2, 540}, {440, 30}, 20, Palette::kCream, false);
  // Left of the sun's glitter on the water, which it would otherwise sit in.
  MakeLabel(ui, "Brand", "LUMORA", {120, 168}, {200, 30}, 18, Palette::kSoftWhite);
  player->testBadge = MakePanel(ui, "TestBadge", {kScreenWidth / 2, 720}, {150, 28}, Palette::kRibbon, 14);
  MakeLabel(player->testBadge, "TestBadgeText", "TEST AD", {0, 1}, {150, 28}, 15, Palette::kWhite);

  GameObject* bar = MakePanel(ui, "SpotTrack", {kScreenWidth / 2, kBarY}, {kBarWidth, kBarHeight},
                              Palette::kSoftWhite.WithAlpha(0.25f), kBarHeight / 2);
  player->progressFill = MakePanel(bar, "SpotProgress", {0, 0}, {0, kBarHeight}, Palette::kOrange, kBarHeight / 2);

  MakePanel(ui, "CountdownPill", kCountdownCentre, {152, 40}, Palette::kInkVeil, 20);
  player->countdownText = MakeLabel(ui, "Countdown", "", kCountdownCentre, {152, 40}, 17, Palette::kCream);
  player->skipButton =
      MakeButton(ui, "Skip", "Skip", kSkipCentre, {100, 40}, Palette::kInkVeil, [player] { player->Skip(); });
  player->closeButton =
      MakeButton(ui, "Close", "Close", kCloseCentre, {220, 60}, Palette::kOrange, [player] { player->Close(); });
  spot->SetActive(false);
  return player;
}

bool HouseAdPlayer::Play(const Spot& spot, Finished onFinished) {
  // A refused call leaves the running spot and its callback untouched, and the new callback is
  // never called.
  if (showing_) return false;
  spot_ = spot;
  spot_.seconds = std::clamp(spot.seconds, kMinSeconds, kMaxSeconds);
  onFinished_ = std::move(onFinished);
  showing_ = true;
  elapsed_ = 0;
  // No countdown value is negative, so -1 forces the label to be written for the new spot even if
  // it begins at the number the last one ended on.
  shownCountdown_ = -1;
  cityText->text = spot_.city;
  kickerText->text = spot_.kicker;
  invitationText->text = spot_.invitation;
  Show(testBadge, spot_.testMode);
  Show(spotRoot, true);
  ShowControls();
  InputCover::Raise(&gameObject());
  Sound::Play(AudioClip::kAdJingle);
  return true;
}

// The small tolerance keeps rounding in the summed frame times from holding the end back by a
// frame.
bool HouseAdPlayer::IsOver() const { return elapsed_ >= spot_.seconds - static_cast<float>(FrameClock::kTimeEpsilon); }

void HouseAdPlayer::Skip() {
  // The check is repeated here because the back key calls this at any time: in the first three
  // seconds, or once the spot is over, nothing happens.
  if (CanSkip()) Finish(SpotEnd::Skipped);
}

void HouseAdPlayer::Close() {
  if (showing_ && IsOver()) Finish(SpotEnd::Watched);
}

void HouseAdPlayer::Update() {
  if (!showing_) return;
  // Taken before the clock moves, so the end sound plays on the one frame that crosses the end and
  // not on those after it.
  const bool wasOver = IsOver();
  // Held at the length, so the bar stops exactly full while the spot waits for Close.
  elapsed_ = std::min(spot_.seconds, elapsed_ + engine().clock().deltaTime());
  if (IsOver() && !wasOver) Sound::Play(AudioClip::kBonus);
  ShowControls();
  if (engine().input().BackPressed()) {
    if (IsOver()) Close();
    else Skip();
  }
}

void HouseAdPlayer::OnApplicationQuit() {
  // The spot already says "Reward earned": leaving before pressing Close still pays it.
  if (showing_ && IsOver()) Close();
}

void HouseAdPlayer::ShowControls() {
  const bool over = IsOver();
  Show(skipButton, CanSkip());
  Show(closeButton, over);
  // The label changes once a second, not every frame.
  const int left = over ? 0 : static_cast<int>(std::ceil(spot_.seconds - elapsed_ - FrameClock::kTimeEpsilon));
  if (left != shownCountdown_) {
    shownCountdown_ = left;
    countdownText->text = over ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
  }
  const float width = kBarWidth * elapsed_ / spot_.seconds;
  progressFill->size.x = width;
  // The fill is placed by its centre, so it moves right by half its width to keep its left end
  // fixed: on a 400-unit bar at a quarter, the width is 100 and the centre -150, covering -200 to
  // -100.
  progressFill->localPosition.x = -kBarWidth / 2 + width / 2;
}

void HouseAdPlayer::Finish(SpotEnd end) {
  // The state is cleared and the callback moved out before it is called, so the callback may start
  // another spot at once. Calling it first would make that Play fail, and clearing afterwards
  // would wipe the new spot's callback.
  showing_ = false;
  Show(spotRoot, false);
  InputCover::Lower(&gameObject());
  Finished done = std::move(onFinished_);
  onFinished_ = nullptr;
  if (done) done(end);
}

void HouseAdPlayer::Drop() {
  // Emptied first, so Finish still hides the spot and releases the input but has nobody to report
  // to.
  onFinished_ = nullptr;
  if (showing_) Finish(SpotEnd::Interrupted);
}

void HouseAdPlayer::OnDestroy() {
  // Whoever started the spot still hears of its end when the player is destroyed in the middle of
  // it.
  if (showing_) Finish(SpotEnd::Interrupted);
}

}  // namespace Lumora
