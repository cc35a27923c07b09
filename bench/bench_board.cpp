// Reading the largest shipped level (most answers) and building its board: Utils::Load +
// WordRegion::Load, headless (no renderer), with nothing saved and with a saved
// half-solved board to restore. Beside them, the level read alone and the layout math
// alone, from the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/level/board_templates.h"
#include "board/level/mono_utils.h"
#include "board/level/word_region.h"
#include "config/settings.h"
#include "content/board_layout.h"
#include "content/board_metrics.h"
#include "content/level_loader.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/memory_prefs_store.h"
#include "engine/service_context.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

// Only Drop steps the engine, with the timer paused, so this step length doesn't enter the
// results.
constexpr float FRAME = 1.f / 60.f;

// Where a level sits in the content, with its answer count; zero answers doubles as the sign that
// no level was found.
struct LevelPosition {
  int world = 0, subWorld = 0, level = 0;
  size_t answers = 0;
};

// Fills in the content directory only when none is set, so an earlier choice stands. LargestLevel
// calls it, which is why the benchmarks ask for the position before they load a level.
void UseSourceContent() {
  if (Settings::Current().contentDir.empty()) Settings::Current().contentDir = LUMORA_SOURCE_CONTENT_DIR;
}

// The shipped level with the most answers (the first of them in play order).
const LevelPosition& LargestLevel() {
  // The scan reads the shipped level files, so its result is kept in a static: it runs on the
  // first call only, and repeated benchmark runs reuse it.
  static const LevelPosition largest = [] {
    UseSourceContent();
    LevelPosition best;
    for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w)
      for (int s = 0; s < Const::NUM_SUBWORLD; ++s)
        for (int l = 0; l < Utils::GetNumLevels(w, s); ++l)
          if (auto level = Utils::LoadLevelFile(
                  Utils::LevelFilePath(Utils::LevelsDir(Settings::Current().contentDir), w, s, l))) {
            const size_t n = BoardLayoutMath::ParseAnswers(level->answers).size();
            // The strict comparison keeps the earlier level on a tie: after one with 12 answers,
            // another 12 changes nothing and a 13 replaces it.
            if (n > best.answers) best = {w, s, l, n};
          }
    return best;
  }();
  return largest;
}

// The least a board needs around it: services, an engine, the cell and line factories, and a
// canvas. The members are initialised before the constructor's body, so the services are already
// installed when it resets the game state.
struct GameScreen {
  GameScreen() {
    GameState::Reset();
    GameObject* utils = engine.CreateObject("MonoUtils");
    auto* mono = utils->AddComponent<MonoUtils>();
    mono->cell = BoardTemplates::MakeCell;
    mono->lineWord = BoardTemplates::MakeLineWord;
    canvas = engine.CreateObject("Canvas");
    // At this scale 480×800 canvas units span 6×10 world units, and the offset of (-3, -5) centres
    // them on the origin. A board at (20, 390) starts at (-2.75, -0.125).
    canvas->localScale = {0.0125f, 0.0125f, 1};
    canvas->localPosition = {-3, -5, 0};
    mono->textFlyTransform = engine.CreateObject("FlyLayer", canvas);
  }

  // Returns an empty board under the canvas; the caller fills it with Load and hands it back to
  // Drop.
  WordRegion* NewBoard() {
    GameObject* board = engine.CreateObject("Board", canvas);
    board->pivot = {0, 0};
    board->size = {BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT};
    board->localPosition = {20, 390, 0};
    return board->AddComponent<WordRegion>();
  }
  // Destroyed objects go at the end of a frame, so the step is what really removes the board;
  // without it boards would pile up under the canvas. The pointer must not be used afterwards.
  void Drop(WordRegion* board) {
    engine.Destroy(&board->gameObject());
    engine.Step(FRAME);
  }

  MemoryPrefsStore store;
  ServiceContext services{.prefs = &store};
  const ServiceContext::Scope installed{services};  // outlives the engine
  Engine engine;
  GameObject* canvas = nullptr;
};

void LoadAndBuild(benchmark::State& state, bool withSavedProgress) {
  const LevelPosition& where = LargestLevel();
  if (where.answers == 0) {
    state.SkipWithError("no shipped levels found");
    return;
  }
  GameScreen screen;
  if (withSavedProgress) {
    // Every other row found: the restore path runs for half of the rows.
    auto level = Utils::Load(where.world, where.subWorld, where.level);
    std::vector<std::string> progress;
    // The size so far is the row's index, so even rows are all ones (found) and odd rows all
    // zeros, one character per letter: CAT, DOG gives 111, 000.
    for (const std::string& a : BoardLayoutMath::ParseAnswers(level->answers))
      progress.push_back(std::string(a.size(), progress.size() % 2 ? '0' : '1'));
    Prefs::SetLevelProgress(progress);
  }
  size_t rows = 0;
  for (auto _ : state) {
    // Creating the board's object is timed along with the read and the build; only the teardown is
    // left out.
    WordRegion* board = screen.NewBoard();
    std::optional<GameLevel> level = Utils::Load(where.world, where.subWorld, where.level);
    board->Load(*level);
    rows = board->lines.size();
    benchmark::DoNotOptimize(rows);
    state.PauseTiming();
    screen.Drop(board);
    state.ResumeTiming();
  }
  state.counters["answers"] = static_cast<double>(rows);
  state.SetLabel("World_" + std::to_string(where.world) + "/SubWorld_" + std::to_string(where.subWorld) + "/Level_" +
                 std::to_string(where.level));
}

void BM_LoadAndBuildBoard(benchmark::State& state) { LoadAndBuild(state, false); }
void BM_LoadAndBuildBoardRestoringProgress(benchmark::State& state) { LoadAndBuild(state, true); }

void BM_BaselineLevelReadOnly(benchmark::State& state) {
  const LevelPosition& where = LargestLevel();
  for (auto _ : state) {
    auto level = Utils::Load(where.world, where.subWorld, where.level);
    benchmark::DoNotOptimize(level);
  }
}

// The level is read once before the loop, leaving the parsing, the choice of layout, the line
// widths and the row placement to be timed.
void BM_BaselineLayoutMathOnly(benchmark::State& state) {
  const LevelPosition& where = LargestLevel();
  const auto level = Utils::Load(where.world, where.subWorld, where.level);
  if (!level) {
    state.SkipWithError("no shipped levels found");
    return;
  }
  for (auto _ : state) {
    auto answers = BoardLayoutMath::ParseAnswers(level->answers);
    auto layout = BoardLayoutMath::ChooseLayout(answers, BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT);
    std::vector<float> widths;
    for (const auto& a : answers)
      widths.push_back(BoardLayoutMath::LineWidth(layout->cellSize, static_cast<int>(a.size())));
    auto rows = BoardLayoutMath::PlaceRows(*layout, widths, BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT);
    benchmark::DoNotOptimize(rows);
  }
}

BENCHMARK(BM_LoadAndBuildBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndBuildBoardRestoringProgress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineLevelReadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineLayoutMathOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Lumora

BENCHMARK_MAIN();
