/*
 * Builds the game's name as a row of tilted tiles under one root object, with the tagline as a
 * further child. Position and scale are set on the root alone, so the layout inside it can use
 * fixed units.
 */
#include "screens/logo.h"

#include <string>

#include "engine/engine.h"
#include "engine/widgets.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::Logo {

GameObject* Make(GameObject* canvas, float y, float scale) {
  using namespace UiBuilder;
  const std::string name = "LUMORA";
  constexpr float kTile = 62, kGap = 8;
  GameObject* logo = canvas->engine().CreateObject("Logo", canvas);
  logo->localPosition = {kScreenWidth / 2, y, 0};
  logo->localScale = {scale, scale, 1};
  // Centres the row on the root: six tiles and five gaps span 412 units, so the first centre is
  // -206 + 31 = -175 and the last is 175.
  const float startX = -(name.size() * kTile + (name.size() - 1) * kGap) / 2 + kTile / 2;
  for (size_t i = 0; i < name.size(); ++i) {
    const float x = startX + i * (kTile + kGap);
    // Even tiles sit 6 units up and odd ones 6 down, with opposite tilts.
    const float lift = (i % 2 == 0) ? 6.f : -6.f;
    const float tilt = (i % 2 == 0) ? 4.f : -4.f;
    GameObject* tile = canvas->engine().CreateObject("LogoTile", logo);
    tile->localPosition = {x, lift, 0};
    tile->localRotation = tilt;
    MakePanel(tile, "LogoShadow", {0, -5}, {kTile, kTile}, Palette::kShadow, 12);
    MakePanel(tile, "LogoFace", {0, 0}, {kTile, kTile}, i == 0 ? Palette::kOrange : Palette::kCream, 12);
    MakeLabel(tile, "LogoLetter", std::string(1, name[i]), {0, 0}, {kTile, kTile}, 40,
              UiBuilder::CaptionOn(i == 0 ? Palette::kOrange : Palette::kCream));
  }
  MakeLabel(logo, "Tagline", "a word journey around the world", {0, -75}, {440, 30}, 19, Palette::kSoftWhite, false);
  return logo;
}

}  // namespace Lumora::Logo
