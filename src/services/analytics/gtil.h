#pragma once
// The small remote fetch done at every screen start: GET the configured JSON document and
// keep its "reportId" under "ri". No address configured: nothing happens. The fetch has a
// lane of the web client to itself and one is out at a time, so a report server that hangs
// holds neither the uploads nor a pile of fetches.
namespace Lumora {

class Component;

class GTil {
 public:
  // Starts the fetch for `host`, a screen component. The answer is handled on the main loop
  // even when that screen has gone by then: it touches nothing but the one preference.
  static void Init(Component* host);
};

}  // namespace Lumora
