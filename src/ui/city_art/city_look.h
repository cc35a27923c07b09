#pragma once
// What each city's backdrop is made of: a few landmarks from a small vocabulary of shapes,
// where they stand, and the lie of the land (water in front, mountains or hills behind).
// One entry a city, in the journey's order; the painter reads nothing else about a city.
#include <array>
#include <cstdint>

namespace Lumora::CityArt {

enum class Landmark : std::uint8_t {
  None,
  Tower,         // a glass skyscraper with a mast
  Needle,        // a slim tower with a pod near its top (Toronto, Auckland)
  BallTower,     // a slim tower with a ball (Berlin)
  Obelisk,       // a tapering column (Buenos Aires)
  FlameObelisk,  // an obelisk crowned with a golden flame (Jakarta)
  Dome,          // a dome on a drum
  OnionDome,     // bulb domes with points, in colours (Moscow)
  Minaret,       // a slim tower with a balcony and a pointed cap
  Mosque,        // a dome with two minarets
  Pyramid,
  StepPyramid,
  Gateway,  // a great arch (Mumbai, Accra)
  SuspensionBridge,
  ArchBridge,   // a steel arch over the water (Sydney)
  TowerBridge,  // two towers joined high up (London)
  ClockTower,
  Colonnade,  // columns under a pediment (a palace, a gate)
  Sails,      // shell roofs by the water (Sydney)
  Spire,      // a church with a tall pointed spire
  Palms,
  Acacias,
  StiltHouses,  // houses on legs in the sea
};

enum class Land : std::uint8_t { Plain, Hills, Peaks, SnowPeaks, TableMountain, Volcano, Cliffs };

struct Placed {
  Landmark what = Landmark::None;
  float x = 0;      // across the picture, -0.5 (left edge) .. 0.5 (right edge)
  float scale = 1;  // 1 = the landmark's own size on a 480-wide picture
};

struct CityLook {
  std::array<Placed, 4> landmarks{};
  Land land = Land::Plain;
  bool water = false;     // the city's sea, bay, lake or river in front
  int blocks = 10;        // ordinary buildings in the skyline
  float blockHeight = 1;  // their height, 1 = an average city
};

// The look of one city; world 0..5, sub-world 0..4.
const CityLook& LookOf(int world, int subWorld);

}  // namespace Lumora::CityArt
