/*
 * Builds the map view once from the player's progress and then answers keys and taps. Land, route,
 * pins, marker and focus ring are children of one content object that MapPan moves, while the card
 * hangs from the root and stays still. Keys and taps both go through Focus, which moves the ring
 * and refills the card, and through Choose, which hands the city to CityChoice. The focused index
 * ties these together, and a component on the canvas owns the view so that its callbacks stay
 * valid.
 */
#include "screens/world_map/route_map.h"

#include <algorithm>
#include <memory>

#include "content/cities/city_facts.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "screens/world_map/city_choice.h"
#include "screens/world_map/continents.h"
#include "screens/world_map/map_pan.h"
#include "screens/world_map/map_projection.h"
#include "screens/world_map/route.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
using Journey::LevelState;
constexpr int kCities = Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD;
constexpr float kWindowTop = 712;     // the header is drawn above
constexpr float kWindowBottom = 124;  // the city's card is below
constexpr float kPinRadius = 12, kCurrentPinRadius = 14, kLockedPinRadius = 8;
constexpr Vec2 kCardSize{440, 104};
constexpr Vec2 kCardCentre{kScreenWidth / 2, 66};

// A city's index counts through the worlds in order. With five cities to a world, index 12 is
// world 2, city 2, both counted from 0.
int WorldOf(int index) { return index / Const::NUM_SUBWORLD; }
int SubWorldOf(int index) { return index % Const::NUM_SUBWORLD; }

// The button callbacks hold `this`, so the view must stay at one address for as long as its
// objects can be clicked.
class RouteMapView {
 public:
  RouteMapView(Engine& engine, GameObject* canvas, Toast* toast) : engine_(engine), canvas_(canvas), toast_(toast) {}

  // The order matters: MapPan needs its map size, content and window size before CentreOn, and
  // ShowCard writes to labels that MakeCard creates.
  GameObject* Build() {
    root_ = engine_.CreateObject(RouteMap::kRootName, canvas_);
    root_->pivot = {0, 0};
    root_->size = {kScreenWidth, kScreenHeight};
    window_ = engine_.CreateObject("MapWindow", root_);
    window_->pivot = {0, 0};
    window_->localPosition = {0, kWindowBottom, 0};
    window_->size = {kScreenWidth, kWindowTop - kWindowBottom};
    GameObject* window = window_;
    pan_ = window->AddComponent<MapPan>();
    pan_->mapSize = WorldMapArt::kMapSize;
    GameObject* content = engine_.CreateObject(RouteMap::kContentName, window);
    // With the pivot at the corner, the position MapPan sets is the map's lower-left corner, and
    // the children can be placed straight in map pixels.
    content->pivot = {0, 0};
    content->size = WorldMapArt::kMapSize;
    pan_->content = content;
    MakeLand(content);
    MakeRoute(content);
    for (int i = 0; i < kCities; ++i) MakePin(content, i);
    MakeMarker(content);
    focus_ = MakeCircle(content, RouteMap::kFocusName, {0, 0}, kCurrentPinRadius + 9, Palette::kWhite);
    focus_->GetComponent<Image>()->shape = Shape::Ring;
    focus_->GetComponent<Image>()->ringWidth = 3;
    // The ring stays hidden until the first key move or tap, though the card already tells of a
    // city.
    focus_->SetActive(false);
    MakeCard();
    // The count of finished cities is also the index of the one being played. With all 30 done it
    // would be one past the end, so the last city, 29, is taken.
    focused_ = std::min(Journey::CitiesDone(), kCities - 1);
    ShowCard(focused_);
    pan_->CentreOn(WorldMapArt::RoutePoints()[static_cast<size_t>(focused_)], false);
    return root_;
  }

