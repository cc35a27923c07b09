#pragma once
// A quiet line at the foot of every screen for what the player must know about the saved
// data: that saving fails (told once, until it works again) and what a damaged save file
// kept when the game started.
#include <string>

#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class Engine;
class TextLabel;

class SaveNotice : public Component {
 public:
  static constexpr float kShowSeconds = 5.0f;

  // Creates the notice on a canvas that survives scene loads and shows the store's
  // open report, if any.
  static SaveNotice* Attach(Engine& engine);

  // Shows a line for kShowSeconds (an empty line hides the notice).
  void Show(const std::string& text);
  const std::string& shown() const { return shown_; }

  void Update() override;
  void OnDestroy() override;

 private:
  Action<const std::string&>::Token problemToken_ = 0;
  Action<const std::string&>::Token damageToken_ = 0;
  TextLabel* label_ = nullptr;
  GameObject* panel_ = nullptr;
  std::string shown_;
  float left_ = 0;
};

}  // namespace Lumora
