#pragma once
// A multi-listener event: listeners are called in the order they subscribed. A listener may
// unsubscribe itself (or another) while the event is being raised; it is then skipped, and a
// listener added during a raise is first called on the next raise. A throwing listener is
// logged and the rest still hear the event.
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/contained.h"

namespace Lumora {

template <class... Args>
class Action {
 public:
  using Listener = std::function<void(Args...)>;
  // Identifies one subscription; 0 is never handed out.
  using Token = std::uint64_t;

  Token Subscribe(Listener listener) {
    const Token token = ++lastToken_;
    const bool live = static_cast<bool>(listener);
    entries_.push_back({token, std::move(listener), live});
    return token;
  }
  void Unsubscribe(Token token) {
    for (Entry& e : entries_)
      if (e.token == token) e.live = false;
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (Entry& e : entries_) e.live = false;
    if (raising_ == 0) Compact();
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.live;
    return n;
  }

  void Raise(Args... args) {
    ++raising_;
    const size_t count = entries_.size();  // listeners added now wait for the next raise
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = entries_[i];
      // A deque never moves its elements on push_back, and a listener that unsubscribes is
      // only marked: the function being called stays where it is until the raise is over.
      if (entry.live) RunContained([&] { entry.listener(args...); }, "event listener");
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
    bool live;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  }

  std::deque<Entry> entries_;
  Token lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace Lumora
