#include "ui/dialog.h"

#include <memory>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "ui/access/spoken_dialog.h"
#include "ui/dialog_controller.h"

namespace Lumora {

void Dialog::Awake() {
  if (!anim) anim = gameObject().GetComponent<Animator>();
  // Its own completion hook, heard once. Subscribed at creation rather than at the first
  // frame, so a dialog closed in the frame it was made still hears it.
  auto token = std::make_shared<Action<>::Token>();
  *token = onDialogCompleteClosed.Subscribe([this, token] {
    onDialogCompleteClosed.Unsubscribe(*token);
    OnDialogCompleteClosed();
  });
}

// Destroyed without closing (its screen or its owner went first), it must not stay on the stack,
// where the controller would read it at the next frame.
Dialog::~Dialog() {
  if (DialogController::instance) DialogController::instance->Forget(this);
}

bool Dialog::IsIdle() const { return anim && anim->CurrentState(0) == kIdleState; }

void Dialog::Show() {
  gameObject().SetActive(true);  // a re-shown dialog's animator is back in "Idle"
  if (!anim) {
    // Nothing to animate: it is simply up (it could otherwise never be closed).
    isShowing = true;
    onDialogOpened.Raise(this);
    SpokenDialog::Announce(*this);
    return;
  }
  if (!IsIdle()) return;
  isShowing = true;
  anim->SetTrigger(kShowTrigger);
  onDialogOpened.Raise(this);
  SpokenDialog::Announce(*this);
}

void Dialog::Close() {
  if (!isShowing) return;  // a double click closes once
  isShowing = false;
  if (IsIdle() && !hidingAnimation.empty()) {
    anim->SetTrigger(kHideTrigger);
    Timer::Schedule(this, anim->StateLength(hidingAnimation), [this] { DoClose(); });
    if (dialogType == DialogType::HowtoPlay) FirstHowtoPlayClose();
  } else {
    DoClose();  // caught mid-clip (or never animated): it goes without the hide clip
  }
  onDialogClosed.Raise(this);  // the controller pops it before the clip ends
}

void Dialog::FirstHowtoPlayClose() {
  using PrefCatalog::TutorialShown;
  if (ReadPref(TutorialShown) != 0) return;
  WritePref(TutorialShown, 1);
  onHowtoPlayFirstClosed.Raise();  // each listener's failure is logged and ignored
}

void Dialog::DoClose() {
  engine().Destroy(&gameObject());
  onDialogCompleteClosed.Raise();
}

void Dialog::Hide() {
  gameObject().SetActive(false);
  isShowing = false;
}

void Dialog::PlayButton() { Sound::PlayButton(); }

void Dialog::CloseButtonClicked() {
  onButtonCloseClicked.Raise(this);
  PlayButton();
  Close();
}

}  // namespace Lumora
