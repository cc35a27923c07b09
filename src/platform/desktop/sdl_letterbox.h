#pragma once
// Puts an off-screen frame on a window whose shape differs from the game's: the frame goes in
// the area SDL's logical size letterboxes, and the bars carry on the frame's own edges, so a
// screen's gradient, or a dialog's dimming, runs to the window's sides instead of stopping at
// a seam beside a flat colour.
struct SDL_Renderer;
struct SDL_Texture;

namespace Lumora {

struct LetterboxColour {
  unsigned char r = 0, g = 0, b = 0;
};

// Where the frame goes in the window, in output pixels: the area SDL's logical size letterboxes.
struct LetterboxArea {
  int x = 0, y = 0, w = 0, h = 0;
};
LetterboxArea FrameArea(SDL_Renderer* window);

// The texture is the whole frame, frameWidth × frameHeight. Clears the window in `under`
// first (it shows only where rounding leaves a pixel uncovered); leaves the renderer's
// logical size as it found it.
void CopyFrameLetterboxed(SDL_Renderer* window, SDL_Texture* frame, int frameWidth, int frameHeight,
                          LetterboxColour under);

}  // namespace Lumora
