#pragma once
// Opens a page in a new browser tab (window.open with no opener handed over).
#include "engine/url_opener.h"

namespace Lumora {

class BrowserUrlOpener final : public UrlOpener {
 public:
  bool Open(std::string_view url) override;
};

}  // namespace Lumora
