#pragma once
// The daily rewards on Home: the table over the screen, its manager told of Home's Play.
namespace Lumora {

class GameObject;

namespace HomeDailyRewards {
void Add(GameObject* canvas, GameObject* playButton);
}  // namespace HomeDailyRewards

}  // namespace Lumora
