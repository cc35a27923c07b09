/*
 * Defines the shared colours as inline constexpr values, so several sources can include them and
 * other constants can be built from them.
 */
#pragma once
// The game's colours, in one place so every screen matches.
#include "platform/math_types.h"

namespace Lumora::Palette {
inline constexpr Color kBackground = Color::Rgb(0x1E, 0x4D, 0x6B);
inline constexpr Color kBackgroundDeep = Color::Rgb(0x16, 0x3A, 0x52);
inline constexpr Color kGlow = Color::Rgb(0x2C, 0x6A, 0x8E);
inline constexpr Color kCream = Color::Rgb(0xFF, 0xF4, 0xDE);
inline constexpr Color kOrange = Color::Rgb(0xF5, 0xA6, 0x23);
inline constexpr Color kOrangeDeep = Color::Rgb(0xD9, 0x84, 0x0B);
inline constexpr Color kInk = Color::Rgb(0x2B, 0x2B, 0x3A);
inline constexpr Color kWhite = Color::Rgb(0xFF, 0xFF, 0xFF);
// The fourth argument is opacity, a fraction rather than a byte, so what lies beneath shows
// through.
inline constexpr Color kShadow = Color::Rgb(0x0B, 0x24, 0x36, 0.45f);
inline constexpr Color kSoftWhite = Color::Rgb(0xFF, 0xFF, 0xFF, 0.75f);
}  // namespace Lumora::Palette
