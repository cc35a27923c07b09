#pragma once
// A screen with only its dialog layer: the common templates (YesNo, Ok, QuitGame,
// HowtoPlay) in the game's look, a Pause menu whose Home and Menu are counted, a button
// under the dialogs, and a player who clicks and presses keys through the real input path.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/fake_services.h"
#include "engine/widgets.h"
#include "support/process_state.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"
#include "ui/dialog_look.h"
#include "ui/dialog_overlay.h"
#include "ui/dialog_templates.h"
#include "ui/ui_builder.h"

namespace Lumora {

struct DialogFixture : ::testing::Test, FakeServices {
  static constexpr float kFrame = 1.f / 60.f;
  Engine engine;
  GameObject* canvas = nullptr;
  DialogController* dialogs = nullptr;
  GameObject* overlay = nullptr;
  int screenBackKeys = 0, screenClicks = 0, homes = 0, menus = 0;
  bool soundOn = true;

  DialogFixture() {
    Testing::ResetProcessState();
    engine.camera().SetScreenSize(480, 800);
    canvas = UiBuilder::MakeCanvas(engine);
    UiBuilder::MakeButton(canvas, "ScreenButton", "PLAY", {240, 430}, {200, 70}, {1, 0.5f, 0, 1},
                          [this] { ++screenClicks; });
    dialogs = DialogLayer::Create(canvas, [this] { ++screenBackKeys; });
    dialogs->baseDialogs[static_cast<size_t>(DialogType::Pause)] =
        DialogTemplates::Pause({.loadHome = [this] { ++homes; },
                                .loadMenu = [this] { ++menus; },
                                .soundIsOn = [this] { return soundOn; },
                                .setSound = [this](bool on) { soundOn = on; }});
    overlay = canvas->FindChild(DialogLayer::kObjectName)->FindChild(DialogLayer::kOverlayName);
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }
  // Long enough for a show or hide clip to play out.
  void Settle() { Frames(30); }

  Dialog* Show(DialogType type, DialogShow option) {
    Dialog* dialog = dialogs->GetDialog(type);
    dialogs->ShowDialog(dialog, option);
    return dialog;
  }
  void Key(Lumora::Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void ClickAt(Vec2 at) {
    engine.input().Push(PointerDown{at.x, at.y});
    Frames(1);
    engine.input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }
  void Click(const GameObject& object) { ClickAt(engine.camera().WorldToScreen(object.WorldPosition())); }
  // A named object under the dialog, found by walking down from it.
  static GameObject* Part(Dialog* dialog, const char* name) {
    GameObject* card = dialog->gameObject().FindChild(DialogLook::kCardName);
    return card ? card->FindChild(name) : nullptr;
  }
  bool OverlayOn() const { return overlay->GetComponent<Image>()->enabled(); }
  // Still in the scene (compared by address only: a destroyed object is freed).
  bool Alive(const GameObject* object) const {
    for (GameObject* root : engine.Roots())
      if (Holds(root, object)) return true;
    return false;
  }
  static bool Holds(const GameObject* tree, const GameObject* object) {
    if (tree == object) return true;
    for (const GameObject* child : tree->children())
      if (Holds(child, object)) return true;
    return false;
  }
};

}  // namespace Lumora
