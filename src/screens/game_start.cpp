#include "screens/game_start.h"

#include <cstdio>

#include "engine/engine.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/notifications/reward_entry_points.h"
#include "screens/autoplayer.h"
#include "screens/first_screen.h"
#include "screens/home_gifts.h"
#include "screens/notification_rewards.h"
#include "screens/save_notice.h"
#include "screens/scene_flow.h"
#include "screens/sound_setting.h"
#include "services/privacy/privacy_policy_manager.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"
#include "ui/access/access_settings.h"

namespace Lumora {
std::optional<LevelPosition> ParsePlayableLevel(const std::string& text, std::string& error) {
  const auto position = ParseLevelPosition(text, error);
  if (!position) return std::nullopt;
  const auto [w, s, l] = *position;
  const bool cityExists = w < Const::NUM_NAMED_WORLD && s < Const::NUM_SUBWORLD;
  if (!cityExists || l >= Utils::GetNumLevels(w, s)) {
    error = "there is no level " + text + " (worlds 0-5, sub-worlds 0-4, levels 0-" +
            std::to_string(cityExists ? Utils::GetNumLevels(w, s) - 1 : 17) + ")";
    return std::nullopt;
  }
  return position;
}

GameStart StartGame(Engine& engine, const GameStartOptions& options) {
  SoundSetting::Apply();
  AccessSettings::Load();
  SaveNotice::Attach(engine);
  // Rubies the last run showed flying but had not landed when it stopped are paid first.
  PromisedRubies::SettleFromLastRun();
  // And what a daily win earned when the game stopped before its card flew it.
  DailyPuzzle::SettleFromLastRun();
  CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
  // A notice's Spin and Start open the lucky wheel and the riddle quiz.
  RewardEntryPoints::Install();
  NotificationRewards::Attach(engine);
  if (options.level) {
    std::string error;
    const auto position = ParsePlayableLevel(*options.level, error);
    if (!position) {
      std::fprintf(stderr, "lumora: %s\n", error.c_str());
      return {false, 2};
    }
    const auto play = [at = *position](Engine& e) {
      GameState::currentWorld = at.world;
      GameState::currentSubWorld = at.subWorld;
      GameState::currentLevel = at.level;
      SceneFlow::ShowGame(e);
    };
    // A new player answers the privacy questions first, whatever the run was asked to open.
    if (PrivacyPolicyManager::Answered()) {
      play(engine);
    } else {
      FirstScreen::LeadOnTo(play);
      SceneFlow::ShowFirst(engine);
    }
  } else if (options.autoplay && PrivacyPolicyManager::Answered()) {
    SceneFlow::PlayFrontier(engine);  // a new player's autoplay answers the first screen first
  } else {
    SceneFlow::ShowFirst(engine);
  }
  if (options.autoplay) Autoplayer::Attach(engine, *options.autoplay);
  return {};
}

int FinishGame(Engine& engine) {
  engine.RequestQuit();  // a run that ends after its frames or its autoplay quits like any other
  if (Autoplayer* player = engine.FindFirst<Autoplayer>()) return player->Finish();
  return 0;
}

}  // namespace Lumora
