// Every orderly end of a run is a quit: components that write something "when the game
// quits" hear it after a fixed number of frames and after autoplay, not only on a quit request.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "screens/game_screen_fixture.h"
#include "screens/game_start.h"

namespace Lumora {
namespace {

class QuitListener : public Component {
 public:
  int quits = 0;

 protected:
  void OnApplicationQuit() override { ++quits; }
};

struct RunEndFixture : GameScreenFixture {
  QuitListener* listener = nullptr;
  RunEndFixture() {
    GameObject* object = engine.CreateObject("QuitListener");
    engine.DontDestroyOnLoad(object);
    listener = object->AddComponent<QuitListener>();
  }
};

TEST_F(RunEndFixture, ARunOfSomeFramesEndsWithAQuit) {
  ASSERT_TRUE(StartGame(engine, {"0/0/0", std::nullopt}).ok);
  Frames(10);
  EXPECT_EQ(listener->quits, 0);
  EXPECT_EQ(FinishGame(engine), 0);
  EXPECT_EQ(listener->quits, 1);
}

TEST_F(RunEndFixture, AnAutoplayRunEndsWithOneQuit) {
  ASSERT_TRUE(StartGame(engine, {std::nullopt, 1}).ok);
  for (int i = 0; i < 60 * 600 && !engine.quitRequested(); ++i) engine.Step(kFrame);
  ASSERT_TRUE(engine.quitRequested());
  EXPECT_EQ(FinishGame(engine), 0);
  EXPECT_EQ(listener->quits, 1);
}

}  // namespace
}  // namespace Lumora
