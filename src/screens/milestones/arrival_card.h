#pragma once
// The card that greets the player in a new city: its name, its country and world, its
// picture in the morning and one line about it. Shown once per city, at the first level.
#include "ui/dialog.h"

namespace Lumora {

class ArrivalCard : public Dialog {
 public:
  static constexpr const char* kGoButton = "GoButton";
  static ArrivalCard* Make(GameObject* parent, int world, int subWorld);

 protected:
  void Update() override;
};

}  // namespace Lumora
