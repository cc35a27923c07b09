#include "screens/game_screen_controller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "board/level/cell.h"
#include "board/level/compliment.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "board/spoken/spoken_board.h"
#include "board/swipe/line_drawer.h"
#include "board/wheel/pan.h"
#include "content/board_metrics.h"
#include "content/daily_catalogue.h"
#include "content/level_loader.h"
#include "content/level_preparation.h"
#include "engine/civil_date.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "screens/daily/daily_win_dialog.h"
#include "screens/game_screen_layout.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_lifecycle.h"
#include "screens/win_dialog.h"
#include "screens/win_summary.h"
#include "services/win_flow_services.h"
#include "storage/game_state.h"
#include "storage/key_prederivation.h"
#include "storage/level_position.h"
#include "storage/level_stars.h"
#include "storage/pref_access.h"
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
  // Saved data is flushed once the level's own first writes are made, so that the one sync
  // of the journal this frame asks for covers them too.
  try {
    LoadLevel();
  } catch (...) {
    ScreenLifecycle::OnScreenStarted();
    throw;
  }
  ScreenLifecycle::OnScreenStarted();
}

void GameScreenController::LoadDaily(std::int64_t day) {
  const DailyCatalogue* catalogue = DailyCatalogue::Shared();
  const auto level = catalogue ? catalogue->Load(day) : std::nullopt;
  if (!level) {
    Debugger::Log("game screen: no daily puzzle for " + CivilDate::FromDayNumber(day).IsoText());
    ShowMissingLevel();
    return;
  }
  pan->Load(*level);
  board->Load(*level);
  loaded_ = true;
  PlaceBoardNotices();
}

void GameScreenController::LoadLevel() {
  if (GameState::currentDailyDay) return LoadDaily(*GameState::currentDailyDay);
  const auto level = Utils::Load(GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel);
  if (!level) {
    Debugger::Log("game screen: no level at " +
                  LevelPositionText({GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel}));
    ShowMissingLevel();
    return;
  }
  // This level's encrypted keys and the next one's are derived off the main thread while it
  // is played, so a bonus word never waits for a key derivation. The next level's file is
  // read on a worker too, so the level change does not read it. Asking for the next level's
  // waits a moment, each in a frame of its own: waking a worker costs the asking frame tens
  // of microseconds, and this frame builds the board.
  PrederiveLevelKeys(GameState::CurrentPosition());
  const LevelPosition next = GameState::PositionAfter(GameState::CurrentPosition());
  Timer::Schedule(this, kReadAheadDelay, [next] { PrederiveLevelKeys(next); });
  Timer::Schedule(this, 2 * kReadAheadDelay, [next] { Utils::PrepareLevel(next); });
  pan->Load(*level);
  board->Load(*level);
  std::string letters = pan->panWord;
  for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  SpokenBoard::SayLevelStart(*board, CityName(GameState::currentWorld, GameState::currentSubWorld),
                             GameState::currentLevel + 1, letters);
  loaded_ = true;
  loadedAt_ = GameState::CurrentPosition();
  hintsAtLoad_ = Prefs::GetNumHint(loadedAt_.world, loadedAt_.subWorld, loadedAt_.level);
  PlaceBoardNotices();
  ShowHowtoPlayOnce();
  // The first time the how-to-play dialog closes, the wheel shows its tutorial hand.
  tutorialHook_ = Dialog::onHowtoPlayFirstClosed.Subscribe([this] {
    if (pan) pan->ShowTutorialHand(true);
  });
}

bool GameScreenController::WaitsForHowtoPlay() const {
  return loadedAt_ == LevelPosition{0, 0, 0} && ReadPref(PrefCatalog::TutorialShown) == 0;
}

