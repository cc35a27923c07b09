#pragma once
// The ruby balance label: shows the balance in plain digits and follows every change.
#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class CurrencyBallance : public Component {
 public:
  void UpdateBalance();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Action<>::Token subscription_ = 0;
};

}  // namespace Lumora
