#pragma once
// The page's side of the game's accessibility (web/page.js, window.lumora.access): the spoken
// descriptions go to its live regions, the controls on screen to its mirror of real buttons,
// and the browser's wish for less motion is read from it.
#include <string>
#include <string_view>

#include "engine/speech.h"

namespace Lumora {

class PageSpeech final : public Speech {
 public:
  void Say(std::string_view text, bool interrupt) override;
};

namespace PageAccess {
// The mirror's list of controls (JSON, as ScreenControls::ToJson writes it); the page rebuilds its
// buttons only when the list changed.
void Mirror(const std::string& controlsJson);
// The browser reports prefers-reduced-motion.
bool ReducedMotionAsked();
// The browser's main pointer is a finger (a coarse pointer: a phone or a tablet).
bool TouchPointer();
}  // namespace PageAccess

}  // namespace Lumora
