#include <gtest/gtest.h>

#include "engine/fake_services.h"
#include "engine/sound.h"

namespace Lumora {
namespace {

TEST(ServiceContext, AScopeInstallsItsContextAndPutsThePreviousOneBack) {
  ServiceContext& before = ServiceContext::Current();
  {
    FakeServices outer;
    EXPECT_EQ(&ServiceContext::Current(), &outer.context);
    {
      FakeServices inner;
      EXPECT_EQ(&ServiceContext::Current().Prefs(), inner.store.get());
    }
    EXPECT_EQ(&ServiceContext::Current().Prefs(), outer.store.get());
  }
  EXPECT_EQ(&ServiceContext::Current(), &before);
}

TEST(ServiceContext, WithoutAStoreTheGameKeepsPreferencesInMemory) {
  ServiceContext none;
  const ServiceContext::Scope installed(none);
  none.Prefs().SetInt("probe", 3);
  EXPECT_EQ(ServiceContext::Current().Prefs().GetInt("probe"), 3);
  none.Prefs().DeleteKey("probe");
}

TEST(ServiceContext, SoundsGoToTheContextsAudioAndAreSilentWithoutOne) {
  {
    FakeServices services;
    Sound::PlayButton();
    Sound::PlayLetter(2);
    Sound::SetEnabled(false);
    Sound::Play("win");
    EXPECT_FALSE(services.audio.IsEnabled());
    EXPECT_EQ(services.audio.played, (std::vector<std::string>{"click", "letter"}));
    EXPECT_EQ(services.audio.letterSteps, std::vector<int>{2});
  }
  ServiceContext silent;
  const ServiceContext::Scope installed(silent);
  Sound::Play("win");  // nothing to play it on: no effect, no failure
  EXPECT_FALSE(Sound::IsEnabled());
}

TEST(ServiceContext, TheWallClockIsTheContextsWhenItHasOne) {
  FakeServices services;
  services.clock.now = 1234.5;
  EXPECT_NE(WallClock::Now(), 1234.5);  // the system clock until the test points at its own
  services.context.clock = &services.clock;
  EXPECT_EQ(WallClock::Now(), 1234.5);
}

}  // namespace
}  // namespace Lumora
