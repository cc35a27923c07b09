/*
 * Builds and drives the pill that shows the word being spelled and the verdict on it. The
 * component sits on a root object, while the background, text and mark hang under one content
 * object, so a single opacity fades all three. SetIndexes turns slots into letters through word,
 * and the colour setters change the pill, the letters' colour and the mark together. The label's
 * text is the one record of the spelled word, which GetText reads back.
 */
#include "board/swipe/text_preview.h"

#include <algorithm>

#include "board/level/game_config.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/instance_slot.h"
#include "engine/scene_drawer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {

namespace {
struct PreviewLook {
  static constexpr Color TEXT_COLOR = Palette::kWhite;
  static constexpr float FONT_TO_HEIGHT = 0.62f;
  static constexpr Color DEFAULT_COLOR = Palette::kPreviewDefault;
  static constexpr Color ANSWER_COLOR = Palette::kPreviewAnswer;
  static constexpr Color WRONG_COLOR = Palette::kPreviewWrong;
  static constexpr Color EXIST_COLOR = Palette::kPreviewExisting;
  static constexpr float MARK_TO_HEIGHT = 0.7f;  // the mark's disc, as a share of the pill's height
  static constexpr float MARK_GAP = 0.7f;        // its centre beyond the pill's end, in disc sizes
};
}  // namespace

TextPreview* TextPreview::instance = nullptr;

void TextPreview::Awake() { instance = this; }

void TextPreview::OnDestroy() { ForgetInstance(instance, this); }

// Leaves word empty: until the caller fills it with the wheel's letters, SetIndexes yields an
// empty text.
TextPreview* TextPreview::Create(GameObject* parent, Vec3 centre, float height) {
  Engine& engine = parent->engine();
  GameObject* root = engine.CreateObject("TextPreview", parent);
  root->localPosition = centre;
  root->size = {0, height};
  auto* preview = root->AddComponent<TextPreview>();
  preview->content = engine.CreateObject("Content", root);
  preview->content->AddComponent<CanvasGroup>();
  preview->backgroundRT = engine.CreateObject("Background", preview->content);
  preview->backgroundRT->size = {0, height};
  auto* pill = preview->backgroundRT->AddComponent<Image>();
  pill->shape = Shape::RoundedRect;
  // A radius of half the height makes the ends full half circles.
  pill->cornerRadius = height / 2;
  preview->textRT = engine.CreateObject("Text", preview->content);
  preview->textRT->size = {0, height};
  preview->text = preview->textRT->AddComponent<TextLabel>();
  preview->text->color = PreviewLook::TEXT_COLOR;
  preview->text->bold = true;
  // The lettering scales with the pill: a height of 100 gives a font size of 62.
  preview->text->fontSize = height * PreviewLook::FONT_TO_HEIGHT;
  preview->answerColor = PreviewLook::ANSWER_COLOR;
  preview->wrongColor = PreviewLook::WRONG_COLOR;
  preview->existColor = PreviewLook::EXIST_COLOR;
  preview->defaultColor = PreviewLook::DEFAULT_COLOR;
  preview->mark = engine.CreateObject("Mark", preview->content);
  preview->mark->size = {height * PreviewLook::MARK_TO_HEIGHT, height * PreviewLook::MARK_TO_HEIGHT};
  auto* disc = preview->mark->AddComponent<Image>();
  disc->shape = Shape::Circle;
  disc->color = Palette::kWhite;
  // Needs the colours, the pill's image, the text and the mark in place, since it touches them
  // all.
  preview->SetDefaultColor();
  // Content is switched off and not the root, so the object carrying this component stays on.
  preview->content->SetActive(false);
  return preview;
}

