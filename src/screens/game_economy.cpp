/*
 * Builds object trees for the rubies, hints and bonus words, then hands each behaviour component
 * the parts it drives. A hint press goes to the WordRegion or to the video button's component; the
 * bonus button goes through DialogController, whose ExtraWord slot is filled from
 * MakeExtraWordDialog. Creation order matters throughout, because later siblings draw over earlier
 * ones. The callbacks hold raw pointers, so the objects they point to must live as long as the
 * buttons and animators that use them.
 */
#include "screens/game_economy.h"

#include <cmath>
#include <numbers>

#include "board/bonus/extra_progress.h"
#include "board/bonus/extra_word.h"
#include "board/bonus/extra_word_dialog.h"
#include "board/hints/game_play_watch_ad_for_hint.h"
#include "board/hints/hint_blinker.h"
#include "board/hints/hint_button_ui.h"
#include "board/level/word_region.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "screens/game_screen_layout.h"
#include "storage/prefs.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_look.h"
#include "ui/icons.h"
#include "ui/paged_text.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora::GameEconomy {
namespace {
using namespace UiBuilder;
namespace Layout = GameScreenLayout;

constexpr float kButtonSize = kRoundButtonSize;
constexpr Vec2 kBadgeSize{54, 22};
constexpr float kBadgeDrop = 30;  // the "Free" badge sits on the button's lower edge
constexpr char kBlinkState[] = "Blink";
constexpr float kBlinkSeconds = 1.2f;
constexpr float kBlinkLift = 9;  // canvas pixels
constexpr char kGlowState[] = "Glow";
constexpr float kGlowSeconds = 1.4f;

// The "Free" badge and the hidden price tag, with the component that keeps them so.
void AddFreeBadge(GameObject* button) {
  GameObject* price = MakePanel(button, "PriceTag", {0, -kBadgeDrop}, kBadgeSize, Palette::kInkVeil, kBadgeSize.y / 2);
  RubyTemplates::MakeRuby(price, kBadgeSize.y - 4);
  // Same spot and size as the price tag and created after it, so the two never sit side by side;
  // the text comes last to stay on top.
  MakePanel(button, "FreeBadge", {0, -kBadgeDrop}, kBadgeSize, Palette::kPreviewAnswer, kBadgeSize.y / 2);
  TextLabel* info = MakeLabel(button, "FreeText", "", {0, -kBadgeDrop + 1}, kBadgeSize, kSmallestText,
                              UiBuilder::CaptionOn(Palette::kPreviewAnswer));
  auto* ui = button->AddComponent<HintButtonUI>();
  // Added to a live button it was enabled before it knew its parts: enabled again with them.
  ui->SetEnabled(false);
  ui->ImageToSetFalse = price;
  ui->InfoText = info;
  ui->SetEnabled(true);
}

// A hop of the button's face, over and over, while the blinker lets it run.
void AddBlink(GameObject* button) {
  // The face is looked up by the hint button's own name, so this works only for that button. On a
  // button with another name the lookup finds nothing and the animation moves nothing.
  GameObject* face = button->FindChild(std::string(kHintButtonName) + "Face");
  auto* animator = button->AddComponent<Animator>();
  // The state names itself as the one to follow, which is what keeps the hop repeating.
  animator->AddState({kBlinkState, kBlinkSeconds, kBlinkState});
  animator->Play(kBlinkState);
  animator->onAnimate = [face](const std::string&, float t) {
    if (!face) return;
    // The absolute value turns one sine wave into two hops: the face is 9 pixels up at t = 0.25,
    // back at rest at 0.5 and up again at 0.75. It never dips below its resting place.
    const float hop = std::fabs(std::sin(t * 2 * std::numbers::pi_v<float>));
    face->localPosition = {0, kBlinkLift * hop, 0};
  };
  auto* blinker = button->AddComponent<HintBlinker>();
  blinker->_thisAnimator = animator;
  blinker->_thisImage = face;
}

// Draws eight thin triangles fanning out from the centre. The image's own colour is made
// transparent, and the paint callback fills with the colour it captured, so only the rays show.
GameObject* MakeRays(GameObject* parent, const char* name, float radius, Color color) {
  GameObject* rays = parent->engine().CreateObject(name, parent);
  rays->size = {radius * 2, radius * 2};
  auto* image = rays->AddComponent<Image>();
  image->color = color.WithAlpha(0);
  image->paint = [radius, color](ShapePainter& p) {
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
      // Rays start 45 degrees apart, and each spans 0.32 radians, about 18 degrees, which leaves
      // clear gaps of about 27 degrees between them.
      const float a = i * 2 * std::numbers::pi_v<float> / kRays, da = 0.16f;
      p.FillPolygon({{0, 0},
                     {std::cos(a - da) * radius, std::sin(a - da) * radius},
                     {std::cos(a + da) * radius, std::sin(a + da) * radius}},
                    color);
    }
  };
  return rays;
}

