/*
 * Shows the compulsory-update panel from either of two triggers. ConnectToRemoteConfig installs a
 * hook that reaches the current manager when another version is reported, and Start checks values
 * that were applied before this manager existed. Both end in ShowUpdatePanel, where the static
 * _askedOnce is shared by the managers of all screens.
 */
#include "services/remote/update_app_manager.h"

#include "config/external_pages.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "storage/remote_config_values.h"
#include "ui/dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"

namespace Lumora {

namespace {
constexpr Vec2 kCard{400, 300};
}  // namespace

void UpdateAppManager::Awake() { Instance = this; }

// The manager sits on the controller's own object and the panel on an inactive child, so Start can
// run while the panel is hidden.
UpdateAppManager* UpdateAppManager::Create(DialogController& dialogs) {
  auto* manager = dialogs.gameObject().AddComponent<UpdateAppManager>();
  GameObject* root = dialogs.engine().CreateObject(kPanelName, &dialogs.gameObject());
  root->SetActive(false);
  auto* panel = root->AddComponent<Dialog>();
  GameObject* card = DialogLook::MakeWindow(root, *panel, kCard, "Time to update");
  panel->message = DialogLook::MakeParagraph(card, "Message", "A new version of Lumora is ready.", {0, 40});
  DialogLook::MakeMessage(card, "Message2", "Please update to keep playing.", {0, 8});
  DialogLook::MakeButton(card, kUpdateButton, "UPDATE", {0, -80}, Palette::kOrange, [manager, panel] {
    panel->PlayButton();
    manager->GoToPlayStore();
  });
  manager->UpdatePanel = root;
  manager->UpdatePanelCloseButton = DialogLook::MakeCloseButton(card, *panel, kCard);
  return manager;
}

void UpdateAppManager::Start() {
  // Until a fetch has been applied in this run, the two versions are not compared.
  if (RemoteConfigValues::fetchAppliedThisRun &&
      RemoteConfigValues::CurrentAppVersion != RemoteConfigValues::LatestAppVersion)
    ShowUpdatePanel(RemoteConfigValues::UpdateAppCompulsory);
}

void UpdateAppManager::OnDestroy() { ForgetInstance(Instance, this); }

UpdateAppManager* UpdateAppManager::GetInstance() {
  // A manager found by the search is kept in Instance, so the next call returns it directly.
  if (!Instance && Engine::HasCurrent()) Instance = Engine::Current().FindFirst<UpdateAppManager>();
  return Instance;
}

void UpdateAppManager::ConnectToRemoteConfig() {
  // Captures no manager and looks one up at each call, so the hook stays valid when the screen
  // changes.
  RemoteConfigValues::onOtherVersion = [](bool compulsory) {
    if (UpdateAppManager* manager = GetInstance()) manager->ShowUpdatePanel(compulsory);
  };
}

void UpdateAppManager::ShowUpdatePanel(bool UpdateCompulsary) {
  // An optional update returns before _askedOnce is set, so a compulsory one later in the run can
  // still show.
  if (_askedOnce || !UpdateCompulsary) return;
  _askedOnce = true;
  if (UpdatePanelCloseButton) UpdatePanelCloseButton->SetActive(false);
  if (!UpdatePanel) return;
  // As a dialog it takes the screen's input and ignores the back key: there is no way past it.
  Dialog* dialog = UpdatePanel->GetComponent<Dialog>();
  if (dialog && DialogController::instance) {
    dialog->enableEscape = false;
    DialogController::instance->ShowDialog(dialog, DialogShow::REPLACE_CURRENT);
  } else {
    // With no Dialog component or no controller, the panel is simply switched on.
    UpdatePanel->SetActive(true);
  }
}

void UpdateAppManager::GoToPlayStore() { ExternalPages::OpenStorePage(); }

void UpdateAppManager::ResetForTest() {
  Instance = nullptr;
  _askedOnce = false;
}

}  // namespace Lumora
