#pragma once
// A screen that offers rewarded videos carries one ad controller and its video-ads manager,
// wired to each other.
namespace Lumora {
class AdController;
class GameObject;
namespace ScreenAds {
// Adds both under `canvas`; the controller becomes the rewarded-video entry point.
AdController* Add(GameObject* canvas);
}  // namespace ScreenAds
}  // namespace Lumora
