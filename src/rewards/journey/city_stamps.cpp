/*
 * Keeps one stored flag per city and pays a prize when a finished city's flag is set.
 * NextUnstamped finds a finished city still owed its stamp, and StampAndPay then sets the flag and
 * pays, doing nothing for a city already stamped.
 */
#include "rewards/journey/city_stamps.h"

#include <string>

#include "engine/prefs_store.h"
#include "rewards/currency/coin_fly_controller.h"
#include "storage/const.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora::CityStamps {
namespace {

// The key joins the world and the place within it: if NUM_SUBWORLD were 5, city 7 would give
// "1_2".
std::string CityKey(int city) {
  const PrefKey<int>& key = PrefCatalog::CityStamped;
  return key.Key(std::to_string(city / Const::NUM_SUBWORLD) + "_" + std::to_string(city % Const::NUM_SUBWORLD));
}

void Stamp(int city) { WritePref(PrefCatalog::CityStamped, CityKey(city), 1); }

}  // namespace

bool IsWorldsLast(int city) { return city % Const::NUM_SUBWORLD == Const::NUM_SUBWORLD - 1; }

int PrizeOf(int city) { return kCityPrize + (IsWorldsLast(city) ? kWorldPrize : 0); }

bool IsStamped(int city) { return ReadPref(PrefCatalog::CityStamped, CityKey(city)) != 0; }

int NextUnstamped(int citiesDone) {
  const PrefKey<int>& started = PrefCatalog::JournalStarted;
  if (ReadPref(started, started.Key()) == 0) {
    // The started mark goes in with the stamps; without it the next call would again stamp
    // finished cities unpaid.
    PrefsBatch batch;
    for (int city = 0; city < citiesDone; ++city) Stamp(city);
    WritePref(started, started.Key(), 1);
    return -1;
  }
  for (int city = 0; city < citiesDone; ++city)
    if (!IsStamped(city)) return city;
  return -1;
}

void StampAndPay(int city, GameObject* source) {
  if (IsStamped(city)) return;
  // One write: the stamp and the rubies it owes.
  PrefsBatch batch;
  Stamp(city);
  CoinFlyController::Pay(source, PrizeOf(city));
}

}  // namespace Lumora::CityStamps
