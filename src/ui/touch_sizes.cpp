/*
 * Walks the object tree from each root and records the buttons and labels on show. An object with
 * both enters both lists, and parents come before their children.
 */
#include "ui/touch_sizes.h"

#include <functional>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {

// Partly visible is enough, but touching an edge is not: x = -10 with w = 10 ends at 0 and fails.
bool OnScreen(const RectF& r, const Engine& engine) {
  const Camera& camera = engine.camera();
  return r.w > 0 && r.h > 0 && r.x < static_cast<float>(camera.screenWidth()) &&
         r.y < static_cast<float>(camera.screenHeight()) && r.x + r.w > 0 && r.y + r.h > 0;
}

}  // namespace

TouchSizes MeasureTouchSizes(const Engine& engine) {
  TouchSizes sizes;
  const float pixelsPerUnit = engine.camera().PixelsPerUnit();
  // A std::function, since a lambda held in auto could not name itself to recurse.
  const std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
    // Returning here skips the children too, so nothing under an inactive object counts.
    if (!object.activeSelf() || object.IsDestroyed()) return;
    const RectF rect = ScreenRect(object);
    if (const Button* button = object.GetComponent<Button>();
        button && button->interactable && OnScreen(rect, engine)) {
      // The drawn rectangle decides whether the button is on screen; the size recorded is that of
      // its hit area.
      const RectF hit = HitRect(object);
      sizes.targets.push_back({object.name, hit.w, hit.h});
    }
    if (const TextLabel* label = object.GetComponent<TextLabel>();
        label && !label->text.empty() && label->color.a > 0 && OnScreen(rect, engine)) {
      // A drawn size of 20 at a world scale of 1.5 and 2 pixels per unit is recorded as 60.
      sizes.texts.push_back({object.name, label->text, label->DrawnFontSize() * object.WorldScale().y * pixelsPerUnit});
    }
    for (const GameObject* child : object.children()) visit(*child);
  };
  for (const GameObject* root : engine.Roots()) visit(*root);
  return sizes;
}

}  // namespace Lumora
