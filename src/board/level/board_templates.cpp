/*
 * Assembles the board's pieces as trees of game objects and leaves their behaviour to the
 * components attached. MakeCell builds the layers of a square and stores them in its Cell, which
 * later sizes them and switches between them; MakeLineWord makes a bare row for LineWord to fill.
 * Tiles and the hint mark are painted by callbacks that read the object's size as they draw, so no
 * size is needed when they are made. MakeNoticeBanner wires an animator whose callback computes
 * scale and opacity, and MakeWordAlreadyFoundBanner is that banner with fixed text and state.
 */
#include "board/level/board_templates.h"

#include <algorithm>

#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene_drawer.h"
#include "engine/widgets.h"
#include "ui/themes.h"

namespace Lumora::BoardTemplates {
namespace {

const Vec2 CENTRE_PIVOT{0.5f, 0.5f};
const Vec2 LOWER_LEFT_PIVOT{0.f, 0.f};
constexpr char ALREADY_FOUND_TEXT[] = "Already found";
constexpr char IDLE_STATE[] = "Idle";
constexpr char ALREADY_FOUND_STATE[] = "WordAlreadyFound";

// A rounded tile with a darker lip below it, drawn to whatever size the object has.
Image* AddTile(GameObject* object, Color face, Color shadow) {
  auto* image = object->AddComponent<Image>();
  image->color = face.WithAlpha(0);  // the paint draws everything
  // The colours are copied in when the tile is made, so a later change of theme does not reach
  // this callback; the size is read through the object and follows Cell::Resize.
  image->paint = [object, face, shadow](ShapePainter& painter) {
    const Vec2 size = object->size;
    const Vec2 min = object->RectMin();
    const float side = std::min(size.x, size.y);
    const float radius = side * BoardLook::CORNER_COEF;
    // A 100 by 100 cell gets a corner radius of 18 and a lip of 7: the shadow fills the whole
    // square and the face covers it from 7 up, 93 high.
    const float lip = side * BoardLook::SHADOW_COEF;
    painter.FillRect(min, size, shadow, radius);
    painter.FillRect({min.x, min.y + lip}, {size.x, size.y - lip}, face, radius);
  };
  return image;
}

TextLabel* AddLetterLabel(GameObject* object, Color color) {
  auto* label = object->AddComponent<TextLabel>();
  label->color = color;
  label->bold = true;
  return label;
}

// A small bulb, the hint button's shape, in the letter's ink: drawn to the object's box.
Image* AddHintMark(GameObject* object, Color ink) {
  auto* image = object->AddComponent<Image>();
  image->color = ink.WithAlpha(0);  // the paint draws everything
  image->paint = [object, ink](ShapePainter& painter) {
    // Half the shorter side, the unit for the whole shape: the circle tops out at 0.9 s and the
    // base ends at -0.95 s, so the bulb stays inside a box centred on the origin.
    const float s = std::min(object->size.x, object->size.y) / 2;
    painter.FillCircle({0, s * 0.28f}, s * 0.62f, ink);
    painter.FillPolygon(
        {{-s * 0.36f, -s * 0.1f}, {s * 0.36f, -s * 0.1f}, {s * 0.26f, -s * 0.62f}, {-s * 0.26f, -s * 0.62f}}, ink);
    painter.FillRect({-s * 0.26f, -s * 0.95f}, {s * 0.52f, s * 0.22f}, ink, s * 0.08f);
  };
  return image;
}

float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }

}  // namespace

