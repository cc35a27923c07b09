#pragma once
// Plays levels by itself the way a player does: pointer drags through the wheel's
// letters, answers in a random order with some wrong and bonus words mixed in, a shuffle
// now and then, and Next on the level-complete panel. Our soak test and demo.
#include <cstdint>
#include <string>
#include <vector>

#include "board/seeded_random.h"
#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class Autoplayer : public Component {
 public:
  // Survives scene loads; plays `levels` levels from the current position.
  static Autoplayer* Attach(Engine& engine, int levels);
  // Prints the summary; the exit code (non-zero when a level could not be finished).
  int Finish();

  static constexpr int kMaxFramesPerLevel = 60 * 180;  // three minutes of game time
  static constexpr int kFramesBetweenWords = 20;
  static constexpr int kFramesPerLetterMove = 3;

  int levelsToPlay = 0;
  int levelsPlayed = 0;
  bool failed = false;

 protected:
  void Update() override;

 private:
  enum class Phase { WaitForLevel, Spell, WaitForPanel, Done };
  void PlanLevel();
  bool SpellNext();
  bool DismissedAPrompt();
  void QueueDrag(const std::vector<int>& slots);
  void QueueClick(Vec2 screen);
  // Queues a drag through the points (a tap for one) as recorded input from the next frame on.
  void QueueTouches(const std::vector<Vec2>& points);
  void Fail(const std::string& why);
  void EndLevel();
  Vec2 SlotScreen(int slot) const;

  Phase phase_ = Phase::WaitForLevel;
  int wait_ = 0;
  std::vector<std::string> plan_;
  size_t nextWord_ = 0;
  int levelFrames_ = 0;
  int wordsTried_ = 0;
  long totalFrames_ = 0;
  long totalWords_ = 0;
  std::string levelName_;
  int levelNumber_ = 0;
  SeededRandom random_{20261229};
};

}  // namespace Lumora
