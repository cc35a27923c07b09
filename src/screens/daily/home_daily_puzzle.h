#pragma once
// Home's "Daily puzzle" entry, at the foot of the screen: today's state (new, in progress,
// solved, or none), the best streak and, in its badge, the streak; a tap opens the month
// calendar. Rubies a daily win
// earned and did not fly (the game screen left before its card) fly from it.
namespace Lumora {
class DialogController;
class GameObject;
namespace HomeDailyPuzzle {
inline constexpr const char* kEntryName = "DailyPuzzleButton";
void Add(GameObject* canvas, DialogController& dialogs);
}  // namespace HomeDailyPuzzle
}  // namespace Lumora
