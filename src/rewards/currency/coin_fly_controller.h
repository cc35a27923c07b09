#pragma once
// Flies rubies into the ruby balance: a stream of sprites from a reward's image to the object
// tagged "RubyBalance", each paying one ruby as it lands. One per app; it survives scene loads.
// The sprites live in the current screen's ruby layer, drawn above everything else.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;

class CoinFlyController : public Component {
 public:
  static constexpr float SPAWN_INTERVAL = 0.075f;  // seconds between two sprites
  static constexpr char FINISH_SOUND[] = "ruby";
  static constexpr char BALANCE_TAG[] = "RubyBalance";
  static constexpr char FLY_LAYER_NAME[] = "RubyFlyLayer";

  static inline CoinFlyController* Instance = nullptr;
  // True while a fly sequence is emitting sprites.
  static inline bool IsRubyFlying = false;

  std::function<GameObject*(GameObject* parent)> FlyingObject;  // one flying ruby sprite
  Vec2 _destinationPos;                                         // screen point of the balance
  GameObject* _currentObject = nullptr;                         // the sprite created last, while it lives
  std::string _thisAudioSource = FINISH_SOUND;                  // the arrival sound
  GameObject* Source = nullptr;                                 // not used by the flight

  // The live controller, or the first one in the scene (then remembered).
  static CoinFlyController* GetInstance();
  // Creates the app's controller on a root kept across scene loads.
  static CoinFlyController* Create(Engine& engine, std::function<GameObject*(GameObject*)> flyingObject);

  // Flies `count` rubies from `source` after `delay` seconds, one every SPAWN_INTERVAL. All of
  // them are owed from this call on: paid as they land, or at once if they cannot fly (no
  // balance on this screen, the screen closed before they were launched).
  void FlyRubies(GameObject* source, int count, float delay);
  // The same for rubies the reward journalled as owed already (PromisedRubies::Promise in the
  // commit that showed them): flying them owes nothing more.
  void FlyPromised(GameObject* source, int count, float delay);
  // A reward's rubies: flown from `source` by the app's controller, or credited at once
  // when the run has none.
  static void Pay(GameObject* source, int count);
  // Likewise for rubies owed already.
  static void PayPromised(GameObject* source, int count);
  void PlayFinishSound();

  // The current screen's layer for rubies in flight (created on first use; goes with the screen).
  GameObject* FlyLayer();
  // Rubies promised by sequences that have not launched them yet.
  int Unlaunched() const { return unlaunched_; }

  // Told by a sprite as it goes.
  void ForgetSprite(const GameObject* sprite);
  // Told by the fly layer as it goes with its screen.
  void ForgetLayer(const GameObject* layer);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Coroutine Sequence(Vec3 from, int count, float delay, GameObject* layer);
  void PayUnlaunched(int count);
  GameObject* layer_ = nullptr;
  int unlaunched_ = 0;
  int emitting_ = 0;
  bool duplicate_ = false;
};

}  // namespace Lumora
