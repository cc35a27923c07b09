#pragma once
// What a traveller learns of each city of the journey: its country, where it lies on the
// globe, and one line about it for the arrival card and the travel journal.
#include <string_view>

namespace Lumora::Cities {

struct CityFacts {
  std::string_view country;
  float latitude;   // degrees, north positive
  float longitude;  // degrees, east positive
  std::string_view line;
};

// The city of world 0..5, sub-world 0..4.
const CityFacts& FactsOf(int world, int subWorld);

}  // namespace Lumora::Cities
