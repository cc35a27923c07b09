#include "ui/access/access_settings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/prefs_store.h"
#include "engine/reduced_motion.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "engine/widgets.h"
#include "storage/pref_access.h"
#include "ui/themes.h"

namespace Lumora::AccessSettings {
namespace {

struct Choices {
  bool speech = false;
  int reduceMotion = -1;  // as stored: -1 until the player chose
  bool highContrast = false;
  int textSize = 100;
};
std::optional<Choices> read;
const PrefsStore* readFrom = nullptr;  // another store (a test's fresh one) is read afresh

Choices& Current() {
  const PrefsStore* store = &ServiceContext::Current().Prefs();
  if (!read || readFrom != store) {
    readFrom = store;
    Choices c;
    c.speech = ReadPref(PrefCatalog::SpeechEnabled);
    c.reduceMotion = ReadPref(PrefCatalog::ReduceMotion);
    // A save from before the switch and the look were one may have chosen the look itself.
    c.highContrast =
        ReadPref(PrefCatalog::HighContrast) || ReadPref(PrefCatalog::ChosenTheme) == Themes::kHighContrastId;
    const int size = ReadPref(PrefCatalog::TextSize);
    // A size this version does not offer (edited by hand) reads as the nearest smaller one.
    c.textSize = kTextSizes[0];
    for (int offered : kTextSizes)
      if (offered <= size) c.textSize = offered;
    read = c;
  }
  return *read;
}

void ApplyToEngine() {
  ReducedMotion::Set(ReduceMotion());
  TextLabel::SetTextScale(static_cast<float>(TextSizePercent()) / 100.f);
  SceneDrawer::SetHighContrastText(Themes::Current().textOnPlates);
}

}  // namespace

void Load() {
  read.reset();
  ApplyToEngine();
}

void Reset() {
  read.reset();
  ReducedMotion::Set(false);
  TextLabel::SetTextScale(1);
  SceneDrawer::SetHighContrastText(false);
}

bool SpeechOn() { return Current().speech; }
void SetSpeech(bool on) {
  Current().speech = on;
  WritePref(PrefCatalog::SpeechEnabled, on);
}

bool ReduceMotion() {
  const int stored = Current().reduceMotion;
  return stored < 0 ? ServiceContext::Current().systemAsksLessMotion : stored != 0;
}
void SetReduceMotion(bool on) {
  Current().reduceMotion = on ? 1 : 0;
  WritePref(PrefCatalog::ReduceMotion, on ? 1 : 0);
  ApplyToEngine();
}

bool HighContrast() { return Current().highContrast; }
void SetHighContrast(bool on) {
  Current().highContrast = on;
  PrefsBatch batch;
  WritePref(PrefCatalog::HighContrast, on);
  // Taken off, the look under it shows: never the high-contrast look itself.
  if (!on && ReadPref(PrefCatalog::ChosenTheme) == Themes::kHighContrastId)
    WritePref(PrefCatalog::ChosenTheme, Themes::kDefaultId);
  ApplyToEngine();
}

int TextSizePercent() { return Current().textSize; }
void SetTextSizePercent(int percent) {
  Current().textSize = percent;
  WritePref(PrefCatalog::TextSize, percent);
  ApplyToEngine();
}

int NextTextSize(int percent) {
  const auto* it = std::find(std::begin(kTextSizes), std::end(kTextSizes), percent);
  if (it == std::end(kTextSizes) || std::next(it) == std::end(kTextSizes)) return kTextSizes[0];
  return *std::next(it);
}

}  // namespace Lumora::AccessSettings
