/*
 * Checks how an Action keeps and calls its listeners, above all when the list changes in the
 * middle of a raise. Subscribe hands back a token, Unsubscribe takes it, and Raise calls the
 * listeners in the order they were added. A listener removed during a raise is not called later in
 * it, and one added during a raise first runs in the next.
 */
#include "engine/action.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Lumora {
namespace {

TEST(Action, RaisesInSubscriptionOrderWithArguments) {
  Action<int> changed;
  std::vector<int> heard;
  // The last digit names the listener and the rest carries the argument: 4 gives 41 here and 42
  // from the second.
  changed.Subscribe([&](int v) { heard.push_back(v * 10 + 1); });
  changed.Subscribe([&](int v) { heard.push_back(v * 10 + 2); });
  changed.Raise(4);
  EXPECT_EQ(heard, (std::vector<int>{41, 42}));
}

TEST(Action, ListenerUnsubscribingItselfOrALaterOneDuringRaise) {
  Action<> event;
  std::vector<int> heard;
  // Declared ahead of the listeners because the first one captures them by reference and reads
  // them only during Raise, when both have been assigned.
  Action<>::Token first = 0, third = 0;
  first = event.Subscribe([&] {
    heard.push_back(1);
    event.Unsubscribe(first);
    event.Unsubscribe(third);
  });
  event.Subscribe([&] { heard.push_back(2); });
  third = event.Subscribe([&] { heard.push_back(3); });
  event.Raise();
  event.Raise();
  // The first raise logs 1, drops the third before its turn and logs 2; the second raise finds
  // only the middle listener.
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(Action, ListenerAddedDuringRaiseWaitsForTheNextRaise) {
  Action<> event;
  int late = 0;
  event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
  event.Raise();
  EXPECT_EQ(late, 0);
  event.Raise();
  // The second raise adds another listener too, but only the one from the first raise runs, hence
  // 1 and not 2.
  EXPECT_EQ(late, 1);
}

TEST(Action, AThrowingListenerDoesNotSilenceTheOthers) {
  Action<> event;
  int after = 0;
  event.Subscribe([] { throw std::runtime_error("boom"); });
  event.Subscribe([&] { ++after; });
  EXPECT_NO_THROW(event.Raise());
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST(Action, AListenerKeepsItsOwnStateWhileItUnsubscribesAndAddsManyOthers) {
  Action<> event;
  std::vector<std::string> heard;
  Action<>::Token self = 0;
  const std::string name(64, 'x');  // held by the running listener itself, not by reference
  self = event.Subscribe([&, name] {
    event.Unsubscribe(self);
    for (int i = 0; i < 100; ++i) event.Subscribe([] {});  // grows the list under the running call
    heard.push_back(name);                                 // its captures are still intact here
  });
  event.Raise();
  event.Raise();
  // The second raise reaches just the hundred empty listeners, so the name is logged once.
  EXPECT_EQ(heard, std::vector<std::string>{name});
  EXPECT_EQ(event.ListenerCount(), 100u);
}

}  // namespace
}  // namespace Lumora
