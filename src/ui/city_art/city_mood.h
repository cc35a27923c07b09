#pragma once
// The colours of a city's picture: a mood per world (warm saffron over Asia, ochre over
// Africa, steel over North America, jade over South America, violet over Europe, lagoon over
// Oceania) laid over the light of the hour, from a pale morning at a city's first level to
// night at its last.
#include "engine/math_types.h"

namespace Lumora::CityArt {

struct Mood {
  Color skyTop, skyLow;  // the sky from the top edge down to the horizon
  Color far, near;       // the skyline's back and front rows
  Color accent;          // domes, flames, the pods of towers
  Color water;
  Color lit;        // windows, as far as they are lit
  float night = 0;  // 0 by day, 1 at night: windows on, stars out
};

Color Mix(Color a, Color b, float k);

// The colour a world leans to: its sky's tint, its continent on the map.
Color WorldColour(int world);

// dayTime: 0 morning, about 0.4 noon, 0.7 evening, 1 night.
Mood MoodOf(int world, int subWorld, float dayTime);
// How far through the day a city's level is: morning at its first level, night at its last.
float DayTimeOfLevel(int level, int levelCount);

}  // namespace Lumora::CityArt
