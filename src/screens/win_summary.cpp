/*
 * Works out the texts and numbers of the win card from the level's position and the player's
 * results, without touching any screen object. SummariseWin fills the common figures first and
 * then takes one of three exits: more levels in the city, the end of the journey, or the next
 * city.
 */
#include "screens/win_summary.h"

#include <algorithm>

#include "screens/journey.h"
#include "screens/progress_text.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/level_stars.h"

namespace Lumora {

std::string PlayTimeText(int seconds) {
  // Negative times count as zero. The padding below turns 65 into "1:05".
  seconds = std::max(0, seconds);
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

WinSummary SummariseWin(int world, int subWorld, int level, const LevelPlay& play) {
  WinSummary s;
  s.time = PlayTimeText(play.seconds);
  s.hintsUsed = play.hintsUsed;
  s.bonusWords = play.bonusWords;
  s.stars = LevelStars::ForHints(play.hintsUsed);
  const int count = Utils::GetNumLevels(world, subWorld);
  // The level index starts at 0, so index 4 of 20 gives 5 / 20 = 0.25. The same win reads "Level 5
  // of 20", with "Level 6" next and 15 levels left.
  s.cityProgress = static_cast<float>(level + 1) / static_cast<float>(count);
  const std::string city = CityName(world, subWorld);
  if (level + 1 < count) {
    s.title = "Level complete!";
    s.detail = city + "  \xC2\xB7  Level " + std::to_string(level + 1) + " of " + std::to_string(count);
    s.nextHeading = "UP NEXT";
    s.nextPlace = "Level " + std::to_string(level + 2);
    s.nextLine =
        std::to_string(count - level - 1) + (count - level - 1 == 1 ? " level" : " levels") + " left in " + city;
    s.button = "NEXT";
    return s;
  }
  const bool lastSubWorld = subWorld == Const::NUM_SUBWORLD - 1;
  // After a world's last city comes city 0 of the next world; whether it exists is checked below.
  const int nextWorld = lastSubWorld ? world + 1 : world, nextSubWorld = lastSubWorld ? 0 : subWorld + 1;
  s.detail = "All " + std::to_string(count) + " levels solved";
  if (!Journey::CityExists(nextWorld, nextSubWorld)) {
    s.kind = WinSummary::Kind::Journey;
    s.title = "The world is yours!";
    s.nextHeading = "JOURNEY COMPLETE";
    s.nextPlace = "30 cities";
    s.nextLine = "That was the last city of the journey";
    s.button = "FINISH";
    return s;
  }
  s.kind = WinSummary::Kind::City;
  s.title = city + " done!";
  s.nextHeading = lastSubWorld ? "NEW WORLD" : "NEXT STOP";
  s.nextPlace = CityName(nextWorld, nextSubWorld);
  s.nextLine = WorldName(nextWorld) + "  \xC2\xB7  city " + std::to_string(nextSubWorld + 1) + " of " +
               std::to_string(Const::NUM_SUBWORLD);
  s.button = "NEXT CITY";
  return s;
}

}  // namespace Lumora
