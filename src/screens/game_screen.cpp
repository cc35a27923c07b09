#include "screens/game_screen.h"
#include "screens/journey_backdrop.h"
#include "screens/milestones/journey_milestones.h"

#include "board/definitions/definition_banner.h"
#include "board/hints/flying_gift_manager.h"
#include "board/level/board_templates.h"
#include "board/level/compliment.h"
#include "board/level/mono_utils.h"
#include "board/level/word_region.h"
#include "board/swipe/line_drawer.h"
#include "board/swipe/text_preview.h"
#include "board/tutorial/tutorial_hand.h"
#include "board/wheel/pan.h"
#include "board/wheel/wheel_templates.h"
#include "content/board_layout.h"
#include "content/board_metrics.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/shop/shop_dialog.h"
#include "screens/daily/daily_win_dialog.h"
#include "screens/game_economy.h"
#include "screens/game_powers.h"
#include "screens/game_screen_controller.h"
#include "screens/game_screen_layout.h"
#include "screens/level_clock_keeper.h"
#include "screens/pause_hold.h"
#include "screens/play_time_counter.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "screens/sound_setting.h"
#include "screens/win_dialog.h"
#include "services/ads/screen_ads.h"
#include "storage/game_state.h"
#include "storage/puzzle_slot.h"
#include "ui/daily_dates.h"
#include "ui/dialog_templates.h"
#include "ui/focus_ring.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/themes.h"
#include "ui/timer_ad_panel.h"
#include "ui/timer_manager.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
namespace Layout = GameScreenLayout;

// The top-left button pauses, as the back key does.
void MakeHeader(GameObject* canvas, Engine& engine) {
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld, level = GameState::currentLevel;
  const auto daily = GameState::currentDailyDay;
  const std::string title = daily ? "Daily puzzle" : CityName(world, subWorld);
  const std::string subtitle =
      daily ? BoardLayoutMath::ToUpperAnswer(DailyDates::LongDate(*daily)) : "LEVEL " + std::to_string(level + 1);
  UiBuilder::MakeHeader(canvas, title, subtitle, [&engine] {
    if (auto* controller = engine.FindFirst<GameScreenController>()) controller->OnBackKey();
  });
  if (GameObject* button = canvas->FindChild("BackButton")) {
    SetIcon(button, kRoundButtonSize, Icons::Pause);
    button->name = "PauseButton";
  }
}

WordRegion* MakeBoard(GameObject* canvas) {
  GameObject* boardObject = canvas->engine().CreateObject("Board", canvas);
  boardObject->pivot = {0, 0};
  boardObject->size = {BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT};
  boardObject->localPosition = {Layout::kBoardOrigin.x, Layout::kBoardOrigin.y, 0};
  return boardObject->AddComponent<WordRegion>();
}

Pan* MakeWheel(GameObject* canvas, LineDrawer*& lineDrawer) {
  Engine& engine = canvas->engine();
  GameObject* centre = engine.CreateObject("WheelCentre", canvas);
  centre->localPosition = WheelLook::CENTRE;
  centre->localScale = {WheelLook::SCALE, WheelLook::SCALE, 1};
  WheelTemplates::CreateDisc(centre);
  // The line sits on the disc, under the letters the wheel adds later.
  lineDrawer = engine.CreateObject("SwipeLine", centre)->AddComponent<LineDrawer>();  // brings its own line
  Pan* pan = engine.CreateObject("Wheel", canvas)->AddComponent<Pan>();
  pan->centerPoint = centre;
  return pan;
}

// Shown instead of the puzzle when a level's content is damaged.
GameObject* MakeMissingLevelNotice(GameObject* canvas) {
  GameObject* notice = canvas->engine().CreateObject("MissingLevel", canvas);
  MakeLabel(notice, "Headline", "This level could not be loaded.", {kScreenWidth / 2, 520}, {440, 40}, 26,
            Palette::kCream);
  MakeLabel(notice, "Detail", "Try another level from the world map.", {kScreenWidth / 2, 476}, {440, 30}, 19,
            Palette::kSoftWhite, false);
  MakeButton(notice, "MapButton", "WORLD MAP", {kScreenWidth / 2, 360}, {220, 60}, Palette::kOrange,
             [&engine = canvas->engine()] { SceneFlow::ShowWorlds(engine); });
  notice->SetActive(false);
  return notice;
}

// The templates the board and the wheel copy their pieces from; the fly layer comes later.
MonoUtils* AddTemplates(GameObject* canvas) {
  auto* templates = canvas->AddComponent<MonoUtils>();
  templates->cell = BoardTemplates::MakeCell;
  templates->lineWord = BoardTemplates::MakeLineWord;
  templates->NewLetterObjectDrevak = WheelTemplates::NewLetter;
  templates->letter = GameEconomy::MakeFlyingWord;
  templates->rubyFly = RubyTemplates::MakeClaimedRuby;
  return templates;
}

struct PlayArea {
  WordRegion* board = nullptr;
  Pan* pan = nullptr;
  LineDrawer* lineDrawer = nullptr;
};

