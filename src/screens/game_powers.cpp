/*
 * Builds the two paid power buttons and connects them to a PowerPick placed on the board's object.
 * A press goes to PowerPick::instance with the button's power; when the armed power changes, the
 * pick's event moves or hides one shared ring. Add also gives the pick its board and a toast for
 * its messages.
 */
#include "screens/game_powers.h"

#include <string>

#include "board/level/word_region.h"
#include "board/powers/power_pick.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/shop/shop_dialog.h"
#include "rewards/shop/shop_prices.h"
#include "screens/game_screen_layout.h"
#include "ui/access/screen_controls.h"
#include "ui/access/spoken_name.h"
#include "ui/access/spoken_text.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora::GamePowers {
namespace {
using namespace UiBuilder;
constexpr Vec2 kBadgeSize{54, 22};
constexpr float kBadgeDrop = 30;  // on the button's lower edge, like the hints' "Free"

void AddPriceBadge(GameObject* button, int price) {
  MakePanel(button, "PriceBadge", {0, -kBadgeDrop}, kBadgeSize, Palette::kRubyDeep, kBadgeSize.y / 2);
  // The ruby's centre lands at -15 and the number's at 8, so the pair sits inside the badge, which
  // spans -27 to 27.
  RubyTemplates::MakeRuby(button, kBadgeSize.y - 6)->localPosition = {-kBadgeSize.x / 2 + 12, -kBadgeDrop, 0};
  MakeLabel(button, "PriceText", std::to_string(price), {8, -kBadgeDrop + 1}, {34, kBadgeSize.y}, kSmallestText,
            Palette::kWhite);
}

GameObject* MakePowerButton(GameObject* canvas, const char* name, Vec2 at, void (*icon)(ShapePainter&, float),
                            Power power, int price) {
  GameObject* button = MakeIconButton(canvas, name, at, kRoundButtonSize, icon, [power] {
    // The pick is created after the buttons, so it is looked up at press time; without one the
    // press is ignored.
    if (PowerPick::instance) PowerPick::instance->Press(power);
  });
  AddPriceBadge(button, price);
  // The spoken label is derived from the object's name, so renaming a button also changes what is
  // read aloud.
  SpokenName::Set(*button, SpokenText::WithRubies(ScreenControls::LabelFromName(name), price));
  return button;
}
}  // namespace

void Add(GameObject* canvas, WordRegion* board) {
  namespace Layout = GameScreenLayout;
  GameObject* letter = MakePowerButton(canvas, kChosenLetterButton, Layout::kChosenLetterButton, Icons::ChosenLetter,
                                       Power::ChosenLetter, ShopPrices::kChosenLetter);
  GameObject* word = MakePowerButton(canvas, kWholeWordButton, Layout::kWholeWordButton, Icons::WholeWord,
                                     Power::WholeWord, ShopPrices::kWholeWord);
  // The ring's radius is 6 more than the button's, so it shows around the rim. It starts hidden,
  // as nothing is armed yet.
  GameObject* ring = MakeCircle(canvas, kArmedRing, {0, 0}, kRoundButtonSize / 2 + 6, Palette::kStar);
  ring->GetComponent<Image>()->shape = Shape::Ring;
  ring->GetComponent<Image>()->ringWidth = 4;
  ring->SetActive(false);

  auto* pick = board->gameObject().AddComponent<PowerPick>();
  pick->board = board;
  Toast* toast = Toast::Create(canvas);
  pick->tell = [toast](const std::string& text) { toast->Show(text); };
  pick->onArmedChanged.Subscribe([pick, ring, letter, word] {
    const auto armed = pick->Armed();
    ring->SetActive(armed.has_value());
    // Ring and buttons are all children of the canvas, so a button's local position can be copied
    // as it is. A power other than ChosenLetter puts the ring on the whole-word button, so a third
    // power would need its own case.
    if (armed) ring->localPosition = (*armed == Power::ChosenLetter ? letter : word)->localPosition;
  });
  ShopDialog::MakeBalanceOpen(canvas->engine());
}

}  // namespace Lumora::GamePowers
