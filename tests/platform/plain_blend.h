#pragma once
// Straight-alpha "over" the plain way, one channel at a time, rounded to nearest: what the
// soft canvas's tests hold its blending (however it is sped up) to.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/soft/soft_canvas.h"

namespace Lumora {

inline std::uint32_t PlainOver(std::uint32_t dst, std::uint32_t src, unsigned alpha) {
  std::uint32_t out = 0;
  for (const int shift : {16, 8, 0}) {
    const unsigned d = (dst >> shift) & 0xff, s = (src >> shift) & 0xff;
    out |= ((d * (255 - alpha) + s * alpha + 127) / 255) << shift;
  }
  return out;
}

inline std::uint32_t Rgb(PixelColour c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

// The colour's alpha scaled by a pixel's coverage, rounded.
inline std::uint8_t PlainAlpha(std::uint8_t alpha, float coverage) {
  return static_cast<std::uint8_t>(static_cast<float>(alpha) * coverage + 0.5f);
}

// Every pixel's alpha, row after row, from the coverage of its centre.
template <class CoverageAt>
std::vector<std::uint8_t> PlainAlphas(int width, int height, std::uint8_t alpha, CoverageAt coverageAt) {
  std::vector<std::uint8_t> alphas;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      alphas.push_back(PlainAlpha(alpha, coverageAt(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
  }
  return alphas;
}

// The colour over each pixel at its own alpha (one a pixel, in the same order).
inline void BlendPlainly(std::vector<std::uint32_t>& pixels, const std::vector<std::uint8_t>& alphas,
                         PixelColour colour) {
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = PlainOver(pixels[i], Rgb(colour), alphas[i]);
}

inline std::vector<std::uint32_t> RandomPixels(std::size_t count, std::mt19937& random) {
  std::vector<std::uint32_t> pixels(count);
  for (std::uint32_t& p : pixels) p = random() & 0x00ffffff;
  return pixels;
}

inline PixelColour RandomColour(std::mt19937& random, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
          alpha};
}

}  // namespace Lumora
