// The consent and age questions on the first screen, answered through the real input path.
#include <gtest/gtest.h>

#include "config/service_settings.h"
#include "engine/engine.h"
#include "engine/fake_online_services.h"
#include "engine/fake_services.h"
#include "engine/widgets.h"
#include "services/ads/ad_controller.h"
#include "services/privacy/privacy_panels.h"
#include "services/privacy/privacy_policy_manager.h"
#include "storage/csecure_prefs.h"
#include "storage/game_state.h"
#include "storage/pref_access.h"
#include "storage/prefs.h"
#include "support/recording_speech.h"
#include "ui/access/narrator.h"
#include "ui/access/spoken_focus.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"
#include "ui/focus_ring.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

// Runs the first screen on a real engine with fake services around it. A test writes the stored
// answers it needs, calls BuildFirstScreen and then acts through pushed input events, so hit
// testing and focus are part of what is tested.
struct PrivacyConsent : ::testing::Test, FakeServices {
  static constexpr float kFrame = 1.f / 60.f;
  LumoraTest::FakeAnalytics analytics;
  LumoraTest::FakeUrlOpener opener;
  // A copy taken before the test changes the shared settings; the destructor puts it back.
  ServiceSettings savedSettings = ServiceSettings::Current();
  // Held by pointer so that a test can replace the engine, and so that the destructor can end it
  // before the rest of the fixture.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  // Null until BuildFirstScreen sets it, and set anew by each further call.
  PrivacyPolicyManager* manager = nullptr;
  int mainLoads = 0;

  PrivacyConsent() {
    // Preferences and the ad controller's age flag are shared by the whole process, so an answer
    // from an earlier test would otherwise decide which question appears.
    CSecurePrefs::ResetForTest();
    AdController::ResetForNewProcess();
    context.analytics = &analytics;
    context.urlOpener = &opener;
    engine->camera().SetScreenSize(480, 800);
  }
  ~PrivacyConsent() override {
    // The engine goes first, while the settings and preferences its objects may use are still in
    // place.
    engine.reset();
    ServiceSettings::Current() = savedSettings;
    CSecurePrefs::ResetForTest();
  }
  // Call it after the preferences are written: the stored answers decide which panel opens.
  void BuildFirstScreen() {
    GameObject* canvas = UiBuilder::MakeCanvas(*engine);
    manager = PrivacyPanels::Build(canvas);
    // Counts the moves to the main screen in place of loading it, so the panels stay there to be
    // examined afterwards.
    manager->loadMain = [this] { ++mainLoads; };
    DialogLayer::Create(canvas, {})->focus->screenScope = canvas;  // as the first screen gives it
    Frames(1);
  }
  // The parameter type is written with its namespace because the method's own name hides it here.
  // Key::Enter still works in the tests, as a name before :: is looked up without regard to
  // functions.
  void Key(Lumora::Key key) {
    engine->input().Push(KeyDown{key, 0});
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Step(kFrame);
  }
  Vec2 ScreenOf(const GameObject& object) const { return engine->camera().WorldToScreen(object.WorldPosition()); }
  // Press and release go into separate frames, as a real tap does. The point is taken once, before
  // the press.
  void Click(const GameObject& object) {
    const Vec2 at = ScreenOf(object);
    engine->input().Push(PointerDown{at.x, at.y});
    Frames(1);
    engine->input().Push(PointerUp{at.x, at.y});
    Frames(1);
  }
  // Searches depth first, starting with the panel itself, and returns null if no object has the
  // name. It goes through std::function because a lambda cannot call itself by name.
  GameObject* Part(GameObject* panel, const char* name) {
    std::function<GameObject*(GameObject*)> find = [&](GameObject* o) -> GameObject* {
      if (o->name == name) return o;
      for (GameObject* child : o->children())
        if (GameObject* hit = find(child)) return hit;
      return nullptr;
    };
    return find(panel);
  }
  // Drags the slider's knob from its left end to the point `share` of the way along.
  void DragSlider(float share) {
    const GameObject& slider = manager->AgeSlider->gameObject();
    const Vec2 centre = ScreenOf(slider);
    // Size in world units times pixels per unit gives the width on the screen, where pointer
    // events are measured.
    const float width = slider.size.x * slider.WorldScale().x * engine->camera().PixelsPerUnit();
    // The press lands one pixel inside the left end so that it hits the slider. With the centre at
    // 240 and a width of 200, a share of 0.5 drags from 141 to 240.
    const Vec2 from{centre.x - width / 2 + 1, centre.y}, to{centre.x - width / 2 + width * share, centre.y};
    engine->input().Push(PointerDown{from.x, from.y});
    Frames(1);
    engine->input().Push(PointerMove{to.x, to.y});
    Frames(1);
    engine->input().Push(PointerUp{to.x, to.y});
    Frames(1);
  }
  // The inverse of the slider's scale. If the ages ran from 4 to 24, age 14 would give 10 / 20 =
  // 0.5. The casts come before the division, which would otherwise drop the fraction.
  float ShareFor(int age) const {
    return static_cast<float>(age - manager->ageMin) / static_cast<float>(manager->ageMax - manager->ageMin);
  }
  int Events(const std::string& name) const {
    return static_cast<int>(std::count(analytics.events.begin(), analytics.events.end(), name));
  }
};

