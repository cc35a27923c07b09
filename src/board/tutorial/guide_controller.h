#pragma once
// Shows and completes the screen's guides by type; the list is gathered from the screen on
// every use, so guides built later are found too.
#include <vector>

#include "board/tutorial/guide.h"
#include "engine/component.h"

namespace Lumora {

class GuideController : public Component {
 public:
  std::vector<Guide*> guides;
  static GuideController* instance;

  void Show(Guide::Type type);
  void Done(Guide::Type type);
  // False until the list was first gathered; then whether the first guide of the type shows.
  bool IsShowing(Guide::Type type) const;
  void UpdateList();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool gathered_ = false;
};

}  // namespace Lumora
