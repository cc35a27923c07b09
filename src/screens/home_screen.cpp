/*
 * Builds home from the saved frontier: the fixed places and the journey card first, then Play and
 * the other buttons, then the dialogs and the reward features that use them. The order counts,
 * because the free rubies button looks up its place by name and several features take the dialog
 * controller or Play as an argument. The card's text and bar are worked out once, during the
 * build. Whether Play is loading is kept only in its button's interactable flag, which the Enter
 * and Space handler reads back.
 */
#include "screens/home_screen.h"
#include "screens/home_daily_rewards.h"
#include "screens/journey_backdrop.h"
#include "screens/milestones/journey_milestones.h"

#include <string>

#include "board/level/game_config.h"
#include "content/board_layout.h"
#include "content/level_preparation.h"
#include "engine/engine.h"
#include "engine/service_context.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/gifts/rewarded_button.h"
#include "rewards/gifts/rewarded_video_dialog.h"
#include "rewards/shop/shop_dialog.h"
#include "screens/daily/home_daily_puzzle.h"
#include "screens/home_gifts.h"
#include "screens/journey.h"
#include "screens/logo.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "screens/settings_dialog.h"
#include "screens/statistics_dialog.h"
#include "services/ads/screen_ads.h"
#include "services/home_services.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"
#include "ui/focus_ring.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
// With this size the card covers y 314 to 470, between the top of Play at 260 and the daily
// rewards place, which starts at 481.
constexpr Vec2 kCardCentre{kScreenWidth / 2, 392};
constexpr Vec2 kCardSize{380, 156};
constexpr float kBarWidth = 300;
using HomeScreen::kPlayButton;

// Makes an object with a name, position and size but nothing to draw; a feature finds it later by
// that name and fills it.
GameObject* MakePlace(GameObject* canvas, const char* name, Vec2 centre, Vec2 size) {
  GameObject* place = canvas->engine().CreateObject(name, canvas);
  place->localPosition = {centre.x, centre.y, 0};
  place->size = size;
  return place;
}

void MakePlaces(GameObject* canvas) {
  RubyTemplates::MakeRubyBalance(canvas, {kScreenWidth / 2, kHeaderBackButton.y});  // tagged "RubyBalance"
  MakePlace(canvas, HomeScreen::kFreeRubiesPlace, {kScreenWidth / 2, kHeaderBackButton.y - 58}, {150, 46});
  MakePlace(canvas, HomeScreen::kDailyRewardsPlace, {kScreenWidth / 2, 516}, {440, 70});
}

// The card says where the journey stands; a tap on it opens that city's levels.
void MakeJourneyCard(GameObject* canvas, Engine& engine) {
  GameObject* card = engine.CreateObject("JourneyCard", canvas);
  card->localPosition = {kCardCentre.x, kCardCentre.y, 0};
  card->size = kCardSize;
  // Same size as the face but 6 lower, so just a strip along the bottom edge shows.
  MakePanel(card, "CardShadow", {0, -6}, kCardSize, Palette::kShadow, 26);
  MakePanel(card, "CardFace", {0, 0}, kCardSize, Palette::kCream, 26);
  // Returns before the bar and the Button are added, so a finished journey's card does not react
  // to taps.
  if (Journey::IsOver()) {
    MakeLabel(card, "World", "JOURNEY COMPLETE", {0, 44}, {340, 24}, 16, Palette::kOrangeText);
    MakeLabel(card, "City", "Every city done!", {0, 6}, {340, 44}, 32, Palette::kInk);
    MakeLabel(card, "Level", "Replay any level from the map", {0, -40}, {340, 26}, 18, Palette::kInk.WithAlpha(0.7f),
              false);
    return;
  }
  // World, sub-world and level count from zero, so the unlocked level's index is also the number
  // of levels already done in this city.
  const int world = Prefs::UnlockedWorld(), subWorld = Prefs::UnlockedSubWorld();
  const int total = Utils::GetNumLevels(world, subWorld), done = Prefs::UnlockedLevel();
  // The escaped bytes are a middle dot in UTF-8. The spaces after them must stay: a hex escape
  // takes in every hex digit that follows, and the C of CITY is one.
  MakeLabel(
      card, "World",
      BoardLayoutMath::ToUpperAnswer(WorldName(world)) + "  \xC2\xB7  CITY " + std::to_string(subWorld + 1) + " OF 5",
      {0, 48}, {340, 24}, kSmallestText, Palette::kOrangeText);
  MakeLabel(card, "City", CityName(world, subWorld), {0, 12}, {340, 44}, 34, Palette::kInk);
  MakeLabel(card, "Level", "Level " + std::to_string(done + 1) + " of " + std::to_string(total), {0, -26}, {340, 26},
            18, Palette::kInk.WithAlpha(0.7f), false);
  MakePanel(card, "BarBack", {0, -54}, {kBarWidth, 12}, Palette::kInk.WithAlpha(0.12f), 6);
  // The casts avoid an integer division, which would give 0 for every unfinished city. With 9 of
  // 18 levels done the fill is 150 wide and centred at -75, so its left edge stays at -150, level
  // with the bar's back.
  const float filled = kBarWidth * static_cast<float>(done) / static_cast<float>(total);
  // A city's first level has nothing done, so no zero-width panel is made.
  if (filled > 0) MakePanel(card, "BarFill", {-kBarWidth / 2 + filled / 2, -54}, {filled, 12}, Palette::kOrange, 6);
  // The city is copied into the handler, while the engine is held by reference and must outlive
  // the card.
  card->AddComponent<Button>()->onClick = [&engine, world, subWorld] {
    Sound::PlayButton();
    SceneFlow::OpenCity(engine, world, subWorld);
  };
}