  // At most one move is made per call, the first match in the chain. Enter is looked at after the
  // move, so it opens the city just reached when both come in the same frame.
  void OnKeys(const Input& input) {
    int to = focused_;
    bool moved = true;
    if (input.KeyPressed(Key::Right) || input.KeyPressed(Key::Down)) ++to;
    else if (input.KeyPressed(Key::Left) || input.KeyPressed(Key::Up)) --to;
    else if (input.KeyPressed(Key::PageDown)) to += Const::NUM_SUBWORLD;
    else if (input.KeyPressed(Key::PageUp)) to -= Const::NUM_SUBWORLD;
    else if (input.KeyPressed(Key::Home)) to = 0;
    else if (input.KeyPressed(Key::End)) to = kCities - 1;
    else moved = false;
    // Steps past either end stop there: Page Down from 27 asks for 32 and gets 29.
    if (moved) Focus(std::clamp(to, 0, kCities - 1), true);
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) Choose(focused_);
  }

 private:
  static void MakeLand(GameObject* content) {
    // The panel's own fill is fully transparent; what is seen comes from the paint callback.
    GameObject* land = MakePanel(content, "Land", {0, 0}, WorldMapArt::kMapSize, Palette::kWhite.WithAlpha(0), 0);
    land->pivot = {0, 0};
    land->GetComponent<Image>()->paint = [](ShapePainter& p) { WorldMapArt::PaintContinents(p, {0, 0}, 1); };
  }

  static void MakeRoute(GameObject* content) {
    GameObject* route = MakePanel(content, "Route", {0, 0}, WorldMapArt::kMapSize, Palette::kWhite.WithAlpha(0), 0);
    route->pivot = {0, 0};
    // RouteLengthTo counts cities, not legs, so the current city is added: with 3 done the player
    // stands at the fourth, three legs along. With all done the extra one is clamped away. The
    // value is fixed when the map is built.
    const float travelled = WorldMapArt::RouteLengthTo(Journey::CitiesDone() + 1);
    route->GetComponent<Image>()->paint = [travelled](ShapePainter& p) {
      WorldMapArt::PaintRoute(p, {0, 0}, 1, {.travelled = travelled, .drawn = -1});
    };
  }

  // The state is read once here, so a pin keeps its look until the map is built again.
  void MakePin(GameObject* content, int index) {
    const LevelState state = Journey::CityStateOf(WorldOf(index), SubWorldOf(index));
    const Vec2 at = WorldMapArt::RoutePoints()[static_cast<size_t>(index)];
    GameObject* pin = engine_.CreateObject(RouteMap::PinName(index), content);
    pin->localPosition = {at.x, at.y, 0};
    pin->size = {34, 34};  // a finger's worth, wider than the dot
    const float radius = state == LevelState::Current ? kCurrentPinRadius
                         : state == LevelState::Done  ? kPinRadius
                                                      : kLockedPinRadius;
    MakeCircle(pin, "PinShadow", {0, -2}, radius + 1, Palette::kShadow);
    GameObject* face = MakeCircle(pin, "PinFace", {0, 0}, radius,
                                  state == LevelState::Done      ? Palette::kOrange
                                  : state == LevelState::Current ? Palette::kWhite
                                                                 : Palette::kCream.WithAlpha(0.55f));
    if (state == LevelState::Done)
      face->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Check(p, 20, Palette::kWhite); };
    if (state == LevelState::Current) {
      GameObject* ring = MakeCircle(pin, "PinRing", {0, 0}, radius + 4, Palette::kOrange);
      ring->GetComponent<Image>()->shape = Shape::Ring;
      ring->GetComponent<Image>()->ringWidth = 4;
      Motion::Breathe(*ring, 0.1f, 1.4f);
    }
    // The index is captured by value, so each pin opens its own city.
    pin->AddComponent<Button>()->onClick = [this, index] {
      // Pins the map has moved under the card or the header are not there to be tapped.
      if (!ContainsScreenPoint(*window_, engine_.input().PointerPosition())) return;
      Focus(index, false);  // the map stays where the finger put it
      Choose(index);
    };
  }

  // The return must come before the lookup: with every city done, CitiesDone() is one past the
  // last route point.
  void MakeMarker(GameObject* content) {
    if (Journey::IsOver()) return;
    const Vec2 at = WorldMapArt::RoutePoints()[static_cast<size_t>(Journey::CitiesDone())];
    GameObject* marker = engine_.CreateObject(RouteMap::kMarkerName, content);
    // The marker's middle sits 14 + 22 = 36 above the city. Its tip, drawn at -16, ends 20 above,
    // just beyond the current pin's ring of radius 18.
    marker->localPosition = {at.x, at.y + kCurrentPinRadius + 22, 0};
    marker->size = {28, 40};
    auto* image = marker->AddComponent<Image>();
    image->color = Palette::kRuby.WithAlpha(0);
    image->paint = [](ShapePainter& p) {
      p.FillPolygon({{-9, 4}, {9, 4}, {0, -16}}, Palette::kRuby);
      p.FillCircle({0, 6}, 11, Palette::kRuby);
      p.FillCircle({0, 6}, 4.5f, Palette::kWhite);
    };
  }

  // The labels start empty and are filled by ShowCard. The whole card is a button for whichever
  // city is in focus at the time of the click.
  void MakeCard() {
    card_ = engine_.CreateObject(RouteMap::kCardName, root_);
    card_->localPosition = {kCardCentre.x, kCardCentre.y, 0};
    card_->size = kCardSize;
    MakePanel(card_, "CardShadow", {0, -5}, kCardSize, Palette::kShadow, 22);
    MakePanel(card_, "CardFace", {0, 0}, kCardSize, Palette::kCream, 22);
    name_ = MakeLabel(card_, "CardCity", "", {0, 24}, {400, 34}, 26, Palette::kInk);
    place_ = MakeLabel(card_, "CardPlace", "", {0, -4}, {400, 22}, 16, Palette::kInk.WithAlpha(0.7f), false);
    status_ = MakeLabel(card_, "CardStatus", "", {0, -30}, {400, 22}, 16, Palette::kOrangeText);
    card_->AddComponent<Button>()->onClick = [this] { Choose(focused_); };
  }

  // Progress is read afresh on each call. The index must be a valid city, as it is split into
  // world and city without a check.
  void ShowCard(int index) {
    const int world = WorldOf(index), subWorld = SubWorldOf(index);
    name_->text = CityName(world, subWorld);
    place_->text = std::string(Cities::FactsOf(world, subWorld).country) + "  \xC2\xB7  " + WorldName(world);
    const int total = Utils::GetNumLevels(world, subWorld);
    switch (Journey::CityStateOf(world, subWorld)) {
      case LevelState::Done:
        status_->text = "All " + std::to_string(total) + " levels done";
        break;
      case LevelState::Current:
        // The level being played is the one after those done: 4 done shows as level 5.
        status_->text = "Level " + std::to_string(Journey::LevelsDone(world, subWorld) + 1) + " of " +
                        std::to_string(total) + "  \xC2\xB7  you are here";
        break;
      case LevelState::Locked:
        status_->text = CityChoice::LockedReason(world, subWorld);
        break;
    }
  }

  // Moves the focus to a city; `follow` glides the map to it.
  void Focus(int index, bool follow) {
    focused_ = index;
    const Vec2 at = WorldMapArt::RoutePoints()[static_cast<size_t>(index)];
    focus_->SetActive(true);
    focus_->localPosition = {at.x, at.y, 0};
    ShowCard(index);
    if (follow) pan_->CentreOn(at, true);
  }

  // The pin is looked up by name, so PinName must give the same text here as when the pin was
  // made.
  void Choose(int index) { CityChoice::Choose(engine_, index, engine_.Find(RouteMap::PinName(index)), toast_); }

  Engine& engine_;
  GameObject* canvas_;
  Toast* toast_;
  // These point to objects made through the engine or the UI helpers; the view does not delete
  // them. They are null until Build has run.
  GameObject* root_ = nullptr;
  GameObject* window_ = nullptr;
  MapPan* pan_ = nullptr;
  GameObject* focus_ = nullptr;
  GameObject* card_ = nullptr;
  TextLabel *name_ = nullptr, *place_ = nullptr, *status_ = nullptr;
  // Index of the city in focus, kept from 0 to kCities - 1 because it picks a route point without
  // a check.
  int focused_ = 0;
};

// Keeps the map's view alive with the screen.
class RouteMapHolder : public Component {
 public:
  std::unique_ptr<RouteMapView> view;
};

}  // namespace

std::string RouteMap::PinName(int index) { return "City" + std::to_string(index); }

RouteMap::View RouteMap::Make(Engine& engine, GameObject* canvas, Toast* toast) {
  auto* holder = canvas->AddComponent<RouteMapHolder>();
  // The view is stored in the holder before Build hands out callbacks that point to it.
  holder->view = std::make_unique<RouteMapView>(engine, canvas, toast);
  GameObject* root = holder->view->Build();
  RouteMapView* view = holder->view.get();
  // The callback holds a plain pointer, so it may be called only while the canvas still has its
  // holder.
  return {root, [view](const Input& input) { view->OnKeys(input); }};
}

}  // namespace Lumora
