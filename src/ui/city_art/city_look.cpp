/*
 * Holds the fixed description of each city's skyline and hands it out by world and sub-world. The
 * table is compile-time data: a row per world, a column per city, and in each entry up to four
 * landmarks, the land, water, the number of ordinary buildings and their height. Paint looks an
 * entry up on each call and scales its landmarks and blocks to the picture. The same two numbers
 * pick the colours in MoodOf, so the order of the worlds here must match the order of the moods
 * there.
 */
#include "ui/city_art/city_look.h"

#include <stdexcept>
#include <string>

namespace Lumora::CityArt {
namespace {

using L = Landmark;
// A row or city missing from the table still compiles and gets CityLook's defaults: no landmarks,
// plain land, no water, 10 blocks. Paint's seed is built from world * 5 + subWorld + 1, so with a
// sixth city 0/5 and 1/0 would both give 6 and share their building pattern.
constexpr int kWorlds = 6, kCities = 5;

// The landmarks stand where the game screen's wheel leaves them in view: at the sides, or tall
// enough to rise behind the board.
constexpr CityLook kLooks[kWorlds][kCities] = {
    // Asia
    {{{{{L::FlameObelisk, -0.36f, 1.1f}, {L::Tower, 0.30f, 0.9f}, {L::Palms, 0.42f, 1}}}, Land::Plain, true, 12, 1.1f},
     {{{{L::Dome, 0.34f, 0.9f}, {L::Palms, -0.40f, 1.1f}, {L::Tower, -0.22f, 0.8f}}}, Land::Hills, true, 10, 0.9f},
     {{{{L::Gateway, -0.32f, 1.1f}, {L::Tower, 0.36f, 1.2f}, {L::Dome, 0.18f, 0.7f}}}, Land::Plain, true, 13, 1.2f},
     {{{{L::Mosque, 0.30f, 1.2f}, {L::Minaret, -0.40f, 1}}}, Land::Hills, false, 7, 0.7f},
     {{{{L::Mosque, -0.32f, 1}, {L::Minaret, 0.38f, 0.9f}, {L::Dome, 0.24f, 0.8f}}}, Land::Plain, true, 14, 0.9f}},
    // Africa
    {{{{{L::Gateway, 0.32f, 1}, {L::Palms, -0.38f, 1.2f}}}, Land::Plain, true, 9, 0.8f},
     {{{{L::Pyramid, -0.30f, 1.3f}, {L::Pyramid, -0.12f, 0.8f}, {L::Minaret, 0.36f, 1.1f}, {L::Dome, 0.24f, 0.8f}}},
      Land::Plain,
      false,
      8,
      0.8f},
     {{{{L::Tower, 0.36f, 0.8f}}}, Land::TableMountain, true, 9, 0.8f},
     {{{{L::SuspensionBridge, -0.22f, 1}, {L::Tower, 0.36f, 1.1f}, {L::Palms, 0.44f, 0.9f}}}, Land::Plain, true, 12, 1},
     {{{{L::Acacias, -0.36f, 1.2f}, {L::Tower, 0.32f, 1.0f}, {L::Needle, 0.42f, 0.7f}}}, Land::Hills, false, 10, 1}},
    // North America
    {{{{{L::Tower, 0.38f, 1.5f}, {L::Tower, -0.40f, 1.3f}, {L::SuspensionBridge, -0.10f, 1.1f}}},
      Land::Plain,
      true,
      15,
      1.6f},
     {{{{L::StepPyramid, -0.32f, 1}, {L::Tower, 0.34f, 1}}}, Land::Volcano, false, 11, 0.9f},
     {{{{L::Needle, 0.34f, 1.4f}, {L::Tower, -0.36f, 1}}}, Land::Plain, true, 12, 1.2f},
     {{{{L::Dome, -0.30f, 1.2f}, {L::Palms, 0.40f, 1.1f}, {L::Colonnade, 0.20f, 0.8f}}}, Land::Plain, true, 8, 0.7f},
     {{{{L::Spire, 0.32f, 0.9f}, {L::Dome, -0.36f, 0.7f}}}, Land::Peaks, false, 9, 0.6f}},
    // South America
    {{{{{L::Tower, -0.38f, 1.3f}, {L::Tower, 0.36f, 1.2f}, {L::Tower, 0.22f, 1}}}, Land::Plain, false, 18, 1.5f},
     {{{{L::Dome, 0.34f, 0.9f}, {L::Colonnade, -0.34f, 0.9f}}}, Land::Cliffs, true, 9, 0.8f},
     {{{{L::Spire, -0.34f, 0.8f}, {L::Tower, 0.36f, 1}}}, Land::Peaks, false, 12, 1},
     {{{{L::Tower, 0.36f, 1.6f}}}, Land::SnowPeaks, false, 12, 1.1f},
     {{{{L::Obelisk, -0.34f, 1.2f}, {L::Colonnade, 0.32f, 1}, {L::Dome, 0.18f, 0.7f}}}, Land::Plain, true, 13, 1.1f}},
    // Europe
    {{{{{L::Mosque, -0.30f, 1.2f}, {L::Minaret, 0.40f, 1}, {L::SuspensionBridge, 0.14f, 0.8f}}},
      Land::Hills,
      true,
      10,
      0.8f},
     {{{{L::OnionDome, -0.32f, 1.2f}, {L::Spire, 0.36f, 1.1f}}}, Land::Plain, false, 10, 0.9f},
     {{{{L::ClockTower, -0.36f, 1.2f}, {L::TowerBridge, 0.22f, 1}}}, Land::Plain, true, 11, 1},
     {{{{L::BallTower, 0.34f, 1.3f}, {L::Colonnade, -0.32f, 1}}}, Land::Plain, false, 12, 0.9f},
     {{{{L::Colonnade, -0.30f, 1.2f}, {L::Dome, 0.34f, 1}}}, Land::Hills, false, 11, 0.8f}},
    // Oceania
    {{{{{L::Sails, -0.30f, 1.1f}, {L::ArchBridge, 0.24f, 1}}}, Land::Plain, true, 10, 0.9f},
     {{{{L::Needle, -0.34f, 1.3f}, {L::Tower, 0.36f, 0.8f}}}, Land::Volcano, true, 9, 0.8f},
     {{{{L::StiltHouses, -0.26f, 1}, {L::Palms, 0.38f, 1.2f}}}, Land::Hills, true, 6, 0.6f},
     {{{{L::Spire, -0.36f, 1.1f}, {L::Tower, 0.34f, 1.4f}, {L::Tower, 0.20f, 1}}}, Land::Plain, true, 14, 1.2f},
     {{{{L::Spire, 0.34f, 1}}}, Land::SnowPeaks, true, 8, 0.6f}},
};

}  // namespace

// The reference points into static data, so callers may keep it. Unlike MoodOf, which clamps the
// world, this throws on a bad index; MakePicture and MakeBackdrop call only MoodOf while building,
// so a bad scene shows up first when its paint callback runs.
const CityLook& LookOf(int world, int subWorld) {
  // Both indices are checked before the table is touched: 5/4 is the last valid pair, while 0/5
  // would read past its row.
  if (world < 0 || world >= kWorlds || subWorld < 0 || subWorld >= kCities)
    throw std::out_of_range("no city look at " + std::to_string(world) + "/" + std::to_string(subWorld));
  // Landmark slots an entry leaves out stay Landmark::None at scale 1: 3/1 fills two of its four,
  // and the painter's loops still visit the other two.
  return kLooks[world][subWorld];
}

}  // namespace Lumora::CityArt
