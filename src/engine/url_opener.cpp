/*
 * Decides whether a URL may be opened: length and characters are checked first, then the
 * lower-cased scheme picks the rule for what must follow the colon.
 */
#include "engine/url_opener.h"

#include <cctype>

namespace Lumora {
namespace {

std::string LowerScheme(std::string_view url) {
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.size() > 2048) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  const std::string scheme = LowerScheme(url);
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (scheme == "http" || scheme == "https") {
    // "//" and then a host: an empty host or a path-only URL is not a web page.
    if (!rest.starts_with("//") || rest.size() < 3) return false;
    const char first = rest[2];
    return first != '/' && first != '?' && first != '#' && first != ':' && first != '@';
  }
  if (scheme == "file") return rest.starts_with("///") || rest.starts_with("//localhost/");
  return false;
}

}  // namespace Lumora
