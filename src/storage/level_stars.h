#pragma once
// The stars a won level earns and keeps: three when no hint was used, two for one or two,
// one otherwise. A level keeps the best it has earned, so a replay can only add stars.
namespace Lumora::LevelStars {

inline constexpr int kMost = 3;
inline constexpr int kHintsForTwo = 2;

int ForHints(int hintsUsed);
// 0 for a level never won.
int Of(int world, int subWorld, int level);
// Keeps `stars` when it beats what the level has; returns what it keeps.
int Record(int world, int subWorld, int level, int stars);

}  // namespace Lumora::LevelStars
