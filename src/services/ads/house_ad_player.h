#pragma once
// Our own rewarded-video player for the desktop, serving both ad services: a full-screen spot
// above everything (dialogs included, input taken from all beneath) that previews a city
// further along the journey, with a countdown, Skip after a few seconds and Close at the end.
// It counts game time on the main loop and reports once how the spot ended.
#include <functional>
#include <string>

#include "engine/component.h"

namespace Lumora {

class Engine;
class GameObject;
class TextLabel;

enum class SpotEnd { Watched, Skipped, Interrupted };

class HouseAdPlayer : public Component {
 public:
  static constexpr float kMinSeconds = 5, kMaxSeconds = 15;
  static constexpr float kSkipAfterSeconds = 3;

  struct Spot {
    float seconds = 10;  // held to kMinSeconds..kMaxSeconds
    std::string city;    // the city the spot previews
    bool testMode = false;
    int world = 0, subWorld = 0;                              // where the city is on the journey, for its picture
    std::string kicker = "NEXT ON YOUR JOURNEY";              // over the city
    std::string invitation = "New words are waiting there.";  // under it
  };
  using Finished = std::function<void(SpotEnd)>;

  // An idle player kept across every screen of `engine`.
  static HouseAdPlayer* Create(Engine& engine);

  // Starts a spot; false (nothing happens) while one is showing. `onFinished` hears how it
  // ended, once: Watched when closed at the end, Skipped, or Interrupted (the player went).
  bool Play(const Spot& spot, Finished onFinished);
  bool IsShowing() const { return showing_; }
  float Elapsed() const { return elapsed_; }
  float Length() const { return spot_.seconds; }
  bool CanSkip() const { return showing_ && !IsOver() && elapsed_ >= kSkipAfterSeconds; }
  bool IsOver() const;

  // Ends a spot without a report (its services are going away).
  void Drop();

  // The two buttons' actions (the back key does whichever is offered).
  void Skip();
  void Close();

  GameObject* spotRoot = nullptr;
  GameObject* skipButton = nullptr;
  GameObject* closeButton = nullptr;
  TextLabel* countdownText = nullptr;
  TextLabel* cityText = nullptr;
  TextLabel* kickerText = nullptr;
  TextLabel* invitationText = nullptr;
  GameObject* testBadge = nullptr;
  GameObject* progressFill = nullptr;

 protected:
  void Update() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void Finish(SpotEnd end);
  void ShowControls();

  Spot spot_;
  Finished onFinished_;
  bool showing_ = false;
  float elapsed_ = 0;
  int shownCountdown_ = -1;  // the whole seconds the countdown label shows
};

}  // namespace Lumora
