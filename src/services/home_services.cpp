#include "services/home_services.h"

#include "config/external_pages.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "services/remote/update_app_manager.h"
#include "services/review/information_and_rate_us.h"
#include "services/review/show_rate_dialog.h"
#include "ui/dialog_controller.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::HomeServices {
namespace {

using namespace UiBuilder;

void StarIcon(ShapePainter& painter, float size) { Icons::Star(painter, 0, 0, size * 0.34f); }

// The header sits on the lightest part of the background, where its own blue would vanish.
constexpr Color kHeaderButton = Palette::kGlow;  // white reads on it (5.8:1)

}  // namespace

GameObject* AddInformationButton(GameObject* parent, Vec2 centre, DialogController& dialogs) {
  return MakeButton(parent, kInfoButton, "i", centre, {kRoundButtonSize, kRoundButtonSize}, kHeaderButton, [&dialogs] {
    dialogs.ShowDialog(InformationAndRateUs::Make(dialogs), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  });
}

GameObject* AddRateButton(GameObject* parent, Vec2 centre) {
  auto* rate = parent->AddComponent<ShowRateDialog>();
  GameObject* button = MakeButton(parent, kRateButton, "", centre, {kRoundButtonSize, kRoundButtonSize}, kHeaderButton,
                                  [rate] { rate->Show(); });
  SetIcon(button, kRoundButtonSize, StarIcon);
  // Rating leads to the store page; without one the button would do nothing.
  button->SetActive(ExternalPages::HasStorePage());
  return button;
}

void Add(GameObject* canvas, DialogController& dialogs) {
  AddInformationButton(canvas, kHeaderBackButton, dialogs);
  AddRateButton(canvas, {kScreenWidth - kHeaderBackButton.x - kRoundButtonSize - 14, kHeaderBackButton.y});
  UpdateAppManager::Create(dialogs);
}

}  // namespace Lumora::HomeServices
