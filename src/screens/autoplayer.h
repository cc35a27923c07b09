#pragma once
// Plays levels by itself the way a player does: pointer drags through the wheel's
// letters, answers in a random order with some wrong and bonus words mixed in, a shuffle and
// a hint now and then (sometimes paid for with a rewarded video, watched to its end), the
// bonus claim whenever the bonus button glows, and Next on the level-complete card. A new
// player's run first accepts the privacy policy and presses Play at home. Our soak test and
// demo.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/component.h"
#include "engine/math_types.h"
#include "engine/seeded_random.h"

namespace Lumora {

class GameScreenController;

class Autoplayer : public Component {
 public:
  // Survives scene loads; plays `levels` levels from the current position.
  static Autoplayer* Attach(Engine& engine, int levels);
  // Prints the summary; the exit code (non-zero when a level could not be finished).
  int Finish();

  static constexpr int kMaxFramesPerLevel = 60 * 180;  // three minutes of game time
  static constexpr int kFramesBetweenWords = 20;
  static constexpr int kFramesPerLetterMove = 3;
  static constexpr int kFramesForAClaim = 60 * 10;  // the dialog up, the rubies home, the dialog gone
  static constexpr int kFramesForAVideo = 60 * 20;  // the longest spot and its Close

  int levelsToPlay = 0;
  int levelsPlayed = 0;
  bool failed = false;
  bool journeyDone = false;  // it reached the journey's end: nothing was left to play

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Phase { WaitForLevel, Spell, Claim, WatchVideo, WaitForPanel, Done };
  // The steps of a bonus claim, each a click once the screen is ready for it.
  enum class ClaimStep { Open, PressClaim, WaitForRubies, Close, WaitClosed };
  bool ClaimReady() const;
  void ClaimNext();
  bool ClickNamed(const char* name);
  // The first screen's consent and home's Play, when the run starts there. True while busy.
  bool AnswerFirstScreens();
  bool AskForVideoHint();
  void WatchVideo();
  void PlanLevel();
  bool SpellNext();
  bool DismissedAPrompt();
  void WaitForLevel(GameScreenController* controller);
  void FailIfNoLevel(const GameScreenController& controller);
  void Spell(GameScreenController* controller);
  void WaitForPanel();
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
  ClaimStep claimStep_ = ClaimStep::Open;
  int claimFrames_ = 0;
  long rubiesEarned_ = 0;
  int hintsUsed_ = 0;
  int videoHints_ = 0;
  int videoFrames_ = 0;
  bool videoThisLevel_ = false;
  int claims_ = 0;
  int bonusWordsAtStart_ = 0;
  Action<int>::Token rubySubscription_ = 0;
  SeededRandom random_{20261229};
};

}  // namespace Lumora
