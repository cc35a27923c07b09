/*
 * Turns browser events into the game's input events. The callbacks registered by the constructor
 * translate each DOM event and hand it to a WebInput method, which filters it, converts positions
 * to logical coordinates and appends to pending_. PollEvents then passes the queue on in order of
 * arrival. Mouse and touch end in the same pointer events, with mouseDown_ and activeTouch_
 * keeping presses and releases paired.
 */
#include "platform/web/web_input.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <utility>

namespace Lumora {
namespace {

// Pointer has no case for kCancel and would queue it as a move; Touch is the one that handles it.
enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };
// A wheel's lines and pages in notches, as the desktop counts them; pixels (touchpads, most
// mice in a browser) at the browsers' 100 pixels a notch.
constexpr double kPixelsPerNotch = 100, kLinesPerNotch = 3, kNotchesPerPage = 10;

WebInput* Self(void* user) { return static_cast<WebInput*>(user); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  // Just the main button presses and releases. Moves are let through first because their button
  // field says nothing about what is held.
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  const int kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? kDown : type == EMSCRIPTEN_EVENT_MOUSEUP ? kUp : kMove;
  Self(user)->Pointer(kind, {static_cast<float>(e->clientX), static_cast<float>(e->clientY)});
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  const int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? kDown
                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? kMove
                   : type == EMSCRIPTEN_EVENT_TOUCHEND  ? kUp
                                                        : kCancel;
  // The list also holds fingers that did not change in this event; passing those on would, for
  // example, release a finger that is still down.
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    Self(user)->Touch(kind, t.identifier, {static_cast<float>(t.clientX), static_cast<float>(t.clientY)});
  }
  return EM_TRUE;  // no scrolling, zooming or copied mouse events
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* user) {
  // The pointer is moved first, so the wheel event acts on what lies under the cursor now.
  Self(user)->Pointer(kMove, {static_cast<float>(e->mouse.clientX), static_cast<float>(e->mouse.clientY)});
  Self(user)->Wheel(WebInput::WheelNotches(e->deltaY, e->deltaMode));
  return EM_TRUE;  // the page itself does not scroll
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
  if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE;  // the browser's own shortcuts
  // Looked up here just to decide whether to consume the key; keys the game does not use keep
  // their browser action. KeyPressed drops repeats, yet they are consumed too, so a held Tab or
  // arrow does not act on the page.
  const std::optional<KeyDown> key = WebInput::KeyFromDom(e->key, e->shiftKey);
  if (!key) return EM_FALSE;
  Self(user)->KeyPressed(e->key, e->shiftKey, e->repeat);
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  Self(user)->Visibility(e->hidden);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  Self(user)->Resized();
  return EM_FALSE;
}

}  // namespace

// The browser callbacks hold this pointer, so the object must stay at one address for as long as
// they are registered.
WebInput::WebInput(std::string canvasSelector, int logicalWidth, int logicalHeight)
    : selector_(std::move(canvasSelector)), logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {
  const char* canvas = selector_.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  // Moves and releases are heard on the whole page, so a drag that leaves the canvas ends.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, OnMouse);
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_wheel_callback(canvas, this, EM_FALSE, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
}

// Removes every listener set through Emscripten's HTML5 API, not just those of this object, so
// destroying one WebInput silences any other.
WebInput::~WebInput() { emscripten_html5_remove_all_event_listeners(); }

Vec2 WebInput::CssSize() const {
  double w = 0, h = 0;
  emscripten_get_element_css_size(selector_.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// With the canvas's left edge at 50, a client x of 150 is 100 CSS pixels into the canvas. The
// corner is read afresh each time, as scrolling or layout can move it.
Vec2 WebInput::FromClient(Vec2 client) const {
  // Page-wide moves and releases come in the page's coordinates: take the canvas's corner off.
  // clang-format off
  const double left = EM_ASM_DOUBLE({ return document.querySelector(UTF8ToString($0)).getBoundingClientRect().left; }, selector_.c_str());
  const double top = EM_ASM_DOUBLE({ return document.querySelector(UTF8ToString($0)).getBoundingClientRect().top; }, selector_.c_str());
  // clang-format on
  const Vec2 css{client.x - static_cast<float>(left), client.y - static_cast<float>(top)};
  return ToLogical(css, CssSize(), logicalWidth_, logicalHeight_);
}

// Device pixels per logical unit, taken from the width: 800 CSS pixels at a pixel ratio of 2 over
// a logical width of 1600 give 1. A canvas without a width also gives 1, not 0.
float WebInput::DeviceScale() const {
  const Vec2 css = CssSize();
  if (css.x <= 0) return 1;
  return static_cast<float>(css.x * emscripten_get_device_pixel_ratio() / logicalWidth_);
}

// Each axis is scaled by itself: x 400 on a canvas 800 wide with a logical width of 1920 becomes
// 960. A canvas without a size returns the point unchanged instead of dividing by zero.
Vec2 WebInput::ToLogical(Vec2 css, Vec2 cssSize, int logicalWidth, int logicalHeight) {
  if (cssSize.x <= 0 || cssSize.y <= 0) return css;
  return {css.x * static_cast<float>(logicalWidth) / cssSize.x, css.y * static_cast<float>(logicalHeight) / cssSize.y};
}

// Maps the DOM's key name, not a physical position. Letters are lowered, so A and a are the same
// key with Shift or Caps Lock.
std::optional<KeyDown> WebInput::KeyFromDom(const std::string& key, bool shift) {
  if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) {
    return KeyDown{Key::Other, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])))};
  }
  // Relies on Key listing the nine digits in a row from Digit1; 0 has no mapping.
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
    return KeyDown{static_cast<Key>(static_cast<int>(Key::Digit1) + (key[0] - '1')), 0};
  // Must come before the table, which would answer a plain Tab.
  if (key == "Tab" && shift) return KeyDown{Key::BackTab, 0};
  static const std::pair<const char*, Key> kNamed[] = {
      {"Escape", Key::Escape},    {"GoBack", Key::Escape}, {"Backspace", Key::Backspace},
      {"Enter", Key::Enter},      {" ", Key::Space},       {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},    {"ArrowDown", Key::Down},
      {"Tab", Key::Tab},          {"F2", Key::F2}};
  for (const auto& [name, value] : kNamed) {
    if (key == name) return KeyDown{value, 0};
  }
  return std::nullopt;
}

