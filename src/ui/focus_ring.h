#pragma once
// The keyboard's way through what is shown. Tab and Shift+Tab move a ring through the
// buttons, switches and sliders of the thing on top (a cover over everything, else the top
// dialog, else what the screen offers, a level grid say) in reading order; the arrows move
// it to the nearest one that way (on a slider, Left and Right move the slider instead);
// Enter or Space presses the ringed one (the scope's first choice when none is ringed yet); a
// number key presses the widget that carries it. The ring is drawn only once a key has been
// used, and goes again at the next press of the pointer, so a mouse player never sees it.
#include <vector>

#include "engine/action.h"
#include "engine/component.h"
#include "engine/input_event.h"

namespace Lumora {

class GameObject;
class Input;

// The widget a scope's ring starts on and Enter presses first (a dialog's main button).
class FocusFirst : public Component {};
// Comes last in the ring's order (a card's small close button: Escape does what it does).
class FocusLast : public Component {};
// A number key presses this widget while its scope has the keys (a riddle's answers).
class NumberKey : public Component {
 public:
  int number = 0;  // 1 to 9
};

class FocusRing : public Component {
 public:
  static constexpr float kRingPadding = 6;     // screen pixels around the ringed widget
  static constexpr float kSliderStep = 0.05f;  // a slider's move per arrow, unless it sets one

  // The ring of the screen now showing; null between screens.
  static FocusRing* instance;
  // The ring moved to a widget, or left one (null), by key or because what was on top changed.
  static inline Action<GameObject*> onFocusChanged;
  // The ringed widget was moved by a key (a slider's arrows): it stands elsewhere now.
  static inline Action<GameObject*> onRingedMoved;

  // What the ring walks when no dialog is up; null leaves the screen's keys to the screen.
  GameObject* screenScope = nullptr;
  // The screen's own keys come first in its scope (the game screen, where letters spell and
  // Enter submits): nothing is ringed until Tab or an arrow asks, Enter and Space press only a
  // widget the ring is shown on, and a typed letter or Backspace takes the ring away.
  bool screenKeysFirst = false;

  // The widgets the ring moves through under `scope`, in its order: reading order (rows from
  // the top, left to right), FocusLast ones at the end. Only active, usable ones.
  static std::vector<GameObject*> Order(const GameObject& scope);

  // Answers this frame's keys inside `scope` (null: nothing has the ring). True when it took
  // one, so nothing under the scope hears it.
  bool HandleKeys(GameObject* scope, const Input& input);
  // The ringed widget (null when none), and whether the ring is drawn round it.
  GameObject* Focused() const { return focused_; }
  bool Shown() const;
  // Puts the ring on `widget` (one of the scope's), as a key would.
  void FocusOn(GameObject* widget);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Move(GameObject* to);
  // In a scope whose screen keys come first: whether the ring answers this key.
  bool TakesFirst(const KeyDown& key) const;
  GameObject* Default(const std::vector<GameObject*>& order) const;
  GameObject* Nearest(const std::vector<GameObject*>& order, float dx, float dy) const;
  void Press(GameObject* widget);
  // What one key does to the ring; false when the key is not the ring's.
  bool TakeKey(const KeyDown& key, const std::vector<GameObject*>& order);
  void MoveToward(Key arrow, const std::vector<GameObject*>& order);
  bool PressNumbered(int number, const std::vector<GameObject*>& order);
  // 1 to 9 for the number keys, 0 for any other.
  static int NumberOf(Key key);
  void PlaceMark();

  GameObject* scope_ = nullptr;
  GameObject* focused_ = nullptr;
  bool keyboardUsed_ = false;
  GameObject* mark_ = nullptr;  // the ring drawn round the focused widget
};

}  // namespace Lumora
