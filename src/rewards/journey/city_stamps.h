#pragma once
// The travel journal's stamps and the prizes they pay: each finished city is stamped once,
// paying its prize (and its world's bigger one at a world's last city) through the ruby fly.
// The stamp and the rubies it owes are written together, so a prize is never lost (a city
// finished but not stamped is offered again at the next start) and never paid twice.
namespace Lumora {

class GameObject;

namespace CityStamps {
inline constexpr int kCityPrize = 20;
inline constexpr int kWorldPrize = 100;

// Cities count in the journey's order, 0 (Jakarta) .. 29 (Christchurch).
bool IsWorldsLast(int city);
int PrizeOf(int city);
bool IsStamped(int city);
// The first of the `citiesDone` finished cities that has no stamp yet, or -1. The first time
// this is asked on a save, the cities finished before there was a journal are stamped
// without prizes.
int NextUnstamped(int citiesDone);
// Stamps the city and pays its prize, flown from `source`.
void StampAndPay(int city, GameObject* source);
}  // namespace CityStamps

}  // namespace Lumora
