/*
 * Builds the finale in one pass: the figures are gathered from the level content and stored
 * totals, the route map is painted from a length that a tween raises, and the buttons below lead
 * on. Whether there is a puzzle today is settled once during the build and shapes the layout, the
 * colours and the key handling together. Sounds are timed by the controller, separately from the
 * drawing, with the second one set to the route's duration.
 */
#include "screens/journey_end_screen.h"

#include <string>

#include "content/level_loader.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/daily_puzzle/daily_puzzle.h"
#include "screens/journey.h"
#include "screens/milestones/journey_milestones.h"
#include "screens/motion.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "screens/win_summary.h"
#include "screens/world_map/continents.h"
#include "screens/world_map/map_projection.h"
#include "screens/world_map/route.h"
#include "storage/const.h"
#include "storage/cutils_lists.h"
#include "storage/level_counts.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "ui/access/access_settings.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
// Fits the map's width to the screen with 8 units left free on each side; the height follows from
// the same scale.
constexpr float kMapScale = (kScreenWidth - 16) / WorldMapArt::kMapSize.x;
constexpr Vec2 kMapCentre{kScreenWidth / 2, 560};
constexpr float kRouteSeconds = 4;
constexpr int kConfettiBits = 40;
constexpr float kFigureWidth = 110;  // a figure's column, less a margin
constexpr float kFiguresY = 402;

struct JourneyFigures {
  int levels = 0, words = 0, bonusWords = 0, seconds = 0;
};

// Every level of the journey was solved, so its words are all the answers of all the levels.
JourneyFigures ReadFigures() {
  // Goes through the content of the whole journey, loading each level in turn, so it is called
  // once per build and its result kept.
  JourneyFigures f;
  for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w)
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s)
      for (int l = 0; l < Utils::GetNumLevels(w, s); ++l) {
        ++f.levels;
        // A level that fails to load still counts as a level but adds no words.
        if (const auto level = Utils::Load(w, s, l))
          f.words += static_cast<int>(CUtils::BuildListFromString(level->answers).size());
      }
  f.bonusWords = ReadPref(PrefCatalog::TotalExtraAdded, PrefCatalog::TotalExtraAdded.Key());
  f.seconds = ReadPref(PrefCatalog::JourneySeconds, PrefCatalog::JourneySeconds.Key());
  return f;
}

// "3 h 05 min", or "42 min" under an hour.
std::string JourneyTimeText(int seconds) {
  // Whole minutes only, the odd seconds are dropped: 11100 seconds make 185 minutes, so 3 hours
  // and 5 left over, written "3 h 05 min". Under a minute reads "0 min".
  const int minutes = seconds / 60, hours = minutes / 60, rest = minutes % 60;
  if (hours == 0) return std::to_string(minutes) + " min";
  return std::to_string(hours) + " h " + (rest < 10 ? "0" : "") + std::to_string(rest) + " min";
}

// The map with the route drawing itself, city after city, every pin done.
void MakeRouteMap(GameObject* canvas) {
  const Vec2 size = WorldMapArt::kMapSize * kMapScale;
  GameObject* map = MakePanel(canvas, JourneyEndScreen::kRouteName, kMapCentre, size, Palette::kWhite.WithAlpha(0), 0);
  // Shared by the paint callback and the tween, both of which outlive this function, so the length
  // lives on the heap. With reduced motion it starts at the full length and the route is there
  // from the first frame.
  auto drawn = std::make_shared<float>(AccessSettings::ReduceMotion() ? WorldMapArt::RouteLength() : 0.f);
  map->GetComponent<Image>()->paint = [size, drawn](ShapePainter& p) {
    // Painting is relative to the panel's centre, so the map's corner lies half its size away.
    const Vec2 origin = size * -0.5f;
    WorldMapArt::PaintContinents(p, origin, kMapScale);
    WorldMapArt::PaintRoute(p, origin, kMapScale, {.travelled = *drawn, .drawn = *drawn});
    for (const Vec2 city : WorldMapArt::RoutePoints())
      if (WorldMapArt::RouteLength() > 0) p.FillCircle(origin + city * kMapScale, 3.2f, Palette::kOrange);
  };
  // A length above zero means the route is already complete, and there is nothing to animate.
  if (*drawn > 0) return;
  Tweens::Value(*map, 0, WorldMapArt::RouteLength(), kRouteSeconds, [drawn](float length) {
    *drawn = length;
  }).SetEase(Ease::OutCubic);
}

// Value above, caption below, both centred on x; callers space the columns 116 apart. A value
// measuring 137.5 at size 26 is scaled by 110 / 137.5 = 0.8, down to 20.8.
void MakeFigure(GameObject* canvas, const std::string& value, const char* caption, float x) {
  TextLabel* figure =
      MakeLabel(canvas, std::string(caption) + "Figure", value, {x, kFiguresY + 12}, {116, 34}, 26, Palette::kCream);
  // A long figure ("12 h 05 min") is written smaller rather than past its column.
  if (const float width = figure->PreferredWidth(); width > kFigureWidth) figure->fontSize *= kFigureWidth / width;
  MakeLabel(canvas, std::string(caption) + "Caption", caption, {x, kFiguresY - 16}, {116, 20}, 13, Palette::kStar,
            false);
}

