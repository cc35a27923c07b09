/*
 * Builds the level grid for the city that GameState currently points at. BuildLevelsScreen lays
 * out the backdrop, header, grid and toast, then has MakeLevelButton draw each level from its
 * Journey state and wire up its taps. States and star counts are read once during the build, and
 * the tap handlers keep the captured values. Playing a level goes out through SceneFlow, while a
 * finished level's badge opens LevelWordsDialog over the grid. The grid is filled before the focus
 * start is chosen, because that step indexes its children.
 */
#include "screens/levels_screen.h"
#include "screens/journey_backdrop.h"

#include <string>

#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "screens/level_words_dialog.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"
#include "storage/level_stars.h"
#include "ui/dialog_controller.h"
#include "ui/focus_ring.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
using Journey::LevelState;
// Four columns put the outer centres 3 * 104 = 312 units apart, and circles of radius 38 leave 104
// - 76 = 28 units between neighbours.
constexpr int kColumns = 4;
constexpr float kPitch = 104, kRadius = 38;
constexpr float kTopRowY = 630;
constexpr float kStarRadius = 7.5f, kStarPitch = 16;

// Under a finished level's number: the stars it has earned, or a tick for a level won before
// stars were kept.
void MakeDoneMark(GameObject* button, int stars) {
  // Zero stars on a done level means none were recorded, so it gets the tick and returns before
  // the star row. The panel itself is transparent; its paint callback draws the mark.
  if (stars <= 0) {
    GameObject* tick = MakePanel(button, "Replay", {0, -20}, {30, 18}, Palette::kWhite.WithAlpha(0), 0);
    tick->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Check(p, 30, Palette::kWhite.WithAlpha(0.85f)); };
    return;
  }
  // Earned stars fill from the left: with 2 stars, indexes 0 and 1 are earned. Subtracting 1 from
  // the index gives offsets of -16, 0 and 16, which centre a row of three.
  for (int i = 0; i < LevelStars::kMost; ++i) {
    const bool earned = i < stars;
    GameObject* star = MakePanel(button, earned ? LevelsScreen::kEarnedStarName : LevelsScreen::kUnearnedStarName,
                                 {(static_cast<float>(i) - 1) * kStarPitch, -19}, {kStarRadius * 2, kStarRadius * 2},
                                 Palette::kWhite.WithAlpha(0), 0);
    // The colour is captured by value because the paint callback runs after this loop pass has
    // ended.
    const Color color = earned ? Palette::kStar : Palette::kWhite.WithAlpha(0.35f);
    star->GetComponent<Image>()->paint = [color](ShapePainter& p) { Icons::Star(p, 0, 0, kStarRadius, color); };
  }
}

