/*
 * Opens SDL windows, mostly on SDL's dummy driver, and checks how SDL events become the game's
 * input events, how frames reach the window and how its size and full-screen state are chosen. The
 * fixture passes the wanted size through the shared settings, opens the window and drains its
 * first events; tests then push made-up SDL events into SDL's queue and look at what one poll
 * returns. Drawing is checked in the renderer's frame or, after a present, in the window's own
 * surface. Settings are global to the process, so they are copied beforehand and put back
 * afterwards. The closing tests cover failure to open and emulated OpenGL.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/settings.h"
#include "platform/desktop/sdl_renderer.h"
#include "platform/desktop/sdl_window.h"
#include "platform/render_test_support.h"

namespace Lumora {
namespace {

// Runs on SDL's dummy video driver, which needs no display; the window size comes from the settings.
class WindowEvents : public ::testing::Test {
 protected:
  // Open reads the size from the settings, so it has to be written there first. The poll at the
  // end empties the queue, so later polls report only what the test itself causes; a repaint
  // request raised by opening is still pending afterwards.
  void OpenSized(int width, int height) {
    Settings::Current().values["window"] = {{"width", width}, {"height", height}};
    const auto error = SdlWindow::Open(window_, RenderTest::FontDir());
    ASSERT_FALSE(error) << *error;
    ASSERT_NE(window_, nullptr);
    std::vector<InputEvent> startUp;
    window_->PollEvents(startUp);  // shown / focus events of the new window
  }
  void SetUp() override { OpenSized(LogicalScreen::kWidth, LogicalScreen::kHeight); }
  // The window closes here, while the dummy driver is still set in the environment, because
  // members are destroyed only after TearDown.
  void TearDown() override {
    window_.reset();
    Settings::Current().values = savedSettings_;
  }

  // Events come by value because each pointer or window event is stamped with the current window's
  // id, which the builders below cannot know, since a test may reopen the window. The whole batch
  // is queued before a single poll, so the order within it matters. An empty list polls only what
  // SDL queued itself, such as a size change.
  std::vector<InputEvent> Feed(std::vector<SDL_Event> events) {
    for (SDL_Event& e : events) {
      // The renderer maps only events addressed to its window.
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        e.button.windowID = SDL_GetWindowID(window_->Native());
      if (e.type == SDL_MOUSEMOTION) e.motion.windowID = SDL_GetWindowID(window_->Native());
      if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION) {
        e.tfinger.windowID = SDL_GetWindowID(window_->Native());
      }
      if (e.type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(window_->Native());
      SDL_PushEvent(&e);
    }
    std::vector<InputEvent> out;
    window_->PollEvents(out);
    return out;
  }

  RenderTest::ScopedEnv dummyVideo_{"SDL_VIDEODRIVER", "dummy"};
  // Copied while the fixture is constructed, before SetUp writes the window size into the
  // settings.
  nlohmann::json savedSettings_ = Settings::Current().values;
  std::unique_ptr<SdlWindow> window_;
};

// Coordinates are in window pixels, not logical ones. SDL_Event is a union, so the fields must be
// filled through the member that belongs to the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.which = which;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, so x = 0.5 is the middle
// whatever the window's size.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
  return e;
}
// A non-zero repeat marks the events SDL sends while a key is held. No modifier is set; tests that
// need one add it to the result.
SDL_Event KeyPress(SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code, e.key.repeat = repeat, e.key.state = SDL_PRESSED;
  return e;
}
SDL_Event Window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// A wrong alternative fails the test but yields a default T, where a bare std::get would throw and
// cut off the remaining checks.
template <class T>
T As(const InputEvent& e) {
  EXPECT_TRUE(std::holds_alternative<T>(e));
  return std::holds_alternative<T>(e) ? std::get<T>(e) : T{};
}

// Taking the request also clears it, so a second call straight after must return false. Focus
// changes alone leave the picture intact and ask for nothing.
TEST_F(WindowEvents, ExposedResizedOrRestoredAsksOnceForARepaint) {
  window_->TakeRepaintRequest();  // the new window's own first paint
  EXPECT_FALSE(window_->TakeRepaintRequest());
  for (const SDL_WindowEventID id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    Feed({Window(id)});
    EXPECT_TRUE(window_->TakeRepaintRequest()) << int{id};
    EXPECT_FALSE(window_->TakeRepaintRequest()) << int{id};
  }
  Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_FALSE(window_->TakeRepaintRequest());
}

TEST_F(WindowEvents, RendererDrawsAtTheLogicalResolution) {
  EXPECT_EQ(window_->Renderer().Width(), LogicalScreen::kWidth);
  EXPECT_EQ(window_->Renderer().Height(), LogicalScreen::kHeight);
  window_->Renderer().Clear(Color::Rgb(0, 0, 0));
  window_->Renderer().FillCircle({240, 400}, 30, Color::Rgb(255, 0, 0));
  // Read before Present, as SDL does not promise that the drawn frame survives it.
  const UniqueSurface pixels = window_->Renderer().ReadPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->w, LogicalScreen::kWidth);
  EXPECT_EQ(RenderTest::PixelAt(pixels.get(), 240, 400).r, 255);
  window_->Renderer().Present();
}

// Without a GPU the frame is drawn off-screen and copied; meshes drawn straight onto the window
// (as on a GPU) must look the same.
TEST_F(WindowEvents, WindowShapesCoverTheirAreaAroundTheirCentreEitherWay) {
  struct Case {
    const char* name;
    void (*draw)(Renderer&);
    float area;
    Vec2 centre;
  };
  constexpr float kPi = 3.14159265f;
  // Each rounded corner loses r² - πr²/4, so four lose (4 - π) * r², about 86 at radius 10,
  // leaving 3114 of 3200. Turning changes neither the area nor the centre, which is 200.25 + 40 =
  // 240.25 and 379.6 + 20 = 399.6.
  const Case cases[] = {
      {"circle",
       [](Renderer& r) {
         r.FillCircle({240.3f, 399.6f}, 40, Color::Rgb(255, 0, 0));
       },
       kPi * 40 * 40,
       {240.3f, 399.6f}},
      {"rounded rectangle turned 30 degrees",
       [](Renderer& r) {
         r.FillRect({200.25f, 379.6f, 80, 40}, Color::Rgb(255, 0, 0), 10, 30);
       },
       80 * 40 - (4 - kPi) * 100,
       {240.25f, 399.6f}},
  };
  SDL_Renderer* native = SDL_GetRenderer(window_->Native());
  ASSERT_NE(native, nullptr);
  // This second renderer draws through the SDL renderer the window already has. Being a local, it
  // is destroyed before TearDown closes the window.
  const auto meshes = SdlRenderer::CreateForWindow(native, LogicalScreen::kWidth, LogicalScreen::kHeight,
                                                   RenderTest::FontDir(), WindowShapes::Meshes);
  ASSERT_NE(meshes, nullptr);
  EXPECT_TRUE(window_->Renderer().DrawsOffscreenForWindow()) << "SDL's dummy driver renders in software";
  EXPECT_FALSE(meshes->DrawsOffscreenForWindow());
  for (SdlRenderer* renderer : {&window_->Renderer(), meshes.get()}) {
    for (const Case& c : cases) {
      renderer->Clear(Color::Rgb(255, 255, 255));
      c.draw(*renderer);
      const UniqueSurface pixels = renderer->ReadPixels();
      ASSERT_NE(pixels, nullptr);
      // The 200 by 200 region holds either shape with room to spare: the circle reaches only 40
      // pixels from its centre.
      const RenderTest::Coverage got = RenderTest::RedCoverageOf(pixels.get(), 140, 300, 340, 500);
      const char* path = renderer == meshes.get() ? "meshes" : "off-screen frame";
      // For the circle the margin is 5026.5 * 0.015, about 75 pixels of area. The centres lie
      // between whole pixels, so a shape shifted by half a pixel would miss the 0.2 tolerance
      // below.
      EXPECT_NEAR(got.area, c.area, c.area * 0.015f) << c.name << ", " << path;
      EXPECT_NEAR(got.centreX, c.centre.x, 0.2f) << c.name << ", " << path;
      EXPECT_NEAR(got.centreY, c.centre.y, 0.2f) << c.name << ", " << path;
      renderer->Present();
    }
  }
}

TEST_F(WindowEvents, AfterTheRendererLosesItsTexturesTheNextFrameStillReachesTheWindow) {
  window_->TakeRepaintRequest();
  SDL_Event reset{};
  // SDL sends this event when a device reset has lost the textures, so whatever the renderer keeps
  // in them must be made again before the next frame.
  reset.type = SDL_RENDER_DEVICE_RESET;
  Feed({reset});
  EXPECT_TRUE(window_->TakeRepaintRequest()) << "the picture on screen is gone";
  SdlRenderer& renderer = window_->Renderer();
  renderer.Clear(Color::Rgb(0, 0, 255));
  renderer.FillRect({100, 200, 50, 50}, Color::Rgb(255, 0, 0));
  renderer.Present();
  SDL_Surface* shown = SDL_GetWindowSurface(window_->Native());
  ASSERT_NE(shown, nullptr);
  // Pixel (125, 225) is the middle of the red square. Rows are pitch bytes apart, which may be
  // more than the width times the pixel size, hence the byte arithmetic.
  const auto* row = static_cast<const Uint8*>(shown->pixels) + 225 * shown->pitch;
  Uint8 r, g, b;
  SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 125 * shown->format->BytesPerPixel), shown->format, &r, &g, &b);
  EXPECT_EQ(r, 255) << "the frame's texture was made again";
  EXPECT_EQ(b, 0);
}

TEST_F(WindowEvents, OffscreenFrameReachesTheWindowScaledWithItsEdgesCarriedIntoTheBars) {
  // Twice as wide and twice as tall: scale 2, no bars; twice as wide only: scale 1, 240-pixel
  // side bars; twice as tall only: scale 1, 400-pixel bars above and below.
  struct Case {
    int width, height, scale, sideBar, topBar;
  };
  constexpr int kW = LogicalScreen::kWidth, kH = LogicalScreen::kHeight;
  for (const Case c : {Case{kW * 2, kH * 2, 2, 0, 0}, Case{kW * 2, kH, 1, kW / 2, 0}, Case{kW, kH * 2, 1, 0, kH / 2}}) {
    window_.reset();
    OpenSized(c.width, c.height);
    SdlRenderer& renderer = window_->Renderer();
    renderer.Clear(Color::Rgb(0, 0, 255));
    renderer.FillRect({100, 200, 50, 50}, Color::Rgb(255, 0, 0));
    // A green band along the left edge's top, and the frame's bottom-left corner white.
    renderer.FillRect({0, 0, 20, 60}, Color::Rgb(0, 255, 0));
    renderer.FillRect({0, kH - 10, 10, 10}, Color::Rgb(255, 255, 255));
    renderer.Present();
    SDL_Surface* shown = SDL_GetWindowSurface(window_->Native());
    ASSERT_NE(shown, nullptr);
    ASSERT_GE(shown->w, c.width);
    // Takes raw window pixels, bars included, while frameAt below adds the bar and the scale to a
    // point of the frame.
    const auto colourAt = [&](int x, int y) {
      const auto* row = static_cast<const Uint8*>(shown->pixels) + y * shown->pitch;
      Uint8 r, g, b;
      SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * shown->format->BytesPerPixel), shown->format, &r, &g, &b);
      return RenderTest::Rgba{r, g, b, 255};
    };
    // A point of the frame, in the window's pixels.
    const auto frameAt = [&](int x, int y) { return colourAt(c.sideBar + x * c.scale, c.topBar + y * c.scale); };
    const auto is = [](RenderTest::Rgba p, int r, int g, int b) { return p.r == r && p.g == g && p.b == b; };
    SCOPED_TRACE("window " + std::to_string(c.width) + "x" + std::to_string(c.height));
    // The middle of the red square is window pixel (250, 450) at scale 2, (365, 225) next to a
    // side bar and (125, 625) below a top bar.
    EXPECT_TRUE(is(frameAt(125, 225), 255, 0, 0));
    EXPECT_TRUE(is(frameAt(300, 225), 0, 0, 255));
    // Side bars repeat the frame's edge row by row: at y = 30 the left bar is green like the
    // 60-pixel band, at y = 400 it is blue again.
    if (c.sideBar > 0) {
      EXPECT_TRUE(is(colourAt(c.sideBar / 2, 30), 0, 255, 0)) << "the left edge's band runs across the bar";
      EXPECT_TRUE(is(colourAt(c.sideBar / 2, 400), 0, 0, 255));
      EXPECT_TRUE(is(colourAt(c.width - c.sideBar / 2, 30), 0, 0, 255)) << "the right bar carries the right edge";
    }
    // The upper and lower bars each take a single colour from the frame's left corner. The points
    // probed lie at x = 475 and x = 240, where the frame's own edge is blue, so a bar that
    // stretched the edge row would fail.
    if (c.topBar > 0) {
      EXPECT_TRUE(is(colourAt(kW - 5, c.topBar / 2), 0, 255, 0)) << "the top bar takes the top corner's colour";
      EXPECT_TRUE(is(colourAt(kW / 2, c.height - c.topBar / 2), 255, 255, 255)) << "the bottom bar the bottom corner's";
    }
  }
}

TEST_F(WindowEvents, TheClickThatFocusesTheWindowIsNotDropped) {
  // SDL's X11 backend drops it unless told otherwise; the dummy driver cannot show the drop.
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

// Five events go in and three come out. The right button is ignored, and so is the mouse event SDL
// makes up from a touch, which would otherwise report the same press twice.
TEST_F(WindowEvents, LeftMouseBecomesThePointer) {
  const auto out = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Mouse(SDL_MOUSEMOTION, 110, 210),
                         Mouse(SDL_MOUSEBUTTONUP, 120, 220), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                         Mouse(SDL_MOUSEBUTTONDOWN, 7, 7, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(As<PointerDown>(out[0]).x, 100);
  EXPECT_EQ(As<PointerDown>(out[0]).y, 200);
  EXPECT_EQ(As<PointerMove>(out[1]).x, 110);
  EXPECT_EQ(As<PointerUp>(out[2]).y, 220);
}

TEST_F(WindowEvents, FirstFingerBecomesThePointerInLogicalPixels) {
  const auto out = Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                         Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
                         Finger(SDL_FINGERUP, 8, 0.8f, 0.8f), Finger(SDL_FINGERUP, 7, 0.25f, 0.5f)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_FLOAT_EQ(As<PointerDown>(out[0]).x, 240);
  EXPECT_FLOAT_EQ(As<PointerDown>(out[0]).y, 200);
  EXPECT_FLOAT_EQ(As<PointerMove>(out[1]).x, 120);
  EXPECT_FLOAT_EQ(As<PointerUp>(out[2]).y, 400);
}

TEST_F(WindowEvents, KeysTranslateAndRepeatsAreDropped) {
  // A letter is reported only along with Key::Other; keys that have a value of their own carry 0.
  struct Case {
    SDL_Keycode code;
    Key key;
    char letter;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape, 0}, {SDLK_BACKSPACE, Key::Backspace, 0},
                        {SDLK_RETURN, Key::Enter, 0},  {SDLK_KP_ENTER, Key::Enter, 0},
                        {SDLK_SPACE, Key::Space, 0},   {SDLK_LEFT, Key::Left, 0},
                        {SDLK_RIGHT, Key::Right, 0},   {SDLK_UP, Key::Up, 0},
                        {SDLK_DOWN, Key::Down, 0},     {SDLK_TAB, Key::Tab, 0},
                        {SDLK_a, Key::Other, 'a'},     {SDLK_z, Key::Other, 'z'},
                        {SDLK_1, Key::Digit1, 0},      {SDLK_9, Key::Digit9, 0},
                        {SDLK_KP_4, Key::Digit4, 0}};
  for (const Case& c : cases) {
    // Each key is pressed and then repeated in one batch, so a single result shows that the repeat
    // was dropped.
    const auto out = Feed({KeyPress(c.code), KeyPress(c.code, 1)});
    ASSERT_EQ(out.size(), 1u) << SDL_GetKeyName(c.code);
    EXPECT_EQ(As<KeyDown>(out[0]).key, c.key) << SDL_GetKeyName(c.code);
    EXPECT_EQ(As<KeyDown>(out[0]).letter, c.letter) << SDL_GetKeyName(c.code);
  }
  SDL_Event shiftTab = KeyPress(SDLK_TAB);
  shiftTab.key.keysym.mod = KMOD_LSHIFT;
  const auto back = Feed({shiftTab});
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(As<KeyDown>(back[0]).key, Key::BackTab);
  // Keys the game has no use for yield no event at all, rather than Key::Other without a letter.
  EXPECT_TRUE(Feed({KeyPress(SDLK_F5), KeyPress(SDLK_0)}).empty());
}

// SDL's dummy display is 1024x768: shorter than the game, as a laptop's screen is.
TEST_F(WindowEvents, ADefaultWindowFitsAShortScreenInTheGamesShape) {
  window_.reset();
  // With no size in the settings, Open has to work out a default from the display.
  Settings::Current().values.erase("window");
  ASSERT_FALSE(SdlWindow::Open(window_, RenderTest::FontDir()));
  int width = 0, height = 0;
  SDL_GetWindowSize(window_->Native(), &width, &height);
  EXPECT_EQ(height, 768 - WindowConst::kDecorationAllowance);
  // The width is a whole number, so the ratio only comes close to 480 / 800 = 0.6; one pixel of
  // width shifts it by about 0.0014 at this height.
  EXPECT_NEAR(static_cast<double>(width) / height, static_cast<double>(LogicalScreen::kWidth) / LogicalScreen::kHeight,
              0.005);
  // A size the settings give stands, even one larger than the screen.
  OpenSized(500, 900);
  SDL_GetWindowSize(window_->Native(), &width, &height);
  EXPECT_EQ(width, 500);
  EXPECT_EQ(height, 900);
}

TEST_F(WindowEvents, ARememberedWindowOpensAsItWasLeftFittedToTheScreen) {
  Settings::Current().values.erase("window");
  const auto openAs = [&](WindowPlacement remembered) {
    window_.reset();
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_FALSE(SdlWindow::Open(window_, RenderTest::FontDir(), remembered));
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->Native(), &width, &height);
    return WindowPlacement{width, height, (SDL_GetWindowFlags(window_->Native()) & SDL_WINDOW_FULLSCREEN) != 0};
  };
  EXPECT_EQ(openAs({600, 700, false}), (WindowPlacement{600, 700, false}));
  // The height is cut from 1600 to 704, a factor of 0.44, and the width follows: 1000 * 0.44 =
  // 440.
  EXPECT_EQ(openAs({1000, 1600, false}), (WindowPlacement{440, 704, false}));          // its shape on a 1024x768 screen
  EXPECT_EQ(openAs({20, 20, false}).height, 768 - WindowConst::kDecorationAllowance);  // damage: the default
  EXPECT_TRUE(openAs({600, 700, true}).fullscreen);
  EXPECT_EQ(window_->Placement(), (WindowPlacement{600, 700, true}));  // the size it has as a window
}

TEST_F(WindowEvents, PlacementFollowsTheWindowsSizeButNotTheFullScreens) {
  // The new size reaches Placement only when the resulting event is polled, hence the empty Feed.
  // After F11 a second poll takes in the full screen's size, which must not replace the remembered
  // 500 by 600.
  SDL_SetWindowSize(window_->Native(), 500, 600);
  Feed({});
  EXPECT_EQ(window_->Placement(), (WindowPlacement{500, 600, false}));
  Feed({KeyPress(SDLK_F11)});
  Feed({});  // the full screen's own size change
  EXPECT_EQ(window_->Placement(), (WindowPlacement{500, 600, true}));
}

TEST_F(WindowEvents, F11AndAltEnterToggleFullScreenUnheardByTheGame) {
  // SDL's desktop full-screen flag contains this bit too, so the test holds for either kind of
  // full screen.
  const auto fullScreen = [&] { return (SDL_GetWindowFlags(window_->Native()) & SDL_WINDOW_FULLSCREEN) != 0; };
  SDL_Event altEnter = KeyPress(SDLK_RETURN);
  altEnter.key.keysym.mod = KMOD_LALT;
  ASSERT_FALSE(fullScreen());
  EXPECT_TRUE(Feed({KeyPress(SDLK_F11)}).empty());
  EXPECT_TRUE(fullScreen());
  EXPECT_TRUE(Feed({altEnter}).empty());
  EXPECT_FALSE(fullScreen());
  // Starts from a plain window: if the repeat counted as well, it would toggle straight back and
  // the next check would fail.
  EXPECT_TRUE(Feed({KeyPress(SDLK_F11), KeyPress(SDLK_F11, 1)}).empty());  // a held key toggles once
  EXPECT_TRUE(fullScreen());
  EXPECT_EQ(Feed({KeyPress(SDLK_RETURN)}).size(), 1u);  // Enter alone is still the game's
}

// Losing focus and being minimised make one pause, and the two events that undo them one resume. A
// focus gain while the game is not paused reports nothing.
TEST_F(WindowEvents, PauseAndResumeAreReportedOnceEach) {
  const auto out = Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                         Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<AppPaused>(out[0]));
  EXPECT_TRUE(std::holds_alternative<AppResumed>(out[1]));
  EXPECT_TRUE(Feed({Window(SDL_WINDOWEVENT_FOCUS_GAINED)}).empty());
}

TEST_F(WindowEvents, QuitIsReportedAndEndsThePolling) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Pushed by hand because Feed discards PollEvents' return value, and false is the signal to
  // stop.
  SDL_PushEvent(&quit);
  std::vector<InputEvent> out;
  EXPECT_FALSE(window_->PollEvents(out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<QuitRequested>(out[0]));
}

TEST_F(WindowEvents, LargerWindowScalesInputBackToLogicalPixels) {
  window_.reset();
  OpenSized(2 * LogicalScreen::kWidth, 2 * LogicalScreen::kHeight);
  // The window is 960 by 1600, so the mouse's 200 / 2 = 100 and the finger's 0.5 * 960 / 2 = 240.
  const auto out = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 200, 400), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(As<PointerDown>(out[0]).x, 100);
  EXPECT_EQ(As<PointerDown>(out[0]).y, 200);
  EXPECT_FLOAT_EQ(As<PointerDown>(out[1]).x, 240);
  EXPECT_FLOAT_EQ(As<PointerDown>(out[1]).y, 400);
}

TEST_F(WindowEvents, WideWindowLetterboxesAndInputSkipsTheBars) {
  window_.reset();
  // Twice as wide as the game at the same height: 240-pixel bars left and right at scale 1.
  OpenSized(LogicalScreen::kWidth * 2, LogicalScreen::kHeight);
  // Drawing the bars of a presented frame leaves the mapping as it was.
  window_->Renderer().Clear(Color::Rgb(0, 0, 0));
  window_->Renderer().Present();
  // Both positions include the left bar: the mouse gives 340 - 240 = 100, and the finger 0.5 * 960
  // - 240 = 240.
  const auto out = Feed({Mouse(SDL_MOUSEBUTTONDOWN, 240 + 100, 200), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(As<PointerDown>(out[0]).x, 100);
  EXPECT_EQ(As<PointerDown>(out[0]).y, 200);
  EXPECT_FLOAT_EQ(As<PointerDown>(out[1]).x, 240);
  const UniqueSurface pixels = window_->Renderer().ReadPixels();
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->w, LogicalScreen::kWidth);  // the screenshot is the game area, not the bars
}

TEST(WindowWithoutDisplay, OpenReturnsAReasonQuietly) {
  RenderTest::ScopedEnv driver("SDL_VIDEODRIVER", "no-such-video-driver");
  RenderTest::ScopedEnv display("DISPLAY", nullptr);
  std::unique_ptr<SdlWindow> window;
  ::testing::internal::CaptureStderr();
  const auto error = SdlWindow::Open(window, RenderTest::FontDir());
  // The capture ends before the first ASSERT, which could otherwise return with stderr still
  // redirected.
  const std::string printed = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("no display available"), std::string::npos) << *error;
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(printed, "");
  // A failed Open must also shut SDL's video subsystem down again, so that nothing is left
  // initialised.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(WindowWithoutDisplay, NoDisplayServerMeansNoWindowAndNoNoise) {
  if (std::filesystem::exists(WindowConst::kGpuDeviceDir)) GTEST_SKIP() << "a GPU console could host a window here";
  // With no driver named, SDL chooses one itself, so the X11 and Wayland variables are both
  // cleared to leave it no display server to find.
  RenderTest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  RenderTest::ScopedEnv display("DISPLAY", nullptr);
  RenderTest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  std::unique_ptr<SdlWindow> window;
  ::testing::internal::CaptureStderr();
  const auto error = SdlWindow::Open(window, RenderTest::FontDir());
  const std::string printed = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("no display available"), std::string::npos) << *error;
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(printed, "");
}

// A window asked to draw on the GPU where the OpenGL is Mesa's emulation (SDL's off-screen
// video driver gives one without a display): labels are copied one by one there, since shapes
// sampling the atlas cost more than the copies save.
TEST(GpuWindow, OnAnEmulatedOpenGlLabelsAreNotDrawnFromTheAtlas) {
  if (RenderTest::kSanitizedBuild) GTEST_SKIP() << "OpenGL is not drawn on in sanitizer builds";
  const RenderTest::ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"};
  const nlohmann::json saved = Settings::Current().values;
  Settings::Current().values["window"] = {{"renderer", "gpu"}};
  std::unique_ptr<SdlWindow> window;
  const auto error = SdlWindow::Open(window, RenderTest::FontDir());
  SDL_RendererInfo info{};
  // A failed Open leaves openGl false before window is dereferenced. The prefix matches SDL's
  // "opengl" and its OpenGL ES renderers alike.
  const bool openGl = !error && SDL_GetRendererInfo(SDL_GetRenderer(window->Native()), &info) == 0 &&
                      std::string(info.name).starts_with("opengl");
  if (openGl) {
    EXPECT_FALSE(window->Renderer().DrawsTextFromAtlas());
  }
  window.reset();
  Settings::Current().values = saved;
  // GTEST_SKIP returns from the test, so it comes after the window is closed and the settings are
  // restored.
  if (!openGl) GTEST_SKIP() << "no OpenGL renderer here";
}

}  // namespace
}  // namespace Lumora
