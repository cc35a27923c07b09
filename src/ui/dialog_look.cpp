/*
 * Builds and animates the shared dialog card. MakeWindow has to come first: it makes the card that
 * the other builders take as parent, and gives the dialog its title and animator. The animator
 * then calls Pose, which scales the card and fades the whole root. FitToMessage comes last, when
 * the final text is in the message, because it reads the wrapped line count and shifts the
 * children that are already there.
 */
#include "ui/dialog_look.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "ui/dialog.h"
#include "ui/focus_ring.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora::DialogLook {
namespace {
// Showing grows the card from 0.7 to full size; hiding shrinks it only to 0.88, as the fade does
// the rest.
constexpr float kStartScale = 0.7f, kEndScale = 0.88f;

// Treats t as the clip's progress from 0 to 1. OutBack overshoots full size before settling, while
// the fade in is complete at t = 0.4. Halfway through hiding, the scale is 0.94 and alpha 0.5. A
// state that is neither Show nor Hide gets full size and full alpha.
void Pose(GameObject& card, CanvasGroup& group, const std::string& state, float t) {
  float scale = 1, alpha = 1;
  if (state == kShowState) {
    scale = kStartScale + (1 - kStartScale) * ApplyEase(Ease::OutBack, t);
    alpha = std::min(1.f, t * 2.5f);
  } else if (state == kHideState) {
    scale = 1 + (kEndScale - 1) * t;
    alpha = 1 - t;
  }
  card.localScale = {scale, scale, 1};
  group.alpha = alpha;
}
}  // namespace

GameObject* MakeWindow(GameObject* root, Dialog& dialog, Vec2 cardSize, const std::string& titleText) {
  Engine& engine = root->engine();
  root->pivot = {0, 0};
  root->size = {UiBuilder::kScreenWidth, UiBuilder::kScreenHeight};
  auto* group = root->AddComponent<CanvasGroup>();
  GameObject* card = engine.CreateObject(kCardName, root);
  card->localPosition = {kCardCentre.x, kCardCentre.y, 0};
  card->size = cardSize;
  UiBuilder::MakePanel(card, "CardShadow", {0, -8}, cardSize, Palette::kShadow, kCardCorner);
  UiBuilder::MakePanel(card, "CardFace", {0, 0}, cardSize, Palette::kCream, kCardCorner);
  dialog.title = UiBuilder::MakeLabel(card, "Title", titleText, {0, cardSize.y / 2 - 50}, {cardSize.x - 60, 44}, 32,
                                      Palette::kInk);

  auto* anim = root->AddComponent<Animator>();
  anim->AddState({Dialog::kIdleState, 0, ""});
  // Show leads back to Idle, where both transitions start. Hide names no next state, so nothing
  // here returns a faded card to Idle's full pose.
  anim->AddState({kShowState, kShowSeconds, Dialog::kIdleState});
  anim->AddState({kHideState, kHideSeconds, ""});
  anim->AddTransition({Dialog::kShowTrigger, Dialog::kIdleState, kShowState});
  anim->AddTransition({Dialog::kHideTrigger, Dialog::kIdleState, kHideState});
  anim->onAnimate = [card, group](const std::string& state, float t) { Pose(*card, *group, state, t); };
  dialog.anim = anim;
  dialog.hidingAnimation = kHideState;
  return card;
}

TextLabel* MakeMessage(GameObject* card, const std::string& name, const std::string& text, Vec2 centre,
                       float fontSize) {
  return UiBuilder::MakeLabel(card, name, text, centre, {card->size.x - 50, fontSize + 8}, fontSize,
                              Palette::kInk.WithAlpha(0.75f), false);
}

TextBlock* MakeParagraph(GameObject* card, const std::string& name, const std::string& text, Vec2 centre,
                         float fontSize) {
  GameObject* object = card->engine().CreateObject(name, card);
  object->localPosition = {centre.x, centre.y, 0};
  object->size = {card->size.x - 60, fontSize * 4};
  auto* block = object->AddComponent<TextBlock>();
  block->fontSize = fontSize;
  // At the default size of 20 a line is 26 high, the step by which FitToMessage grows the card.
  block->lineHeight = fontSize * 1.3f;
  block->color = Palette::kInk.WithAlpha(0.75f);
  block->SetText(text);
  return block;
}

// Two lines fit the card as built. Four lines of height 26 add 52: a 260 card becomes 312, the
// title rises 26 and the buttons drop 26. The growth is added to the present size, so a second
// call for the same message would add it again.
void FitToMessage(Dialog& dialog) {
  if (!dialog.message) return;
  GameObject& messageObject = dialog.message->gameObject();
  GameObject* card = messageObject.parent();
  constexpr size_t kRoomyLines = 2;
  const size_t lines = dialog.message->lines().size();
  if (!card || lines <= kRoomyLines) return;
  const float extra = static_cast<float>(lines - kRoomyLines) * dialog.message->lineHeight;
  card->size.y += extra;
  const float messageY = messageObject.localPosition.y;
  for (GameObject* child : card->children()) {
    if (child == &messageObject) continue;
    // The panels keep their centre, so the full extra puts half above and half below, matching the
    // half shift of the other children.
    if (child->name == "CardFace" || child->name == "CardShadow") child->size.y += extra;
    else child->localPosition.y += child->localPosition.y > messageY ? extra / 2 : -extra / 2;
  }
}

GameObject* MakeButton(GameObject* card, const std::string& name, const std::string& text, Vec2 centre, Color color,
                       std::function<void()> onClick, Vec2 size) {
  return UiBuilder::MakeButton(card, name, text, centre, size, color, std::move(onClick),
                               UiBuilder::ClickSound::LeftToAction);
}

GameObject* MakeCloseButton(GameObject* card, Dialog& dialog, Vec2 cardSize) {
  constexpr float kSize = 44;
  // The centre lies 12 inside the corner and half the button is 22, so it sticks out 10 past both
  // card edges.
  GameObject* button = UiBuilder::MakeButton(
      card, "CloseButton", "", {cardSize.x / 2 - 12, cardSize.y / 2 - 12}, {kSize, kSize}, Palette::kOrangeDeep,
      [&dialog] { dialog.CloseButtonClicked(); }, UiBuilder::ClickSound::LeftToAction);
  if (GameObject* face = button->FindChild("CloseButtonFace"))
    face->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Cross(p, kSize); };
  button->AddComponent<FocusLast>();  // the card's own choices come first; Escape closes too
  return button;
}

}  // namespace Lumora::DialogLook
