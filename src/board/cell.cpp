#include "board/cell.h"

#include "board/cutils_geometry.h"
#include "board/mono_utils.h"
#include "board/text_preview.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace Lumora {
namespace {
const Vec3 LETTER_HOME{0, 0, 0};  // the label sits on the cell's centre

void SizeObject(Component* component, float side) {
  if (component) component->gameObject().size = {side, side};
}
}  // namespace

GameObject* Cell::LetterObject() const { return letterText ? &letterText->gameObject() : nullptr; }

void Cell::Resize(float side) {
  gameObject().size = {side, side};
  SizeObject(emptySprite, side);
  SizeObject(WoodenSprite, side);
  SizeObject(letterText, side);
  SizeObject(LetterTMPro, side);
}

void Cell::SetLabels(const std::string& text) {
  if (letterText) letterText->text = text;
  if (LetterTMPro) LetterTMPro->text = text;
}

void Cell::ShowText() {
  if (emptySprite) emptySprite->gameObject().SetActive(false);
  if (WoodenSprite) WoodenSprite->gameObject().SetActive(true);
  SetLabels(letter);
}

void Cell::ShowTextInBegining() {
  isShown = true;
  ShowText();
}

void Cell::SettleLetter() {
  GameObject* label = LetterObject();
  if (!label) return;
  Tweens::Cancel(*label);
  if (label->parent() != &gameObject()) label->SetParent(&gameObject());
  label->localPosition = LETTER_HOME;
  label->localScale = originLetterScale;
  animating_ = false;
}

void Cell::Animate() {
  GameObject* label = LetterObject();
  if (!label) {
    ShowText();
    return;
  }
  // A reveal can catch the letter mid-pop (a hint just before the word); starting from
  // there would remember an enlarged scale as the resting one.
  if (animating_) SettleLetter();

  const Vec3 to = gameObject().WorldPosition();
  TextPreview* preview = TextPreview::instance;
  const Vec3 from = preview ? preview->gameObject().WorldPosition() : to;
  originLetterScale = label->localScale;
  const Vec3 via = CUtils::GetMiddlePoint(from, to, FLY_CURVE_OFFSET);

  ShowText();

  label->SetWorldPosition(from);
  if (preview && preview->text) label->localScale = preview->text->gameObject().localScale;
  GameObject* flyLayer = MonoUtils::instance ? MonoUtils::instance->textFlyTransform : nullptr;
  if (flyLayer) label->SetParent(flyLayer, true);

  animating_ = true;
  Tweens::MovePath(*label, from, via, to, FLY_SECONDS).OnComplete([this] { OnMoveToComplete(); });
  Tweens::Scale(*label, originLetterScale, FLY_SECONDS);
}

void Cell::OnMoveToComplete() {
  // Lands exactly home: the flight ends on the cell's world position, but the label's
  // own transform is what the cell keeps.
  SettleLetter();
  StartPop();
}

void Cell::Pop() {
  SettleLetter();
  StartPop();
}

void Cell::ShowHint() {
  isShown = true;
  if (animating_) SettleLetter();  // a pop caught halfway must not become the resting scale
  if (GameObject* label = LetterObject()) originLetterScale = label->localScale;
  ShowText();
  StartPop();
}

void Cell::StartPop() {
  GameObject* label = LetterObject();
  if (!label) return;
  animating_ = true;
  Tweens::Scale(*label, originLetterScale * POP_SCALE, POP_SECONDS).OnComplete([this] { OnScaleUpComplete(); });
}

void Cell::OnScaleUpComplete() {
  GameObject* label = LetterObject();
  if (!label) return;
  Tweens::Scale(*label, originLetterScale, POP_SECONDS).OnComplete([this] { animating_ = false; });
}

void Cell::OnDestroy() {
  // A letter in flight lives under the fly layer, outside this cell's tree: it would
  // outlive the cell and call back into it.
  GameObject* label = LetterObject();
  if (label && label->parent() != &gameObject() && !label->IsDestroyed()) {
    Tweens::Cancel(*label);
    engine().Destroy(label);
  }
}

}  // namespace Lumora
