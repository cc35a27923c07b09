#pragma once
// What a screen shows of the journey's milestones, once its own dialogs are done: the stamp
// card of every finished city not yet stamped (in order, one after another; home shows them
// too, so a prize a closed game left waiting is never lost), then, on the game screen at the
// first level of a new city, its arrival card.
#include "engine/component.h"

namespace Lumora {

class GameObject;

class JourneyMilestones : public Component {
 public:
  static constexpr float kFirstLook = 0.45f;  // seconds after the screen starts
  static constexpr float kRetry = 0.5f;       // while another dialog or a fade is up
  // `arrivals`: the screen plays a level, whose city may greet the player.
  static JourneyMilestones* Add(GameObject* canvas, bool arrivals);

 protected:
  void Start() override;

 private:
  void ShowNext();
  bool ArrivalDue() const;
  bool arrivals_ = false;
};

}  // namespace Lumora
