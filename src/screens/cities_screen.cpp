/*
 * Builds a scrolling list of cities and lets the player into the ones reached. BuildCitiesScreen
 * makes a row per city through MakeCityRow, which takes the city's state from Journey and picks
 * colours and text by it. Tapping an open row leaves the chosen city in GameState and then changes
 * scene. The list opens scrolled to the unlocked position kept in Prefs.
 */
#include "screens/cities_screen.h"

#include <algorithm>
#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "ui/palette.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "ui/dialog_layer.h"
#include "ui/ui_builder.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr float kListBottom = 20, kListTop = 716;
// A row is 66 high, so a pitch of 78 leaves a gap of 12 between neighbours.
constexpr float kRowPitch = 78;
constexpr Vec2 kRowSize{440, 66};

void MakeCityRow(GameObject* content, Engine& engine, int world, int subWorld, float y) {
  // Cities are numbered across worlds, the same way as the frontier in BuildCitiesScreen; the
  // badge shows this number plus one.
  const int index = world * Const::NUM_SUBWORLD + subWorld;
  const Journey::LevelState state = Journey::CityStateOf(world, subWorld);
  const bool open = state != Journey::LevelState::Locked;
  GameObject* row = engine.CreateObject("City" + std::to_string(index), content);
  row->localPosition = {kScreenWidth / 2, y, 0};
  row->size = kRowSize;
  MakePanel(row, "RowShadow", {0, -4}, kRowSize, Palette::kShadow, 18);
  MakePanel(row, "RowFace", {0, 0}, kRowSize, open ? Palette::kCream : Palette::kWhite.WithAlpha(0.18f), 18);
  const bool done = state == Journey::LevelState::Done;
  MakeCircle(row, "Badge", {-kRowSize.x / 2 + 38, 0}, 22, done ? Palette::kOrange : Palette::kInk.WithAlpha(open ? 0.85f : 0.35f));
  MakeLabel(row, "Number", std::to_string(index + 1), {-kRowSize.x / 2 + 38, 0}, {44, 44}, 20, Palette::kWhite);
  TextLabel* name = MakeLabel(row, "Name", CityName(world, subWorld), {20, 0}, {260, 40}, 24,
                              open ? Palette::kInk : Palette::kCream.WithAlpha(0.6f));
  name->alignment = {0, 0.5f};
  const int total = Utils::GetNumLevels(world, subWorld);
  const std::string status = open ? std::to_string(Journey::LevelsDone(world, subWorld)) + "/" + std::to_string(total) : "locked";
  TextLabel* progress = MakeLabel(row, "Progress", status, {kRowSize.x / 2 - 70, 0}, {110, 40}, 20,
                                  done ? Palette::kOrangeDeep : (open ? Palette::kInk.WithAlpha(0.7f) : Palette::kCream.WithAlpha(0.5f)),
                                  false);
  progress->alignment = {1, 0.5f};
  // A locked row gets no Button, so tapping it does nothing.
  if (!open) return;
  // The world numbers are captured by value because the click comes long after the building loop
  // has moved on. GameState is filled before ShowLevels, so the new scene starts with the chosen
  // city in place.
  row->AddComponent<Button>()->onClick = [&engine, world, subWorld] {
    GameState::currentWorld = world;
    GameState::currentSubWorld = subWorld;
    GameState::currentSubWorldName = CityName(world, subWorld);
    SceneFlow::ShowLevels(engine);
  };
}

}  // namespace

void BuildCitiesScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);

  GameObject* listObject = engine.CreateObject("CityList", canvas);
  listObject->pivot = {0, 0};
  listObject->localPosition = {0, kListBottom, 0};
  listObject->size = {kScreenWidth, kListTop - kListBottom};
  auto* list = listObject->AddComponent<ScrollList>();
  list->content = engine.CreateObject("Cities", listObject);
  int rows = 0;
  for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w)
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s, ++rows)
      MakeCityRow(list->content, engine, w, s, listObject->size.y - kRowPitch / 2 - 6 - rows * kRowPitch);
  // The first row's slot starts 6 below the top, and the 12 extra leaves the same 6 under the last
  // one.
  list->contentHeight = rows * kRowPitch + 12;
  // Open with the city in progress in view.
  const int frontier = Prefs::UnlockedWorld() * Const::NUM_SUBWORLD + Prefs::UnlockedSubWorld();
  // Two pitches are taken off so that the frontier city sits third from the top: frontier 5 gives
  // 390 - 156 = 234. The inner max keeps the upper bound from falling below zero when the list is
  // shorter than its window, since std::clamp needs ordered bounds.
  list->scroll = std::clamp(frontier * kRowPitch - 2 * kRowPitch, 0.f, std::max(0.f, list->contentHeight - listObject->size.y));
  list->content->localPosition.y = list->scroll;

  // The header is drawn over the list, on a band that hides rows scrolled beneath it.
  MakePanel(canvas, "HeaderBand", {kScreenWidth / 2, (kListTop + kScreenHeight) / 2}, {kScreenWidth, kScreenHeight - kListTop},
            Palette::kGlow, 0);
  // The frontier counts the cities before the unlocked one; capping it keeps the header from
  // claiming more cities than the list has.
  const int done = std::min(frontier, Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD);
  MakeHeader(canvas, "Your journey", std::to_string(done) + " of " + std::to_string(rows) + " cities done",
             [&engine] { SceneFlow::ShowTitle(engine); });
  DialogLayer::Create(canvas, [&engine] { SceneFlow::ShowTitle(engine); });  // back goes to the title
}

}  // namespace Lumora
