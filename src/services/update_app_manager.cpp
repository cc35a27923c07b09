/*
 * Shows the update panel when the remote configuration reports another version as compulsory.
 * ConnectToRemoteConfig installs the listener, which looks the manager up at each report instead
 * of holding a pointer that could go stale.
 */
#include "services/update_app_manager.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/external_pages.h"
#include "storage/remote_config_values.h"

namespace Lumora {

void UpdateAppManager::Awake() { Instance = this; }

void UpdateAppManager::OnDestroy() {
  // A newer manager may have taken the slot already; it must stay registered.
  if (Instance == this) Instance = nullptr;
}

UpdateAppManager* UpdateAppManager::GetInstance() {
  if (!Instance && Engine::HasCurrent()) Instance = Engine::Current().FindFirst<UpdateAppManager>();
  return Instance;
}

void UpdateAppManager::ConnectToRemoteConfig() {
  RemoteConfigValues::onOtherVersion = [](bool compulsory) {
    if (UpdateAppManager* manager = GetInstance()) manager->ShowUpdatePanel(compulsory);
  };
}

void UpdateAppManager::ShowUpdatePanel(bool UpdateCompulsary) {
  // An optional update returns before _askedOnce is set, so a later compulsory one still shows the
  // panel.
  if (_askedOnce || !UpdateCompulsary) return;
  _askedOnce = true;
  if (UpdatePanel) UpdatePanel->SetActive(true);
  if (UpdatePanelCloseButton) UpdatePanelCloseButton->SetActive(false);
}

void UpdateAppManager::GoToPlayStore() { ExternalPages::OpenStorePage(); }

void UpdateAppManager::ResetForTest() {
  Instance = nullptr;
  _askedOnce = false;
}

}  // namespace Lumora