void TextPreview::SetIndexes(const std::vector<int>& indexes) {
  std::string letters;
  letters.reserve(indexes.size());
  const auto take = [&](int slot) {
    // Slots outside word are skipped. With word "CAT", slots {2, 0, 7} give "TC", or "CT" when
    // read right to left.
    if (slot >= 0 && slot < static_cast<int>(word.size())) letters += word[static_cast<size_t>(slot)];
  };
  if (ConfigController::Config.isWordRightToLeft) std::for_each(indexes.rbegin(), indexes.rend(), take);
  else std::for_each(indexes.begin(), indexes.end(), take);
  SetText(letters);
  // The width is fitted here and not in SetText, so text set directly keeps the pill's previous
  // width.
  if (backgroundRT && text) backgroundRT->size.x = text->PreferredWidth() + BACKGROUND_PADDING;
}

void TextPreview::SetActive(bool isActive) {
  // The text is tested at the moment of the call, so it must be set first; blanking it later does
  // not hide the pill by itself.
  if (content) content->SetActive(isActive && !GetText().empty());
}

void TextPreview::SetText(const std::string& textStr) {
  if (text) text->text = textStr;
}

std::string TextPreview::GetText() const { return text ? text->text : std::string(); }

void TextPreview::SetAnswerColor() {
  SetBackgroundColor(answerColor);
  ShowMark(Mark::Found);
}
void TextPreview::SetWrongColor() {
  SetBackgroundColor(wrongColor);
  ShowMark(Mark::Wrong);
}
void TextPreview::SetExistColor() {
  SetBackgroundColor(existColor);
  ShowMark(Mark::FoundBefore);
}
void TextPreview::SetDefaultColor() {
  SetBackgroundColor(defaultColor);
  ShowMark(Mark::None);
}

// The verdict is recorded even when there is no mark object, so shownMark still reports it.
void TextPreview::ShowMark(Mark shown) {
  mark_ = shown;
  if (!mark) return;
  mark->SetActive(shown != Mark::None);
  // Placed from the pill's present width, so the text must be fitted before the verdict. For a
  // pill 250 wide and 100 high the disc is 70 across and its centre lies at 125 + 49 = 174.
  if (backgroundRT) mark->localPosition.x = backgroundRT->size.x / 2 + mark->size.x * PreviewLook::MARK_GAP;
  auto* image = mark->GetComponent<Image>();
  if (!image) return;
  // Ink on a white disc: the same to every eye, on any pill.
  image->paint = [shown, size = mark->size.x](ShapePainter& p) {
    // Works on copies of the kind and size taken when ShowMark ran, so a change to either needs
    // another call. A disc of 70 gives a reach of 15.4 and a stroke of 8.4.
    const float s = size * 0.22f, w = size * 0.12f;
    switch (shown) {
      case Mark::Found:
        p.Polyline({{-s, 0}, {-s / 3, -s}, {s, s}}, w, Palette::kInk);
        break;
      case Mark::Wrong:
        p.Polyline({{-s, -s}, {s, s}}, w, Palette::kInk);
        p.Polyline({{-s, s}, {s, -s}}, w, Palette::kInk);
        break;
      case Mark::FoundBefore:
        p.StrokeCircle({0, 0}, s, w, Palette::kInk);
        break;
      case Mark::None:
        break;
    }
  };
}

void TextPreview::SetBackgroundColor(Color color) {
  if (!backgroundRT) return;
  if (auto* image = backgroundRT->GetComponent<Image>()) image->color = color;
  // The letters take white or the ink, whichever reads on the pill's colour.
  if (text) text->color = UiBuilder::CaptionOn(color);
}

CanvasGroup* TextPreview::Group() const { return content ? content->GetComponent<CanvasGroup>() : nullptr; }

void TextPreview::FadeOut() {
  // Changes the opacity alone: the text stays and content remains active at the end. The tween is
  // tied to this component's object, which is how FadeIn can cancel it.
  Tweens::Value(gameObject(), 1.f, 0.f, FADE_OUT_SECONDS, [this](float value) { OnUpdate(value); });
}

void TextPreview::FadeIn() {
  // Cancelled first, or a running fade would overwrite the full opacity at its next step.
  Tweens::Cancel(gameObject());
  // Also takes away the mark left by the previous verdict.
  SetDefaultColor();
  OnUpdate(1.f);
}

void TextPreview::OnUpdate(float value) {
  if (CanvasGroup* group = Group()) group->alpha = value;
}

}  // namespace Lumora
