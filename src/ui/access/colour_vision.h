#pragma once
// Colours as eyes see them: contrast between two colours (WCAG's ratio of relative luminances)
// and a colour as a player with one of the three dichromacies sees it (Machado, Oliveira and
// Fernandes' simulation at full severity, in linear light).
#include "engine/math_types.h"

namespace Lumora::ColourVision {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };
inline constexpr Deficiency kDeficiencies[] = {Deficiency::Protanopia, Deficiency::Deuteranopia,
                                               Deficiency::Tritanopia};

// 0 (black) .. 1 (white).
float RelativeLuminance(Color c);
// 1 .. 21; the order of the two does not matter. Alpha is ignored: composite first.
float ContrastRatio(Color a, Color b);
// `top` drawn at its alpha over the opaque `under`.
Color Over(Color top, Color under);
Color Simulate(Color c, Deficiency deficiency);

}  // namespace Lumora::ColourVision
