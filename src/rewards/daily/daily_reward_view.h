#pragma once
// The daily-rewards table and its reward panel, built on a screen's canvas and handed to the
// screen's DailyRewardsManager: six day cells in two rows, and the panel that shows what was
// won with its "Claim x2" and "Close" buttons.
namespace Lumora {

class DailyRewardsManager;
class GameObject;

namespace DailyRewardView {
// Builds the (hidden) table under `canvas` and fills the manager's screen fields; the
// screen sets PlayButton and PlayText itself.
void Build(GameObject* canvas, DailyRewardsManager& manager);
}  // namespace DailyRewardView

}  // namespace Lumora
