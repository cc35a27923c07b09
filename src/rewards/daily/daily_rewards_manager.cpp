#include "rewards/daily/daily_rewards_manager.h"

#include <utility>

#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/prefs_store.h"
#include "engine/service_context.h"
#include "engine/timer.h"
#include "engine/wall_clock.h"
#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/win_animation_controller.h"
#include "rewards/daily/local_date_form.h"
#include "rewards/daily/reward_components.h"
#include "rewards/notifications/push_notification_rewards_claim_panel.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_events.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {

PrefsStore& Store() { return ServiceContext::Current().Prefs(); }

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

std::string RubiesText(int amount) { return "Rubies + " + std::to_string(amount); }

}  // namespace

void DailyRewardsManager::Awake() { Instance = this; }

void DailyRewardsManager::Start() {
  SetActive(DailyRewardTable, false);
  CalculateDateTime();
}

void DailyRewardsManager::OnDestroy() {
  PayUnclaimed();  // the screen is going (or the game): the day's rubies are still the player's
  lifetime_.Renew();
  ForgetInstance(Instance, this);
}

void DailyRewardsManager::CalculateDateTime() {
  const double now = WallClock::Now();
  const std::string nowText = LocalDateForm::SerialiseText(now);
  const std::string stored = Store().GetString(LastRewardedTime, nowText);
  std::optional<double> last = LocalDateForm::Read(stored);
  if (!last) {
    // Unreadable: as if the key were missing, so today counts as the first day seen.
    Debugger::Log("DailyRewards: \"" + LastRewardedTime + "\" holds no date (" + stored + "); starting from now");
    last = now;
  }
  if (stored == nowText || last == now) Store().SetString(LastRewardedTime, nowText);
  LastOpenedDate = *last;
  TodaysDate = now;
  if (LocalDateForm::CalendarDay(LastOpenedDate) != LocalDateForm::CalendarDay(TodaysDate)) StartShowSequence(nowText);
}

void DailyRewardsManager::StartShowSequence(const std::string& nowText) {
  if (PlayButton) PlayButton->interactable = false;
  if (PlayText) PlayText->text = "Loading...";
  Timer::Schedule(this, LOADING_SECONDS, [this, nowText] {
    if (!PushNotificationRewardsClaimPanel::PushNotificationRewardReady) {
      // The date, the day counter and the day's rubies owed are one commit, made as the table
      // shows: the day cannot be spent without its reward, by a kill or by leaving.
      PrefsBatch batch;
      Store().SetString(LastRewardedTime, nowText);
      CreateRewardTable();
    }
    if (PlayButton) PlayButton->interactable = true;
    if (PlayText) PlayText->text = "PLAY";
  });
}

void DailyRewardsManager::CreateRewardTable() {
  int a = Store().GetInt(TotalDaysTillToday, 1);
  Store().SetInt(TotalDaysTillToday, a + 1);
  if (a >= DAYS + 1 || a < 1) {
    Store().SetInt(TotalDaysTillToday, 2);
    a = 1;
  }
  _numberOfRubiesWon = a * RUBIES_PER_DAY;
  for (GameObject* old : AllRewards) engine().Destroy(old);
  AllRewards.clear();
  _todaysReward = nullptr;
  if (!RewardObject || !RewardParent) return;
  PayUnclaimed();  // an earlier table's day, if one was left up
  PrefsBatch batch;
  PromisedRubies::Promise(_numberOfRubiesWon);
  owedToday_ = _numberOfRubiesWon;
  for (int k = 1; k <= DAYS; ++k) {
    RewardComponents* cell = RewardObject(RewardParent);
    if (!cell) continue;
    GameObject& object = cell->gameObject();
    object.SetActive(true);
    AllRewards.push_back(&object);
    const bool today = k == a;
    if (cell->DayNumber) cell->DayNumber->text = "Day " + std::to_string(k);
    if (Image* image = cell->RewardImage ? cell->RewardImage->GetComponent<Image>() : nullptr;
        image && k <= static_cast<int>(DailyImages.size()))
      image->color = DailyImages[k - 1];
    if (cell->button) cell->button->interactable = false;
    if (cell->GlowRotate) cell->GlowRotate->gameObject().SetActive(today);
    if (cell->ShakeAnimator) cell->ShakeAnimator->SetEnabled(today);
    SetActive(cell->TodaysRewardGlowBorder, today);
    if (cell->RewardBGImage) cell->RewardBGImage->color = k < a ? ClaimedColor : today ? TodaysColor : LockedColor;
    if (k > a && cell->ButtomBG) cell->ButtomBG->color = LockedColor;
    if (today) {
      if (cell->button) {
        cell->button->interactable = true;
        cell->button->onClick = [this] { ClaimRewardPressed(); };
      }
      _todaysReward = cell;
    }
    if (cell->RewardText && k <= static_cast<int>(RewardValues.size())) cell->RewardText->text = RewardValues[k - 1];
    using SpokenText::DayState;
    SpokenName::Set(object, SpokenText::RewardDay(k, k * RUBIES_PER_DAY,
                                                  k < a   ? DayState::Claimed
                                                  : today ? DayState::Today
                                                          : DayState::ToCome));
  }
  ShowTable();
}