void WebInput::Pointer(int kind, Vec2 css) {
  if (kind == kDown) mouseDown_ = true;
  if (kind == kUp) {
    if (!mouseDown_) return;  // a release after a press outside the canvas
    mouseDown_ = false;
  }
  // Converted at arrival, so a later resize does not shift events already queued.
  const Vec2 p = FromClient(css);
  if (kind == kDown) pending_.emplace_back(PointerDown{p.x, p.y});
  else if (kind == kUp) pending_.emplace_back(PointerUp{p.x, p.y});
  else pending_.emplace_back(PointerMove{p.x, p.y});
}

// Follows one finger at a time: the first down owns the pointer until it lifts or is cancelled.
// Others are ignored meanwhile, and a finger that stays down afterwards does not take over,
// because its id was not recorded.
void WebInput::Touch(int kind, std::int64_t id, Vec2 css) {
  if (kind == kDown) {
    if (activeTouch_) return;
    activeTouch_ = id;
  } else if (activeTouch_ != id) {
    return;
  }
  // Freed before the cancel returns early; otherwise no later touch would be accepted.
  if (kind == kUp || kind == kCancel) activeTouch_.reset();
  if (kind == kCancel) {
    pending_.emplace_back(PointerCancel{});
    return;
  }
  const Vec2 p = FromClient(css);
  if (kind == kDown) pending_.emplace_back(PointerDown{p.x, p.y});
  else if (kind == kUp) pending_.emplace_back(PointerUp{p.x, p.y});
  else pending_.emplace_back(PointerMove{p.x, p.y});
}

float WebInput::WheelNotches(double deltaY, int deltaMode) {
  // The DOM's deltaY is positive towards the player (scrolling down); the game's notches are
  // positive away from the player.
  const double perNotch = deltaMode == DOM_DELTA_PIXEL  ? kPixelsPerNotch
                          : deltaMode == DOM_DELTA_LINE ? kLinesPerNotch
                                                        : 1.0 / kNotchesPerPage;
  // A deltaY of -100 pixels gives 1 notch, 3 lines give -1, and one page gives -10. Small touchpad
  // steps stay fractions.
  return static_cast<float>(-deltaY / perNotch);
}

void WebInput::Wheel(float notches) {
  if (notches != 0) pending_.emplace_back(PointerWheel{notches});
}

void WebInput::KeyPressed(const std::string& key, bool shift, bool repeat) {
  // Held keys repeat; a held Escape must not close one dialog after another.
  if (repeat) return;
  if (const std::optional<KeyDown> down = KeyFromDom(key, shift)) pending_.emplace_back(*down);
}

void WebInput::Visibility(bool hidden) {
  // A repeated report of the same state is dropped, so pauses and resumes alternate.
  if (hidden == paused_) return;
  paused_ = hidden;
  if (hidden) pending_.emplace_back(AppPaused{});
  else {
    pending_.emplace_back(AppResumed{});
    repaint_ = true;
  }
}

// Appends to out without clearing it, then empties the queue, so each event is delivered once.
void WebInput::PollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// Reading the request also clears it, so one caller should own the answer; a second would see
// false.
bool WebInput::TakeRepaintRequest() {
  const bool asked = repaint_;
  repaint_ = false;
  return asked;
}

}  // namespace Lumora
