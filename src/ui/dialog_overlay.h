#pragma once
// The dimming image behind the dialogs: on while any dialog is open, off when the last
// one closes and whenever a new screen has loaded.
#include <string_view>

#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class DialogController;
class Image;

class DialogOverlay : public Component {
 public:
  Image* overlay = nullptr;

  void OnSceneLoaded();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetShown(bool shown);
  DialogController* controller_ = nullptr;
  Action<>::Token opened_ = 0, closed_ = 0;
  Action<std::string_view>::Token sceneLoaded_ = 0;
};

}  // namespace Lumora
