/*
 * Picks how to ask for a rating, after a short delay. Show stops at once for a game already rated;
 * AskNow reads the stored answers only when the timer fires, so what was saved in the meantime
 * counts.
 */
#include "services/review/show_rate_dialog.h"

#include "engine/timer.h"
#include "services/review/in_app_review_manager.h"
#include "services/review/rate_dialog.h"
#include "storage/cutils_prefs.h"
#include "storage/pref_access.h"
#include "ui/dialog_controller.h"

namespace Lumora {

void ShowRateDialog::Show() {
  if (CUtils::IsGameRated()) return;
  Timer::Schedule(this, kDelaySeconds, [this] { AskNow(); });
}

void ShowRateDialog::AskNow() {
  if (ReadPref(PrefCatalog::IarAskedSuccessfully) == 0) {
    if (InAppReviewManager* review = InAppReviewManager::GetInstance()) review->AskReviewManually();
    return;
  }
  if (ReadPref(PrefCatalog::RateDoNotAskAgain) != 0) return;
  DialogController* dialogs = DialogController::instance;
  if (!dialogs) return;
  // The RateGame slot must hold its factory before the dialog is shown by type.
  RateDialog::Install(*dialogs);
  dialogs->ShowDialog(DialogType::RateGame, DialogShow::REPLACE_CURRENT);
}

}  // namespace Lumora
