#pragma once
// The game's colours, in one place so every screen, the board and the tests match.
#include "engine/math_types.h"

namespace Lumora::Palette {
inline constexpr Color kBackground = Color::Rgb(0x1E, 0x4D, 0x6B);
inline constexpr Color kBackgroundDeep = Color::Rgb(0x16, 0x3A, 0x52);
inline constexpr Color kGlow = Color::Rgb(0x2C, 0x6A, 0x8E);
inline constexpr Color kCream = Color::Rgb(0xFF, 0xF4, 0xDE);
inline constexpr Color kCreamShadow = Color::Rgb(0xF0, 0xDD, 0xB8, 0.6f);
inline constexpr Color kOrange = Color::Rgb(0xF5, 0xA6, 0x23);
inline constexpr Color kOrangeDeep = Color::Rgb(0xD9, 0x84, 0x0B);
inline constexpr Color kOrangeShadow = Color::Rgb(0xC9, 0x7E, 0x0C);
// The orange as text: a pale gold on the blues, a burnt orange on cream (each 4.5:1 and more).
inline constexpr Color kGoldText = Color::Rgb(0xFF, 0xE6, 0xAD);
inline constexpr Color kOrangeText = Color::Rgb(0x8A, 0x4F, 0x08);
// What a dimmed (locked) row's text keeps of the cream: still 4.5:1 on the dimmed row.
inline constexpr float kDimmedTextAlpha = 0.85f;
inline constexpr Color kInk = Color::Rgb(0x2B, 0x2B, 0x3A);
inline constexpr Color kInkVeil = kInk.WithAlpha(0.85f);
inline constexpr Color kWhite = Color::Rgb(0xFF, 0xFF, 0xFF);
inline constexpr Color kShadow = Color::Rgb(0x0B, 0x24, 0x36, 0.45f);
// Light enough on every blue of the screens for text to read (4.5:1 and more).
inline constexpr Color kSoftWhite = Color::Rgb(0xFF, 0xFF, 0xFF, 0.9f);
inline constexpr Color kRim = Color::Rgb(0xFF, 0xFF, 0xFF, 0.8f);
inline constexpr Color kDisc = kCream.WithAlpha(0.92f);

// The keyboard's focus ring: a bright line with a dark edge, seen on cream and on blue.
inline constexpr Color kFocus = Color::Rgb(0xFF, 0xD4, 0x4D);
inline constexpr Color kFocusEdge = Color::Rgb(0x12, 0x2A, 0x3C, 0.9f);

// Word preview states.
inline constexpr Color kPreviewDefault = Color::Rgb(0x37, 0x78, 0x9B);
inline constexpr Color kPreviewAnswer = Color::Rgb(0x4C, 0xB0, 0x5C);
inline constexpr Color kPreviewWrong = Color::Rgb(0xC2, 0x3B, 0x3B);
inline constexpr Color kPreviewExisting = Color::Rgb(0xF2, 0xB3, 0x3D);

// The praise ribbon.
inline constexpr Color kRibbon = Color::Rgb(0xE8, 0x50, 0x5B);
inline constexpr Color kRibbonTail = Color::Rgb(0xB3, 0x35, 0x43);
inline constexpr Color kRibbonEdge = Color::Rgb(0xFF, 0x9A, 0x9F);
inline constexpr Color kRibbonShadow = Color::Rgb(0x5E, 0x12, 0x1C, 0.5f);
inline constexpr Color kStar = Color::Rgb(0xFF, 0xF1, 0xB8);

// Rubies.
inline constexpr Color kRuby = Color::Rgb(0xE0, 0x2F, 0x55);
inline constexpr Color kRubyLight = Color::Rgb(0xFF, 0x6F, 0x8E);
inline constexpr Color kRubyDeep = Color::Rgb(0xA8, 0x14, 0x3A);
// A ruby face that white text reads on (5:1).
inline constexpr Color kRubyFace = Color::Rgb(0xCF, 0x28, 0x50);
}  // namespace Lumora::Palette
