/*
 * Hangs a daily rewards manager on the home canvas and hands it the Play button and its text
 * before the view is built from that manager.
 */
#include "screens/home_daily_rewards.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/daily/daily_reward_view.h"
#include "rewards/daily/daily_rewards_manager.h"

namespace Lumora {

void HomeDailyRewards::Add(GameObject* canvas, GameObject* playButton) {
  GameObject* holder = canvas->engine().CreateObject("DailyRewardsManager", canvas);
  auto* manager = holder->AddComponent<DailyRewardsManager>();
  manager->PlayButton = playButton->GetComponent<Button>();
  // The label is looked up as the button's name plus "Label"; without such a child, PlayText is
  // left unset here.
  if (GameObject* label = playButton->FindChild(playButton->name + "Label"))
    manager->PlayText = label->GetComponent<TextLabel>();
  DailyRewardView::Build(canvas, *manager);
}

}  // namespace Lumora
