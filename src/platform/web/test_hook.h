#pragma once
// The page's small inspection hooks, window.lumora.prefsGet(key) and window.lumora.wheel():
// the app installs a reader under a name; the page calls it through one exported function.
#include <functional>
#include <string>

namespace Lumora::WebPage {

// `reader(argument)` answers the page's call of the hook `name`.
void SetHook(const std::string& name, std::function<std::string(const std::string& argument)> reader);

}  // namespace Lumora::WebPage
