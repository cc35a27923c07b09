#pragma once
// Opening a web page or a local document in the player's own browser or viewer.
#include <string>
#include <string_view>

namespace Lumora {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the URL was refused or nothing could be started; never throws.
  virtual bool Open(std::string_view url) = 0;
};

// Only http, https and file URLs are ever handed on: an absolute URL with one of these
// schemes, a host for http(s), and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace Lumora
