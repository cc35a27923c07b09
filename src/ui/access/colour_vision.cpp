/*
 * Measures contrast between colours and imitates how a colour-blind player sees them. Both jobs
 * first undo the gamma curve, because luminance weights and the simulation matrices hold only for
 * linear light; the simulated colour is then curved back.
 */
#include "ui/access/colour_vision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Lumora::ColourVision {
namespace {

float ToLinear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float ToGamma(float v) {
  // The matrices have negative entries and can leave the range: pure blue gives protanopia a red
  // of about -0.2, which becomes 0 here.
  v = std::clamp(v, 0.f, 1.f);
  return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

using Matrix = std::array<std::array<float, 3>, 3>;
// Severity 1 of the published table.
constexpr Matrix kProtanopia = {
    {{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia = {
    {{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia = {
    {{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& MatrixFor(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia:
      return kProtanopia;
    case Deficiency::Deuteranopia:
      return kDeuteranopia;
    case Deficiency::Tritanopia:
      break;
  }
  return kTritanopia;
}

}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * ToLinear(c.r) + 0.7152f * ToLinear(c.g) + 0.0722f * ToLinear(c.b); }

float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // White against black gives 1.05 / 0.05 = 21, and equal colours give 1.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color under) {
  const float a = std::clamp(top.a, 0.f, 1.f);
  // The result is opaque, so it can go straight into ContrastRatio.
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

Color Simulate(Color c, Deficiency deficiency) {
  const Matrix& m = MatrixFor(deficiency);
  const std::array<float, 3> in = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  std::array<float, 3> out{};
  // Each matrix row sums to about 1, so greys stay as they are.
  for (size_t row = 0; row < 3; ++row) out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
  return {ToGamma(out[0]), ToGamma(out[1]), ToGamma(out[2]), c.a};
}

}  // namespace Lumora::ColourVision