// The scatter comes from multiples and remainders instead of a random source, so it is the same
// each time. Bit 1 lands at x 14 + 137 = 151 and y 640 + 71 = 711. The ranges keep x within 14 to
// 465 and y within 640 to 789, above the map's centre and the buttons, which matters with reduced
// motion, when the bits stay where they are put.
void MakeConfetti(GameObject* canvas) {
  GameObject* confetti = canvas->engine().CreateObject("FinaleConfetti", canvas);
  const Color colours[] = {Palette::kRuby, Palette::kOrange, Palette::kStar, Palette::kPreviewAnswer, Palette::kCream};
  for (int i = 0; i < kConfettiBits; ++i) {
    const float x = 14.f + static_cast<float>((i * 137) % 452);
    const float y = 640.f + static_cast<float>((i * 71) % 150);
    GameObject* bit = MakePanel(confetti, "Bit", {x, y}, {9, 15}, colours[i % 5], 2);
    bit->localRotation = static_cast<float>((i * 47) % 180);
    // Down and out of the screen, so nothing is left lying over the buttons.
    if (!AccessSettings::ReduceMotion()) Motion::Fall(*bit, 0.6f + 0.12f * static_cast<float>(i % 9), y + 20);
  }
}

class FinaleController : public ScreenController {
 protected:
  void Start() override {
    ScreenController::Start();
    Timer::Schedule(this, 0.3f, [] { Sound::Play(AudioClip::kWin); });
    // Timed to the moment the route finishes drawing; keep it tied to kRouteSeconds if that
    // changes. It plays at the same time with reduced motion, though the route is then complete
    // from the start.
    Timer::Schedule(this, kRouteSeconds, [] { Sound::Play(AudioClip::kSting); });
  }
};

// Any state other than NotShipped counts, so the button is offered on a day whose puzzle has been
// solved too.
bool DailyPuzzleToday() {
  return DailyPuzzle::StateOfToday(DailyPuzzle::Today()) != DailyPuzzle::TodayState::NotShipped;
}

}  // namespace

void BuildJourneyEndScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  RubyTemplates::MakeRubyBalance(canvas, {kScreenWidth / 2, 776});  // the last stamp's prize flies here
  MakeLabel(canvas, "Headline", "Journey complete!", {kScreenWidth / 2, 722}, {440, 48}, 36, Palette::kCream);
  MakeLabel(canvas, "Route", "Jakarta to Christchurch, 30 cities in 6 worlds", {kScreenWidth / 2, 686}, {440, 24}, 17,
            Palette::kSoftWhite, false);
  MakeRouteMap(canvas);
  const JourneyFigures figures = ReadFigures();
  MakeFigure(canvas, std::to_string(figures.levels), "LEVELS", 66);
  // Every row of every level, hinted ones too: the statistics' "words found" counts only those spelled.
  MakeFigure(canvas, std::to_string(figures.words), "ANSWERS", 182);
  MakeFigure(canvas, std::to_string(figures.bonusWords), "BONUS WORDS", 298);
  MakeFigure(canvas, JourneyTimeText(figures.seconds), "TIME", 414);
  MakeLabel(canvas, "WhatNext", "WHAT COMES NEXT", {kScreenWidth / 2, 330}, {440, 22}, 15, Palette::kStar);
  // Read once and reused below, so the button, the spacing and the Enter key agree even if the day
  // changes while the screen is open.
  const bool daily = DailyPuzzleToday();
  if (daily) {
    GameObject* button =
        MakeButton(canvas, JourneyEndScreen::kDailyButton, "TODAY'S PUZZLE", {kScreenWidth / 2, 272}, {260, 64},
                   Palette::kOrange, [&engine] { SceneFlow::PlayDaily(engine, DailyPuzzle::Today()); });
    Motion::Breathe(*button);
  }
  // Without a daily puzzle this button moves up from 192 to 262 to close the gap and takes the
  // orange of the main choice.
  MakeButton(canvas, JourneyEndScreen::kMapButton, "REPLAY A CITY", {kScreenWidth / 2, daily ? 192.f : 262.f},
             {240, 58}, daily ? Palette::kGlow : Palette::kOrange, [&engine] { SceneFlow::ShowWorlds(engine); });
  MakeButton(canvas, "HomeButton", "HOME", {kScreenWidth / 2, daily ? 120.f : 182.f}, {170, 52}, Palette::kGlow,
             [&engine] { SceneFlow::ShowHome(engine); });
  MakeConfetti(canvas);
  auto* controller = canvas->AddComponent<FinaleController>();
  MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowHome(engine); });
  JourneyMilestones::Add(canvas, false);  // Christchurch's stamp, Oceania's prize
  // Enter and Space do what the orange button does. The flag is copied in because the builder's
  // local is gone by then, while Today() is asked again at the press.
  controller->onKeys = [&engine, daily](const Input& input) {
    if (!input.KeyPressed(Key::Enter) && !input.KeyPressed(Key::Space)) return;
    if (daily) SceneFlow::PlayDaily(engine, DailyPuzzle::Today());
    else SceneFlow::ShowWorlds(engine);
  };
}

}  // namespace Lumora
