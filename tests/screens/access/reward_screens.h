#pragma once
// The win card and home's reward dialogs, each opened as a player reaches it, for the checks
// that look at every screen (contrast, the largest text): the win card after a level's last
// word, the daily puzzles' calendar, the lucky wheel and the shop from home.
#include <functional>
#include <string>
#include <vector>

#include "../game_screen_fixture.h"
#include "engine/civil_date.h"
#include "rewards/gifts/lucky_wheel.h"
#include "rewards/shop/shop_dialog.h"
#include "screens/daily/daily_calendar_dialog.h"
#include "screens/scene_flow.h"
#include "storage/daily_records.h"
#include "ui/dialog_controller.h"

namespace Lumora {

struct ScreenVisit {
  std::string name;
  std::function<void()> open;  // the screen settles after it
};

inline std::vector<ScreenVisit> RewardScreens(GameScreenFixture& game) {
  // Home with nothing over it (a new day's table, say, is put away as a player would).
  const auto home = [&game] {
    SceneFlow::ShowHome(game.engine);
    game.Settle();
    for (int tries = 0; tries < 5 && DialogController::instance->IsDialogShowing(); ++tries) {
      game.engine.input().Push(KeyDown{Key::Escape, 0});
      game.Settle();
    }
  };
  return {
      {"win card",
       [&game] {
         game.OpenLevel(0, 0, 0);
         for (const std::string& answer : WordRegion::instance->answers) game.Type(answer);
         game.Frames(120);
         EXPECT_TRUE(DialogController::instance->IsDialogShowing(DialogType::Win));
       }},
      {"calendar",
       [&game, home] {
         // A day of the shipped puzzles with days of every kind before it (solved, missed, missed
         // long ago, opened again) and the rest to come.
         game.context.clock = &game.clock;
         game.clock.now = static_cast<double>(CivilDate{2027, 1, 20}.DayNumber()) * 86400 + 12 * 3600;
         for (int day : {3, 15, 18}) DailyRecords::MarkSolved(CivilDate{2027, 1, day}.DayNumber());
         DailyRecords::MarkUnlocked(CivilDate{2027, 1, 5}.DayNumber());
         home();
         DailyCalendarDialog::Open(*DialogController::instance);
       }},
      {"lucky wheel",
       [home] {
         home();
         LuckyWheel::Open(*DialogController::instance);
       }},
      {"shop",
       [home] {
         home();
         ShopDialog::Open();
       }},
  };
}

}  // namespace Lumora
