// The yardstick for the game's whole-process CPU in a window: a bare SDL program that opens a
// window of the game's size with SDL's default renderer and presents one cached text label
// every frame, paced to 60 frames a second, for the number of frames given (default 600).
// Time it from outside beside `lumora --frames N`; the difference of two frame counts gives
// the cost of one frame without the start-up. With --stamp it prints the wall-clock time of its
// first present, as `lumora --verbose` does (bench/first_frame.sh sets both against a launch).
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/renderer.h"

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  const bool stamp = argc > 2 && std::string(argv[2]) == "--stamp";
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Lumora::LogicalScreen::kWidth, Lumora::LogicalScreen::kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  const std::string font = std::string(LUMORA_SOURCE_CONTENT_DIR) + "/fonts/NotoSans-Bold.ttf";
  TTF_Font* ttf = TTF_OpenFont(font.c_str(), 28);
  if (!renderer || !ttf) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(ttf, "LEVEL 1  0:59", SDL_Color{255, 255, 255, 255});
  SDL_Texture* label = SDL_CreateTextureFromSurface(renderer, text);
  const SDL_Rect where{100, 20, text->w, text->h};
  constexpr Uint64 kFrameMs = 1000 / 60;
  for (int frame = 0; frame < frames; ++frame) {
    const Uint64 start = SDL_GetTicks64();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {}
    SDL_SetRenderDrawColor(renderer, 30, 77, 107, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, label, nullptr, &where);
    SDL_RenderPresent(renderer);
    if (stamp && frame == 0) {
      timespec now{};
      clock_gettime(CLOCK_REALTIME, &now);
      std::fprintf(stderr, "first frame presented at %.6f\n", static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9);
    }
    const Uint64 spent = SDL_GetTicks64() - start;
    if (spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
  }
  SDL_DestroyTexture(label);
  SDL_FreeSurface(text);
  TTF_CloseFont(ttf);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