// The board, the word preview and the wheel with its line, wired to one another.
PlayArea MakePlayArea(GameObject* canvas) {
  PlayArea area;
  area.board = MakeBoard(canvas);
  TextPreview* preview =
      TextPreview::Create(canvas, {Layout::kPreviewCentre.x, Layout::kPreviewCentre.y, 0}, Layout::kPreviewHeight);
  area.pan = MakeWheel(canvas, area.lineDrawer);
  // Shown once, when the first how-to-play dialog closes; the player's first press hides it.
  TutorialHand::Create(canvas, area.pan, area.lineDrawer);
  MakeIconButton(
      canvas, "ShuffleButton", Layout::kShuffleButton, kRoundButtonSize, Icons::Shuffle,
      [] {
        if (Pan::instance) Pan::instance->Shuffle();
      },
      ClickSound::LeftToAction);  // the wheel plays the button sound as it shuffles
  area.board->textPreview = preview;
  area.pan->textPreview = preview;
  area.lineDrawer->textPreview = preview;
  return area;
}

// What sits around the puzzle: the banners over the board, the balance, hints, powers and bonus words.
void MakeBoardSurroundings(GameObject* canvas, WordRegion* board) {
  board->WordAlreadyFound = BoardTemplates::MakeWordAlreadyFoundBanner(
      canvas, {Layout::kAlreadyFoundCentre.x, Layout::kAlreadyFoundCentre.y, 0});
  GameEconomy::MakeGameBalance(canvas);
  GameEconomy::MakeHintButtons(canvas, board);
  GamePowers::Add(canvas, board);
  GameEconomy::MakeBonusWords(canvas);
  board->compliment = Compliment::Create(canvas, Layout::kComplimentCentre.x, Layout::kComplimentCentre.y);
  DefinitionBanner::Create(canvas, {Layout::kDefinitionTop.x, Layout::kDefinitionTop.y, 0});
}

// The level timer, top left beside the back button (the ruby balance has the right corner),
// with the slow-level panel that comes from it, and what counts game time on this screen.
void MakeClocks(GameObject* canvas) {
  auto* timer = canvas->AddComponent<TimerManager>();
  timer->TimerText = MakeLabel(canvas, "LevelTimer", "00:00", Layout::kLevelTimer, {90, 30}, 20, Palette::kCream);
  timer->TimerAdPanel = TimerAdPanel::Make;
  canvas->AddComponent<LevelClockKeeper>()->timer = timer;
  // The hint balloon's clock; the balloon itself comes when it is due.
  canvas->AddComponent<FlyingGiftManager>();
  canvas->AddComponent<PlayTimeCounter>();
}

// Built last, so the dialogs draw over the whole screen.
DialogController* MakeGameDialogs(GameObject* canvas, GameScreenController* controller) {
  Engine& engine = canvas->engine();
  DialogController* dialogs = MakeScreenDialogs(canvas, [controller] { controller->OnBackKey(); });
  // Tab reaches the screen's buttons; the letters still spell and Enter still submits.
  dialogs->focus->screenScope = canvas;
  dialogs->focus->screenKeysFirst = true;
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Win)] =
      GameState::currentDailyDay ? DailyWinDialog::Make : WinDialog::Make;
  dialogs->baseDialogs[static_cast<size_t>(DialogType::ExtraWord)] = GameEconomy::MakeExtraWordDialog;
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Shop)] = [&engine](GameObject* parent) {
    Dialog* shop = ShopDialog::Make(parent);
    // A look bought or put to use here shows at once: the level is built again in it, where it
    // keeps its rows and clock (a replayed level does not, and takes the look at its next visit).
    shop->onDialogClosed.Subscribe([openedWith = std::string(Themes::Current().id), &engine](Dialog*) {
      if (Themes::Current().id != openedWith && PuzzleSlot::Current().KeepsProgress()) SceneFlow::ShowGame(engine);
    });
    return shop;
  };
  // The pause menu's Home goes home, its Menu to this city's levels.
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Pause)] =
      DialogTemplates::Pause({.loadHome = [&engine] { SceneFlow::ShowHome(engine); },
                              // A daily puzzle has no city: its menu is home.
                              .loadMenu =
                                  [&engine] {
                                    if (GameState::currentDailyDay) SceneFlow::ShowHome(engine);
                                    else SceneFlow::ShowLevels(engine);
                                  },
                              .soundIsOn = SoundSetting::IsOn,
                              .setSound = SoundSetting::Set});
  return dialogs;
}

}  // namespace

void BuildGameScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  JourneyBackdrop::MakeForLevel(canvas, GameState::currentWorld, GameState::currentSubWorld, GameState::currentLevel);
  MonoUtils* templates = AddTemplates(canvas);
  MakeHeader(canvas, engine);
  const PlayArea area = MakePlayArea(canvas);
  MakeBoardSurroundings(canvas, area.board);
  GameObject* missing = MakeMissingLevelNotice(canvas);

  // Letters and words in flight, drawn over the board and any dialog.
  GameObject* flyLayer = engine.CreateObject("FlyLayer", canvas);
  flyLayer->sortingLayer = SortingLayer::Fly;
  templates->textFlyTransform = flyLayer;

  MakeClocks(canvas);
  auto* controller = canvas->AddComponent<GameScreenController>();
  ScreenAds::Add(canvas);  // a hint can be paid for with a rewarded video
  controller->pan = area.pan;
  controller->board = area.board;
  controller->lineDrawer = area.lineDrawer;
  controller->dialogs = MakeGameDialogs(canvas, controller);
  canvas->AddComponent<PauseHold>()->dialogs = controller->dialogs;
  controller->missingLevelNotice = missing;
  JourneyMilestones::Add(canvas, true);  // a finished city's stamp, a new city's welcome
}

}  // namespace Lumora
