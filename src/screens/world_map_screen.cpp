/*
 * Puts the world map screen together: two views of the same cities, a header over them and a
 * button that swaps the views. Both views are built at once and MapViews switches their roots on
 * and off, so each keeps its state while hidden. Keys come in through the controller and go to the
 * view that shows.
 */
#include "screens/world_map_screen.h"

#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "screens/world_map/city_list.h"
#include "screens/world_map/route_map.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr float kHeaderBottom = 712;
constexpr Vec2 kViewButtonCentre{kScreenWidth - 58, kHeaderBackButton.y};
constexpr Vec2 kViewButtonSize{92, 44};

// Which of the two views shows, and the keys go to it.
struct MapViews {
  RouteMap::View map;
  CityList::View list;
  GameObject* button = nullptr;
  bool listShown = false;

  // Needs both roots and the button to be set. The label names the view a press would bring, not
  // the one on screen: LIST while the map shows.
  void Show(bool showList) {
    listShown = showList;
    map.root->SetActive(!showList);
    list.root->SetActive(showList);
    if (GameObject* label = button->FindChild(std::string(WorldMapScreen::kViewButton) + "Label"))
      label->GetComponent<TextLabel>()->text = showList ? "MAP" : "LIST";
  }
  void OnKeys(const Input& input) {
    // Tab is used up here; the views do not see the key press in that call.
    if (input.KeyPressed(Key::Tab)) return Show(!listShown);
    (listShown ? list.onKeys : map.onKeys)(input);
  }
};

class WorldMapController : public ScreenController {
 public:
  // Kept in the controller because the button and key callbacks hold a reference to it after the
  // build function has returned.
  MapViews views;
};

}  // namespace

void BuildWorldMapScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  auto* controller = canvas->AddComponent<WorldMapController>();
  MapViews& views = controller->views;
  Toast* toast = Toast::Create(canvas);  // says why a locked city stays shut; on its own layer, over everything
  views.map = RouteMap::Make(engine, canvas, toast);
  views.list = CityList::Make(engine, canvas, toast);
  // The header is drawn over the views, on a band that hides what is moved beneath it.
  MakePanel(canvas, "HeaderBand", {kScreenWidth / 2, (kHeaderBottom + kScreenHeight) / 2},
            {kScreenWidth, kScreenHeight - kHeaderBottom}, Palette::kGlow, 0);
  MakePanel(canvas, "HeaderEdge", {kScreenWidth / 2, kHeaderBottom - 2}, {kScreenWidth, 4}, Palette::kShadow, 0);
  MakeHeader(canvas, "World map",
             std::to_string(Journey::CitiesDone()) + " / " + std::to_string(Journey::CityCount()) + " cities",
             [&engine] { SceneFlow::ShowHome(engine); });
  // The button is made after the header band so that it is not covered by it.
  views.button = MakeButton(canvas, WorldMapScreen::kViewButton, "LIST", kViewButtonCentre, kViewButtonSize,
                            Palette::kOrange, [&views] { views.Show(!views.listShown); });
  if (GameObject* label = views.button->FindChild(std::string(WorldMapScreen::kViewButton) + "Label"))
    label->GetComponent<TextLabel>()->fontSize = 18;
  // Comes after both views and the button exist. Until this call neither view has been hidden.
  views.Show(false);
  MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowHome(engine); });
  controller->onKeys = [&views](const Input& input) { views.OnKeys(input); };
}

}  // namespace Lumora
