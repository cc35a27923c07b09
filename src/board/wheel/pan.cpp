#include "board/wheel/pan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "board/level/game_config.h"
#include "board/level/mono_utils.h"
#include "board/swipe/line_drawer.h"
#include "board/swipe/text_preview.h"
#include "board/wheel/plugin_extension.h"
#include "board/wheel/wheel_templates.h"
#include "content/board_layout.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/seeded_random.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "storage/game_state.h"
#include "storage/prefs.h"
#include "storage/puzzle_slot.h"

namespace Lumora {
namespace {
std::string Trimmed(const std::string& text) { return std::string(BoardLayoutMath::WheelLetters(text)); }

// Only an order of exactly the letters 0 .. n-1 can be shown: a repeated or foreign entry
// would hide a letter, and no reshuffle of repeated entries could ever differ.
bool IsArrangementOf(const std::vector<int>& arrangement, int n) {
  if (static_cast<int>(arrangement.size()) != n) return false;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int letter : arrangement) {
    if (letter < 0 || letter >= n || seen[static_cast<size_t>(letter)]) return false;
    seen[static_cast<size_t>(letter)] = true;
  }
  return true;
}

float RandomTilt() { return static_cast<float>(SeededRandom::Shared().Range(Pan::TILT_MIN, Pan::TILT_MAX_EXCLUSIVE)); }
}  // namespace

Pan* Pan::instance = nullptr;

void Pan::Awake() {
  instance = this;
  // Also copied here, not only when the wheel starts: the game screen may load the level
  // in the same frame it builds the wheel, before Start has run.
  CopyLevelCoordinates();
}

void Pan::Start() {
  if (!loaded_) CopyLevelCoordinates();
}

void Pan::OnDestroy() { ForgetInstance(instance, this); }

void Pan::CopyLevelCoordinates() {
  world = GameState::currentWorld;
  subWorld = GameState::currentSubWorld;
  level = GameState::currentLevel;
  dailyDay = GameState::currentDailyDay;
}

std::vector<Vec3> Pan::SlotLocalPositions(int n) {
  std::vector<Vec3> slots;
  if (n <= 0) return slots;
  slots.reserve(static_cast<size_t>(n));
  // Accumulated, not multiplied, so the slots land exactly where the game always had them.
  float angle = START_ANGLE_DEGREES;
  const float step = 360.f / static_cast<float>(n);
  for (int k = 0; k < n; ++k) {
    const float radians = angle * PI / 180.f;
    slots.push_back(Vec3{std::cos(radians), std::sin(radians), 0} * RADIUS);
    angle += step;
  }
  return slots;
}

void Pan::Load(const GameLevel& levelToLoad) {
  loaded_ = true;
  gameLevel = levelToLoad;
  const std::string word = Trimmed(gameLevel.word);
  numLetters = static_cast<int>(word.size());
  if (!textPreview) textPreview = TextPreview::instance;

  letterLocalPositions = SlotLocalPositions(numLetters);
  letterPositions->clear();
  for (const Vec3& local : letterLocalPositions)
    letterPositions->push_back(centerPoint ? centerPoint->TransformPoint(local) : local);
  if (LineDrawer::instance) LineDrawer::instance->letterPositions = letterPositions;

  // A wheel loaded again replaces its letters rather than stacking new ones on the old.
  for (TextLabel* old : letterTexts) engine().Destroy(&old->gameObject());
  letterTexts.clear();
  const MonoUtils* templates = MonoUtils::instance;
  for (int i = 0; i < numLetters; ++i) {
    GameObject* letter =
        templates && templates->NewLetterObjectDrevak ? templates->NewLetterObjectDrevak(centerPoint) : nullptr;
    auto* label = letter ? letter->GetComponent<TextLabel>() : nullptr;
    if (!label) {
      // The labels are indexed by the letter's place in the word: skipping one would put
      // every later letter in the wrong slot. The built-in letter stands in.
      if (letter) letter->engine().Destroy(letter);
      letter = WheelTemplates::NewLetter(centerPoint);
      label = letter->GetComponent<TextLabel>();
    }
    letter->SetParent(centerPoint, false);
    letter->localScale = {1, 1, 1};
    letter->localRotation = RandomTilt();
    label->text = BoardLayoutMath::ToUpperAnswer(word.substr(static_cast<size_t>(i), 1));
    label->fontSize = ConfigController::Config.fontSizeInDiskMainScene;
    letterTexts.push_back(label);
    if (TextLabel* rich = WheelTemplates::RichLabelOf(*letter)) rich->text = label->text;
  }

  const PuzzleSlot slot{{world, subWorld, level}, dailyDay};
  indexes = slot.WheelOrder();
  if (!IsArrangementOf(indexes, numLetters)) {
    indexes.clear();
    for (int i = 0; i < numLetters; ++i) indexes.push_back(i);
    PluginExtension::Shuffle(indexes, level);
    slot.SetWheelOrder(indexes);
  }
  GetPanWord();

  // On the next frame, once the wheel's layout has settled.
  Timer::Schedule(this, 0.f, [this] { PlaceLetters(); });
}

