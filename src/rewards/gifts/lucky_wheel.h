#pragma once
// The lucky wheel: one free spin a day, and after it a second spin for a rewarded video.
// The prize is drawn from the game's seeded generator the moment a spin starts; the wheel
// then turns and slows into it, and the rubies fly to the balance when it stops. A prize
// drawn is owed from the spin's own commit and paid once: when the wheel stops, when the
// dialog goes before that, or at the next start after a kill.
#include <string>

#include "engine/lifetime.h"
#include "ui/dialog.h"

namespace Lumora {

class ClockText;
class DialogController;
class GameObject;
class ShapePainter;

class LuckyWheel : public Dialog {
 public:
  // The action time of the free spin ("free_spin_time").
  static constexpr const char* kFreeSpinAction = "free_spin";
  static constexpr const char* kAdPlacement = "spinner_double";
  static constexpr const char* kSpinButton = "SpinButton";
  static constexpr const char* kVideoSpinButton = "VideoSpinButton";
  static constexpr const char* kResultLabel = "Result";
  static constexpr const char* kNextFreeLabel = "NextFree";

  // Opens the wheel over whatever the screen shows (home, the claim panel).
  static LuckyWheel* Open(DialogController& dialogs);
  // The dialog's template (e.g. for a screen's dialog slot).
  static Dialog* Make(GameObject* parent);

  static bool FreeSpinAvailable();
  static bool SecondSpinAvailable();

  // The spin buttons' actions.
  void SpinFree();
  void SpinForVideo();

  bool Spinning() const { return spinning_; }
  // The segment under the pointer for the wheel's current angle.
  int SegmentUnderPointer() const;
  int PrizeSegment() const { return prize_; }
  float Angle() const { return angle_; }
  // Rubies paid by the last spin that stopped (0 before any).
  int LastPaid() const { return lastPaid_; }

  GameObject* disc = nullptr;
  GameObject* spinButton = nullptr;
  GameObject* videoSpinButton = nullptr;
  class TextLabel* result = nullptr;
  GameObject* nextFree = nullptr;
  ClockText* clock = nullptr;
  GameObject* closeButton = nullptr;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Spin();
  void Stop();
  void Pay();
  int PrizeRubies() const;
  void Refresh();
  void Paint(ShapePainter& painter) const;
  void BuildDisc(GameObject* card);
  void BuildSpinButtons(GameObject* card);
  void BuildNextFree(GameObject* card);
  static float SegmentDegrees();

  bool spinning_ = false;
  bool owed_ = false;  // a drawn prize not paid yet
  int prize_ = -1;
  int lastPaid_ = 0;
  float angle_ = 0;  // degrees clockwise
  float from_ = 0, to_ = 0, elapsed_ = 0;
  bool waitingForVideo_ = false;
  bool clockRunning_ = false;
  Lifetime lifetime_;  // watched by a pending video's continuation
};

}  // namespace Lumora