// Accepting answers both questions at once: the age counts as entered, with kAcceptedAge on the
// slider, and the age screen is not shown.
TEST_F(PrivacyConsent, FirstStartAsksForConsentAndAcceptLeadsHomeAsAnAdult) {
  BuildFirstScreen();
  ASSERT_TRUE(manager->PrivacyPolicyPanel->activeSelf());
  EXPECT_FALSE(manager->AgeScreen->activeSelf());
  Click(*Part(manager->PrivacyPolicyPanel, "Accept"));
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(ReadPref(PrefCatalog::PrivacyPolicyAccepted), 1);
  EXPECT_EQ(ReadPref(PrefCatalog::UsersAgeEntered), 1);
  EXPECT_EQ(ReadPref(PrefCatalog::IsUserThirteenBelow), 0);
  EXPECT_FALSE(AdController::Is13belowUser);
  EXPECT_EQ(Events("Below_13_user"), 0);
  EXPECT_EQ(manager->SliderAge(), PrivacyPolicyManager::kAcceptedAge);
}

TEST_F(PrivacyConsent, AcceptingMovesOnlyTheCurrentPositionNeverTheFrontier) {
  // A player with progress whose consent key went missing.
  Prefs::SetUnlockedWorld(2);
  Prefs::SetUnlockedSubWorld(3);
  Prefs::SetUnlockedLevel(4);
  // The position starts away from zero so that the move back to the first city can be seen. The
  // preferences hold how far the player has come, and they must keep 2, 3 and 4.
  GameState::currentWorld = 2;
  GameState::currentSubWorld = 3;
  GameState::currentLevel = 4;
  BuildFirstScreen();
  ASSERT_TRUE(manager->PrivacyPolicyPanel->activeSelf());
  Click(*Part(manager->PrivacyPolicyPanel, "Accept"));
  EXPECT_EQ(Prefs::UnlockedWorld(), 2);
  EXPECT_EQ(Prefs::UnlockedSubWorld(), 3);
  EXPECT_EQ(Prefs::UnlockedLevel(), 4);
  EXPECT_EQ(GameState::currentWorld, 0);
  EXPECT_EQ(GameState::currentSubWorld, 0);
  EXPECT_EQ(GameState::currentLevel, 0);
  EXPECT_EQ(GameState::currentSubWorldName, "Jakarta");
}

