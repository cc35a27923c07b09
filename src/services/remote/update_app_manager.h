#pragma once
// The compulsory-update panel: shown at most once per run, when the remote configuration
// names another version and marks the update compulsory. It has no close button then; its
// one button opens the game's store page. A fetch that completed before any screen had a
// manager (a fast answer lands while the first screen shows) is acted on when the next
// manager starts, so a compulsory update is never missed for being quick.
#include "engine/component.h"

namespace Lumora {

class DialogController;
class GameObject;

class UpdateAppManager : public Component {
 public:
  static inline UpdateAppManager* Instance = nullptr;
  static inline bool _askedOnce = false;  // the panel was shown in this run

  GameObject* UpdatePanel = nullptr;
  GameObject* UpdatePanelCloseButton = nullptr;

  static constexpr const char* kPanelName = "UpdatePanel";
  static constexpr const char* kUpdateButton = "UpdateButton";

  // A manager with its panel (a dialog, not shown) on the screen of `dialogs`.
  static UpdateAppManager* Create(DialogController& dialogs);
  // The manager of this screen: the one created last, or the first found on the screen.
  static UpdateAppManager* GetInstance();
  // Lets the remote configuration reach the manager of whatever screen shows.
  static void ConnectToRemoteConfig();

  void ShowUpdatePanel(bool UpdateCompulsary);
  void GoToPlayStore();

  static void ResetForTest();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Lumora
