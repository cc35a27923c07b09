#include "rewards/currency/coin_fly_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/sorting_layer.h"
#include "engine/sound.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/flying_ruby_drevak.h"
#include "rewards/currency/promised_rubies.h"
#include "rewards/currency/promised_ruby.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
// Marks the screen's ruby layer, so the controller hears when it goes with its screen.
class RubyFlyLayer : public Component {
 protected:
  void OnDestroy() override {
    if (CoinFlyController::Instance) CoinFlyController::Instance->ForgetLayer(&gameObject());
  }
};
}  // namespace

CoinFlyController* CoinFlyController::GetInstance() {
  if (!Instance && Engine::HasCurrent()) Instance = Engine::Current().FindFirst<CoinFlyController>();
  return Instance;
}

CoinFlyController* CoinFlyController::Create(Engine& engine, std::function<GameObject*(GameObject*)> flyingObject) {
  GameObject* host = engine.CreateObject("CoinFlyController");
  engine.DontDestroyOnLoad(host);
  auto* controller = host->AddComponent<CoinFlyController>();
  controller->FlyingObject = std::move(flyingObject);
  return controller;
}

void CoinFlyController::Awake() {
  // The first controller is the app's; a second one removes itself.
  if (Instance && Instance != this) {
    duplicate_ = true;
    engine().Destroy(&gameObject());
    return;
  }
  Instance = this;
  engine().DontDestroyOnLoad(&gameObject());
}

void CoinFlyController::Start() {
  if (!duplicate_) Instance = this;
}

void CoinFlyController::OnDestroy() {
  if (duplicate_) return;
  // The game is going: rubies not launched yet are paid now (those in the air pay as their
  // sprites go).
  PayUnlaunched(unlaunched_);
  IsRubyFlying = false;
  ForgetInstance(Instance, this);
}

GameObject* CoinFlyController::FlyLayer() {
  if (!layer_ || layer_->IsDestroyed()) {
    layer_ = UiBuilder::MakeCanvas(engine());
    layer_->name = FLY_LAYER_NAME;
    layer_->sortingLayer = SortingLayer::Fly;  // over the dialogs and the overlay
    layer_->AddComponent<RubyFlyLayer>();
  }
  return layer_;
}

void CoinFlyController::ForgetLayer(const GameObject* layer) {
  if (layer_ != layer) return;
  layer_ = nullptr;
  // Its screen is going: every sequence was flying into it, so what they have not launched
  // yet is paid now and they stop.
  StopAllWork();
  emitting_ = 0;
  IsRubyFlying = false;
  PayUnlaunched(unlaunched_);
}

void CoinFlyController::ForgetSprite(const GameObject* sprite) {
  if (_currentObject == sprite) _currentObject = nullptr;
}

void CoinFlyController::PlayFinishSound() { Sound::Play(_thisAudioSource); }

void CoinFlyController::PayUnlaunched(int count) {
  if (count <= 0) return;
  unlaunched_ -= count;
  PromisedRubies::Pay(count);
}

void CoinFlyController::FlyRubies(GameObject* source, int count, float delay) {
  if (count <= 0) return;
  PromisedRubies::Promise(count);
  FlyPromised(source, count, delay);
}

void CoinFlyController::FlyPromised(GameObject* source, int count, float delay) {
  if (count <= 0) return;
  unlaunched_ += count;
  GameObject* balance = engine().FindWithTag(BALANCE_TAG);
  if (!balance || !source) {
    // Nowhere to fly to: the reward is still the player's.
    PayUnlaunched(count);
    return;
  }
  _destinationPos = engine().camera().WorldToScreen(balance->WorldPosition());
  StartCoroutine(Sequence(source->WorldPosition(), count, delay, FlyLayer()));
}

Coroutine CoinFlyController::Sequence(Vec3 from, int count, float delay, GameObject* layer) {
  // `layer` lives as long as this sequence: when it goes, ForgetLayer ends the sequence.
  const Vec2 destination = _destinationPos;
  if (delay > 0) co_await WaitSeconds{delay};
  ++emitting_;
  IsRubyFlying = true;
  for (int i = 0; i < count; ++i) {
    if (!FlyingObject) {
      PayUnlaunched(count - i);  // nothing to show them with: paid without the show
      break;
    }
    GameObject* sprite = FlyingObject(layer);
    --unlaunched_;
    sprite->SetActive(false);
    sprite->SetWorldPosition(from);
    sprite->AddComponent<PromisedRuby>();
    // The template may bring its own flight (its peak size and time); otherwise the defaults.
    auto* flight = sprite->GetComponent<FlyingRubyDrevak>();
    if (!flight) flight = sprite->AddComponent<FlyingRubyDrevak>();
    flight->DestScreenPos = destination;
    sprite->SetActive(true);
    _currentObject = sprite;
    co_await WaitSeconds{SPAWN_INTERVAL};
  }
  IsRubyFlying = --emitting_ > 0;
}

void CoinFlyController::Pay(GameObject* source, int count) {
  if (CoinFlyController* fly = GetInstance(); fly && source) fly->FlyRubies(source, count, 0);
  else CurrencyController::CreditBalance(count);
}

void CoinFlyController::PayPromised(GameObject* source, int count) {
  if (CoinFlyController* fly = GetInstance(); fly && source) fly->FlyPromised(source, count, 0);
  else PromisedRubies::Pay(count);
}

}  // namespace Lumora