TEST_F(PrivacyConsent, ThePolicyLinkOpensThePrivacyPage) {
  ServiceSettings::Current().privacyPolicyUrl = "https://example.org/privacy";
  BuildFirstScreen();
  Click(*Part(manager->PrivacyPolicyPanel, "PolicyLink"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/privacy"});
  // Reading the policy is not an answer: the game does not go on and the consent stays open.
  EXPECT_EQ(mainLoads, 0);
  EXPECT_EQ(ReadPref(PrefCatalog::PrivacyPolicyAccepted), 0);
}

TEST_F(PrivacyConsent, TheConsentSaysWhereTheProgressIsKept) {
  // Looks the paragraph up again at each call, because the second build below replaces the manager
  // and its panels.
  const auto firstParagraph = [&] {
    return Part(manager->PrivacyPolicyPanel, "Paragraph0")->GetComponent<TextBlock>()->text();
  };
  BuildFirstScreen();
  EXPECT_NE(firstParagraph().find("on this computer"), std::string::npos) << firstParagraph();
  // A second first screen needs a fresh engine. The screen size has to be set again, as the
  // constructor did it only for the first one, and the browser flag must be set before the text is
  // built.
  engine = std::make_unique<Engine>();
  engine->camera().SetScreenSize(480, 800);
  context.inBrowser = true;
  BuildFirstScreen();
  EXPECT_NE(firstParagraph().find("in this browser"), std::string::npos) << firstParagraph();
  EXPECT_EQ(firstParagraph().find("computer"), std::string::npos) << firstParagraph();
}

TEST_F(PrivacyConsent, NothingIsAskedOnceBothAreAnswered) {
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  WritePref(PrefCatalog::UsersAgeEntered, 1);
  BuildFirstScreen();
  EXPECT_TRUE(PrivacyPolicyManager::Answered());
  EXPECT_FALSE(manager->PrivacyPolicyPanel->activeSelf());
  EXPECT_FALSE(manager->AgeScreen->activeSelf());
}

// The child flag and the category are separate results: at 13 the player is a child for the stored
// answer and the ads, yet the screen says Teen.
struct AgeCase {
  int age;
  bool child;
  const char* category;
};

class AgeQuestion : public PrivacyConsent, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeQuestion, ConsentWithoutAgeAsksTheAge) {
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  BuildFirstScreen();
  ASSERT_TRUE(manager->AgeScreen->activeSelf());
  EXPECT_FALSE(manager->PrivacyPolicyPanel->activeSelf());
  EXPECT_FALSE(manager->AgeOkayButton->activeSelf());  // not before the slider moves
  DragSlider(ShareFor(GetParam().age));
  // Stops here if the drag missed the wanted year, since the checks below would then be about
  // another age.
  ASSERT_EQ(manager->SliderAge(), GetParam().age);
  EXPECT_EQ(manager->AgeText->text, std::to_string(GetParam().age));
  EXPECT_EQ(manager->AgeCategorieType->text, GetParam().category);
  ASSERT_TRUE(manager->AgeOkayButton->activeSelf());
  Click(*manager->AgeOkayButton);
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(ReadPref(PrefCatalog::UsersAgeEntered), 1);
  EXPECT_EQ(ReadPref(PrefCatalog::IsUserThirteenBelow), GetParam().child ? 1 : 0);
  EXPECT_EQ(AdController::Is13belowUser, GetParam().child);
  EXPECT_EQ(Events("Below_13_user"), GetParam().child ? 1 : 0);
}

// The ages sit at the borders: the category changes between 12 and 13, the child flag between 13
// and 14, and 20 stands for the adults.
INSTANTIATE_TEST_SUITE_P(Ages, AgeQuestion,
                         ::testing::Values(AgeCase{12, true, "Child"}, AgeCase{13, true, "Teen"},
                                           AgeCase{14, false, "Teen"}, AgeCase{20, false, "Adult"}));

// The highest age stands for itself and all above it, so its text carries a plus sign.
TEST_F(PrivacyConsent, TheSliderAtItsMaximumReadsPlus) {
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  BuildFirstScreen();
  DragSlider(1.2f);  // past the end: held at the maximum
  EXPECT_EQ(manager->SliderAge(), manager->ageMax);
  EXPECT_EQ(manager->AgeText->text, std::to_string(manager->ageMax) + "+");
  EXPECT_EQ(manager->AgeCategorieType->text, "Adult");
}

TEST_F(PrivacyConsent, EnterAcceptsThePolicyWithoutAMouse) {
  BuildFirstScreen();
  // No Tab comes first: the button that accepts must have the focus as soon as the panel opens.
  Key(Key::Enter);
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(ReadPref(PrefCatalog::PrivacyPolicyAccepted), 1);
  EXPECT_EQ(opener.opened.size(), 0u);  // not the policy link above it
}

// A player who cannot see the slider hears the age it stands at, and each year an arrow moves it.
TEST_F(PrivacyConsent, TheAgeIsHeardAsTheArrowsMoveIt) {
  RecordingSpeech speech;
  context.speech = &speech;
  // The forced state is not tied to this fixture, so the test switches it off again at its end.
  Narrator::SetForcedOn(true);
  SpokenFocus::Install();
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  BuildFirstScreen();
  Key(Key::Tab);
  const std::string youngest = std::to_string(manager->ageMin);
  // The spoken text gives the label, the kind of control, the value and the category, so the
  // player also hears what the age means.
  EXPECT_EQ(speech.Last(), "Age, slider, " + youngest + ", Child");
  Key(Key::Right);
  EXPECT_EQ(speech.Last(), "Age, slider, " + std::to_string(manager->ageMin + 1) + ", Child");
  EXPECT_TRUE(speech.said.back().interrupt);  // a run of arrows is heard where it stops
  Narrator::SetForcedOn(false);
}

TEST_F(PrivacyConsent, TheArrowsMoveTheAgeAYearAtATimeAndTheAnswerIsGivenOnce) {
  WritePref(PrefCatalog::PrivacyPolicyAccepted, 1);
  BuildFirstScreen();
  Key(Key::Tab);  // the slider, the only thing on offer before it moves
  ASSERT_EQ(DialogController::instance->focus->Focused(), &manager->AgeSlider->gameObject());
  // One press a year brings the slider from its lowest age to 12. One more to the right and one
  // back to the left then end at 12 again, so both directions move by exactly one year.
  for (int year = manager->ageMin; year < 12; ++year) Key(Key::Right);
  Key(Key::Right);
  Key(Key::Left);
  EXPECT_EQ(manager->SliderAge(), 12);
  EXPECT_EQ(manager->AgeCategorieType->text, "Child");
  ASSERT_TRUE(manager->AgeOkayButton->activeSelf());
  Key(Key::Down);
  ASSERT_EQ(DialogController::instance->focus->Focused(), manager->AgeOkayButton);
  Key(Key::Enter);
  // Enter has already given the answer. Handled a second time, this click would make two loads and
  // two events where the checks below expect one of each.
  Click(*manager->AgeOkayButton);  // a quick second tap while the screen goes
  EXPECT_EQ(mainLoads, 1);
  EXPECT_EQ(ReadPref(PrefCatalog::IsUserThirteenBelow), 1);
  EXPECT_EQ(Events("Below_13_user"), 1);
}

}  // namespace
}  // namespace Lumora