// Through the screen's dialog stack when there is one, so that nothing under the table takes
// the pointer and the back key closes it.
void DailyRewardsManager::ShowTable() {
  Dialog* dialog = DailyRewardTable ? DailyRewardTable->GetComponent<Dialog>() : nullptr;
  DialogController* dialogs = DialogController::instance;
  if (!dialog || !dialogs) {
    SetActive(DailyRewardTable, true);
    return;
  }
  dialog->onDialogClosed.Subscribe([this, alive = lifetime_.watch()](Dialog*) {
    if (alive.alive()) ForgetTable();
  });
  dialogs->ShowDialog(dialog, DialogShow::STACK);
}

// The closed dialog takes the table and the panel with it.
void DailyRewardsManager::ForgetTable() {
  PayUnclaimed();
  DailyRewardTable = nullptr;
  WinObject = nullptr;
  AdNotAvailableText = nullptr;
  Claimx2Button = nullptr;
  _todaysReward = nullptr;
  AllRewards.clear();
}

WinAnimationController* DailyRewardsManager::Panel() const {
  return WinObject ? WinObject->GetComponent<WinAnimationController>() : nullptr;
}

void DailyRewardsManager::ClaimRewardPressed() {
  // One claim per table: the cell takes no second tap.
  if (!_todaysReward || (_todaysReward->button && !_todaysReward->button->interactable)) return;
  if (_todaysReward->button) _todaysReward->button->interactable = false;
  WinAnimationController* panel = Panel();
  if (!panel) {
    PayUnclaimed();
    return;
  }
  Narrator::Say(SpokenText::RewardClaimed(_numberOfRubiesWon));
  panel->ShowPromisedRubyFly(std::exchange(owedToday_, 0));
  panel->SetAmountText(RubiesText(_numberOfRubiesWon));
  if (_todaysReward->RewardImage) panel->SetImageSprite(*_todaysReward->RewardImage);
  if (Claimx2Button) {
    // Only a video pays the double: a player who is never shown one is not offered it.
    Claimx2Button->interactable = true;
    SetActive(&Claimx2Button->gameObject(), AdController::OffersVideos());
  }
  SetActive(AdNotAvailableText, false);
  SetActive(WinObject, true);
}

void DailyRewardsManager::ClaimX2Pressed() {
  if (Claimx2Button) {
    if (!Claimx2Button->interactable) return;
    Claimx2Button->interactable = false;
  }
  if (RewardedAds* ads = ServiceContext::Current().rewardedAds; ads && ads->HasRewardAdLoaded()) {
    ads->PlayRewardAd(PLACEMENT, [this, alive = lifetime_.watch()](RewardCallbackData data) {
      if (alive.alive()) AdViewForDouble(data);
    });
    return;
  }
  SetActive(AdNotAvailableText, true);
  Timer::Schedule(this, AD_NOT_AVAILABLE_SECONDS, [this] { CloseRewards(); });
}

void DailyRewardsManager::AdViewForDouble(RewardCallbackData data) {
  WinAnimationController* panel = Panel();
  // The double is spent either way: the button goes, the panel says what was paid.
  if (Claimx2Button) SetActive(&Claimx2Button->gameObject(), false);
  if (data == RewardCallbackData::Earned) {
    if (panel) {
      panel->SetAmountText(RubiesText(2 * _numberOfRubiesWon));
      panel->ShowRubyFly(_numberOfRubiesWon);
    }
    AnalyticsEvents::AdViewedForDailyRewardDouble();
    return;
  }
  // Not watched through, the day's amount is paid again all the same, at once and without a fly,
  // so the panel shows the claim and this together.
  CurrencyController::CreditBalance(_numberOfRubiesWon);
  if (panel) panel->SetAmountText(RubiesText(2 * _numberOfRubiesWon));
  SetActive(WinObject, true);
}

void DailyRewardsManager::PayUnclaimed() { PromisedRubies::Pay(std::exchange(owedToday_, 0)); }

void DailyRewardsManager::CloseRewards() {
  if (Dialog* dialog = DailyRewardTable ? DailyRewardTable->GetComponent<Dialog>() : nullptr;
      dialog && dialog->IsShowing()) {
    dialog->Close();
    return;
  }
  PayUnclaimed();
  SetActive(WinObject, false);
  SetActive(DailyRewardTable, false);
}

}  // namespace Lumora
