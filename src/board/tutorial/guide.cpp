/*
 * Showing a guide turns its content on and, unless the delay is STAYS, schedules Done, which hides
 * the content and stores a finished flag under the type's name. The flag belongs to the type, so
 * guides of one type share it.
 */
#include "board/tutorial/guide.h"

#include "engine/game_object.h"
#include "engine/timer.h"
#include "storage/pref_access.h"
#include "storage/pref_catalog.h"

namespace Lumora {

void Guide::Show() {
  if (content) content->SetActive(true);
  if (autoHideAfterTime != STAYS) Timer::Schedule(this, autoHideAfterTime, [this] { Done(); });
}

void Guide::Done() {
  if (content) content->SetActive(false);
  SetDone(type, true);
}

bool Guide::IsShowing() const { return content && content->ActiveInHierarchy(); }

void Guide::SetDone(Type type, bool isDone) {
  WritePref(PrefCatalog::GuideDone, PrefCatalog::GuideDone.Key(TypeName(type)), isDone);
}

bool Guide::IsDone(Type type) { return ReadPref(PrefCatalog::GuideDone, PrefCatalog::GuideDone.Key(TypeName(type))); }

// These strings feed into the stored keys, so renaming one loses the flags already saved.
std::string_view Guide::TypeName(Type type) {
  switch (type) {
    case Type::SwitchBalls:
      return "SwitchBalls";
    case Type::TipSkipBall:
      return "TipSkipBall";
    case Type::TipSwitchBalls:
      return "TipSwitchBalls";
  }
  return "SwitchBalls";
}

}  // namespace Lumora
