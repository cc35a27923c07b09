/*
 * Checks that a window's placement is stored when it ends up different from how it opened, and
 * that the next run reads it back or gets the default.
 */
#include "app/window_memory.h"

#include <gtest/gtest.h>

#include "engine/fake_services.h"

namespace Lumora {
namespace {

struct WindowMemoryTest : ::testing::Test, FakeServices {};

TEST_F(WindowMemoryTest, AWindowLeftAsItOpenedWritesNothing) {
  EXPECT_EQ(RememberedWindow(), WindowPlacement{});
  RememberWindow({422, 704, false}, {422, 704, false});
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_EQ(RememberedWindow(), WindowPlacement{});
}

TEST_F(WindowMemoryTest, AResizedOrFullScreenWindowIsKeptForTheNextRun) {
  RememberWindow({422, 704, false}, {600, 700, false});
  EXPECT_EQ(RememberedWindow(), (WindowPlacement{600, 700, false}));
  // The first argument repeats what the previous step stored, as a next run would open with it.
  RememberWindow({600, 700, false}, {600, 700, true});
  EXPECT_EQ(RememberedWindow(), (WindowPlacement{600, 700, true}));
  RememberWindow({600, 700, true}, {600, 700, false});  // back to a window is kept too
  EXPECT_EQ(RememberedWindow(), (WindowPlacement{600, 700, false}));
}

}  // namespace
}  // namespace Lumora
