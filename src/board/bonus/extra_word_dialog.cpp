#include "board/bonus/extra_word_dialog.h"

#include <string>

#include "board/bonus/extra_progress.h"
#include "board/bonus/extra_word.h"
#include "board/level/cutils_geometry.h"
#include "board/level/mono_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs_store.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/promised_ruby.h"
#include "rewards/currency/ruby_templates.h"
#include "storage/prefs.h"
#include "ui/paged_text.h"

namespace Lumora {
namespace {
// This level's bonus words in the order found, for the dialog's list.
std::string WordList(const std::vector<std::string>& words) {
  std::string list;
  for (const std::string& word : words) list += (list.empty() ? "" : ", ") + word;
  return list.empty() ? ExtraWordDialog::NO_WORDS_YET : list;
}

GameObject* NewRuby(GameObject* layer) {
  if (MonoUtils::instance && MonoUtils::instance->rubyFly) return MonoUtils::instance->rubyFly(layer);
  return RubyTemplates::MakeClaimedRuby(layer);
}

// The layer above every dialog where rubies fly.
GameObject* RubyLayer(GameObject& fallback) {
  if (CoinFlyController* controller = CoinFlyController::GetInstance()) return controller->FlyLayer();
  if (MonoUtils::instance && MonoUtils::instance->textFlyTransform) return MonoUtils::instance->textFlyTransform;
  return &fallback;
}
}  // namespace

void ExtraWordDialog::Start() {
  if (!extraProgress) return;
  extraProgress->target = static_cast<float>(Prefs::ExtraTarget());
  extraProgress->current(static_cast<float>(Prefs::ExtraProgress()));
  UpdateUI();
}

void ExtraWordDialog::UpdateUI() {
  if (foundWords && ExtraWord::instance) {
    const std::string list = WordList(ExtraWord::instance->extraWords);
    if (list != shownWords_) foundWords->SetText(shownWords_ = list);
  }
  if (!extraProgress) return;
  // A new target (the claim that raises it) is the bar's too, not only the text's.
  extraProgress->UpdateUI();
  const float target = extraProgress->target, current = extraProgress->current();
  if (claimButton) claimButton->SetActive(target <= current);
  if (progressText)
    progressText->text = std::to_string(static_cast<int>(current)) + "/" + std::to_string(static_cast<int>(target));
}

void ExtraWordDialog::Claim() {
  if (!extraProgress) return;
  const int target = static_cast<int>(extraProgress->target);
  if (target <= 0 || extraProgress->current() < extraProgress->target) return;  // a second click of one claim
  claimQuantity = target / CLAIM_STEP * CLAIM_STEP;
  const bool raiseTarget = Prefs::ExtraTarget() == FIRST_TARGET && Prefs::TotalExtraAdded() >= LATER_TARGET_TOTAL;
  extraProgress->current(extraProgress->current() - static_cast<float>(target));
  {
    // The rubies owed and the points spent are one commit: a kill at any moment has either
    // done both (the next start pays the rubies) or neither (the claim is still there).
    PrefsBatch batch;
    PromisedRubies::Promise(claimQuantity);
    Prefs::SetExtraProgress(static_cast<int>(extraProgress->current()));
    if (raiseTarget) Prefs::SetExtraTarget(LATER_TARGET);
  }
  UpdateUI();
  ClaimEffect();
  if (ExtraWord::instance) ExtraWord::instance->OnClaimed();
  if (raiseTarget) {
    extraProgress->target = static_cast<float>(LATER_TARGET);
    UpdateUI();
    if (ExtraWord::instance) ExtraWord::instance->OnClaimed();  // the button's count shows the new target
  }
}

void ExtraWordDialog::ClaimEffect() {
  unlaunched_ += claimQuantity;
  GameObject* balance = engine().FindWithTag(CoinFlyController::BALANCE_TAG);
  if (!balance || !claimTr) {
    PayUnlaunched();  // nowhere to fly to: the claim is paid at once
    return;
  }
  const Vec3 from = claimTr->WorldPosition(), to = balance->WorldPosition();
  StartCoroutine(
      LaunchRubies(from, CUtils::GetMiddlePoint(from, to, RUBY_CURVE), to, RubyLayer(gameObject()), claimQuantity));
}

Coroutine ExtraWordDialog::LaunchRubies(Vec3 from, Vec3 via, Vec3 to, GameObject* layer, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* sprite = NewRuby(layer);
    --unlaunched_;
    auto* ruby = sprite->AddComponent<PromisedRuby>();
    sprite->SetWorldPosition(from);
    sprite->localScale = {RUBY_START_SCALE, RUBY_START_SCALE, 1};
    // Launched rubies fly on by themselves, whatever becomes of the dialog.
    Tweens::MovePathAtSpeed(*sprite, from, via, to, RUBY_SPEED).OnComplete([sprite, ruby] {
      ruby->Land();
      if (CoinFlyController* controller = CoinFlyController::GetInstance()) controller->PlayFinishSound();
      sprite->engine().Destroy(sprite);
    });
    Tweens::Scale(*sprite, {RUBY_END_SCALE, RUBY_END_SCALE, 1}, RUBY_SHRINK_SECONDS);
    if (i + 1 < count) co_await WaitSeconds{RUBY_INTERVAL};
  }
}

void ExtraWordDialog::PayUnlaunched() {
  if (unlaunched_ <= 0) return;
  const int owed = unlaunched_;
  unlaunched_ = 0;
  PromisedRubies::Pay(owed);
}

void ExtraWordDialog::OnDisable() {
  // Closed (or hidden) while the claim was launching: its sequence stops here, and the
  // rubies it had not launched yet are paid at once.
  StopAllWork();
  PayUnlaunched();
}

}  // namespace Lumora
