#pragma once
// The game screen's templates and its fly layer. A template is a factory that builds a
// fresh object tree under the given parent (null: a root, to be attached later).
#include <functional>

#include "engine/component.h"

namespace Lumora {

class GameObject;

class MonoUtils : public Component {
 public:
  using Template = std::function<GameObject*(GameObject* parent)>;

  Template letter;                         // a text label, for flying bonus words
  Template NewLetterObjectDrevak;          // a wheel letter
  Template cell;                           // a board cell (carries a Cell)
  Template lineWord;                       // a board row (carries a LineWord)
  GameObject* textFlyTransform = nullptr;  // drawn above the board: letters and words in flight
  Template rubyFly;                        // a flying ruby
  Template levelButton;                    // a button of the level selection

  static MonoUtils* instance;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Lumora
