/*
 * Decides which milestone card a screen shows next. Start schedules ShowNext, which waits out
 * fades and other dialogs, then offers one unstamped city's card. Closing that card calls ShowNext
 * again, so stamps come one by one, and the arrival card is considered only when none are left.
 */
#include "screens/milestones/journey_milestones.h"

#include <string>

#include "engine/engine.h"
#include "engine/timer.h"
#include "rewards/journey/city_stamps.h"
#include "screens/game_screen_controller.h"
#include "screens/journey.h"
#include "screens/milestones/arrival_card.h"
#include "screens/milestones/stamp_card.h"
#include "screens/screen_fader.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"
#include "storage/prefs.h"
#include "ui/dialog_controller.h"

namespace Lumora {
namespace {
// Builds the preference key, not a name to display: world 2, sub-world 5 gives "2_5". Changing the
// format would lose track of the cities already greeted.
std::string CityName(int world, int subWorld) { return std::to_string(world) + "_" + std::to_string(subWorld); }
}  // namespace

JourneyMilestones* JourneyMilestones::Add(GameObject* canvas, bool arrivals) {
  auto* milestones = canvas->AddComponent<JourneyMilestones>();
  milestones->arrivals_ = arrivals;
  return milestones;
}

void JourneyMilestones::Start() {
  Timer::Schedule(this, kFirstLook, [this] { ShowNext(); });
}

bool JourneyMilestones::ArrivalDue() const {
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  // Jakarta's welcome is the how-to-play card.
  if (!arrivals_ || GameState::currentLevel != 0 || (world == 0 && subWorld == 0)) return false;
  if (!Journey::CityExists(world, subWorld) || !Prefs::IsLastLevel()) return false;
  // Zero means this city has not greeted the player yet; ShowNext writes 1.
  return ReadPref(PrefCatalog::CityArrivalShown, PrefCatalog::CityArrivalShown.Key(CityName(world, subWorld))) == 0;
}

void JourneyMilestones::ShowNext() {
  DialogController* dialogs = DialogController::instance;
  if (!dialogs) return;
  // A level won already has its own card to show, and the next screen will look again.
  if (const auto* game = engine().FindFirst<GameScreenController>(); game && game->IsComplete()) return;
  // Looks again every half second until the screen is free, and repeats all the checks each time.
  if (ScreenFader::IsFading(engine()) || dialogs->IsDialogShowing()) {
    Timer::Schedule(this, kRetry, [this] { ShowNext(); });
    return;
  }
  GameObject* place = &dialogs->gameObject();
  // A negative result means no finished city is waiting for its stamp. StampCard::Close stamps the
  // city before the dialog closes, so the next pass can move on to another.
  if (const int city = CityStamps::NextUnstamped(Journey::CitiesDone()); city >= 0) {
    StampCard* card = StampCard::Make(place, city);
    card->onDialogCompleteClosed.Subscribe([this] { ShowNext(); });
    dialogs->ShowDialog(card, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    return;
  }
  if (!ArrivalDue()) return;
  const int world = GameState::currentWorld, subWorld = GameState::currentSubWorld;
  // The mark is written before the card is shown, so leaving while it is up does not bring the
  // greeting back.
  WritePref(PrefCatalog::CityArrivalShown, PrefCatalog::CityArrivalShown.Key(CityName(world, subWorld)), 1);
  dialogs->ShowDialog(ArrivalCard::Make(place, world, subWorld), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

}  // namespace Lumora