void GameScreenController::ShowHowtoPlayOnce() {
  if (!WaitsForHowtoPlay()) return;
  // Closing it marks it shown, so it comes once.
  Timer::Schedule(this, kHowtoPlayDelay, [this] {
    if (dialogs && !completed_) dialogs->ShowDialog(DialogType::HowtoPlay, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  });
}

void GameScreenController::PlaceBoardNotices() {
  // The praise ribbon and the word banner sit in the gap under the lowest row, so they never
  // hide a row that is filling; on a full board they take the preview's place.
  GameObject* canvas = gameObject().parent() ? gameObject().parent() : &gameObject();
  float lowest = GameScreenLayout::kBoardOrigin.y + BoardMetrics::BOARD_HEIGHT;
  for (const LineWord* line : board->lines)
    for (const Cell* cell : line->cells) {
      const GameObject& o = cell->gameObject();
      const Vec3 bottom = o.TransformPoint({0, o.RectMin().y, 0});
      lowest = std::min(lowest, canvas->InverseTransformPoint(bottom).y);
    }
  const float gapTop = lowest - kNoticeMargin, gapBottom = GameScreenLayout::kPreviewCentre.y;
  const float y = std::max(gapBottom, (gapTop + gapBottom) / 2);
  for (GameObject* notice : {board->WordAlreadyFound, board->compliment ? &board->compliment->gameObject() : nullptr})
    if (notice) notice->localPosition.y = y;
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

void GameScreenController::ShowWin(const WinSummary& summary, const CompletedLevel& completed) {
  if (!dialogs) return;
  auto* win = dynamic_cast<WinDialog*>(dialogs->GetDialog(DialogType::Win));
  if (!win) return;
  win->Fill(summary);
  // However it is closed, the card leads on (the next level, the next city or the journey's
  // end) once it has gone; the services hear of the win then.
  win->onDialogCompleteClosed.Subscribe([&engine = engine(), completed] {
    WinFlowServices::LeftWinDialog(completed);
    SceneFlow::ShowGame(engine);
  });
  // Nothing left open (a pause menu, a message) may hide the win.
  dialogs->ShowDialog(win, DialogShow::REPLACE_CURRENT);
}

void GameScreenController::OnApplicationPause(bool paused) { ScreenLifecycle::OnAppPaused(paused); }

void GameScreenController::ShowDailyWin(std::int64_t day, const DailyPuzzle::Win& win) {
  auto* card = dialogs ? dynamic_cast<DailyWinDialog*>(dialogs->GetDialog(DialogType::Win)) : nullptr;
  if (!card) return;
  card->Fill(day, win);
  card->onDialogCompleteClosed.Subscribe([&engine = engine()] { SceneFlow::ShowHome(engine); });
  dialogs->ShowDialog(card, DialogShow::REPLACE_CURRENT);
}

void GameScreenController::OnComplete() {
  if (completed_) return;  // the board may say so again after a hint
  completed_ = true;
  // The board is done: a word spelled before the card shows would count for no level.
  if (lineDrawer) lineDrawer->SetEnabled(false);
  if (TimerManager* timer = TimerManager::GetInstance()) timer->StopTimer();  // the time it took stays shown
  if (GameState::currentDailyDay) {
    // A day's puzzle is its own: the journey's frontier and counters stay as they are. The
    // win goes into the board's commit, its rubies owed until the card flies them.
    const std::int64_t day = *GameState::currentDailyDay;
    const DailyPuzzle::Win win = DailyPuzzle::RecordWin(day, DailyPuzzle::Today());
    Timer::Schedule(this, kPanelDelay, [this, day, win] { ShowDailyWin(day, win); });
    Timer::Schedule(this, kWinSoundDelay, [] { Sound::Play("win"); });
    return;
  }
  // The win is recorded at once: the board has already cleared the level's progress, so a
  // player who leaves before the card shows must not lose the level.
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld, level = GameState::currentLevel;
  const bool firstTime = Prefs::IsLastLevel();
  const CompletedLevel completed{world, subWorld, level, GameState::currentSubWorldName, firstTime};
  GameState::NewGameFinished();
  if (firstTime) GameState::NewLevelCompleted();
  const LevelPlay play = PlayOfThisLevel(firstTime);
  LevelStars::Record(world, subWorld, level, LevelStars::ForHints(play.hintsUsed));
  WritePref(PrefCatalog::JourneySeconds,
            ReadPref(PrefCatalog::JourneySeconds, PrefCatalog::JourneySeconds.Key()) + play.seconds);
  GameState::AdvanceAfterWin();
  const WinSummary summary = SummariseWin(world, subWorld, level, play);
  Timer::Schedule(this, kPanelDelay, [this, summary, completed] { ShowWin(summary, completed); });
  Timer::Schedule(this, kWinSoundDelay, [] { Sound::Play("win"); });
}

LevelPlay GameScreenController::PlayOfThisLevel(bool frontier) const {
  const LevelPosition& at = loadedAt_;
  LevelPlay play;
  // On the frontier every hint the level has had belongs to this first win, across visits;
  // a replay counts those of this visit.
  const int hints = Prefs::GetNumHint(at.world, at.subWorld, at.level);
  play.hintsUsed = frontier ? hints : hints - hintsAtLoad_;
  play.bonusWords = static_cast<int>(Prefs::GetExtraWords(at.world, at.subWorld, at.level).size());
  if (TimerManager* timer = TimerManager::GetInstance()) play.seconds = timer->ElapsedSeconds();
  return play;
}

void GameScreenController::OnDestroy() {
  if (tutorialHook_) Dialog::onHowtoPlayFirstClosed.Unsubscribe(tutorialHook_);
  MainController::OnDestroy();
}

}  // namespace Lumora
