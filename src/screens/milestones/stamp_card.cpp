/*
 * Builds the card that stamps a finished city and pays its prize. Make assembles it hidden, Show
 * adds the stamp's pop-in and the sound, and Close pays before handing over to Dialog::Close. The
 * button and the keys both end in Close, so payment has a single path. The city index set in Make
 * selects the sound and tells Close what to stamp.
 */
#include "screens/milestones/stamp_card.h"

#include <string>

#include "content/cities/city_facts.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/journey/city_stamps.h"
#include "screens/milestones/stamp_art.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "storage/const.h"
#include "ui/access/access_settings.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr Vec2 kCard{390, 500};
constexpr Vec2 kPicture{300, 180};
constexpr float kNight = 1;
constexpr int kConfettiBits = 36;
constexpr float kRubySize = 30, kRubyGap = 8, kAmountBox = 320;

// Bits of colour falling over the card; still, where the player asked for less motion.
void MakeConfetti(GameObject* root) {
  GameObject* confetti = root->engine().CreateObject(StampCard::kConfettiName, root);
  const Color colours[] = {Palette::kRuby, Palette::kOrange, Palette::kStar, Palette::kPreviewAnswer, Palette::kGlow};
  for (int i = 0; i < kConfettiBits; ++i) {
    // Fixed multipliers scatter the bits the same way each time, with x from 16 to 463 and y from
    // 560 to 789. Bit 4, for example, lands at x = 16 + 548 % 448 = 116.
    const float x = 16.f + static_cast<float>((i * 137) % 448);
    const float y = 560.f + static_cast<float>((i * 71) % 230);
    GameObject* bit = MakePanel(confetti, "Bit", {x, y}, {9, 15}, colours[i % 5], 2);
    bit->localRotation = static_cast<float>((i * 47) % 180);
    // Down and out of the screen, so nothing is left lying over the card.
    if (!AccessSettings::ReduceMotion()) Motion::Fall(*bit, 0.1f * static_cast<float>(i % 7), y + 20);
  }
}

}  // namespace

StampCard* StampCard::Make(GameObject* parent, int city) {
  // Splits the running city index: 2 * NUM_SUBWORLD + 3 gives world 2, sub-world 3.
  const int world = city / Const::NUM_SUBWORLD, subWorld = city % Const::NUM_SUBWORLD;
  const bool worldDone = CityStamps::IsWorldsLast(city);
  GameObject* root = parent->engine().CreateObject("StampCard", parent);
  root->SetActive(false);
  auto* card = root->AddComponent<StampCard>();
  card->city_ = city;
  GameObject* face = DialogLook::MakeWindow(root, *card, kCard, worldDone ? WorldName(world) + " done!" : "Stamped!");
  CityArt::MakePicture(face, "Postcard", {0, 88}, kPicture, CityArt::SceneAt(world, subWorld, kNight));
  // Centred at x = 126, y = 18, the stamp covers the picture's lower right corner and overhangs it
  // by 22 units on the right and 26 below.
  StampArt::Make(face, "Stamp", kPicture.x / 2 - 24, 18, CityName(world, subWorld));
  MakeLabel(face, "City", CityName(world, subWorld), {0, -34}, {340, 36}, 28, Palette::kInk);
  DialogLook::MakeMessage(face, "Place",
                          std::string(Cities::FactsOf(world, subWorld).country) + "  \xC2\xB7  " + WorldName(world),
                          {0, -64}, 17);
  GameObject* prize = root->engine().CreateObject(kPrizeName, face);
  prize->localPosition = {0, -110, 0};
  GameObject* ruby = RubyTemplates::MakeRuby(prize, kRubySize);
  // A world's last city lists both prizes separately instead of adding them up.
  const std::string amount = worldDone ? "+" + std::to_string(CityStamps::kCityPrize) + "  +" +
                                             std::to_string(CityStamps::kWorldPrize) + " for the world"
                                       : "+" + std::to_string(CityStamps::kCityPrize);
  TextLabel* label = MakeLabel(prize, "Amount", amount, {0, 0}, {kAmountBox, 34}, 26, Palette::kRubyDeep);
  label->alignment = {0, 0.5f};
  // The ruby, then the amount after it, the pair centred on the card.
  const float left = -(kRubySize + kRubyGap + label->PreferredWidth()) / 2;
  ruby->localPosition = {left + kRubySize / 2, 0, 0};
  label->gameObject().localPosition = {left + kRubySize + kRubyGap + kAmountBox / 2, 0, 0};
  DialogLook::MakeButton(face, kCollectButton, "COLLECT", {0, -182}, Palette::kOrange, [card] {
    card->PlayButton();
    card->Close();
  });
  if (worldDone) MakeConfetti(root);
  return card;
}

void StampCard::Show() {
  Dialog::Show();
  // Dialog::Show may leave the card unshown; then neither the pop-in nor the sound should play.
  if (!isShowing) return;
  // The stamp starts at 1.8 times its size and shrinks onto the picture 0.15 seconds after the
  // card's own opening time.
  if (GameObject* stamp = gameObject().FindChild(DialogLook::kCardName)->FindChild("Stamp"))
    Motion::PopIn(*stamp, DialogLook::kShowSeconds + 0.15f, 1.8f);
  Sound::Play(CityStamps::IsWorldsLast(city_) ? AudioClip::kSting : AudioClip::kBonus);
}

void StampCard::Close() {
  // The flag is set before paying, so closing again cannot pay twice. Paying must precede
  // Dialog::Close, since the closing event makes JourneyMilestones look for the next unstamped
  // city.
  if (!paid_) {
    paid_ = true;
    GameObject* prize = gameObject().FindChild(DialogLook::kCardName)->FindChild(kPrizeName);
    CityStamps::StampAndPay(city_, prize);
  }
  Dialog::Close();
}

void StampCard::Update() {
  const Input& input = engine().input();
  if (!isShowing || !PointerAllowed(gameObject())) return;
  // Calls this class's Close, so the keys pay the prize just as the button does.
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) Close();
}

}  // namespace Lumora