int Pan::SlotOfLetter(int letterIndex) const {
  const auto found = std::find(indexes.begin(), indexes.end(), letterIndex);
  return found == indexes.end() ? -1 : static_cast<int>(found - indexes.begin());
}

Vec3 Pan::LetterTargetLocalPosition(int letterIndex) const {
  const int slot = SlotOfLetter(letterIndex);
  return slot < 0 || slot >= static_cast<int>(letterLocalPositions.size())
             ? Vec3{}
             : letterLocalPositions[static_cast<size_t>(slot)];
}

void Pan::PlaceLetters() {
  for (size_t i = 0; i < letterTexts.size(); ++i)
    letterTexts[i]->gameObject().localPosition = LetterTargetLocalPosition(static_cast<int>(i));
}

void Pan::GetPanWord() {
  const std::string word = Trimmed(gameLevel.word);
  panWord.clear();
  for (int index : indexes)
    if (index >= 0 && index < static_cast<int>(word.size())) panWord += word[static_cast<size_t>(index)];
  TextPreview* preview = textPreview ? textPreview : TextPreview::instance;
  if (!preview) return;
  preview->word = BoardLayoutMath::ToUpperAnswer(panWord);
}

void Pan::GetShuffeWord() {
  // With one letter (or only repeats) there is no other order: the search would never end.
  if (std::adjacent_find(indexes.begin(), indexes.end(), std::not_equal_to<>()) == indexes.end()) return;
  const std::vector<int> previous = indexes;
  // A wheel with repeated letters can be reordered into the very same word; players see
  // that as a shuffle that did nothing, so the word itself must change when it can.
  const std::string word = Trimmed(gameLevel.word);
  const auto spelled = [&word](const std::vector<int>& order) {
    std::string text;
    for (int index : order)
      if (index >= 0 && index < static_cast<int>(word.size())) text += word[static_cast<size_t>(index)];
    return text;
  };
  const bool wordCanChange = std::adjacent_find(word.begin(), word.end(), std::not_equal_to<>()) != word.end();
  const std::string previousWord = spelled(previous);
  do {
    PluginExtension::Shuffle(indexes);
  } while (indexes == previous || (wordCanChange && spelled(indexes) == previousWord));
  GetPanWord();
}

void Pan::Shuffle() {
  GetShuffeWord();
  PuzzleSlot{{world, subWorld, level}, dailyDay}.SetWheelOrder(indexes);
  for (size_t i = 0; i < letterTexts.size(); ++i) {
    GameObject& letter = letterTexts[i]->gameObject();
    Tweens::Cancel(letter);
    Tweens::MoveLocal(letter, LetterTargetLocalPosition(static_cast<int>(i)), SHUFFLE_MOVE_SECONDS);
    letter.localRotation = RandomTilt();
  }
  Sound::PlayButton();
}

void Pan::ShowTutorialHand(bool toShow) {
  if (TutorialHandObject) TutorialHandObject->SetActive(toShow);
}

}  // namespace Lumora
