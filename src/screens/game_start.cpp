#include "screens/game_start.h"

#include <charconv>
#include <cstdio>

#include "platform/engine.h"
#include "screens/autoplayer.h"
#include "screens/scene_flow.h"
#include "screens/sound_setting.h"
#include "storage/const.h"
#include "storage/game_state.h"
#include "storage/level_counts.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {
std::optional<int> ParseIndex(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}
}  // namespace

std::optional<LevelPosition> ParseLevelPosition(const std::string& text, std::string& error) {
  const size_t a = text.find('/'), b = a == std::string::npos ? a : text.find('/', a + 1);
  if (b == std::string::npos || text.find('/', b + 1) != std::string::npos) {
    error = "level must be written W/S/L, for example 0/1/3, not '" + text + "'";
    return std::nullopt;
  }
  const auto w = ParseIndex(std::string_view(text).substr(0, a));
  const auto s = ParseIndex(std::string_view(text).substr(a + 1, b - a - 1));
  const auto l = ParseIndex(std::string_view(text).substr(b + 1));
  if (!w || !s || !l) {
    error = "level must be three whole numbers W/S/L, not '" + text + "'";
    return std::nullopt;
  }
  if (*w >= Const::NUM_NAMED_WORLD || *s >= Const::NUM_SUBWORLD || *l >= Utils::GetNumLevels(*w, *s)) {
    error = "there is no level " + text + " (worlds 0-5, sub-worlds 0-4, levels 0-" +
            std::to_string(*w < Const::NUM_NAMED_WORLD && *s < Const::NUM_SUBWORLD ? Utils::GetNumLevels(*w, *s) - 1 : 17) +
            ")";
    return std::nullopt;
  }
  return LevelPosition{*w, *s, *l};
}

GameStart StartGame(Engine& engine, const GameStartOptions& options) {
  SoundSetting::Apply();
  if (options.level) {
    std::string error;
    const auto position = ParseLevelPosition(*options.level, error);
    if (!position) {
      std::fprintf(stderr, "lumora: %s\n", error.c_str());
      return {false, 2};
    }
    GameState::currentWorld = position->world;
    GameState::currentSubWorld = position->subWorld;
    GameState::currentLevel = position->level;
    SceneFlow::ShowGame(engine);
  } else if (options.autoplay) {
    SceneFlow::PlayFrontier(engine);
  } else {
    SceneFlow::ShowTitle(engine);
  }
  if (options.autoplay) Autoplayer::Attach(engine, *options.autoplay);
  return {};
}

int FinishGame(Engine& engine) {
  if (Autoplayer* player = engine.FindFirst<Autoplayer>()) return player->Finish();
  return 0;
}

}  // namespace Lumora
