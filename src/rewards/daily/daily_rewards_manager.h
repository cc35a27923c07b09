#pragma once
// The daily rewards of the home screen: on the first start of a new calendar day, a table of
// six days with today's highlighted; claiming it flies day × 5 rubies into the balance, and a
// rewarded video can double that. The day's rubies are owed from the moment the table shows:
// leaving it unclaimed pays them, and a run killed with it up has them paid at the next start.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/math_types.h"
#include "engine/rewarded_ads.h"

namespace Lumora {

class Button;
class GameObject;
class RewardComponents;
class TextLabel;
class WinAnimationController;

class DailyRewardsManager : public Component {
 public:
  static constexpr int DAYS = 6;
  static constexpr int RUBIES_PER_DAY = 5;
  static constexpr float LOADING_SECONDS = 1.2f;
  static constexpr float AD_NOT_AVAILABLE_SECONDS = 3.f;
  static constexpr char PLACEMENT[] = "daily_reward_double";

  static inline DailyRewardsManager* Instance = nullptr;
  static DailyRewardsManager* GetInstance() { return Instance; }

  // Preference keys.
  std::string TotalDaysTillToday = "totaldaystilltoday";
  std::string LastRewardedTime = "lastOpenedDate";

  double LastOpenedDate = 0;  // local seconds
  double TodaysDate = 0;
  int _numberOfRubiesWon = 0;

  // Set by the screen that holds the table.
  GameObject* DailyRewardTable = nullptr;
  // Makes one day's cell under the table's row of cells (the template of a cell).
  std::function<RewardComponents*(GameObject* parent)> RewardObject;
  GameObject* RewardParent = nullptr;
  std::vector<GameObject*> AllRewards;
  std::vector<Color> DailyImages;  // the reward picture's colour, per day
  std::vector<std::string> RewardValues;
  GameObject* AdNotAvailableText = nullptr;
  GameObject* WinObject = nullptr;  // the reward panel, with a WinAnimationController
  Button* Claimx2Button = nullptr;
  Button* PlayButton = nullptr;
  TextLabel* PlayText = nullptr;
  Color ClaimedColor, TodaysColor, LockedColor;

  RewardComponents* _todaysReward = nullptr;

  void CalculateDateTime();
  void ShowDailyRewardTable() { CreateRewardTable(); }
  void CreateRewardTable();
  void ClaimRewardPressed();
  void ClaimX2Pressed();
  void AdViewForDouble(RewardCallbackData data);
  // Hides the panel and the table (the panel's close button). Closed before the claim (this,
  // the back key, the screen going), the table pays the day's rubies at once.
  void CloseRewards();
  // Rubies the table shown owes and no claim has taken yet (journalled as promised).
  int OwedToday() const { return owedToday_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartShowSequence(const std::string& nowText);
  void ShowTable();
  void ForgetTable();
  void PayUnclaimed();
  WinAnimationController* Panel() const;

  int owedToday_ = 0;
  Lifetime lifetime_;
};

}  // namespace Lumora
