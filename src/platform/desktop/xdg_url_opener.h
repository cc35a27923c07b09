#pragma once
// Opens URLs with the desktop's opener (xdg-open), started directly with an argument vector:
// no shell ever sees the URL, so nothing in it can run as a command. The child is reaped on
// a helper thread; the game never waits for it.
#include <functional>
#include <string>
#include <vector>

#include "engine/url_opener.h"

namespace Lumora {

class XdgUrlOpener : public UrlOpener {
 public:
  // Starts argv[0] (looked up on PATH) with these arguments; false when it could not start.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  static bool SpawnDetached(const std::vector<std::string>& argv);

  explicit XdgUrlOpener(Spawner spawn = SpawnDetached, std::string program = "xdg-open");
  bool Open(std::string_view url) override;

 private:
  Spawner spawn_;
  std::string program_;
};

}  // namespace Lumora
