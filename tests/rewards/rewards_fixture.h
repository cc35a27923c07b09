#pragma once
// A headless screen for the ruby economy: a fresh engine and fake services, the app's ruby fly
// controller, and a canvas with the ruby balance in its corner. Frames are stepped by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/fake_services.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/currency/coin_fly_controller.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/ruby_templates.h"
#include "support/process_state.h"
#include "ui/ui_builder.h"

namespace Lumora::RewardsTest {

inline constexpr float FRAME = 1.f / 60.f;
inline constexpr Vec2 kBalanceAt{400, 766};
inline constexpr Vec2 kRewardAt{240, 300};

class RewardsFixture : public ::testing::Test, protected FakeServices {
 protected:
  RewardsFixture() {
    Testing::ResetProcessState();
    CurrencyController::onBalanceChanged.Clear();
    CurrencyController::onBallanceIncreased.Clear();
    engine.camera().SetScreenSize(480, 800);
    flyController = CoinFlyController::Create(engine, RubyTemplates::MakeFlyingRuby);
    BuildScreen();
    engine.Step(FRAME);
  }
  ~RewardsFixture() override {
    ownedEngine.reset();  // its objects go while this test's services are still installed
    Testing::ResetProcessState();
  }

  // A screen with a balance and a reward image to fly from.
  void BuildScreen() {
    canvas = UiBuilder::MakeCanvas(engine);
    balance = RubyTemplates::MakeRubyBalance(canvas, kBalanceAt);
    reward = UiBuilder::MakePanel(canvas, "Reward", kRewardAt, {60, 60}, {1, 1, 1, 1}, 0);
  }

  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step(FRAME);
  }
  // Steps until nothing is in the air or being launched (at most `seconds`).
  void StepUntilLanded(float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME) && (InFlight() > 0 || flyController->Unlaunched() > 0); ++i)
      engine.Step(FRAME);
  }
  int InFlight() const {
    int n = 0;
    for (GameObject* root : engine.Roots())
      if (root->name == CoinFlyController::FLY_LAYER_NAME)
        for (GameObject* child : root->children()) n += child->IsDestroyed() ? 0 : 1;
    return n;
  }
  std::string BalanceText() const { return balance->FindChild("BalanceText")->GetComponent<TextLabel>()->text; }
  int Count(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : audio.played) n += s == clip ? 1 : 0;
    return n;
  }

  std::unique_ptr<Engine> ownedEngine = std::make_unique<Engine>();
  Engine& engine = *ownedEngine;
  CoinFlyController* flyController = nullptr;
  GameObject* canvas = nullptr;
  GameObject* balance = nullptr;
  GameObject* reward = nullptr;
};

}  // namespace Lumora::RewardsTest
