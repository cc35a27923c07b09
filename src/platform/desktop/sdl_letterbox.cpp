#include "platform/desktop/sdl_letterbox.h"

#include <SDL.h>

#include <cmath>

namespace Lumora {
namespace {

// The game area SDL's logical size gives, in output pixels.
SDL_Rect LetterboxedArea(SDL_Renderer* window) {
  SDL_Rect viewport;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(window, &viewport);
  SDL_RenderGetScale(window, &scaleX, &scaleY);
  const auto toOutput = [](int v, float scale) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); };
  return {toOutput(viewport.x, scaleX), toOutput(viewport.y, scaleY), toOutput(viewport.w, scaleX),
          toOutput(viewport.h, scaleY)};
}

}  // namespace

LetterboxArea FrameArea(SDL_Renderer* window) {
  const SDL_Rect area = LetterboxedArea(window);
  return {area.x, area.y, area.w, area.h};
}

void CopyFrameLetterboxed(SDL_Renderer* window, SDL_Texture* frame, int frameWidth, int frameHeight,
                          LetterboxColour under) {
  SDL_SetRenderDrawColor(window, under.r, under.g, under.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(window);
  int logicalWidth = 0, logicalHeight = 0;
  SDL_RenderGetLogicalSize(window, &logicalWidth, &logicalHeight);
  if (logicalWidth <= 0 || logicalHeight <= 0) {
    SDL_RenderCopy(window, frame, nullptr, nullptr);
    return;
  }
  const SDL_Rect area = LetterboxedArea(window);
  // The bars lie outside the logical viewport, which would clip them: draw in output pixels.
  SDL_RenderSetLogicalSize(window, 0, 0);
  int outWidth = 0, outHeight = 0;
  SDL_GetRendererOutputSize(window, &outWidth, &outHeight);
  SDL_RenderCopy(window, frame, nullptr, &area);
  const int right = area.x + area.w, bottom = area.y + area.h;
  if (area.x > 0 || right < outWidth) {
    // Side bars: the edge columns stretched across, which keeps the vertical gradient.
    const SDL_Rect leftEdge{0, 0, 1, frameHeight}, rightEdge{frameWidth - 1, 0, 1, frameHeight};
    const SDL_Rect leftBar{0, area.y, area.x, area.h}, rightBar{right, area.y, outWidth - right, area.h};
    if (leftBar.w > 0) SDL_RenderCopy(window, frame, &leftEdge, &leftBar);
    if (rightBar.w > 0) SDL_RenderCopy(window, frame, &rightEdge, &rightBar);
  }
  if (area.y > 0 || bottom < outHeight) {
    // Top and bottom bars: the corner pixels' colours, flat; a whole row stretched would streak
    // whatever touches the edge down the bar.
    const SDL_Rect topCorner{0, 0, 1, 1}, bottomCorner{0, frameHeight - 1, 1, 1};
    const SDL_Rect topBar{0, 0, outWidth, area.y}, bottomBar{0, bottom, outWidth, outHeight - bottom};
    if (topBar.h > 0) SDL_RenderCopy(window, frame, &topCorner, &topBar);
    if (bottomBar.h > 0) SDL_RenderCopy(window, frame, &bottomCorner, &bottomBar);
  }
  SDL_RenderSetLogicalSize(window, logicalWidth, logicalHeight);
}

}  // namespace Lumora