// The glow of a ready claim: a soft halo that breathes.
GameObject* MakeGlow(GameObject* parent) {
  GameObject* glow = parent->engine().CreateObject("BonusGlow", parent);
  MakeCircle(glow, "GlowHalo", {0, 0}, kButtonSize * 0.78f, Palette::kStar.WithAlpha(0.45f));
  MakeRays(glow, "GlowRays", kButtonSize * 0.95f, Palette::kStar.WithAlpha(0.5f));
  auto* animator = glow->AddComponent<Animator>();
  animator->AddState({kGlowState, kGlowSeconds, kGlowState});
  animator->Play(kGlowState);
  animator->onAnimate = [glow](const std::string&, float t) {
    const float s = 1 + 0.12f * std::sin(t * 2 * std::numbers::pi_v<float>);
    glow->localScale = {s, s, 1};
    // One pass turns the glow by 45 degrees, exactly the spacing of the eight rays, so the jump
    // back to zero at the loop can't be seen. Change the ray count and this angle must change with
    // it. The scale, between 0.88 and 1.12, also ends where it began.
    glow->localRotation = -t * 45;
  };
  glow->SetActive(false);
  return glow;
}

// The pill and its text hang under one root with a CanvasGroup, so the message can fade as a
// whole. The pill is created first to lie behind the text.
GameObject* MakeExistMessage(GameObject* canvas) {
  const Vec2 centre = Layout::kAlreadyFoundCentre;
  GameObject* message = canvas->engine().CreateObject(kExistMessageName, canvas);
  message->localPosition = {centre.x, centre.y, 0};
  message->AddComponent<CanvasGroup>();
  const Vec2 size{300, 44};
  MakePanel(message, "MessagePill", {0, 0}, size, Palette::kInkVeil, size.y / 2);
  MakeLabel(message, "MessageText", kExistMessageText, {0, 1}, size, 20, Palette::kCream);
  return message;
}

}  // namespace

GameObject* MakeFlyingWord(GameObject* parent) {
  // The collector sets the word at font size 12 and the root to the preview's scale; the label
  // sits at twice that inside, so the word reads like a small preview on its way.
  constexpr float kLabelScale = 2;
  GameObject* root = parent->engine().CreateObject("FlyingWord", parent);
  root->AddComponent<CanvasGroup>();  // the whole word fades as it lands
  TextLabel* label = MakeLabel(root, "FlyingWordText", "", {0, 0}, {140, 20}, 12, Palette::kInk);
  // The scale doubles the label inside the root: size 12 reads as 24, and the 140 by 20 box covers
  // 280 by 40.
  label->gameObject().localScale = {kLabelScale, kLabelScale, 1};
  return root;
}

GameObject* MakeGameBalance(GameObject* canvas) { return RubyTemplates::MakeRubyBalance(canvas, Layout::kRubyBalance); }

