#pragma once
// The card of a finished city: its picture stamped into the travel journal, and its prize;
// at a world's last city the world's bigger prize too, with confetti (unless the player asked
// for less motion) and a fanfare. However it is closed (Collect, Enter, the back key) it
// stamps the city and flies the rubies first.
#include "ui/dialog.h"

namespace Lumora {

class StampCard : public Dialog {
 public:
  static constexpr const char* kCollectButton = "CollectButton";
  static constexpr const char* kConfettiName = "StampConfetti";
  static constexpr const char* kPrizeName = "Prize";

  static StampCard* Make(GameObject* parent, int city);
  int city() const { return city_; }
  void Show() override;
  void Close() override;

 protected:
  void Update() override;

 private:
  int city_ = 0;
  bool paid_ = false;
};

}  // namespace Lumora
