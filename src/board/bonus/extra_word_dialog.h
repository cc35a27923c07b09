#pragma once
// The bonus-word dialog (dialog type ExtraWord): the progress towards the next claim (bar and "current/target", which
// always agree), this level's bonus words found, and, once the target is reached, the claim button. A claim pays one
// ruby per target point, as rubies that fly one by one from the claim button into the ruby balance.
#include <string>

#include "engine/coroutine.h"
#include "engine/math_types.h"
#include "ui/dialog.h"

namespace Lumora {

class ExtraProgress;
class GameObject;
class PagedText;
class TextLabel;

class ExtraWordDialog : public Dialog {
 public:
  static constexpr int CLAIM_STEP = 5;  // claims pay in whole fives
  static constexpr int FIRST_TARGET = 5;
  static constexpr int LATER_TARGET = 10;  // for good, once a claim finds the total here:
  static constexpr int LATER_TARGET_TOTAL = 11;
  static constexpr float RUBY_SPEED = 30.f;   // world units per second along the path
  static constexpr float RUBY_CURVE = -0.4f;  // world units; negative bends to the right
  static constexpr float RUBY_START_SCALE = 0.5f;
  static constexpr float RUBY_END_SCALE = 0.1f;
  static constexpr float RUBY_SHRINK_SECONDS = 0.3f;
  static constexpr float RUBY_INTERVAL = 0.1f;  // seconds between two rubies

  GameObject* claimTr = nullptr;  // where the claimed rubies start
  ExtraProgress* extraProgress = nullptr;
  GameObject* claimButton = nullptr;
  TextLabel* progressText = nullptr;
  PagedText* foundWords = nullptr;  // this level's bonus words, a page at a time
  int claimQuantity = 0;            // rubies of the current claim

  // The claim button's action.
  void Claim();
  // The claim button shows exactly when the target is reached; the text reads current/target
  // and the bar shows the same share.
  void UpdateUI();
  // What the list says with no bonus word found in the level yet.
  static constexpr const char* NO_WORDS_YET = "None yet: any real word that is not an answer counts";
  // Launches the claim's rubies, one every RUBY_INTERVAL.
  void ClaimEffect();

  // Rubies of the running claim not launched yet.
  int Unlaunched() const { return unlaunched_; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Coroutine LaunchRubies(Vec3 from, Vec3 via, Vec3 to, GameObject* layer, int count);
  void PayUnlaunched();
  int unlaunched_ = 0;
  std::string shownWords_;
};

}  // namespace Lumora
