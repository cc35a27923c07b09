#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace Lumora::WebPage {
namespace {

std::function<void()>& FrameFunction() {
  static std::function<void()> frame;
  return frame;
}

std::function<void()>& HideFunction() {
  static std::function<void()> flush;
  return flush;
}

int FromHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string UrlDecode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && FromHex(text[i + 1]) >= 0 && FromHex(text[i + 2]) >= 0) {
      out += static_cast<char>(FromHex(text[i + 1]) * 16 + FromHex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

void RunFrame() { FrameFunction()(); }

// A text the page copied into the heap with _malloc (0: none), taken and freed.
std::optional<std::string> TakeHeapText(int address) {
  char* text = reinterpret_cast<char*>(static_cast<std::intptr_t>(address));
  if (!text) return std::nullopt;
  std::string taken(text);
  std::free(text);
  return taken;
}

}  // namespace

std::vector<std::string> ArgumentsFromQuery(const std::string& query) {
  std::vector<std::string> args;
  std::size_t start = !query.empty() && query[0] == '?' ? 1 : 0;
  while (start < query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string pair = query.substr(start, end - start);
    start = end + 1;
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    args.push_back("--" + UrlDecode(pair.substr(0, equals)));
    if (equals != std::string::npos) args.push_back(UrlDecode(pair.substr(equals + 1)));
  }
  return args;
}

std::vector<std::string> QueryArguments() {
  // clang-format off
  const std::optional<std::string> query = TakeHeapText(EM_ASM_INT({
    const text = location.search;
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  }));
  // clang-format on
  return ArgumentsFromQuery(query.value_or(""));
}

std::string SiteUrl(const std::string& relative) {
  // clang-format off
  const std::optional<std::string> url = TakeHeapText(EM_ASM_INT({
    const url = new URL(UTF8ToString($0), location.href).href;
    const size = lengthBytesUTF8(url) + 1;
    const ptr = _malloc(size);
    stringToUTF8(url, ptr, size);
    return ptr;
  }, relative.c_str()));
  // clang-format on
  return url.value_or("");
}

std::optional<std::string> SiteSettings() {
  // clang-format off
  return TakeHeapText(EM_ASM_INT({
    const text = Module.lumoraPage ? Module.lumoraPage.settingsText : null;
    if (typeof text !== "string") return 0;
    const size = lengthBytesUTF8(text) + 1;
    const ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  }));
  // clang-format on
}

void ShowMessage(const std::string& text) {
  // clang-format off
  EM_ASM({ if (Module.lumoraPage) Module.lumoraPage.showMessage(UTF8ToString($0)); }, text.c_str());
  // clang-format on
}

void MarkStarted() {
  // clang-format off
  EM_ASM({ if (Module.lumoraPage) Module.lumoraPage.started(); });
  // clang-format on
}

void LevelWon() {
  // clang-format off
  EM_ASM({ if (Module.lumoraPage) Module.lumoraPage.levelWon(); });
  // clang-format on
}

void RunFrames(std::function<void()> frame) {
  FrameFunction() = std::move(frame);
  // 0: at the display's refresh (requestAnimationFrame); true: main's stack is kept.
  emscripten_set_main_loop(RunFrame, 0, true);
  std::abort();  // not reached: the call above unwinds into the browser's event loop
}

void OnPageHide(std::function<void()> flush) {
  HideFunction() = std::move(flush);
  // pagehide is the last event a page surely hears (unload is not, on phones); a tab sent to
  // the background may be discarded without another, so hiding counts too.
  // clang-format off
  EM_ASM({
    window.addEventListener("pagehide", () => Module._lumora_page_hidden());
    document.addEventListener("visibilitychange", () => { if (document.hidden) Module._lumora_page_hidden(); });
  });
  // clang-format on
}

void PageHidden() {
  if (HideFunction()) HideFunction()();
}

double NowMs() { return emscripten_get_now(); }

}  // namespace Lumora::WebPage

extern "C" EMSCRIPTEN_KEEPALIVE void lumora_page_hidden() { Lumora::WebPage::PageHidden(); }
