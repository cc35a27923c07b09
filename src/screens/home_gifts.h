#pragma once
// Home's reward buttons: the lucky wheel (bottom left, marked FREE while today's free spin
// waits), the three-hour gift (bottom right, with its countdown) and, while today's riddle
// waits, the riddle quiz above the gift.
namespace Lumora {
class DialogController;
class GameObject;
namespace HomeGifts {
inline constexpr const char* kWheelButton = "LuckyWheelButton";
inline constexpr const char* kFreeBadge = "FreeSpinBadge";
inline constexpr const char* kQuizButton = "RiddleQuizButton";
void Add(GameObject* canvas, DialogController& dialogs);
// Opens a riddle quiz on the screen showing (what a notice's Start does).
void OpenRiddleQuiz();
}  // namespace HomeGifts
}  // namespace Lumora
