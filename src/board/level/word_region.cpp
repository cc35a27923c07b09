#include "board/level/word_region.h"

#include <algorithm>

#include "board/bonus/extra_word.h"
#include "board/definitions/definition_banner.h"
#include "board/hints/flying_gift_manager.h"
#include "board/level/board_templates.h"
#include "board/level/compliment.h"
#include "board/level/game_config.h"
#include "board/level/line_word.h"
#include "board/level/main_controller.h"
#include "board/level/mono_utils.h"
#include "board/powers/power_pick.h"
#include "board/spoken/spoken_board.h"
#include "board/swipe/text_preview.h"
#include "content/board_layout.h"
#include "engine/animator.h"
#include "engine/debugger.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/prefs_store.h"
#include "engine/sound.h"
#include "engine/timer.h"
#include "engine/widgets.h"
#include "storage/cutils_lists.h"
#include "storage/game_state.h"
#include "storage/play_statistics.h"
#include "storage/prefs.h"
#include "storage/puzzle_slot.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"

namespace Lumora {
namespace {
const Vec3 UNIT_SCALE{1, 1, 1};
const Vec3 ORIGIN{0, 0, 0};

LineWord* NewLine() {
  GameObject* object = nullptr;
  if (MonoUtils::instance && MonoUtils::instance->lineWord) object = MonoUtils::instance->lineWord(nullptr);
  if (!object) object = BoardTemplates::MakeLineWord(nullptr);
  auto* line = object->GetComponent<LineWord>();
  return line ? line : object->AddComponent<LineWord>();
}
}  // namespace

WordRegion* WordRegion::instance = nullptr;

void WordRegion::Awake() {
  instance = this;
  rt = &gameObject();
}

void WordRegion::OnDestroy() { ForgetInstance(instance, this); }

TextPreview* WordRegion::Preview() const { return textPreview ? textPreview : TextPreview::instance; }

Compliment* WordRegion::CurrentCompliment() const { return compliment ? compliment : Compliment::instance; }

void WordRegion::ShowCompliment() const {
  if (Compliment* c = CurrentCompliment()) c->ShowRandom();
}

void WordRegion::Load(const GameLevel& level) {
  if (!lines.empty()) {
    Debugger::Log("WordRegion: a level is already on this board; the new one is ignored");
    return;
  }
  std::vector<std::string> sorted = BoardLayoutMath::ParseAnswers(level.answers);
  if (sorted.empty()) {
    Debugger::Log("WordRegion: the level has no answers; the board stays empty");
    return;
  }
  const Vec2 board = rt ? rt->size : Vec2{};
  const std::optional<BoardLayout> layout = BoardLayoutMath::ChooseLayout(sorted, board.x, board.y);
  if (!layout) {
    Debugger::Log("WordRegion: the answers cannot be laid out; the board stays empty");
    return;
  }

  gameLevel = level;
  answers = std::move(sorted);
  validWords = CUtils::BuildListFromString(level.validWords);
  numWords = static_cast<int>(answers.size());
  numCol = layout->numCol;
  numRow = layout->numRow;
  cellSize = layout->cellSize;
  startFirstColX = layout->startFirstColX;
  hasLongLine = layout->hasLongLine;

  const std::vector<std::string> progress = RestoredProgress();
  const bool rtl = ConfigController::Config.isWordRightToLeft;
  lines.reserve(answers.size());
  for (size_t i = 0; i < answers.size(); ++i)
    lines.push_back(NewRow(i, rtl, progress.empty() ? nullptr : &progress[i]));
  SetLinesPosition();

  // A full board restored from storage (the last letter was unlocked while the player
  // was elsewhere) has nothing left to spell: complete it once the screen is built.
  if (!progress.empty() && AllLinesShown()) Timer::Schedule(this, 0, [this] { CheckGameComplete(); });
}

// The saved progress of this level's rows; none when it does not fit the level.
std::vector<std::string> WordRegion::RestoredProgress() {
  std::vector<std::string> progress = GetLevelProgress();
  if (progress.empty() || CheckLevelProgress(progress, answers)) return progress;
  Debugger::Log("WordRegion: saved progress does not fit this level; starting empty");
  // After a rebuilt frontier the progress may belong to another level: keep it.
  if (!GameState::frontierRecovered) ClearLevelProgress();
  return {};
}

LineWord* WordRegion::NewRow(size_t i, bool rtl, const std::string* progress) {
  LineWord* line = NewLine();
  line->answer = BoardLayoutMath::ToUpperAnswer(answers[i]);
  line->cellSize = cellSize;
  line->SetLineWidth();
  line->Build(rtl);
  if (progress) line->SetProgress(*progress);
  GameObject& object = line->gameObject();
  object.SetParent(rt);
  object.localScale = UNIT_SCALE;
  object.localPosition = ORIGIN;
  // A found row tells what its word means when tapped.
  // While a paid power is armed, the tap picks the row (or its cell) instead.
  object.AddComponent<Button>()->onClick = [line] {
    if (PowerPick::instance && PowerPick::instance->OnRowTapped(*line)) return;
    if (line->isShown && DefinitionBanner::instance) DefinitionBanner::instance->Show(line->answer);
  };
  // A screen reader names the row as the board reading does.
  object.AddComponent<SpokenName>()->name = [this, line] {
    const auto at = std::find(lines.begin(), lines.end(), line);
    const std::vector<SpokenText::RowReading> rows = SpokenBoard::Rows(*this);
    const size_t row = static_cast<size_t>(at - lines.begin());
    return row < rows.size() ? SpokenText::Row(static_cast<int>(row) + 1, rows[row]) : std::string();
  };
  return line;
}

void WordRegion::SetLinesPosition() {
  if (lines.empty() || !rt) return;
  BoardLayout layout;
  layout.numCol = numCol;
  layout.numRow = numRow;
  layout.cellSize = cellSize;
  layout.startFirstColX = startFirstColX;
  layout.hasLongLine = hasLongLine;
  std::vector<float> widths;
  widths.reserve(lines.size());
  for (const LineWord* line : lines) widths.push_back(line->lineWidth);
  const std::vector<Vec2> corners = BoardLayoutMath::PlaceRows(layout, widths, rt->size.x, rt->size.y);
  if (corners.size() != lines.size()) {
    Debugger::Log("WordRegion: the rows do not fit the chosen columns; they stay where they are");
    return;
  }
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->gameObject().localPosition = {corners[i].x, corners[i].y, 0};
}

void WordRegion::CheckAnswer(const std::string& checkWord) {
  TextPreview* preview = Preview();
  const auto found =
      std::find_if(lines.begin(), lines.end(), [&](const LineWord* line) { return line->answer == checkWord; });
  using SpokenText::WordOutcome;
  const auto say = [&](WordOutcome outcome) {
    // An empty swipe (a tap beside the letters) is not a word anyone spelled.
    if (!checkWord.empty()) Narrator::Say(SpokenText::Word(checkWord, outcome, SpokenBoard::WordsLeft(*this)));
  };
  if (found == lines.end()) {
    if (std::find(validWords.begin(), validWords.end(), BoardLayoutMath::ToLowerAnswer(checkWord)) !=
        validWords.end()) {
      if (ExtraWord::instance) {
        const std::vector<std::string>& known = ExtraWord::instance->extraWords;
        say(std::find(known.begin(), known.end(), checkWord) != known.end() ? WordOutcome::AlreadyFound
                                                                            : WordOutcome::Bonus);
        ExtraWord::instance->ProcessWorld(checkWord);
      }
    } else {
      say(WordOutcome::NotAWord);
      if (preview) preview->SetWrongColor();
    }
  } else if ((*found)->isShown) {
    say(WordOutcome::AlreadyFound);
    if (preview) preview->SetExistColor();
    (*found)->Flash();
    PlayAlreadyFound();
  } else {
    LineWord* line = *found;
    if (preview) preview->SetAnswerColor();
    line->ShowAnswer();
    say(WordOutcome::Found);
    {
      PrefsBatch batch;  // the found row and its count in the record of play
      PlayStatistics::CountWordFound(line->answer);
      CheckGameComplete();
    }
    if (line == lines.back()) ShowCompliment();
    Sound::Play(MATCH_SOUND, MATCH_VOLUME);
    FlyingGiftManager::ResetFlyingGiftTimer();
  }
  if (preview) preview->FadeOut();
}

void WordRegion::PlayAlreadyFound() const {
  if (!WordAlreadyFound) return;
  if (auto* animator = WordAlreadyFound->GetComponent<Animator>()) animator->Play(ALREADY_FOUND_STATE, 0, 0);
}

bool WordRegion::AllLinesShown() const {
  return std::all_of(lines.begin(), lines.end(), [](const LineWord* line) { return line->isShown; });
}

void WordRegion::CheckGameComplete() {
  // The win's writes (progress cleared, counters, the new frontier) reach the disk
  // together: a crash between them must not skip levels or lose the win.
  PrefsBatch batch;
  SaveLevelProgress();
  if (lines.empty() || !AllLinesShown()) return;
  Narrator::Say(SpokenText::kLevelComplete);
  ClearLevelProgress();
  PlayStatistics::CountLevelFinished();
  if (MainController::instance) MainController::instance->OnComplete();
  if (lines.size() > COMPLIMENT_MIN_ROWS) ShowCompliment();
}

void WordRegion::SaveLevelProgress() {
  const PuzzleSlot slot = PuzzleSlot::Current();
  if (lines.empty() || !slot.KeepsProgress()) return;
  std::vector<std::string> progress;
  progress.reserve(lines.size());
  for (const LineWord* line : lines) progress.push_back(line->GetProgress());
  slot.SetProgress(progress);
}

std::vector<std::string> WordRegion::GetLevelProgress() const { return PuzzleSlot::Current().Progress(); }

void WordRegion::ClearLevelProgress() { PuzzleSlot::Current().ClearProgress(); }

bool WordRegion::CheckLevelProgress(const std::vector<std::string>& levelProgress,
                                    const std::vector<std::string>& wordList) {
  if (levelProgress.size() != wordList.size()) return false;
  for (size_t i = 0; i < wordList.size(); ++i)
    if (levelProgress[i].size() != wordList[i].size()) return false;
  return true;
}

void WordRegion::UpdateBoard() {
  const std::vector<std::string> progress = GetLevelProgress();
  if (progress.empty()) return;
  // Only this board and the letter-unlock reward write it, both keeping its shape; a
  // value of another shape is not ours to apply.
  if (!CheckLevelProgress(progress, answers) || progress.size() != lines.size()) return;
  const bool wasComplete = AllLinesShown();
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->SetProgress(progress[i]);
  // The reward may have revealed the last hidden letter: nothing is left to spell, so
  // the level completes here or never.
  if (!wasComplete && AllLinesShown()) CheckGameComplete();
}

void WordRegion::OnApplicationPause(bool paused) {
  if (paused) return;
  Timer::Schedule(this, RESUME_UPDATE_DELAY, [this] { UpdateBoard(); });
}

}  // namespace Lumora
