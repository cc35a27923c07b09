// Draw order: sorting layers lowest first, then the hierarchy within a layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw_log_renderer.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct SortingFixture : ::testing::Test {
  Engine engine;
  DrawLogRenderer renderer;
  SortingFixture() { engine.camera().SetScreenSize(480, 800); }

  // A visible square whose colour names it.
  GameObject* Square(int id, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject("square" + std::to_string(id), parent);
    o->size = {1, 1};
    o->AddComponent<Image>()->color = Color::Rgb(static_cast<unsigned char>(id), 0, 0);
    return o;
  }
  GameObject* Line(int id, std::string layerName, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject("line" + std::to_string(id), parent);
    auto* line = o->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 1, 0}};
    line->color = Color::Rgb(static_cast<unsigned char>(id), 0, 0);
    line->layerName = std::move(layerName);
    return o;
  }
  // The objects drawn, in order, by the red channel each one's colour carries.
  std::vector<int> Drawn() {
    SceneDrawer::Draw(engine, renderer, Color{});
    std::vector<int> order;
    for (const auto& call : renderer.calls) order.push_back(static_cast<int>(call.color.r * 255.f + 0.5f));
    return order;
  }
};

TEST_F(SortingFixture, LayersComeFirstThenTheHierarchy) {
  GameObject* dialog = Square(1);
  dialog->sortingLayer = SortingLayer::Dialogs;
  Square(2, dialog);                                      // inherits the dialog layer
  Square(3, dialog)->sortingLayer = SortingLayer::Board;  // sets its own
  GameObject* fly = Square(4);
  fly->sortingLayer = SortingLayer::Fly;
  Square(5);  // a later root in the default layer
  GameObject* toast = Square(6);
  toast->sortingLayer = SortingLayer::Toast;
  GameObject* overlay = Square(7);
  overlay->sortingLayer = SortingLayer::Overlay;
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 5, 1, 2, 7, 4, 6}));
}

TEST_F(SortingFixture, TheSwipeLinesNamedLayerDrawsOverTheBoardAndUnderDialogs) {
  GameObject* dialog = Square(1);
  dialog->sortingLayer = SortingLayer::Dialogs;
  Line(2, "MyLineRenderer");
  Line(3, "");               // no name: its object's layer
  Line(4, "no such layer");  // an unknown name: its object's layer too
  Square(5);
  Line(6, "fly", Square(7));
  EXPECT_EQ(Drawn(), (std::vector<int>{3, 4, 5, 7, 2, 1, 6}));
}

TEST_F(SortingFixture, APersistentRootKeepsItsLayerOverEveryLaterScene) {
  GameObject* toast = Square(9);
  toast->sortingLayer = SortingLayer::Toast;
  engine.DontDestroyOnLoad(toast);
  Square(1);
  engine.LoadScene("Next", [this](Engine&) {
    Square(2);
    GameObject* dialog = Square(3);
    dialog->sortingLayer = SortingLayer::Dialogs;
  });
  engine.Step(kFrame);
  EXPECT_EQ(Drawn(), (std::vector<int>{2, 3, 9}));
}

TEST_F(SortingFixture, AHiddenOrFadedParentHidesChildrenInOtherLayersToo) {
  GameObject* hidden = Square(1);
  Square(2, hidden)->sortingLayer = SortingLayer::Toast;
  hidden->SetActive(false);
  GameObject* faded = Square(3);
  faded->AddComponent<CanvasGroup>()->alpha = 0;
  Square(4, faded)->sortingLayer = SortingLayer::Fly;
  Square(5);
  EXPECT_EQ(Drawn(), std::vector<int>{5});
}

TEST(SortingLayers, NamesAndTheLineRenderersName) {
  EXPECT_EQ(SortingLayers::Named("fly"), SortingLayer::Fly);
  EXPECT_EQ(SortingLayers::Named("MyLineRenderer"), SortingLayer::Line);
  EXPECT_EQ(SortingLayers::Named("Fly"), std::nullopt);
  for (size_t i = 0; i < SortingLayers::Count(); ++i)
    EXPECT_EQ(SortingLayers::Named(SortingLayers::kNames[i]), static_cast<SortingLayer>(i));
}

}  // namespace
}  // namespace Lumora
