/*
 * Shows the word being spelled as text over a coloured background, both under one content object
 * whose CanvasGroup fades them together. SetIndexes builds the text from word, SetActive decides
 * whether it shows, and the colour setters tint the background. FadeOut and FadeIn share the tween
 * slot of the component's object, so a new word can stop the old one's fade.
 */
#include "board/text_preview.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/tween.h"
#include "platform/widgets.h"

namespace Lumora {

TextPreview* TextPreview::instance = nullptr;

void TextPreview::Awake() { instance = this; }

void TextPreview::OnDestroy() {
  // Cleared only while it still points here, so a preview that awoke later keeps its place.
  if (instance == this) instance = nullptr;
}

// Sets neither word nor the four colours; the caller has to fill them before the letters and
// colour setters can have their effect.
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
  preview->backgroundRT->AddComponent<Image>();
  preview->textRT = engine.CreateObject("Text", preview->content);
  preview->textRT->size = {0, height};
  preview->text = preview->textRT->AddComponent<TextLabel>();
  preview->content->SetActive(false);
  return preview;
}

void TextPreview::SetIndexes(const std::vector<int>& indexes) {
  std::string letters;
  for (int slot : indexes)
    if (slot >= 0 && slot < static_cast<int>(word.size())) letters += word[static_cast<size_t>(slot)];
  SetText(letters);
}

void TextPreview::SetActive(bool isActive) {
  // Checks the text as it is now, so set the text before showing it.
  if (content) content->SetActive(isActive && !GetText().empty());
}

void TextPreview::SetText(const std::string& textStr) {
  if (text) text->text = textStr;
}

std::string TextPreview::GetText() const { return text ? text->text : std::string(); }

void TextPreview::SetAnswerColor() { SetBackgroundColor(answerColor); }
void TextPreview::SetWrongColor() { SetBackgroundColor(wrongColor); }
void TextPreview::SetExistColor() { SetBackgroundColor(existColor); }
void TextPreview::SetDefaultColor() { SetBackgroundColor(defaultColor); }

void TextPreview::SetBackgroundColor(Color color) {
  if (!backgroundRT) return;
  if (auto* image = backgroundRT->GetComponent<Image>()) image->color = color;
}

CanvasGroup* TextPreview::Group() const { return content ? content->GetComponent<CanvasGroup>() : nullptr; }

void TextPreview::FadeOut() {
  Tweens::Value(gameObject(), 1.f, 0.f, 0.4f, [this](float value) { OnUpdate(value); });
}

void TextPreview::FadeIn() {
  // Must come before the opacity is restored, or the running fade would lower it again.
  Tweens::Cancel(gameObject());
  SetDefaultColor();
  OnUpdate(1.f);
}

void TextPreview::OnUpdate(float value) {
  if (CanvasGroup* group = Group()) group->alpha = value;
}

}  // namespace Lumora
