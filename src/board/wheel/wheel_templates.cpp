#include "board/wheel/wheel_templates.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/themes.h"

namespace Lumora {
TextLabel* WheelTemplates::RichLabelOf(const GameObject& letter) {
  return letter.children().empty() ? nullptr : letter.children().front()->GetComponent<TextLabel>();
}

GameObject* WheelTemplates::NewLetter(GameObject* parent) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  GameObject* letter = engine.CreateObject("Letter", parent);
  letter->size = {WheelLook::LETTER_BOX, WheelLook::LETTER_BOX};
  const Theme& look = Themes::Current();
  // The swipe line draws in the line layer, over the board and the disc; the letters join it,
  // after the line, so they stay on top of it.
  letter->sortingLayer = SortingLayer::Line;
  // Components draw in the order they were added: the circle goes under the letter.
  auto* highlight = letter->AddComponent<Image>();
  highlight->shape = Shape::Circle;
  highlight->color = look.highlight;
  // An ink ring round the disc: a selected letter stands out by its outline, not by its colour alone.
  highlight->paint = [](ShapePainter& painter) {
    constexpr float kRing = WheelLook::LETTER_BOX * 0.06f;
    painter.StrokeCircle({0, 0}, WheelLook::LETTER_BOX / 2 - kRing / 2, kRing, Palette::kInk);
  };
  highlight->SetEnabled(false);
  auto* plain = letter->AddComponent<TextLabel>();
  plain->color = look.wheelLetter;
  plain->bold = true;

  GameObject* richObject = engine.CreateObject("LetterRich", letter);
  richObject->size = letter->size;
  auto* rich = richObject->AddComponent<TextLabel>();
  rich->fontSize = WheelLook::RICH_FONT_SIZE;
  rich->color = look.selectedLetter;
  rich->bold = true;
  richObject->SetActive(false);
  return letter;
}

GameObject* WheelTemplates::CreateDisc(GameObject* centerPoint) {
  GameObject* disc = centerPoint->engine().CreateObject("WheelDisc", centerPoint);
  disc->size = {WheelLook::DISC_DIAMETER, WheelLook::DISC_DIAMETER};
  auto* image = disc->AddComponent<Image>();
  image->shape = Shape::Circle;
  const Theme& look = Themes::Current();
  image->color = look.disc;
  image->paint = [rim = look.discRim](ShapePainter& painter) {
    painter.StrokeCircle({0, 0}, WheelLook::DISC_DIAMETER / 2, WheelLook::DISC_RIM_WIDTH, rim);
  };
  return disc;
}

void WheelTemplates::SetLetterHighlighted(GameObject& letter, bool highlighted) {
  if (auto* circle = letter.GetComponent<Image>()) circle->SetEnabled(highlighted);
  auto* plain = letter.GetComponent<TextLabel>();
  TextLabel* rich = RichLabelOf(letter);
  if (!plain || !rich) return;
  // The rich label takes over while selected so the letter reads white on the circle.
  rich->fontSize = plain->fontSize;
  rich->gameObject().SetActive(highlighted);
  plain->SetEnabled(!highlighted);
}

bool WheelTemplates::IsLetterHighlighted(const GameObject& letter) {
  const auto* circle = letter.GetComponent<Image>();
  return circle && circle->enabled();
}

}  // namespace Lumora