void MakeSettingsButton(GameObject* canvas) {
  // Mirrors the header's back button position across the screen's width.
  MakeIconButton(canvas, HomeScreen::kSettingsButton, {kScreenWidth - kHeaderBackButton.x, kHeaderBackButton.y},
                 kRoundButtonSize, Icons::Gear, [] {
                   // Looked up at the tap, because this button is built before the screen's
                   // dialogs are.
                   if (DialogController* dialogs = DialogController::instance)
                     dialogs->ShowDialog(DialogType::Settings, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
                 });
}

// The shop and the record of play: round buttons under the information and settings buttons.
void MakeShopAndStatistics(GameObject* canvas) {
  constexpr float kY = kHeaderBackButton.y - 66;
  const auto open = [](DialogType type) {
    // The inner handler copies the type, since the parameter is gone by the time of a tap.
    return [type] {
      if (DialogController* dialogs = DialogController::instance)
        dialogs->ShowDialog(type, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    };
  };
  MakeIconButton(canvas, HomeScreen::kShopButton, {kHeaderBackButton.x, kY}, kRoundButtonSize, Icons::Shop,
                 open(DialogType::Shop));
  MakeIconButton(canvas, HomeScreen::kStatisticsButton, {kScreenWidth - kHeaderBackButton.x, kY}, kRoundButtonSize,
                 Icons::Statistics, open(DialogType::Statistics));
}

// True only when Play exists and has been switched off; a screen without Play counts as not
// loading.
bool PlayIsLoading(const Engine& engine) {
  GameObject* play = engine.Find(kPlayButton);
  const Button* button = play ? play->GetComponent<Button>() : nullptr;
  return button && !button->interactable;
}

}  // namespace

// Does nothing when no Play button is in the scene, so it may be called after home has gone. A
// Play object that is found must carry a Button, as that is used unchecked.
void HomeScreen::SetPlayLoading(Engine& engine, bool loading) {
  GameObject* play = engine.Find(kPlayButton);
  if (!play) return;
  // PlayIsLoading reads this flag, so the keyboard shortcut is held back together with the button.
  play->GetComponent<Button>()->interactable = !loading;
  if (GameObject* label = play->FindChild(std::string(kPlayButton) + "Label"))
    label->GetComponent<TextLabel>()->text = loading ? HomeScreen::kLoadingLabel : HomeScreen::kPlayLabel;
}

void BuildHomeScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  JourneyBackdrop::MakeForFrontier(canvas);
  MakePlaces(canvas);
  Logo::Make(canvas, 626, 0.92f);
  MakeJourneyCard(canvas, engine);
  GameObject* play = MakeButton(canvas, kPlayButton, HomeScreen::kPlayLabel, {kScreenWidth / 2, 222}, {240, 76},
                                Palette::kOrange, [&engine] { SceneFlow::PlayFrontier(engine); });
  // The level Play opens is read on a worker while home is shown, so the frame that starts
  // it does not read the file.
  Utils::PrepareLevel({Prefs::UnlockedWorld(), Prefs::UnlockedSubWorld(), Prefs::UnlockedLevel()});
  Motion::Breathe(*play);
  play->AddComponent<FocusFirst>();  // where the first Tab lands
  GameObject* map = MakeButton(canvas, "MapButton", "WORLD MAP", {kScreenWidth / 2, 124}, {220, 56}, Palette::kGlow,
                               [&engine] { SceneFlow::ShowWorlds(engine); });
  // Moves the text right and sets its size to make room for the icon, which covers x -96 to -52
  // inside a button reaching from -110 to 110.
  if (GameObject* label = map->FindChild("MapButtonLabel")) {
    label->localPosition.x = 18;
    label->GetComponent<TextLabel>()->fontSize = 22;
  }
  // The panel itself is fully transparent; the paint function below draws the map.
  GameObject* icon = MakePanel(map, "MapIcon", {-74, 1}, {44, 44}, Palette::kWhite.WithAlpha(0), 0);
  icon->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Map(p, 44); };
  MakeSettingsButton(canvas);
  // The travel journal, beside the map.
  MakeButton(canvas, "JournalButton", "JOURNAL", {kScreenWidth - 66, 124}, {112, 48}, Palette::kGlow,
             [&engine] { SceneFlow::ShowJournal(engine); });
  MakeShopAndStatistics(canvas);
  // Kept in a variable because its key handler is set last, once Play and the dialogs exist.
  auto* controller = canvas->AddComponent<ScreenController>();
  // The back key asks whether to leave the game, where the game can leave.
  DialogController* dialogs = MakeScreenDialogs(canvas, [] {
    // Asked at each press of the back key, not once at build time.
    if (!ServiceContext::Current().canQuit) return;
    if (DialogController* shown = DialogController::instance)
      shown->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  });
  // The table is indexed by DialogType and holds the maker for each dialog; the buttons above name
  // only the type, so each type they show needs its entry here.
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Settings)] = SettingsDialog::Make;
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Shop)] = ShopDialog::Make;
  dialogs->baseDialogs[static_cast<size_t>(DialogType::Statistics)] = StatisticsDialog::Make;
  ShopDialog::MakeBalanceOpen(engine);
  // The information panel (version, privacy policy, rate us), the rate button and updates.
  HomeServices::Add(canvas, *dialogs);
  // Free rubies for a rewarded video, where home keeps their place.
  ScreenAds::Add(canvas);
  dialogs->baseDialogs[static_cast<size_t>(DialogType::RewardedVideo)] = RewardedVideoDialog::Make;
  // MakePlaces must have run on this canvas already; without the place, neither the button nor its
  // toast is made.
  if (GameObject* place = canvas->FindChild(HomeScreen::kFreeRubiesPlace))
    RewardedButton::Make(place, {0, 0}, Toast::Create(canvas), ConfigController::Config.rewardedVideoAmount);
  HomeDailyRewards::Add(canvas, play);
  HomeGifts::Add(canvas, *dialogs);
  HomeDailyPuzzle::Add(canvas, *dialogs);
  JourneyMilestones::Add(canvas, false);  // a stamp a closed game left waiting
  // Tab, Shift+Tab and the arrows bring the ring to every button of home; until it shows, Enter
  // (or Space) plays on.
  dialogs->focus->screenScope = canvas;
  // Lets Enter and Space reach the handler below although Play is marked as the first to take
  // focus.
  dialogs->focus->screenKeysFirst = true;
  // The loading check keeps a second press from starting the frontier again while Play is switched
  // off.
  controller->onKeys = [&engine](const Input& input) {
    if ((input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) && !PlayIsLoading(engine))
      SceneFlow::PlayFrontier(engine);
  };
}

}  // namespace Lumora