void MakeHintButtons(GameObject* canvas, WordRegion* board) {
  GameObject* hint = MakeIconButton(
      canvas, kHintButtonName, Layout::kHintButton, kButtonSize, Icons::Bulb, [board] { board->HintClick(); },
      ClickSound::LeftToAction);  // the hint plays the button sound itself
  AddFreeBadge(hint);
  // Only this button hops; the video button gets the badge but no blinker.
  AddBlink(hint);
  SpokenName::Set(*hint, "Hint");
  GameObject* second =
      MakeIconButton(canvas, kSecondHintButtonName, Layout::kSecondHintButton, kButtonSize, Icons::BulbVideo, [] {
        // The component is looked up at press time, since it is added only after the button
        // exists. If there is none, the press does nothing.
        if (GamePlayWatchAdForHint* button = GamePlayWatchAdForHint::GetInstace()) button->AskForAd();
      });
  SpokenName::Set(*second, "Hint for a video");
  second->AddComponent<GamePlayWatchAdForHint>();
  AddFreeBadge(second);
}

ExtraWord* MakeBonusWords(GameObject* canvas) {
  Engine& engine = canvas->engine();
  // The holder sits at the button's centre, so the offsets of its children are measured from
  // there. Glow and light are created before the button and therefore shine from behind it.
  GameObject* holder = engine.CreateObject("BonusWords", canvas);
  holder->localPosition = {Layout::kBonusButton.x, Layout::kBonusButton.y, 0};
  GameObject* glow = MakeGlow(holder);
  GameObject* light = MakeRays(holder, "BonusLight", kButtonSize * 0.9f, Palette::kWhite.WithAlpha(0.7f));
  light->SetActive(false);
  GameObject* button = MakeButton(holder, kBonusButtonName, "", {0, 0}, {kButtonSize, kButtonSize}, Palette::kGlow,
                                  [] { OpenExtraWordDialog(); });
  SetIcon(button, kButtonSize, Icons::BonusWords);
  // The name is a function rather than fixed text, so the spoken count follows the saved progress
  // as it changes.
  button->AddComponent<SpokenName>()->name = [] {
    return SpokenText::BonusWords(Prefs::ExtraProgress(), Prefs::ExtraTarget());
  };
  const Vec2 barSize{kButtonSize, 8};
  MakePanel(holder, "BonusBarBack", {0, -kButtonSize / 2 - 10}, barSize, Palette::kInkVeil, barSize.y / 2);
  GameObject* bar =
      MakePanel(holder, "BonusBar", {-barSize.x / 2, -kButtonSize / 2 - 10}, barSize, Palette::kStar, barSize.y / 2);
  // With the pivot on its left edge, the bar placed at minus half the width covers its back
  // exactly, and a change of width moves only the right end.
  bar->pivot = {0, 0.5f};
  auto* barProgress = bar->AddComponent<ExtraProgress>();
  // The count sits on a chip of its own: the city behind it may be bright.
  MakePanel(holder, "BonusCountChip", {0, -kButtonSize / 2 - 27}, {48, 20}, Palette::kInkVeil, 10);
  TextLabel* count =
      MakeLabel(holder, "BonusCount", "", {0, -kButtonSize / 2 - 27}, {80, 20}, kSmallestText, Palette::kCream);

  // The start point hangs on the canvas, not the holder, because it marks the word preview's
  // centre in canvas coordinates. Words fly from here to the button.
  GameObject* begin = engine.CreateObject("BonusWordStart", canvas);
  begin->localPosition = {Layout::kPreviewCentre.x, Layout::kPreviewCentre.y, 0};
  auto* collector = holder->AddComponent<ExtraWord>();
  collector->existMessage = MakeExistMessage(canvas);
  collector->beginPoint = begin;
  collector->endPoint = button;
  collector->lightEffect = light;
  collector->lightOpenEffect = glow;
  collector->buttonProgress = barProgress;
  collector->buttonProgressText = count;
  return collector;
}

