#pragma once
// The home screen's service pieces on a screen with its dialog layer, clicked through the
// real input path, with fakes for the URL opener and the review service and a store page.
#include <algorithm>
#include <string>
#include <vector>

#include "config/service_settings.h"
#include "engine/fake_online_services.h"
#include "services/home_services.h"
#include "services/review/in_app_review_manager.h"
#include "storage/csecure_prefs.h"
#include "storage/remote_config_values.h"
#include "support/process_state.h"
#include "ui/dialog_fixture.h"

namespace Lumora {

struct ServiceDialogsFixture : DialogFixture {
  static constexpr const char* kStore = "https://lumora.example/get";
  LumoraTest::FakeUrlOpener opener;
  LumoraTest::FakeReviewService review{engine.mainThread()};
  ServiceSettings savedSettings = ServiceSettings::Current();
  std::vector<std::string> logs;

  ServiceDialogsFixture() {
    Testing::ResetProcessState();
    InAppReviewManager::ResetForTest();
    ServiceSettings::Current().storeUrl = kStore;
    ServiceSettings::Current().privacyPolicyUrl = "file:///opt/lumora/content/docs/privacy.html";
    context.urlOpener = &opener;
    context.review = &review;
    Debugger::SetCapture([this](const std::string& line) { logs.push_back(line); });
    GameObject* kept = engine.CreateObject("OnlineServices");
    kept->AddComponent<InAppReviewManager>();
    HomeServices::Add(canvas, *dialogs);
    Frames(2);
  }
  ~ServiceDialogsFixture() override {
    Debugger::SetCapture({});
    ServiceSettings::Current() = savedSettings;
    InAppReviewManager::ResetForTest();
    Testing::ResetProcessState();
  }
  GameObject* Named(const char* name) const { return canvas->FindChild(name); }
  // The dialog on top, and one of its buttons by name.
  GameObject* TopPart(const char* name) const { return dialogs->current ? Part(dialogs->current, name) : nullptr; }
  void ClickTop(const char* name) {
    GameObject* button = TopPart(name);
    ASSERT_NE(button, nullptr) << name;
    Click(*button);
  }
};

}  // namespace Lumora
