#include "screens/levels_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "ui/palette.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "ui/dialog_layer.h"
#include "ui/ui_builder.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr int kColumns = 4;
constexpr float kPitch = 104, kRadius = 38;
constexpr float kTopRowY = 640;

void MakeLevelButton(GameObject* canvas, Engine& engine, int level, Vec2 centre) {
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  const Journey::LevelState state = Journey::StateOf(world, subWorld, level);
  GameObject* button = engine.CreateObject("Level" + std::to_string(level), canvas);
  button->localPosition = {centre.x, centre.y, 0};
  button->size = {kRadius * 2, kRadius * 2};
  MakeCircle(button, "Shadow", {0, -4}, kRadius, Palette::kShadow);
  const Color face = state == Journey::LevelState::Done      ? Palette::kOrange
                     : state == Journey::LevelState::Current ? Palette::kCream
                                                             : Palette::kWhite.WithAlpha(0.16f);
  MakeCircle(button, "Face", {0, 0}, kRadius, face);
  if (state == Journey::LevelState::Current) {
    GameObject* ring = MakeCircle(button, "Ring", {0, 0}, kRadius + 5, Palette::kOrange);
    ring->GetComponent<Image>()->shape = Shape::Ring;
    ring->GetComponent<Image>()->ringWidth = 4;
  }
  const Color ink = state == Journey::LevelState::Done      ? Palette::kWhite
                    : state == Journey::LevelState::Current ? Palette::kInk
                                                            : Palette::kCream.WithAlpha(0.45f);
  MakeLabel(button, "Number", std::to_string(level + 1), {0, 1}, {kRadius * 2, kRadius * 2}, 28, ink);
  if (state == Journey::LevelState::Locked) return;
  button->AddComponent<Button>()->onClick = [&engine, level] {
    GameState::currentLevel = level;
    SceneFlow::ShowGame(engine);
  };
}

}  // namespace

void BuildLevelsScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  const int count = Utils::GetNumLevels(world, subWorld);
  MakeHeader(canvas, CityName(world, subWorld),
             std::to_string(Journey::LevelsDone(world, subWorld)) + " of " + std::to_string(count) + " levels done",
             [&engine] { SceneFlow::ShowCities(engine); });
  const float left = kScreenWidth / 2 - (kColumns - 1) * kPitch / 2;
  for (int level = 0; level < count; ++level)
    MakeLevelButton(canvas, engine, level, {left + (level % kColumns) * kPitch, kTopRowY - (level / kColumns) * kPitch});
  DialogLayer::Create(canvas, [&engine] { SceneFlow::ShowCities(engine); });  // back goes to the cities
}

}  // namespace Lumora
