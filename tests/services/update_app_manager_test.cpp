/*
 * Checks when the update panel appears. Fetched hands a version and a compulsory flag to
 * RemoteConfigValues, which passes the news on to the UpdateAppManager on the screen, and the
 * tests then read the panel, its close button and the static _askedOnce. A manager made after the
 * fetch gets the same values by itself once the engine steps a frame.
 */
#include "services/remote/update_app_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "services_fixture.h"
#include "storage/remote_config_values.h"

namespace Lumora {
namespace {

class UpdateAppManagerTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Both classes keep static state, such as _askedOnce, Instance and CurrentAppVersion, which
    // would carry over from one test to the next. The resets therefore run here and again in
    // TearDown, before the base fixture goes.
    UpdateAppManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
    UpdateAppManager::ConnectToRemoteConfig();
    // Stands for the running app's version, which the fetched ones are compared with; it is set
    // after the reset so that the reset can't undo it.
    RemoteConfigValues::CurrentAppVersion = "0.1.0";
  }
  void TearDown() override {
    UpdateAppManager::ResetForTest();
    RemoteConfigValues::ResetForTest();
    ServicesFixture::TearDown();
  }
  // Builds the smallest screen the manager works with. The panel starts hidden, so a test that
  // finds it active knows the manager showed it.
  UpdateAppManager* MakeManager() {
    GameObject* screen = engine.CreateObject("Screen");
    auto* manager = screen->AddComponent<UpdateAppManager>();
    manager->UpdatePanel = engine.CreateObject("UpdatePanel", screen);
    manager->UpdatePanelCloseButton = engine.CreateObject("Close", manager->UpdatePanel);
    manager->UpdatePanel->SetActive(false);
    return manager;
  }
  // Replaces both maps whole, so a second call leaves nothing of the first. The manager reacts
  // inside SetConfigVariables: tests check the panel right after this call, without stepping the
  // engine.
  void Fetched(const std::string& latest, bool compulsory) {
    remote.strings = {{"LatestAppVersion", latest}};
    remote.bools = {{"UpdateCompulsary", compulsory}};
    RemoteConfigValues::SetConfigVariables(remote);
  }
  Engine engine;
  LumoraTest::FakeRemoteConfig remote{queue};
};

TEST_F(UpdateAppManagerTest, ALowerButDifferentCompulsoryVersionShowsThePanelWithoutItsCloseButton) {
  UpdateAppManager* manager = MakeManager();
  // 0.0.9 is older than 0.1.0 and still brings the panel, because the versions are compared for
  // being different, not for which is higher.
  Fetched("0.0.9", true);
  EXPECT_TRUE(manager->UpdatePanel->activeSelf());
  EXPECT_FALSE(manager->UpdatePanelCloseButton->activeSelf());
  EXPECT_TRUE(UpdateAppManager::_askedOnce);
}

TEST_F(UpdateAppManagerTest, WithoutTheCompulsoryFlagNothingShowsWhateverTheVersions) {
  UpdateAppManager* manager = MakeManager();
  // Older, newer, suffixed and equal versions in turn: without the flag the version makes no
  // difference. The one showing per run isn't used up either, as _askedOnce stays false.
  for (const char* latest : {"0.0.9", "2.0.0", "0.1.0-beta", "0.1.0"}) Fetched(latest, false);
  EXPECT_FALSE(manager->UpdatePanel->activeSelf());
  EXPECT_FALSE(UpdateAppManager::_askedOnce);
}

TEST_F(UpdateAppManagerTest, TheSameVersionShowsNothingAndThePanelShowsOncePerRun) {
  UpdateAppManager* manager = MakeManager();
  // An equal version doesn't use up the one showing, so 0.2.0 still brings the panel. After that,
  // 0.3.0 finds it already shown in this run and leaves it hidden.
  Fetched("0.1.0", true);
  EXPECT_FALSE(manager->UpdatePanel->activeSelf());
  Fetched("0.2.0", true);
  EXPECT_TRUE(manager->UpdatePanel->activeSelf());
  manager->UpdatePanel->SetActive(false);
  Fetched("0.3.0", true);
  EXPECT_FALSE(manager->UpdatePanel->activeSelf());
}

TEST_F(UpdateAppManagerTest, NoManagerOnTheScreenMeansNoPanel) {
  // A fetch with no manager must not mark the question as asked, or a manager made later would
  // stay silent.
  EXPECT_NO_THROW(Fetched("0.2.0", true));
  EXPECT_FALSE(UpdateAppManager::_askedOnce);
  // Found on the screen when none registered itself as the instance.
  UpdateAppManager* manager = MakeManager();
  UpdateAppManager::Instance = nullptr;
  EXPECT_EQ(UpdateAppManager::GetInstance(), manager);
}

TEST_F(UpdateAppManagerTest, AFetchThatCameBeforeAnyManagerIsActedOnByTheNextOne) {
  Fetched("0.0.9", true);  // no screen has a manager yet
  EXPECT_FALSE(UpdateAppManager::_askedOnce);
  UpdateAppManager* manager = MakeManager();
  // No second fetch comes, so the manager has to look at the values already held when its first
  // frame runs.
  engine.Step(1.f / 60);
  EXPECT_TRUE(manager->UpdatePanel->activeSelf());
  EXPECT_FALSE(manager->UpdatePanelCloseButton->activeSelf());
}

TEST_F(UpdateAppManagerTest, ALaterManagerShowsNothingWithoutAFetchOrACompulsoryFlag) {
  UpdateAppManager* first = MakeManager();
  // Two separate reasons for silence: the first manager steps before anything was fetched, the
  // second after a fetch whose flag is false.
  engine.Step(1.f / 60);  // nothing fetched yet
  EXPECT_FALSE(first->UpdatePanel->activeSelf());
  Fetched("0.0.9", false);
  UpdateAppManager* second = MakeManager();
  engine.Step(1.f / 60);
  EXPECT_FALSE(second->UpdatePanel->activeSelf());
}

TEST_F(UpdateAppManagerTest, TheButtonOpensTheStorePage) {
  UpdateAppManager* manager = MakeManager();
  ServiceSettings::Current().storeUrl = "https://lumora.example/get";
  manager->GoToPlayStore();
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://lumora.example/get"});
  ServiceSettings::Current().storeUrl = "";
  manager->GoToPlayStore();
  // The count is still 1 from the first call: an empty address opens nothing and leaves only the
  // log line.
  EXPECT_EQ(opener.opened.size(), 1u);
  EXPECT_TRUE(LoggedContaining("no store page configured"));
}

}  // namespace
}  // namespace Lumora
