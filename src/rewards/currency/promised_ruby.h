#pragma once
// One promised ruby, carried by the sprite that shows it flying: paid when it lands, or at
// once when the sprite dies before landing (its screen closed, the game quit), so a ruby the
// player saw earned is never lost and never paid twice.
#include "engine/component.h"

namespace Lumora {

class PromisedRuby : public Component {
 public:
  // Pays the ruby into the balance; later calls do nothing.
  void Land();
  bool landed() const { return landed_; }

 protected:
  void OnDestroy() override { Land(); }

 private:
  bool landed_ = false;
};

}  // namespace Lumora