void MakeLevelButton(GameObject* canvas, Toast* toast, Engine& engine, int level, Vec2 centre) {
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  const LevelState state = Journey::StateOf(world, subWorld, level);
  // The object name uses the zero-based index, while the label shows one more: "Level4" is the
  // button that reads 5.
  GameObject* button = engine.CreateObject("Level" + std::to_string(level), canvas);
  button->localPosition = {centre.x, centre.y, 0};
  button->size = {kRadius * 2, kRadius * 2};
  MakeCircle(button, "Shadow", {0, -4}, kRadius, Palette::kShadow);
  // The ring is an object of its own so that it can breathe without scaling the number or the
  // face. Its scale swings between 0.93 and 1.07 for four breaths of 1.3 seconds, then rests.
  if (state == LevelState::Current) {
    GameObject* ring = MakeCircle(button, "Ring", {0, 0}, kRadius + 7, Palette::kOrange);
    ring->GetComponent<Image>()->shape = Shape::Ring;
    ring->GetComponent<Image>()->ringWidth = 5;
    Motion::Breathe(*ring, 0.07f, 1.3f);
  }
  const Color face = state == LevelState::Done      ? Palette::kOrange
                     : state == LevelState::Current ? Palette::kCream
                                                    : Palette::kWhite.WithAlpha(0.14f);
  GameObject* faceObject = MakeCircle(button, "Face", {0, 0}, kRadius, face);
  if (state == LevelState::Locked) {
    faceObject->GetComponent<Image>()->paint = [](ShapePainter& p) {
      Icons::Lock(p, 58, Palette::kCream.WithAlpha(0.5f));
    };
  } else {
    // A done level's number sits 4 units higher than the current level's, which leaves room for
    // the stars or tick below it.
    MakeLabel(button, "Number", std::to_string(level + 1), {0, state == LevelState::Done ? 5.f : 1.f},
              {kRadius * 2, kRadius * 2}, 28, state == LevelState::Done ? Palette::kWhite : Palette::kInk);
    if (state == LevelState::Done) MakeDoneMark(button, LevelStars::Of(world, subWorld, level));
  }
  // A finished level's words open from the badge on its top-right edge; the rest replays it.
  GameObject* words = nullptr;
  if (state == LevelState::Done) {
    constexpr float kBadge = 17;
    // The offset is 38 * 0.78, about 29.6 on both axes, so the badge's centre lies about 42 units
    // from the button's centre, just past the rim. With a radius of 17 it still overlaps the
    // button.
    words =
        MakeCircle(button, "Words" + std::to_string(level), {kRadius * 0.78f, kRadius * 0.78f}, kBadge, Palette::kGlow);
    words->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::WholeWord(p, kBadge * 2); };
    words->AddComponent<Button>()->onClick = [level] {
      Sound::PlayButton();
      LevelWordsDialog::Open(level);
    };
  }
  // The badge overlaps this button, so a tap inside it is left to the badge's own handler; without
  // this check the tap could also start a replay. The badge pointer is null unless the level is
  // done, so it is tested first.
  button->AddComponent<Button>()->onClick = [&engine, toast, button, level, state, words] {
    if (words && ContainsScreenPoint(*words, engine.input().PointerPosition())) return;
    if (state != LevelState::Locked) {
      Sound::PlayButton();
      SceneFlow::PlayLevel(engine, level);
      return;
    }
    Sound::Play("wrong", 0.6f);
    Motion::Shake(*button);
    // The zero-based index equals the previous level's displayed number: index 4 gives "Finish
    // level 4 to open level 5".
    toast->Show("Finish level " + std::to_string(level) + " to open level " + std::to_string(level + 1));
  };
}

}  // namespace

void BuildLevelsScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  JourneyBackdrop::MakeForCity(canvas, world, subWorld);
  const int count = Utils::GetNumLevels(world, subWorld), done = Journey::LevelsDone(world, subWorld);
  MakeHeader(canvas, CityName(world, subWorld),
             WorldName(world) + "  \xC2\xB7  " + std::to_string(done) + " of " + std::to_string(count) + " levels done",
             [&engine] { SceneFlow::ShowWorlds(engine); });
  // The first column's centre is 1.5 pitches, 156 units, left of the screen's middle, which
  // centres the four columns.
  const float left = kScreenWidth / 2 - (kColumns - 1) * kPitch / 2;
  GameObject* grid = engine.CreateObject("Levels", canvas);
  // One toast serves the whole grid. It must exist before the loop, since each button captures its
  // pointer, and it hangs on the canvas so that the grid holds only level buttons.
  Toast* toast = Toast::Create(canvas);
  for (int level = 0; level < count; ++level) {
    // Integer division gives the row, and rows run downwards: level 5 is column 1, row 1, at x =
    // left + 104 and y = 630 - 104 = 526.
    const Vec2 at{left + (level % kColumns) * kPitch, kTopRowY - (level / kColumns) * kPitch};
    MakeLevelButton(grid, toast, engine, level, at);
  }
  canvas->AddComponent<ScreenController>();
  // The keyboard walks the grid: the arrows move the ring from level to level, Enter plays the
  // ringed one, and before the ring has moved, where the city stands (its current level, or its
  // first when done).
  const bool current = Journey::CityStateOf(world, subWorld) == LevelState::Current;
  // The number of done levels serves as the index of the current one: with 3 done, child 3 is the
  // button labelled 4. Child indexes match level indexes only because the loop adds the buttons in
  // order and nothing else joins the grid.
  if (GameObject* start = grid->children()[static_cast<size_t>(current && done < count ? done : 0)])
    start->AddComponent<FocusFirst>();
  DialogController* dialogs = MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowWorlds(engine); });
  // The slot holds the factory function, not a dialog; which level it is about travels through the
  // static LevelWordsDialog::level.
  dialogs->baseDialogs[static_cast<size_t>(DialogType::LevelWords)] = LevelWordsDialog::Make;
  dialogs->focus->screenScope = grid;
}

}  // namespace Lumora
