#pragma once
// The bonus-word collector of the game screen. A spelled word that is not an answer but is
// valid for the level counts once per level: it flies from the preview into the bonus-word
// button and adds a point to the progress shared by all levels; once the progress reaches the
// target the button glows (a claim is ready). A bonus word spelled again in the same level
// only shows a short message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace Lumora {

class CanvasGroup;
class ExtraProgress;
class GameObject;
class TextLabel;

class ExtraWord : public Component {
 public:
  static constexpr char BONUS_SOUND[] = "bonus";
  static constexpr float BONUS_VOLUME = 1.f;
  static constexpr float WORD_FONT_SIZE = 12;
  static constexpr float WORD_FLIGHT_SECONDS = 0.3f;
  static constexpr float WORD_FLIGHT_CURVE = 0.4f;  // world units to the left of the flight
  static constexpr float WORD_FADE_SECONDS = 0.3f;
  static constexpr float LIGHT_TURN_DEGREES = -60.f;
  static constexpr float LIGHT_TURN_SECONDS = 0.4f;
  static constexpr float MESSAGE_FADE_IN_SECONDS = 0.3f;
  static constexpr float MESSAGE_HOLD_SECONDS = 0.5f;
  static constexpr float MESSAGE_FADE_OUT_SECONDS = 0.3f;

  std::vector<std::string> extraWords;     // this level's bonus words, in order of finding
  GameObject* existMessage = nullptr;      // "found before"; carries a CanvasGroup
  GameObject* beginPoint = nullptr;        // where a bonus word starts its flight
  GameObject* endPoint = nullptr;          // the bonus-word button
  GameObject* lightEffect = nullptr;       // flashes on the button as a word lands
  GameObject* lightOpenEffect = nullptr;   // the glow: a claim is ready
  int world = 0, subWorld = 0, level = 0;  // the level's place, copied when the collector starts
  std::optional<std::int64_t> dailyDay;    // and the daily puzzle's day, when it is one
  CanvasGroup* existMessageCG = nullptr;
  bool isMessageShowing = false;
  GameObject* flyText = nullptr;  // the word flying now, until it goes
  static inline ExtraWord* instance = nullptr;

  // Shown on the button itself: the progress towards the next claim.
  ExtraProgress* buttonProgress = nullptr;
  TextLabel* buttonProgressText = nullptr;

  // A bonus word of this level, upper case, as spelled.
  void ProcessWorld(const std::string& word);
  // Records a new bonus word: stored with the level's words; progress and total + 1.
  void AddNewExtraWord(const std::string& word);
  // Fades the "found before" message in, holds it, fades it out (the argument is not shown).
  void ShowMessage(const std::string& message);
  // The glow shows exactly when the progress has reached the target.
  void UpdateUI();
  void OnClaimed();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartCollecting();
  void FlyWord(const std::string& word);
  void OnTextMoveToComplete(GameObject* text);
  void OnLightRotateComplete();
  void OnMessageHideComplete();
  bool started_ = false;
};

}  // namespace Lumora
