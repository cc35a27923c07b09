#include "screens/game_screen_controller.h"

#include <string>

#include "board/line_drawer.h"
#include "board/level_loader.h"
#include "board/pan.h"
#include "board/word_region.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "screens/win_dialog.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_lifecycle.h"
#include "services/win_flow_services.h"
#include "storage/key_prederivation.h"
#include "storage/game_state.h"
#include "storage/level_position.h"
#include "storage/prefs.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/timer_manager.h"

namespace Lumora {

void GameScreenController::Awake() {
  MainController::Awake();
  ScreenLifecycle::OnControllerCreated();
}

void GameScreenController::Start() {
  ScreenLifecycle::OnScreenStarted();
  const auto level = Utils::Load(GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel);
  if (!level) {
    Debugger::Log("game screen: no level at " +
                  LevelPositionText({GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel}));
    ShowMissingLevel();
    return;
  }
  // This level's encrypted keys and the next one's are derived off the main thread while it
  // is played, so a bonus word never waits for a key derivation.
  PrederiveLevelKeys(GameState::CurrentPosition());
  PrederiveLevelKeys(GameState::PositionAfter(GameState::CurrentPosition()));
  pan->Load(*level);
  board->Load(*level);
  loaded_ = true;
  // The first time the how-to-play dialog closes, the wheel shows its tutorial hand.
  tutorialHook_ = Dialog::onHowtoPlayFirstClosed.Subscribe([this] {
    if (pan) pan->ShowTutorialHand(true);
  });
}

void GameScreenController::ShowMissingLevel() {
  if (missingLevelNotice) missingLevelNotice->SetActive(true);
  // Nothing to spell: the wheel, its shuffle and the level number go.
  if (pan && pan->centerPoint) pan->centerPoint->SetActive(false);
  for (const char* name : {"ShuffleButton", "Subtitle"})
    if (GameObject* object = engine().Find(name)) object->SetActive(false);
}

void GameScreenController::OnBackKey() {
  if (completed_ || !dialogs) SceneFlow::LeaveGame(engine());
  else dialogs->ShowDialog(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void GameScreenController::ShowWin(const std::string& finished, const CompletedLevel& completed) {
  if (!dialogs) return;
  auto* win = dynamic_cast<WinDialog*>(dialogs->GetDialog(DialogType::Win));
  if (!win) return;
  if (win->detail) win->detail->text = finished;
  // However it is closed, the card leads on to the next level once it has gone.
  win->onDialogCompleteClosed.Subscribe([&engine = engine(), completed] {
    WinFlowServices::LeftWinDialog(completed);
    SceneFlow::ShowGame(engine);
  });
  // Nothing left open (a pause menu, a message) may hide the win.
  dialogs->ShowDialog(win, DialogShow::REPLACE_CURRENT);
}

void GameScreenController::OnApplicationPause(bool paused) { ScreenLifecycle::OnAppPaused(paused); }

void GameScreenController::OnComplete() {
  if (completed_) return;  // the board may say so again after a hint
  completed_ = true;
  // The board is done: a word spelled before the card shows would count for no level.
  if (lineDrawer) lineDrawer->SetEnabled(false);
  if (TimerManager* timer = TimerManager::GetInstance()) timer->StopTimer();  // the time it took stays shown
  // The win is recorded at once: the board has already cleared the level's progress, so a
  // player who leaves before the card shows must not lose the level.
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld, level = GameState::currentLevel;
  const bool firstTime = Prefs::IsLastLevel();
  const CompletedLevel completed{world, subWorld, level, GameState::currentSubWorldName, firstTime};
  GameState::NewGameFinished();
  if (firstTime) GameState::NewLevelCompleted();
  GameState::AdvanceAfterWin();
  const std::string finished = CityLevelText(world, subWorld, level);
  Timer::Schedule(this, kPanelDelay, [this, finished, completed] { ShowWin(finished, completed); });
  Timer::Schedule(this, kWinSoundDelay, [] { Sound::Play("win"); });
}

void GameScreenController::OnDestroy() {
  if (tutorialHook_) Dialog::onHowtoPlayFirstClosed.Unsubscribe(tutorialHook_);
  MainController::OnDestroy();
}

}  // namespace Lumora
