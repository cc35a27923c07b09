#pragma once
// A message with one OK button.
#include <functional>

#include "ui/dialog.h"

namespace Lumora {

class OkDialog : public Dialog {
 public:
  std::function<void()> onOkClick;

  virtual void OnOkClick();
};

}  // namespace Lumora
