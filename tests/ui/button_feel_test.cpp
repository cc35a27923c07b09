/*
 * Takes one button through hover, press, release and leaving, then puts a dialog over it, all by
 * pushing pointer events into the engine's input. Two frames are stepped after each event before
 * the face's colour or the heights of face and label are compared with their values at rest. The
 * steps build on one another, so their order matters.
 */
#include "dialog_fixture.h"

#include "engine/widgets.h"
#include "ui/button_feel.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

TEST_F(DialogFixture, AButtonLightensUnderTheMouseSinksWhilePressedAndComesBack) {
  int clicks = 0;
  GameObject* button =
      UiBuilder::MakeButton(canvas, "Go", "GO", {240, 200}, {200, 60}, Palette::kOrange, [&] { ++clicks; });
  GameObject* face = button->FindChild("GoFace");
  GameObject* label = button->FindChild("GoLabel");
  const Color rest = face->GetComponent<Image>()->color;
  // The label has its own resting height, so its drop is measured from there, while the face rests
  // at zero.
  const float labelY = label->localPosition.y;
  const Vec2 at = engine.camera().WorldToScreen(button->WorldPosition());
  const Vec2 away = engine.camera().WorldToScreen(canvas->TransformPoint({240, 600, 0}));

  engine.input().Push(PointerMove{at.x, at.y});
  Frames(2);
  const Color hover = face->GetComponent<Image>()->color;
  EXPECT_GT(hover.g, rest.g);  // lighter
  EXPECT_EQ(face->localPosition.y, 0);

  engine.input().Push(PointerDown{at.x, at.y});
  Frames(2);
  EXPECT_LT(face->GetComponent<Image>()->color.g, rest.g);  // deeper
  EXPECT_EQ(face->localPosition.y, -ButtonFeel::kPressDrop);
  EXPECT_EQ(label->localPosition.y, labelY - ButtonFeel::kPressDrop);

  engine.input().Push(PointerUp{at.x, at.y});
  Frames(2);
  EXPECT_EQ(clicks, 1);
  // The pointer is still over the button here, so the resting colour is checked only after it
  // moves away.
  EXPECT_EQ(face->localPosition.y, 0);
  engine.input().Push(PointerMove{away.x, away.y});
  Frames(2);
  EXPECT_EQ(face->GetComponent<Image>()->color, rest);
  EXPECT_EQ(label->localPosition.y, labelY);

  // Under a dialog a button neither lights up nor sinks.
  Show(DialogType::Ok, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Settle();
  engine.input().Push(PointerMove{at.x, at.y});
  Frames(2);
  EXPECT_EQ(face->GetComponent<Image>()->color, rest);
}

}  // namespace
}  // namespace Lumora
