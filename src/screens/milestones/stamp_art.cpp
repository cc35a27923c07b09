/*
 * Draws a city's stamp on a transparent panel through a paint callback, with coordinates relative
 * to the stamp's centre. The rings, rules and lettering share one translucent ink.
 */
#include "screens/milestones/stamp_art.h"

#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::StampArt {
namespace {
constexpr Color kInk = Palette::kRubyDeep.WithAlpha(0.85f);
constexpr float kNameSize = 15, kLongName = 9;  // letters past which the name is set smaller
}  // namespace

GameObject* Make(GameObject* parent, const std::string& name, float x, float y, const std::string& city) {
  GameObject* stamp =
      UiBuilder::MakePanel(parent, name, {x, y}, {kRadius * 2, kRadius * 2}, Palette::kWhite.WithAlpha(0), 0);
  // A name of 10 or more chars drops from size 15 to 11.7 to fit inside the rings.
  const float nameSize = city.size() > kLongName ? kNameSize * 0.78f : kNameSize;
  // The name and size are captured by value because painting happens after Make has returned.
  stamp->GetComponent<Image>()->paint = [city, nameSize](ShapePainter& p) {
    p.FillCircle({0, 0}, kRadius, Palette::kCream.WithAlpha(0.55f));
    p.StrokeCircle({0, 0}, kRadius - 2, 3.5f, kInk);
    p.StrokeCircle({0, 0}, kRadius - 9, 1.5f, kInk);
    p.Text("VISITED", {0, 15}, 11, kInk);
    p.Polyline({{-30, 5}, {30, 5}}, 1.5f, kInk);
    p.Text(city, {0, -9}, nameSize, kInk);
    p.Polyline({{-30, -23}, {30, -23}}, 1.5f, kInk);
  };
  return stamp;
}

}  // namespace Lumora::StampArt
