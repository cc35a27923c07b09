#pragma once
// Whether an object still exists, for work that may finish after it is gone: a web answer, the
// end of a video, a job posted to the main thread. The object keeps a Lifetime; each callback
// keeps a Watch taken from it and does nothing once the watch says the object is gone. Main
// thread only, like the callbacks it guards.
#include <memory>

namespace Lumora {

class Lifetime {
 public:
  class Watch {
   public:
    Watch() = default;
    bool alive() const { return !token_.expired(); }

   private:
    friend class Lifetime;
    explicit Watch(std::weak_ptr<const char> token) : token_(std::move(token)) {}
    std::weak_ptr<const char> token_;
  };

  Lifetime() = default;
  // A copy is another object: it starts a lifetime of its own.
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  Watch watch() const { return Watch(token_); }
  // Ends every watch taken so far while the object lives on (work it started no longer counts).
  void Renew() { token_ = std::make_shared<const char>(); }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

}  // namespace Lumora
