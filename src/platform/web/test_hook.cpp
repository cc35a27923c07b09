#include "platform/web/test_hook.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace Lumora::WebPage {
namespace {

std::map<std::string, std::function<std::string(const std::string&)>>& Hooks() {
  static std::map<std::string, std::function<std::string(const std::string&)>> hooks;
  return hooks;
}

}  // namespace

void SetHook(const std::string& name, std::function<std::string(const std::string& argument)> reader) {
  Hooks()[name] = std::move(reader);
}

}  // namespace Lumora::WebPage

// Called by the page's window.lumora; the text lives until the next call. An unknown hook
// answers with an empty text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumora_hook(const char* name, const char* argument) {
  static std::string text;
  auto& hooks = Lumora::WebPage::Hooks();
  const auto it = hooks.find(name ? name : "");
  text = it == hooks.end() ? std::string() : it->second(argument ? argument : "");
  return text.c_str();
}
