/*
 * Builds the consent and age panels on a canvas and connects them to one PrivacyPolicyManager. The
 * manager is created first because the button and slider callbacks capture it; the builders then
 * store the panels, labels, slider and OK button in its public fields. From there control runs the
 * other way: the manager's Start picks a panel, and presses and slider moves call back into the
 * manager.
 */
#include "services/privacy/privacy_panels.h"

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/service_context.h"
#include "engine/widgets.h"
#include "services/privacy/privacy_policy_manager.h"
#include "ui/access/spoken_name.h"
#include "ui/dialog_look.h"
#include "ui/focus_ring.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora::PrivacyPanels {
namespace {

using namespace UiBuilder;

constexpr Vec2 kCardSize{432, 640};
// Positions on a card are measured from its centre with y growing upwards, so the top edge is at
// 320 and a title at kCardTop - 56 sits at 264.
constexpr float kCardTop = kCardSize.y / 2;
constexpr float kSliderWidth = 320;

// Keep both lists the same length: BuildConsent picks one with a conditional expression inside a
// range-for, and arrays of different sizes would decay to pointers there and not compile. The
// browser list borrows the third entry of this one, so the order matters as well.
const char* const kConsentParagraphs[] = {
    "Lumora keeps your progress, rubies and settings in a small file on this computer. That is "
    "all it stores.",
    "Nothing leaves this machine unless analytics or remote settings addresses are set in the "
    "game's settings file. Out of the box, none are.",
    "The videos you can watch for rubies and hints are the game's own, played right here.",
};
// The same, where the game is a web page: the browser keeps what it stores, for this site.
const char* const kBrowserConsentParagraphs[] = {
    "Lumora keeps your progress, rubies and settings in this browser, in the storage it gives "
    "this site. That is all it stores.",
    "Nothing leaves this device unless analytics or remote settings addresses are set in the "
    "site's settings file. Out of the box, none are.",
    kConsentParagraphs[2],
};

// A full-screen veil with a cream card on it, hidden until the manager shows it.
GameObject* MakeCard(GameObject* canvas, const char* name, float height) {
  // The veil covers the screen and is centred on it, which makes the card's centre the origin for
  // whatever the builders add to the returned panel.
  GameObject* panel = canvas->engine().CreateObject(name, canvas);
  panel->localPosition = {kScreenWidth / 2, kScreenHeight / 2, 0};
  panel->size = {kScreenWidth, kScreenHeight};
  panel->AddComponent<Image>()->color = Palette::kBackgroundDeep.WithAlpha(0.9f);
  MakePanel(panel, "CardShadow", {0, -8}, {kCardSize.x, height}, Palette::kShadow, 28);
  MakePanel(panel, "Card", {0, 0}, {kCardSize.x, height}, Palette::kCream, 28);
  panel->SetActive(false);
  return panel;
}

// `y` is the middle of the block, not its top. `lines` sets the height of the object, 24 for each
// line, and the text may wrap to another number of lines.
TextBlock* MakeParagraph(GameObject* panel, const char* name, const char* text, float y, float lines) {
  GameObject* object = panel->engine().CreateObject(name, panel);
  object->localPosition = {0, y, 0};
  // Leaves a margin of 32 on either side of the card: 432 - 64 = 368.
  object->size = {kCardSize.x - 64, 24 * lines};
  auto* block = object->AddComponent<TextBlock>();
  block->fontSize = 18;
  block->lineHeight = 24;
  block->color = Palette::kInk.WithAlpha(0.82f);
  block->SetText(text);
  return block;
}

void BuildConsent(GameObject* canvas, PrivacyPolicyManager* manager) {
  GameObject* panel = MakeCard(canvas, kConsentPanelName, kCardSize.y);
  MakeLabel(panel, "Title", "Before you play", {0, kCardTop - 56}, {kCardSize.x - 40, 44}, 32, Palette::kInk);
  MakeLabel(panel, "Subtitle", "What the game keeps, and where", {0, kCardTop - 94}, {kCardSize.x - 40, 26}, 18,
            Palette::kOrangeText);
  // Each paragraph sits under the one before, however many lines it wrapped to.
  float top = kCardTop - 124;
  int index = 0;
  for (const char* text : ServiceContext::Current().inBrowser ? kBrowserConsentParagraphs : kConsentParagraphs) {
    TextBlock* block = MakeParagraph(panel, ("Paragraph" + std::to_string(index++)).c_str(), text, 0, 4);
    // The height comes from the wrapped lines, so the block is made at y 0 and moved once they are
    // known. With four lines it is 4 * 24 = 96: the first paragraph starts at 320 - 124 = 196, has
    // its middle at 148, and the next one starts at 196 - 96 - 18 = 82.
    const float height = static_cast<float>(block->lines().size()) * block->lineHeight;
    block->gameObject().localPosition.y = top - height / 2;
    top -= height + 18;
  }
  MakeButton(panel, "PolicyLink", "Read the privacy policy", {0, -kCardTop + 168}, {300, 48}, Palette::kGlow,
             [manager] { manager->PrivacyPolicyClicked(); });
  MakeButton(panel, "Accept", "Accept and play", {0, -kCardTop + 88}, {300, 64}, Palette::kOrange, [manager] {
    manager->AcceptPressed();
  })->AddComponent<FocusFirst>();  // Enter accepts
  // The manager's Start shows the consent panel through this pointer and skips a null one.
  manager->PrivacyPolicyPanel = panel;
}

// This card is shorter than the consent card, so it has its own height and top edge, 240 above the
// centre. The labels made here keep their first texts until SliderValueChanged replaces them.
void BuildAge(GameObject* canvas, PrivacyPolicyManager* manager) {
  constexpr float kHeight = 480, kTop = kHeight / 2;
  GameObject* panel = MakeCard(canvas, kAgePanelName, kHeight);
  MakeLabel(panel, "Title", "How old are you?", {0, kTop - 56}, {kCardSize.x - 40, 44}, 30, Palette::kInk);
  MakeParagraph(panel, "Why", "Players 13 and under see no videos.", kTop - 104, 2);
  manager->AgeText = MakeLabel(panel, "AgeText", "", {0, 40}, {200, 80}, 64, Palette::kOrangeDeep);
  manager->AgeCategorieType =
      MakeLabel(panel, "AgeCategory", "Move the slider", {0, -14}, {300, 28}, 20, Palette::kInk.WithAlpha(0.7f), false);

  GameObject* sliderObject = panel->engine().CreateObject("AgeSlider", panel);
  sliderObject->localPosition = {0, -74, 0};
  sliderObject->size = {kSliderWidth, 48};
  auto* slider = sliderObject->AddComponent<Slider>();
  // Heard as the age and what it counts as, not as how far along the track the knob stands.
  sliderObject->AddComponent<SpokenName>()->value = [manager] {
    // Uses the same rounding and categories as the labels, so the knob at 30 is heard as "30,
    // Adult".
    return std::to_string(manager->SliderAge()) + ", " + PrivacyPolicyManager::CategoryOf(manager->SliderAge());
  };
  // The value passed in is ignored: the manager reads the slider itself through AgeSlider.
  slider->onValueChanged = [manager](float) { manager->SliderValueChanged(); };
  // The track and the knob follow the slider's value.
  auto* look = sliderObject->AddComponent<Image>();
  look->color = Palette::kCream.WithAlpha(0);
  // Painted from the current value, with no copy to keep in step. At 0.5 the orange part is 160
  // wide and the knob stands at -160 + 160 = 0, the middle of the track.
  look->paint = [slider](ShapePainter& painter) {
    painter.FillRect({-kSliderWidth / 2, -4}, {kSliderWidth, 8}, Palette::kInk.WithAlpha(0.15f), 4);
    painter.FillRect({-kSliderWidth / 2, -4}, {kSliderWidth * slider->value, 8}, Palette::kOrange, 4);
    const Vec2 knob{-kSliderWidth / 2 + kSliderWidth * slider->value, 0};
    painter.FillCircle({knob.x, knob.y - 3}, 19, Palette::kShadow);
    painter.FillCircle(knob, 18, Palette::kOrangeDeep);
    painter.FillCircle(knob, 12, Palette::kCream);
  };
  // Has to come before SetSliderAge, which without a slider would store the age and leave the knob
  // where it is.
  manager->AgeSlider = slider;
  manager->SetSliderAge(manager->ageMin);
  // An arrow key moves it a year.
  if (manager->ageMax > manager->ageMin) slider->keyStep = 1.f / static_cast<float>(manager->ageMax - manager->ageMin);
  manager->AgeOkayButton = MakeButton(panel, "AgeOkay", "OK", {0, -kTop + 70}, {200, 60}, Palette::kOrange,
                                      [manager] { manager->AgeOkayPressed(); });
  // Hidden until SliderValueChanged switches it on, so the starting age cannot be confirmed
  // without touching the slider.
  manager->AgeOkayButton->SetActive(false);
  manager->AgeScreen = panel;
}

}  // namespace

// The manager gets an object of its own, since both panels start inactive and it has to run to
// show one of them.
PrivacyPolicyManager* Build(GameObject* canvas) {
  GameObject* holder = canvas->engine().CreateObject("Privacy", canvas);
  auto* manager = holder->AddComponent<PrivacyPolicyManager>();
  BuildConsent(canvas, manager);
  BuildAge(canvas, manager);
  return manager;
}

}  // namespace Lumora::PrivacyPanels
