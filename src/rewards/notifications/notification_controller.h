#pragma once
// The notices sent when the player leaves (a letter of the level in play unlocked, ruby gifts
// at growing absences) and what the return pays for them. Leaving is a pause or a quit;
// returning is the start and every resume.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/component.h"
#include "rewards/notifications/absence.h"

namespace Lumora {

class GameObject;
class Toast;

class NotificationController : public Component {
 public:
  // Hours after leaving.
  static constexpr double NOTI_DELAY_1 = 72.0;
  static constexpr double NOTI_DELAY_2 = 48.0;
  static constexpr double NOTI_DELAY_3 = 96.0;
  static constexpr double NOTI_DELAY_4 = 168.0;
  static constexpr double NOTI_DELAY_5 = 240.0;
  static constexpr double NOTI_DELAY_6 = 360.0;
  static constexpr double NOTI_DELAY_7 = 720.0;
  static constexpr float TOAST_SECONDS = 2.5f;
  static constexpr char RETURN_MESSAGE[] = "You got {0} free rubies";

  static inline NotificationController* instance = nullptr;

  // Raised on every return after this controller's own payments, with the absence (none when
  // no leaving was recorded); the absence is settled right after. The ready reward listens.
  static inline Action<const std::optional<Absence>&> onReturned;
  // Raised on every leaving, before the leaving time is stamped.
  static inline Action<> onLeaving;

  bool ingame = false;
  GameObject* Confetti = nullptr;
  Toast* toast = nullptr;
  // The amount of one ruby gift, 5..7; replaceable for a repeatable run.
  std::function<int()> randomGift;

  // The cell of the (numPass+1)-th hidden cell ('0'), scanning rows then columns, when at
  // least two hidden cells remain besides it and the ones before it: the last hidden letter
  // is never given away, nor the last two.
  static std::optional<std::pair<int, int>> GetUnlockLetterIndex(const std::vector<std::string>& progress, int numPass);
  std::optional<char> GetUnlockLetter(int numPass) const;
  // Reveals the first letter a leaving announces.
  void UnlockLetter();
  // Reveals the letters whose notices came: the first and the second that the leaving
  // announced (GetUnlockLetter(0) and (1)), each the very cell its notice named.
  void UnlockAnnouncedLetters(bool first, bool second);

  void PushUnlockLetter(char letter, double hours);
  int PushFreeRuby(double hours);
  void PushSpinnerUnlocked(double hours);
  void PushQuizUnlocked(double hours);
  void PushBaloonUnlocked(double hours);

  void OutGame();
  void InGame();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Push(const std::string& title, const std::string& text, double hours);
  void ShowReturnMessage(int total);
};

}  // namespace Lumora
