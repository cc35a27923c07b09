#pragma once
// The letter wheel: the level's letters on a circle around a centre point, in an
// arrangement shuffled once per level, kept across visits, and reshuffled on demand.
#include <memory>
#include <string>
#include <vector>

#include <cstdint>
#include <optional>

#include "content/game_level.h"
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class TextLabel;
class TextPreview;

class Pan : public Component {
 public:
  int numLetters = 0;
  std::string panWord;  // character k is the letter in slot k
  GameLevel gameLevel;
  static constexpr float RADIUS = 100.f;  // in the centre point's local units
  // World position of each slot; the swipe input holds the same list.
  std::shared_ptr<std::vector<Vec3>> letterPositions = std::make_shared<std::vector<Vec3>>();
  std::vector<Vec3> letterLocalPositions;
  std::vector<TextLabel*> letterTexts;  // by the letter's place in the word, not by slot
  std::vector<int> indexes;             // slot k holds letter indexes[k] of the word
  int world = 0, subWorld = 0, level = 0;
  std::optional<std::int64_t> dailyDay;  // the daily puzzle's day, when the wheel is one's
  GameObject* centerPoint = nullptr;
  TextPreview* textPreview = nullptr;
  GameObject* TutorialHandObject = nullptr;

  static Pan* instance;

  static constexpr float SHUFFLE_MOVE_SECONDS = 0.15f;
  // Letters lean by a whole number of degrees in [TILT_MIN, TILT_MAX_EXCLUSIVE).
  static constexpr int TILT_MIN = -10;
  static constexpr int TILT_MAX_EXCLUSIVE = 10;
  static constexpr float START_ANGLE_DEGREES = 90.f;
  static constexpr float PI = 3.1415927f;

  void Load(const GameLevel& level);
  void GetPanWord();
  void GetShuffeWord();
  void Shuffle();
  void ShowTutorialHand(bool toShow);

  // Slot k's position around the centre (local units), for a wheel of n letters.
  static std::vector<Vec3> SlotLocalPositions(int n);
  // The slot that holds letter i of the word (-1 if none).
  int SlotOfLetter(int letterIndex) const;
  // Where letter i belongs right now, relative to the centre point.
  Vec3 LetterTargetLocalPosition(int letterIndex) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CopyLevelCoordinates();
  void PlaceLetters();
  bool loaded_ = false;
};

}  // namespace Lumora
