/*
 * Passes a text to the current voice, and drops it when it is empty, speech is off or there is no
 * voice.
 */
#include "ui/access/narrator.h"

#include "engine/service_context.h"
#include "engine/speech.h"
#include "ui/access/access_settings.h"

namespace Lumora::Narrator {
namespace {
bool forcedOn = false;
std::string lastSaid;
}  // namespace

bool IsOn() { return forcedOn || AccessSettings::SpeechOn(); }
void SetForcedOn(bool on) { forcedOn = on; }
const std::string& LastSaid() { return lastSaid; }

void Say(std::string_view text, Urgency urgency) {
  if (text.empty() || !IsOn()) return;
  Speech* speech = ServiceContext::Current().speech;
  if (!speech) return;
  // Set only after the checks, so a dropped text does not replace the last one.
  lastSaid = std::string(text);
  speech->Say(text, urgency == Urgency::Interrupt);
}

}  // namespace Lumora::Narrator
