#pragma once
// The page around the game: its query string as command-line words, the site's settings,
// messages shown on the page, the frame loop driven by the browser, and the moment the page
// goes away.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Lumora::WebPage {

// "?level=0/0/0&verbose" -> {"--level", "0/0/0", "--verbose"}; values are URL-decoded.
std::vector<std::string> QueryArguments();
// Splits a query string (with or without the leading '?') into those words.
std::vector<std::string> ArgumentsFromQuery(const std::string& query);

// The site's settings file (settings.json beside the page, fetched by the page before the
// program starts), as the desktop has its settings file; nullopt when the site has none.
std::optional<std::string> SiteSettings();

// A file of the site, given relative to the page, as a whole address ("privacy.html" ->
// "https://host/game/privacy.html").
std::string SiteUrl(const std::string& relative);

// Replaces the game with a message (the game is open in another tab, it cannot start).
void ShowMessage(const std::string& text);
// Says that the first frame is on screen: the loading bar goes.
void MarkStarted();
// Says a level was won: the page asks to keep the site's storage and may offer reminders.
void LevelWon();

// Calls `frame` once per display refresh from now on; returns at once, the frames come from
// the browser's event loop (this never returns to the caller's caller).
[[noreturn]] void RunFrames(std::function<void()> frame);

// Runs `flush` when the page is being hidden or unloaded (last chance to make writes durable).
void OnPageHide(std::function<void()> flush);
// Runs it (the page calls this).
void PageHidden();

// Milliseconds on the page's monotonic clock.
double NowMs();

}  // namespace Lumora::WebPage
