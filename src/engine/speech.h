#pragma once
// A voice for the game's spoken descriptions: speech-dispatcher on the desktop, the page's live
// region in a browser, a recording in tests. The text comes from the UI kit's one source.
#include <string_view>

namespace Lumora {

class Speech {
 public:
  virtual ~Speech() = default;
  // Says `text`. With `interrupt` it is short-lived: the next short-lived sentence cuts it short
  // (the letters of a word typed quickly), while sentences without it are each said in turn.
  virtual void Say(std::string_view text, bool interrupt) = 0;
};

}  // namespace Lumora
