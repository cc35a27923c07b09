// Level content speed: loading and laying out the largest shipped level, generating all
// shipped levels and their definitions from the word sources, and reading the definitions.
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "config/settings.h"
#include "content/board_layout.h"
#include "content/board_metrics.h"
#include "content/level_loader.h"
#include "content/word_definitions.h"
#include "storage/cutils_lists.h"
#include "tools/levelgen/level_catalogue.h"
#include "tools/levelgen/level_generator.h"

namespace {

using namespace Lumora;

// The environment variable wins over the folder compiled in. Only an unset variable falls back:
// one set to an empty string still counts and gives an empty path.
std::filesystem::path ContentDir() {
  const char* dir = std::getenv("LUMORA_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(LUMORA_SOURCE_CONTENT_DIR);
}

// The shipped level with the most answers, then the most bonus words.
LevelGen::LevelPosition LargestLevel() {
  LevelGen::LevelPosition largest;
  size_t bestAnswers = 0;
  size_t bestBonus = 0;
  for (const auto& p : LevelGen::ShippedLevelPositions()) {
    const auto read =
        Utils::ReadLevelFile(Utils::LevelFilePath(Utils::LevelsDir(ContentDir()), p.world, p.subWorld, p.level));
    // A level that can't be read is passed over, so if none can be read the default-constructed
    // position is returned.
    if (!read.level) continue;
    const size_t answers = CUtils::BuildListFromString(read.level->answers).size();
    const size_t bonus = CUtils::BuildListFromString(read.level->validWords).size();
    // Bonus words only break ties. With a best of 12 answers and 5 bonus words, 12 and 7 replaces
    // it, 11 and 40 does not, and 12 and 5 keeps the level found first.
    if (answers > bestAnswers || (answers == bestAnswers && bonus > bestBonus)) {
      largest = p;
      bestAnswers = answers;
      bestBonus = bonus;
    }
  }
  return largest;
}

void BM_LoadAndLayOutLargestLevel(benchmark::State& state) {
  Settings::Current().contentDir = ContentDir();
  // Found before the timed loop, because the search reads every shipped level file.
  const LevelGen::LevelPosition p = LargestLevel();
  state.SetLabel(LevelGen::LevelName(p));
  for (auto _ : state) {
    const auto level = Utils::Load(p.world, p.subWorld, p.level);
    if (!level) {
      // SkipWithError only marks the run as failed; the return is what leaves the loop before the
      // empty level is dereferenced.
      state.SkipWithError("level does not load");
      return;
    }
    std::vector<std::string> answers = BoardLayoutMath::ParseAnswers(level->answers);
    for (std::string& answer : answers) answer = BoardLayoutMath::ToUpperAnswer(answer);
    const std::vector<std::string> bonus = CUtils::BuildListFromString(level->validWords);
    const auto layout = BoardLayoutMath::ChooseLayout(answers, BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT);
    std::vector<float> widths;
    for (const std::string& answer : answers) {
      // Each width depends on the cell size, so the layout has to be chosen first. Widths keep the
      // order of the answers, one per answer.
      widths.push_back(BoardLayoutMath::LineWidth(layout->cellSize, static_cast<int>(answer.size())));
    }
    const auto rows =
        BoardLayoutMath::PlaceRows(*layout, widths, BoardMetrics::BOARD_WIDTH, BoardMetrics::BOARD_HEIGHT);
    // Keeps the optimiser from dropping work whose results are otherwise unused.
    benchmark::DoNotOptimize(rows.data());
    benchmark::DoNotOptimize(bonus.data());
  }
}
BENCHMARK(BM_LoadAndLayOutLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_GenerateAllLevels(benchmark::State& state) {
  const auto out = std::filesystem::temp_directory_path() / "lumora_bench_levels";
  for (auto _ : state) {
    std::string error;
    if (!LevelGen::GenerateLevelFiles({}, {out / "levels", out / "words" / "definitions.txt", out / "daily"}, {},
                                      error)) {
      state.SkipWithError(error.c_str());
      // Leaves by break, not return, so that the temporary folder is still removed below.
      break;
    }
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_GenerateAllLevels)->Unit(benchmark::kMillisecond);

// The board reads the definitions on the first tap of a found row.
void BM_LoadDefinitionsAndLookUp(benchmark::State& state) {
  const auto file = ContentDir() / WordDefinitions::kFileInContent;
  for (auto _ : state) {
    const WordDefinitions definitions = WordDefinitions::Load(file);
    // An empty table counts as a failure; otherwise a missing file could pass for a very fast
    // load.
    if (definitions.Size() == 0) {
      state.SkipWithError("no definitions in the content folder");
      return;
    }
    benchmark::DoNotOptimize(definitions.Find("cars"));
  }
}
BENCHMARK(BM_LoadDefinitionsAndLookUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
