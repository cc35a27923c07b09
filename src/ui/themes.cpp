#include "ui/themes.h"

#include <algorithm>
#include <array>
#include <string>

#include "storage/pref_access.h"
#include "ui/access/access_settings.h"
#include "ui/palette.h"

namespace Lumora::Themes {
namespace {
constexpr Color kRimWhite = Color::Rgb(0xFF, 0xFF, 0xFF, 0.8f);

// A found letter and a selected one are white on each look's strong colour, deep enough to
// read at 4.5:1 like every other text.
constexpr std::array kThemes{
    // The game's own colours.
    Theme{kDefaultId, "Harbour", Palette::kGlow, Palette::kBackgroundDeep, Palette::kCream, Palette::kCreamShadow,
          Palette::kOrange, Palette::kOrangeShadow, Palette::kInk, Palette::kDisc, Palette::kRim, Palette::kInk,
          Palette::kOrange, Palette::kInk, Palette::kOrange},
    Theme{"sakura", "Sakura", Color::Rgb(0xF4, 0xA7, 0xB9), Color::Rgb(0xA8, 0x45, 0x6A), Color::Rgb(0xFF, 0xF4, 0xF6),
          Color::Rgb(0xE8, 0xC5, 0xCE, 0.7f), Color::Rgb(0xBE, 0x44, 0x6A), Color::Rgb(0xA8, 0x33, 0x59),
          Palette::kWhite, Color::Rgb(0xFF, 0xF4, 0xF6, 0.92f), kRimWhite, Color::Rgb(0x5A, 0x23, 0x40),
          Color::Rgb(0xBE, 0x44, 0x6A), Palette::kWhite, Color::Rgb(0xBE, 0x44, 0x6A)},
    Theme{"forest", "Forest", Color::Rgb(0x3E, 0x7D, 0x58), Color::Rgb(0x15, 0x38, 0x2A), Color::Rgb(0xF2, 0xF0, 0xDC),
          Color::Rgb(0xD8, 0xD3, 0xB0, 0.6f), Color::Rgb(0x46, 0x80, 0x27), Color::Rgb(0x36, 0x66, 0x1E),
          Palette::kWhite, Color::Rgb(0xF2, 0xF0, 0xDC, 0.92f), kRimWhite, Color::Rgb(0x23, 0x41, 0x2F),
          Color::Rgb(0x46, 0x80, 0x27), Palette::kWhite, Color::Rgb(0x46, 0x80, 0x27)},
    Theme{"sunset", "Sunset", Color::Rgb(0xF3, 0x9A, 0x4A), Color::Rgb(0x6B, 0x2A, 0x5E), Color::Rgb(0xFF, 0xF1, 0xDE),
          Color::Rgb(0xF0, 0xD2, 0xB0, 0.6f), Color::Rgb(0x9B, 0x3F, 0x8F), Color::Rgb(0x6B, 0x24, 0x64),
          Palette::kWhite, Color::Rgb(0xFF, 0xF1, 0xDE, 0.92f), kRimWhite, Color::Rgb(0x4A, 0x1F, 0x45),
          Color::Rgb(0x9B, 0x3F, 0x8F), Palette::kWhite, Color::Rgb(0x9B, 0x3F, 0x8F)},
    Theme{"sandstone", "Sandstone", Color::Rgb(0xD9, 0xA8, 0x6A), Color::Rgb(0x7E, 0x53, 0x30),
          Color::Rgb(0xFF, 0xF6, 0xE6), Color::Rgb(0xE6, 0xD1, 0xB0, 0.6f), Color::Rgb(0x27, 0x7E, 0x89),
          Color::Rgb(0x1D, 0x61, 0x6B), Palette::kWhite, Color::Rgb(0xFF, 0xF6, 0xE6, 0.92f), kRimWhite,
          Color::Rgb(0x3D, 0x2A, 0x17), Color::Rgb(0x27, 0x7E, 0x89), Palette::kWhite, Color::Rgb(0x27, 0x7E, 0x89)},
    // Dark: dim tiles on a night sky, the letters light.
    Theme{kDarkId, "Midnight", Color::Rgb(0x23, 0x2A, 0x45), Color::Rgb(0x0B, 0x0E, 0x1A), Color::Rgb(0x34, 0x3C, 0x5C),
          Color::Rgb(0x1A, 0x1F, 0x33), Color::Rgb(0x6E, 0x61, 0xDD), Color::Rgb(0x4E, 0x42, 0xB8), Palette::kWhite,
          Color::Rgb(0x2A, 0x31, 0x50, 0.95f), Color::Rgb(0x9A, 0xA4, 0xD6, 0.8f), Color::Rgb(0xE6, 0xE9, 0xFF),
          Color::Rgb(0x6E, 0x61, 0xDD), Palette::kWhite, Color::Rgb(0xA8, 0x9C, 0xFF)},
    // Black, white and one strong colour each for what was found and what is being spelled.
    Theme{kHighContrastId, "High contrast", Color::Rgb(0, 0, 0), Color::Rgb(0, 0, 0), Color::Rgb(0xFF, 0xFF, 0xFF),
          Color::Rgb(0x80, 0x80, 0x80), Color::Rgb(0xFF, 0xD4, 0x00), Color::Rgb(0x9E, 0x84, 0x00), Color::Rgb(0, 0, 0),
          Color::Rgb(0xFF, 0xFF, 0xFF), Color::Rgb(0xFF, 0xD4, 0x00), Color::Rgb(0, 0, 0), Color::Rgb(0x00, 0x33, 0xCC),
          Color::Rgb(0xFF, 0xFF, 0xFF), Color::Rgb(0x00, 0x33, 0xCC), /*textOnPlates=*/true},
};

const Theme* Find(std::string_view id) {
  const auto found = std::find_if(kThemes.begin(), kThemes.end(), [id](const Theme& t) { return t.id == id; });
  return found == kThemes.end() ? nullptr : &*found;
}
}  // namespace

std::span<const Theme> All() { return kThemes; }

const Theme& ById(std::string_view id) {
  const Theme* theme = Find(id);
  return theme ? *theme : kThemes.front();
}

const Theme& Current() { return AccessSettings::HighContrast() ? ById(kHighContrastId) : Chosen(); }

const Theme& Chosen() {
  // A save from before may hold the high-contrast look as its choice: it is worn over the default.
  const Theme& stored = ById(ReadPref(PrefCatalog::ChosenTheme));
  return stored.id == kHighContrastId ? ById(kDefaultId) : stored;
}

bool Choose(std::string_view id) {
  if (!Find(id)) return false;
  // The high-contrast look is worn over the choice, which stays for the day it is taken off.
  if (id != kHighContrastId) WritePref(PrefCatalog::ChosenTheme, id);
  AccessSettings::SetHighContrast(id == kHighContrastId);
  return true;
}

}  // namespace Lumora::Themes
