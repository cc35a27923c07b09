#pragma once
// The notification rewards for the whole run, kept across screens: leaving (pause, quit) on
// any screen sends the notices, coming back pays the absence with a toast and confetti, and
// a ready reward is offered on a panel over whatever screen is up.
namespace Lumora {

class Engine;

namespace NotificationRewards {
void Attach(Engine& engine);
}  // namespace NotificationRewards

}  // namespace Lumora
