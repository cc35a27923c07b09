#include "board/level/cell.h"

#include "board/level/board_templates.h"
#include "board/level/cutils_geometry.h"
#include "board/level/mono_utils.h"
#include "board/swipe/text_preview.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/themes.h"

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
  if (hintMark) {
    GameObject& mark = hintMark->gameObject();
    mark.size = {side * HINT_MARK_COEF, side * HINT_MARK_COEF};
    mark.localPosition = {side * HINT_MARK_OFFSET, side * HINT_MARK_OFFSET, 0};
  }
}

void Cell::SetHintMark(bool shown) {
  if (hintMark) hintMark->gameObject().SetActive(shown);
}

bool Cell::HintMarked() const { return hintMark && hintMark->gameObject().activeSelf(); }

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

void Cell::DropChip() {
  if (chip_ && !chip_->IsDestroyed()) engine().Destroy(chip_);
  chip_ = nullptr;
}

GameObject* Cell::MakeChip(GameObject* flyLayer, Vec3 from, float startScale) {
  // A disc in the revealed colour under the letter in flight: the white letter then reads
  // against the blue background and the cream cells it crosses alike.
  GameObject* chip = engine().CreateObject("LetterChip", flyLayer);
  const float side = gameObject().size.x * gameObject().WorldScale().x / flyLayer->WorldScale().x;
  chip->size = {side * CHIP_COEF, side * CHIP_COEF};
  auto* image = chip->AddComponent<Image>();
  image->shape = Shape::Circle;
  image->color = Themes::Current().revealedFace;
  chip->SetWorldPosition(from);
  chip->localScale = {startScale, startScale, 1};
  return chip;
}

void Cell::SettleLetter() {
  DropChip();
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

  // The letter is on its way; the cell turns when it lands.
  SetLabels(letter);

  label->SetWorldPosition(from);
  if (preview && preview->text) label->localScale = preview->text->gameObject().localScale;
  GameObject* flyLayer = MonoUtils::instance ? MonoUtils::instance->textFlyTransform : nullptr;
  if (flyLayer) {
    const float startScale = originLetterScale.x != 0 ? label->localScale.x / originLetterScale.x : 1.f;
    chip_ = MakeChip(flyLayer, from, startScale);  // made first, so it draws under the letter
    label->SetParent(flyLayer, true);
    Tweens::MovePath(*chip_, from, via, to, FLY_SECONDS);
    Tweens::Scale(*chip_, {1, 1, 1}, FLY_SECONDS);
  }

  animating_ = true;
  Tweens::MovePath(*label, from, via, to, FLY_SECONDS).OnComplete([this] { OnMoveToComplete(); });
  Tweens::Scale(*label, originLetterScale, FLY_SECONDS);
}

void Cell::OnMoveToComplete() {
  // Lands exactly home: the flight ends on the cell's world position, but the label's
  // own transform is what the cell keeps.
  SettleLetter();
  ShowText();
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
  DropChip();
  // A letter in flight lives under the fly layer, outside this cell's tree: it would
  // outlive the cell and call back into it.
  GameObject* label = LetterObject();
  if (label && label->parent() != &gameObject() && !label->IsDestroyed()) {
    Tweens::Cancel(*label);
    engine().Destroy(label);
  }
}

}  // namespace Lumora
