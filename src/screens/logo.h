#pragma once
// The game's name in tilted letter tiles, with the tagline under it.
namespace Lumora {
class GameObject;
namespace Logo {
// Centred on the screen's width with its tiles at height `y`; `scale` 1 is 62-pixel tiles.
GameObject* Make(GameObject* canvas, float y, float scale = 1);
}  // namespace Logo
}  // namespace Lumora
