/*
 * Plays levels unattended, mostly through queued touches, as a state machine that Update steps
 * once a frame. WaitForLevel gets past the opening screens and plans the words; Spell works
 * through the plan and branches off to Claim or WatchVideo, which both come back to it;
 * WaitForPanel closes the level and leads to the next. Queued touches set wait_, and no decision
 * is made until it runs out, so the game has reacted by then. A failure, the last level or the
 * journey's end sets Done and asks the engine to quit; Finish reports the totals and the exit
 * code.
 */
#include "screens/autoplayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "board/bonus/extra_word.h"
#include "board/bonus/extra_word_dialog.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "board/wheel/pan.h"
#include "content/board_layout.h"
#include "content/level_loader.h"
#include "engine/engine.h"
#include "engine/rewarded_ads.h"
#include "engine/service_context.h"
#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/currency/promised_rubies.h"
#include "screens/game_economy.h"
#include "screens/game_screen_controller.h"
#include "screens/home_screen.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_fader.h"
#include "screens/win_dialog.h"
#include "services/ads/house_ad_player.h"
#include "services/privacy/privacy_panels.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_templates.h"

namespace Lumora {
namespace {
constexpr int kShuffleOneIn = 5;    // before a word, now and then
constexpr int kWrongWordEvery = 4;  // one wrong word for this many answers
constexpr size_t kBonusWordsTried = 2;
constexpr int kHintOneIn = 7;        // before a word, now and then
constexpr int kVideoHintOneIn = 30;  // a hint paid for with a video: now and then, once a level at most

std::string Upper(std::string_view s) { return BoardLayoutMath::ToUpperAnswer(s); }

Vec2 ScreenCentre(const GameObject& object) { return object.engine().camera().WorldToScreen(object.WorldPosition()); }
}  // namespace

// The host object is kept across scene loads, because one run passes through several scenes and
// its phase and totals must survive them.
Autoplayer* Autoplayer::Attach(Engine& engine, int levels) {
  GameObject* host = engine.CreateObject("Autoplayer");
  engine.DontDestroyOnLoad(host);
  auto* player = host->AddComponent<Autoplayer>();
  player->levelsToPlay = levels;
  if (levels == 0) {  // nothing to play: the run ends on its first frame
    player->phase_ = Phase::Done;
    engine.RequestQuit();
  }
  return player;
}

// `slot` is an index into the wheel's letters, the same one SpellNext finds in panWord.
// Pan::instance must exist; WaitForLevel makes sure of that before planning.
Vec2 Autoplayer::SlotScreen(int slot) const {
  return engine().camera().WorldToScreen((*Pan::instance->letterPositions)[static_cast<size_t>(slot)]);
}

void Autoplayer::Fail(const std::string& why) {
  std::printf("autoplay: stuck on %s: %s\n", levelName_.c_str(), why.c_str());
  failed = true;
  phase_ = Phase::Done;
  engine().RequestQuit();
}

// Builds the level's list of words to drag: the answers shuffled, with wrong words and a few bonus
// words slipped in at random places. Needs both the board and the wheel, which it uses unchecked.
void Autoplayer::PlanLevel() {
  WordRegion* board = WordRegion::instance;
  plan_.clear();
  for (const std::string& answer : board->answers) plan_.push_back(Upper(answer));
  // Shuffles from the back: each place swaps with a random one at or before it. With four words, i
  // = 4 swaps place 3 with one of 0 to 3, then i = 3 does so for place 2.
  for (size_t i = plan_.size(); i > 1; --i) std::swap(plan_[i - 1], plan_[random_.Below(static_cast<uint32_t>(i))]);
  // Wrong words: the wheel's letters in an order that spells nothing the level knows.
  const std::string letters = Upper(Pan::instance->panWord);
  // Twelve answers give 12 / 4 = 3 wrong words; fewer than four would give none, so the minimum is
  // one.
  const size_t wrongCount = std::max<size_t>(1, plan_.size() / kWrongWordEvery);
  for (size_t w = 0; w < wrongCount && letters.size() >= 2; ++w) {
    // Takes three letters, or four on odd rounds, rotates them left by the round number and
    // reverses them. From STREAM, round 0 gives RTS; round 1 turns STRE into TRES and then SERT.
    std::string wrong = letters.substr(0, std::min<size_t>(letters.size(), 3 + w % 2));
    std::rotate(wrong.begin(), wrong.begin() + static_cast<long>(w % wrong.size()), wrong.end());
    std::reverse(wrong.begin(), wrong.end());
    const auto isWrong = [&wrong](const std::string& word) { return Upper(word) == wrong; };
    const bool known = std::any_of(board->answers.begin(), board->answers.end(), isWrong) ||
                       std::any_of(board->validWords.begin(), board->validWords.end(), isWrong);
    // A candidate that happens to be an answer or a valid word is dropped without a substitute, so
    // a level can get fewer wrong words than planned. The + 1 lets the word land at the very end
    // too.
    if (!known) plan_.insert(plan_.begin() + random_.Below(static_cast<uint32_t>(plan_.size() + 1)), wrong);
  }
  for (size_t b = 0; b < std::min(kBonusWordsTried, board->validWords.size()); ++b)
    plan_.insert(plan_.begin() + random_.Below(static_cast<uint32_t>(plan_.size() + 1)), Upper(board->validWords[b]));
  nextWord_ = 0;
}

void Autoplayer::QueueDrag(const std::vector<int>& slots) {
  std::vector<Vec2> points;
  for (int slot : slots) points.push_back(SlotScreen(slot));
  QueueTouches(points);
}

void Autoplayer::QueueClick(Vec2 screen) { QueueTouches({screen}); }

// A click is a path with a single point, so taps and drags share one route. The touches are
// stamped from the engine's next frame on, and wait_ covers them plus a pause: 20 recorded touches
// hold the player for 20 frames and kFramesBetweenWords more.
void Autoplayer::QueueTouches(const std::vector<Vec2>& points) {
  const std::vector<RecordedInput> touches = RecordedDrag(points, engine().nextFrame(), kFramesPerLetterMove);
  engine().inputScript().Add(touches);
  wait_ = static_cast<int>(touches.size()) + kFramesBetweenWords;  // the touches play out, then a pause
}

void Autoplayer::Start() {
  // The count of bonus words is a stored total, so Finish subtracts this starting value to report
  // those of this run.
  bonusWordsAtStart_ = Prefs::TotalExtraAdded();
  rubySubscription_ = CurrencyController::onBallanceIncreased.Subscribe([this](int amount) {
    if (amount > 0) rubiesEarned_ += amount;
  });
}

void Autoplayer::OnDestroy() {
  // A zero token means Start never subscribed. The listener captures this object and has to be
  // removed with it.
  if (rubySubscription_) CurrencyController::onBallanceIncreased.Unsubscribe(rubySubscription_);
  rubySubscription_ = 0;
}

// Returns false when no such object exists, which lets the caller stay in its step and look again
// on a later frame.
bool Autoplayer::ClickNamed(const char* name) {
  GameObject* object = engine().Find(name);
  if (!object) return false;
  QueueClick(ScreenCentre(*object));
  return true;
}

bool Autoplayer::ClaimReady() const {
  const ExtraWord* collector = ExtraWord::instance;
  const DialogController* dialogs = DialogController::instance;
  return collector && collector->lightOpenEffect && collector->lightOpenEffect->activeSelf() && dialogs &&
         !dialogs->IsDialogShowing();
}

// Takes one step of the claim per call and moves on after a click was really queued, so a button
// that is not there yet is simply looked for again. The frame limit counts calls, and Update makes
// none while wait_ runs.
void Autoplayer::ClaimNext() {
  if (++claimFrames_ > kFramesForAClaim) return Fail("the bonus claim did not finish");
  DialogController* dialogs = DialogController::instance;
  // The dialog must also be idle, so that no click is aimed at a button still moving with the
  // opening or closing animation.
  const bool up = dialogs && dialogs->IsDialogShowing(DialogType::ExtraWord) && dialogs->current->IsIdle();
  switch (claimStep_) {
    case ClaimStep::Open:
      if (ClickNamed(GameEconomy::kBonusButtonName)) claimStep_ = ClaimStep::PressClaim;
      return;
    case ClaimStep::PressClaim:
      if (up && ClickNamed(GameEconomy::kClaimButtonName)) claimStep_ = ClaimStep::WaitForRubies;
      return;
    case ClaimStep::WaitForRubies: {
      const auto* claim = up ? dynamic_cast<const ExtraWordDialog*>(dialogs->current) : nullptr;
      // Rubies are waited for in two places: those the dialog has yet to launch, then those
      // launched but not yet credited. Closing comes after both have reached zero.
      if (claim && claim->Unlaunched() > 0) return;
      if (PromisedRubies::Pending() > 0) return;  // still in the air
      ++claims_;
      claimStep_ = ClaimStep::Close;
      return;
    }
    case ClaimStep::Close:
      if (up && ClickNamed("CloseButton")) claimStep_ = ClaimStep::WaitClosed;
      return;
    case ClaimStep::WaitClosed:
      if (dialogs && dialogs->IsDialogShowing()) return;
      // nextWord_ is untouched by a claim, so spelling goes on where it stopped.
      phase_ = Phase::Spell;
      return;
  }
}

// Returns true when the frame was used on a fade, the consent scene or the home screen. The
// 30-frame wait gives the scene time to change before the same button is looked for again.
bool Autoplayer::AnswerFirstScreens() {
  if (ScreenFader::IsFading(engine())) return true;
  if (engine().sceneName() == SceneFlow::kFirstScene) {
    GameObject* consent = engine().Find(PrivacyPanels::kConsentPanelName);
    if (consent && consent->ActiveInHierarchy()) ClickNamed("Accept");
    wait_ = 30;
    return true;
  }
  if (engine().sceneName() == SceneFlow::kHomeScene) {
    ClickNamed(HomeScreen::kPlayButton);
    wait_ = 30;
    return true;
  }
  return false;
}

bool Autoplayer::AskForVideoHint() {
  RewardedAds* ads = ServiceContext::Current().rewardedAds;
  // The dice are rolled last, so a random number is drawn only when a video is loaded and none was
  // asked for in this level. WaitForLevel clears the flag.
  if (videoThisLevel_ || !ads || !ads->HasRewardAdLoaded() || random_.Below(kVideoHintOneIn) != 0) return false;
  videoThisLevel_ = true;
  WordRegion::instance->ShowAdForHint();
  videoFrames_ = 0;
  phase_ = Phase::WatchVideo;
  return true;
}

void Autoplayer::WatchVideo() {
  if (++videoFrames_ > kFramesForAVideo) return Fail("the rewarded video did not end");
  HouseAdPlayer* player = engine().FindFirst<HouseAdPlayer>();
  // While the player shows, the close button is clicked once the video is over. A player that is
  // absent or not showing counts as finished, and spelling resumes after a pause.
  if (player && player->IsShowing()) {
    if (player->IsOver() && player->closeButton) {
      QueueClick(ScreenCentre(*player->closeButton));
      ++videoHints_;
    }
    return;
  }
  phase_ = Phase::Spell;
  wait_ = kFramesBetweenWords;
}

// Does one thing per call: asks for a video, presses the hint, shuffles, or drags the next word
// that fits the wheel. False means the plan is used up, which Spell reports as a failure.
bool Autoplayer::SpellNext() {
  if (AskForVideoHint()) return true;
  if (GameObject* hint = engine().Find(GameEconomy::kHintButtonName); hint && random_.Below(kHintOneIn) == 0) {
    QueueClick(ScreenCentre(*hint));
    ++hintsUsed_;
    return true;
  }
  if (GameObject* shuffle = engine().Find("ShuffleButton"); shuffle && random_.Below(kShuffleOneIn) == 0) {
    QueueClick(ScreenCentre(*shuffle));
    return true;
  }
  const std::string panWord = Upper(Pan::instance->panWord);
  while (nextWord_ < plan_.size()) {
    const std::string& word = plan_[nextWord_++];
    std::vector<int> slots;
    // Gives each letter the first wheel slot not yet used by this word, so doubled letters get
    // slots of their own. On a wheel SLEEP, PEEL becomes slots 4, 2, 3, 1; a third E would find
    // none and end the search.
    for (char letter : word) {
      int found = -1;
      for (size_t k = 0; k < panWord.size() && found < 0; ++k)
        if (panWord[k] == letter && std::find(slots.begin(), slots.end(), static_cast<int>(k)) == slots.end())
          found = static_cast<int>(k);
      if (found < 0) break;
      slots.push_back(found);
    }
    if (slots.size() != word.size() || slots.empty()) continue;  // not spelled by this wheel
    ++wordsTried_;
    QueueDrag(slots);
    return true;
  }
  return false;
}

void Autoplayer::EndLevel() {
  std::printf("%-14s level %2d: %3d words tried, %5d frames\n", levelName_.c_str(), levelNumber_, wordsTried_,
              levelFrames_);
  std::fflush(stdout);
  // levelFrames_ keeps running after this until the next level is planned and sets it to 0, so the
  // frames between levels count toward the limit but not in the totals.
  totalFrames_ += levelFrames_;
  totalWords_ += wordsTried_;
  ++levelsPlayed;
}

// A prompt the player did not ask for (the review sheet, say) is put away with the back key,
// as a player would, and the level's words are tried again from the start: some may have gone
// to the prompt's screen instead of the wheel.
bool Autoplayer::DismissedAPrompt() {
  if (phase_ != Phase::WaitForLevel && phase_ != Phase::Spell) return false;  // its own dialogs are up then
  DialogController* dialogs = DialogController::instance;
  if (!dialogs || !dialogs->current || !dialogs->current->IsIdle() || !dialogs->current->enableEscape) return false;
  const DialogType type = dialogs->current->dialogType;
  // These three belong to the player's own steps: WaitForPanel handles the win card, WaitForLevel
  // the how-to-play dialog and ClaimNext the bonus one.
  if (type == DialogType::Win || type == DialogType::HowtoPlay || type == DialogType::ExtraWord) return false;
  engine().input().Push(KeyDown{Key::Escape, 0});
  wait_ = kFramesBetweenWords;
  if (phase_ == Phase::Spell) nextWord_ = 0;
  return true;
}

void Autoplayer::Update() {
  if (phase_ == Phase::Done) return;
  // Counted before the wait below, so frames spent waiting for touches to play out are part of the
  // level's time and of its limit.
  ++levelFrames_;
  if (levelFrames_ > kMaxFramesPerLevel) return Fail("no completion after " + std::to_string(levelFrames_) + " frames");
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // Looked up only on the frames that act: it is a search of every component, and the
  // benchmarks time the game's frames with this player in them.
  auto* controller = engine().FindFirst<GameScreenController>();
  if (DismissedAPrompt()) return;
  switch (phase_) {
    case Phase::WaitForLevel:
      return WaitForLevel(controller);
    case Phase::Spell:
      return Spell(controller);
    case Phase::Claim:
      return ClaimNext();
    case Phase::WatchVideo:
      return WatchVideo();
    case Phase::WaitForPanel:
      return WaitForPanel();
    case Phase::Done:
      return;
  }
}

void Autoplayer::WaitForLevel(GameScreenController* controller) {
  if (ScreenFader::IsFading(engine())) return;  // the old level may still be on screen
  if (engine().sceneName() == SceneFlow::kEndScene) {
    std::printf("autoplay: the journey is complete: every level of every city is played\n");
    journeyDone = true;
    phase_ = Phase::Done;
    engine().RequestQuit();
    return;
  }
  if (!controller && AnswerFirstScreens()) return;
  // All three must be there, since PlanLevel and SpellNext use the board and the wheel without
  // checking them.
  if (!controller || !WordRegion::instance || !Pan::instance) return;
  if (controller->WaitsForHowtoPlay()) {
    // A new player's first level: read how to play, then close it as a player does.
    DialogController* dialogs = DialogController::instance;
    GameObject* gotIt = engine().Find(DialogTemplates::kGotItButton);
    if (dialogs && dialogs->IsDialogShowing(DialogType::HowtoPlay) && dialogs->current->IsIdle() && gotIt)
      QueueClick(ScreenCentre(*gotIt));
    return;
  }
  if (!controller->LevelLoaded()) return FailIfNoLevel(*controller);  // or not started yet
  levelName_ = CityName(GameState::currentWorld, GameState::currentSubWorld);
  // currentLevel counts from 0; the printed number counts from 1.
  levelNumber_ = GameState::currentLevel + 1;
  levelFrames_ = 0;
  wordsTried_ = 0;
  videoThisLevel_ = false;
  PlanLevel();
  phase_ = Phase::Spell;
  wait_ = 2;  // the wheel places its letters on the next frame
}

void Autoplayer::FailIfNoLevel(const GameScreenController& controller) {
  // Until the notice is up the level may still be loading, so the player just tries again next
  // frame.
  if (!controller.missingLevelNotice || !controller.missingLevelNotice->activeSelf()) return;
  levelName_ =
      CityName(GameState::currentWorld, GameState::currentSubWorld) + " " + std::to_string(GameState::currentLevel + 1);
  const std::string& problem = Utils::LastLoadProblem();
  if (GameState::currentWorld >= Const::NUM_NAMED_WORLD) Fail("every level is done: the journey is over");
  else Fail(problem.empty() ? "the level could not be loaded" : problem);
}

void Autoplayer::Spell(GameScreenController* controller) {
  // Completion is checked before anything else: after the last planned word SpellNext has nothing
  // left, and a finished level would be reported as stuck.
  if (controller && controller->IsComplete()) {
    phase_ = Phase::WaitForPanel;
    return;
  }
  if (ClaimReady()) {
    phase_ = Phase::Claim;
    claimStep_ = ClaimStep::Open;
    claimFrames_ = 0;
    return;
  }
  if (!SpellNext()) Fail("every planned word was tried and the level is not complete");
}

// The card is up and has finished popping in: on to the next level, or done.
void Autoplayer::WaitForPanel() {
  DialogController* dialogs = DialogController::instance;
  if (!dialogs || !dialogs->IsDialogShowing(DialogType::Win) || !dialogs->current->IsIdle()) return;
  GameObject* next = engine().Find(WinDialog::kNextButtonName);
  if (!next) return;
  // Adds the level to the totals before the comparison below, which relies on levelsPlayed already
  // including it. The last level ends the run without pressing the next button.
  EndLevel();
  if (levelsPlayed >= levelsToPlay) {
    phase_ = Phase::Done;
    engine().RequestQuit();
    return;
  }
  QueueClick(ScreenCentre(*next));
  phase_ = Phase::WaitForLevel;
}

// Prints the totals and returns the process's result: 1 after a failure, otherwise 0. A run that
// stopped short of its levels counts as failed, unless the journey itself ran out of them.
int Autoplayer::Finish() {
  if (!failed && !journeyDone && levelsPlayed < levelsToPlay) {
    std::printf("autoplay: stopped after %d of %d levels\n", levelsPlayed, levelsToPlay);
    failed = true;
  }
  // Game time is reckoned at 3600 frames a minute, 60 a second: 9000 frames print as 2.5 minutes.
  std::printf(
      "autoplay: %d levels, %ld words tried, %ld frames (%.1f minutes of game time), %ld rubies earned, %d hints used, "
      "%d bonus words found, %d bonus claims, %d hint videos watched%s\n",
      levelsPlayed, totalWords_, totalFrames_, totalFrames_ / 3600.0, rubiesEarned_, hintsUsed_,
      Prefs::TotalExtraAdded() - bonusWordsAtStart_, claims_, videoHints_, failed ? " - FAILED" : "");
  return failed ? 1 : 0;
}

}  // namespace Lumora