GameObject* MakeCell(GameObject* parent) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  GameObject* root = engine.CreateObject("Cell", parent);
  root->pivot = CENTRE_PIVOT;
  auto* cell = root->AddComponent<Cell>();

  GameObject* empty = engine.CreateObject("Empty", root);
  const Theme& look = Themes::Current();
  cell->emptySprite = AddTile(empty, look.cellFace, look.cellShadow);

  GameObject* wooden = engine.CreateObject("Wooden", root);
  cell->WoodenSprite = AddTile(wooden, look.revealedFace, look.revealedShadow);
  // Inactive until Cell::ShowText swaps it for the empty tile.
  wooden->SetActive(false);

  GameObject* mark = engine.CreateObject("HintMark", root);
  cell->hintMark = AddHintMark(mark, look.letter);
  mark->SetActive(false);

  // Siblings made earlier draw underneath, so the label comes after both backgrounds to stay
  // visible on them.
  GameObject* letter = engine.CreateObject("Letter", root);
  cell->letterText = AddLetterLabel(letter, look.letter);

  GameObject* rich = engine.CreateObject("LetterRich", root);
  cell->LetterTMPro = AddLetterLabel(rich, look.letter);
  rich->SetActive(false);
  return root;
}

GameObject* MakeLineWord(GameObject* parent) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  GameObject* root = engine.CreateObject("LineWord", parent);
  root->pivot = LOWER_LEFT_PIVOT;
  root->AddComponent<LineWord>();
  return root;
}

GameObject* MakeNoticeBanner(GameObject* parent, Vec3 centre, const std::string& name, const std::string& text,
                             const std::string& stateName) {
  Engine& engine = parent ? parent->engine() : Engine::Current();
  GameObject* root = engine.CreateObject(name, parent);
  root->localPosition = centre;
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;

  GameObject* face = engine.CreateObject("Face", root);
  face->size = {BoardLook::BANNER_WIDTH, BoardLook::BANNER_HEIGHT};
  auto* image = face->AddComponent<Image>();
  image->shape = Shape::RoundedRect;
  image->cornerRadius = BoardLook::BANNER_HEIGHT / 2;
  image->color = BoardLook::BANNER_FACE;
  auto* label = face->AddComponent<TextLabel>();
  label->text = text;
  label->fontSize = BoardLook::BANNER_FONT_SIZE;
  label->color = BoardLook::BANNER_TEXT;

  auto* animator = root->AddComponent<Animator>();
  animator->AddState({IDLE_STATE, 0, ""});
  animator->AddState({stateName, BoardLook::BANNER_SECONDS, IDLE_STATE});
  animator->onAnimate = [root, group, stateName](const std::string& state, float t) {
    // Outside the named state the banner is invisible and back at full size, which also clears it
    // when the animator returns to Idle.
    if (state != stateName) {
      group->alpha = 0;
      root->localScale = {1, 1, 1};
      return;
    }
    float scale = 1;
    if (t < BoardLook::BANNER_POP_END) {
      // Grows past its size and settles back, so a repeat is noticed.
      const float u = t / BoardLook::BANNER_POP_END;
      // At u = 0.25 the scale is 0.6 + 0.5 * 0.5 = 0.85, at u = 0.5 it peaks at 1.1, and at u =
      // 0.75 it is down to 1.05.
      scale = u < 0.5f ? BoardLook::BANNER_START_SCALE +
                             (BoardLook::BANNER_OVERSHOOT - BoardLook::BANNER_START_SCALE) * (u * 2)
                       : BoardLook::BANNER_OVERSHOOT + (1 - BoardLook::BANNER_OVERSHOOT) * ((u - 0.5f) * 2);
    }
    root->localScale = {scale, scale, 1};
    // Opaque until t = 0.7, then a linear fade: t = 0.85 gives 0.5.
    group->alpha = t < BoardLook::BANNER_FADE_START
                       ? 1.f
                       : 1.f - Clamp01((t - BoardLook::BANNER_FADE_START) / (1.f - BoardLook::BANNER_FADE_START));
  };
  return root;
}

GameObject* MakeWordAlreadyFoundBanner(GameObject* parent, Vec3 centre) {
  return MakeNoticeBanner(parent, centre, "WordAlreadyFound", ALREADY_FOUND_TEXT, ALREADY_FOUND_STATE);
}

}  // namespace Lumora::BoardTemplates
