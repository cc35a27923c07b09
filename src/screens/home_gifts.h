#pragma once
// Home's reward buttons: the lucky wheel (bottom left, marked FREE while today's free spin
// waits) and the three-hour gift (bottom right, with its countdown).
namespace Lumora {
class DialogController;
class GameObject;
namespace HomeGifts {
inline constexpr const char* kWheelButton = "LuckyWheelButton";
inline constexpr const char* kFreeBadge = "FreeSpinBadge";
void Add(GameObject* canvas, DialogController& dialogs);
}  // namespace HomeGifts
}  // namespace Lumora