namespace {
// This level's bonus words under a small heading, a page of three lines at a time; the page
// count sits at the heading's right when there is more than one.
void MakeFoundWords(GameObject* card, ExtraWordDialog& dialog, float top) {
  const float width = card->size.x - 60;
  TextLabel* heading =
      MakeLabel(card, "FoundHeading", "FOUND IN THIS LEVEL", {0, top}, {width, 20}, 14, Palette::kInk.WithAlpha(0.6f));
  TextLabel* page =
      MakeLabel(card, "FoundPage", "", {width / 2 - 20, top}, {40, 20}, 14, Palette::kInk.WithAlpha(0.6f));
  page->alignment = {1, 0.5f};
  // On the 360-wide card the width is 300, so the heading shrinks to 210 and ends at 105, while
  // the page count's box runs from 110 to 150.
  heading->gameObject().size.x = width - 90;  // clear of the page count
  GameObject* box = card->engine().CreateObject("FoundWords", card);
  auto* words = box->AddComponent<PagedText>();
  TextBlock& lines = *words->lines;
  lines.fontSize = 17;
  lines.lineHeight = 22;
  lines.color = Palette::kInk;
  lines.bold = true;
  // The line height must be set before this, as the box is sized from it. Three lines of 22 give
  // 66; with top at 18 the box spans 4 down to -62, above the claim button's upper edge at -85.
  box->size = {width, lines.lineHeight * static_cast<float>(words->linesPerPage)};
  box->localPosition = {0, top - 14 - box->size.y / 2, 0};
  words->pageLabel = page;
  dialog.foundWords = words;
}
}  // namespace

Dialog* MakeExtraWordDialog(GameObject* parent) {
  GameObject* root = parent->engine().CreateObject(kBonusDialogName, parent);
  // Made inactive before the component is added, so the dialog isn't enabled until its parts below
  // have been filled in.
  root->SetActive(false);
  auto* dialog = root->AddComponent<ExtraWordDialog>();
  const Vec2 cardSize{360, 420};
  GameObject* card = DialogLook::MakeWindow(root, *dialog, cardSize, "Bonus words");
  DialogLook::MakeCloseButton(card, *dialog, cardSize);
  DialogLook::MakeMessage(card, "Detail", "Spell extra words to earn rubies", {0, 107}, 18);
  const Vec2 barSize{260, 28};
  MakePanel(card, "BarBack", {0, 59}, barSize, Palette::kCreamShadow, barSize.y / 2);
  // The bar starts at -130 and is 260 wide, filling the back from edge to edge at full width; the
  // left pivot keeps that start fixed.
  GameObject* bar = MakePanel(card, "Bar", {-barSize.x / 2, 59}, barSize, Palette::kPreviewAnswer, barSize.y / 2);
  bar->pivot = {0, 0.5f};
  dialog->extraProgress = bar->AddComponent<ExtraProgress>();
  dialog->progressText = MakeLabel(card, "ProgressText", "", {0, 60}, barSize, 19, Palette::kInk);
  MakeFoundWords(card, *dialog, 18);
  // Behind the claim button (and narrower), seen while there is nothing to claim yet.
  DialogLook::MakeMessage(card, "KeepGoing", "Keep finding words", {12, -117}, 17);
  // Shares its centre with the message above and is created later, so it covers the text while it
  // is active.
  GameObject* claim = DialogLook::MakeButton(card, kClaimButtonName, "CLAIM", {12, -117}, Palette::kOrange,
                                             [dialog] {
                                               dialog->PlayButton();
                                               dialog->Claim();
                                             },
                                             {200, 64});
  RubyTemplates::MakeRuby(claim, 30)->localPosition = {-68, 2, 0};
  // Both fields point to the same object, so hiding or moving it through one affects the other.
  dialog->claimTr = claim;
  dialog->claimButton = claim;
  return dialog;
}

// Does nothing when the screen has no DialogController.
void OpenExtraWordDialog() {
  if (DialogController::instance)
    DialogController::instance->ShowDialog(DialogType::ExtraWord, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

}  // namespace Lumora::GameEconomy
