// The travel journal: a page for every city, its stamp once the city is stamped, and pages
// turned by the buttons and the keys.
#include <string>

#include "engine/widgets.h"
#include "game_screen_fixture.h"
#include "rewards/journey/city_stamps.h"
#include "screens/journal_screen.h"
#include "storage/prefs.h"

namespace Lumora {
namespace {

struct JournalTest : GameScreenFixture {
  std::string PageCity() const {
    return engine.Find(JournalScreen::kPageName)->FindChild("PageCity")->GetComponent<TextLabel>()->text;
  }
  bool PageStamped() const {
    return engine.Find(JournalScreen::kPageName)->FindChild(JournalScreen::kStampName) != nullptr;
  }
  void Press(Key key) {
    engine.input().Push(KeyDown{key, 0});
    Frames(2);
  }
};

TEST_F(JournalTest, EveryCityHasAPageAndTheFinishedOnesTheirStamp) {
  CityStamps::NextUnstamped(0);
  Prefs::SetUnlockedSubWorld(2);  // Jakarta and Manila finished, Manila not stamped yet
  CityStamps::StampAndPay(0, nullptr);
  SceneFlow::ShowJournal(engine);
  Settle();
  EXPECT_EQ(PageCity(), "Mumbai");  // where the journey stands
  EXPECT_FALSE(PageStamped());
  Click(*engine.Find(JournalScreen::kPreviousButton));
  Frames(2);
  EXPECT_EQ(PageCity(), "Manila");
  EXPECT_FALSE(PageStamped());  // finished, but its card has not been collected
  Press(Key::Left);
  EXPECT_EQ(PageCity(), "Jakarta");
  EXPECT_TRUE(PageStamped());
  Press(Key::Left);  // the first page stays
  EXPECT_EQ(PageCity(), "Jakarta");
  Press(Key::End);
  EXPECT_EQ(PageCity(), "Christchurch");
  Click(*engine.Find(JournalScreen::kNextButton));
  Frames(2);
  EXPECT_EQ(PageCity(), "Christchurch");
  Press(Key::Escape);
  Settle();
  EXPECT_EQ(engine.sceneName(), SceneFlow::kHomeScene);
}

}  // namespace
}  // namespace Lumora
