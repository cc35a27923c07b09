/*
 * Builds and runs the card that welcomes the player to a city. Make assembles it hidden from the
 * city's facts and picture and returns it for the caller to show. After that the button or
 * Update's key check closes it.
 */
#include "screens/milestones/arrival_card.h"

#include <string>

#include "content/cities/city_facts.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/progress_text.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/dialog_look.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {
using namespace UiBuilder;
constexpr Vec2 kCard{390, 520};
constexpr Vec2 kPicture{310, 170};
constexpr float kMorning = 0;
}  // namespace

ArrivalCard* ArrivalCard::Make(GameObject* parent, int world, int subWorld) {
  GameObject* root = parent->engine().CreateObject("ArrivalCard", parent);
  root->SetActive(false);
  auto* card = root->AddComponent<ArrivalCard>();
  GameObject* face = DialogLook::MakeWindow(root, *card, kCard, "Welcome to");
  card->title->fontSize = 20;
  card->title->color = Palette::kOrangeText;
  card->title->gameObject().localPosition.y = kCard.y / 2 - 36;
  MakeLabel(face, "City", CityName(world, subWorld), {0, kCard.y / 2 - 76}, {350, 44}, 36, Palette::kInk);
  const Cities::CityFacts& facts = Cities::FactsOf(world, subWorld);
  DialogLook::MakeMessage(face, "Place", std::string(facts.country) + "  \xC2\xB7  " + WorldName(world),
                          {0, kCard.y / 2 - 110}, 17);
  CityArt::MakePicture(face, "Postcard", {0, 28}, kPicture, CityArt::SceneAt(world, subWorld, kMorning));
  card->message = DialogLook::MakeParagraph(face, "Line", std::string(facts.line), {0, -110}, 19);
  DialogLook::MakeButton(face, kGoButton, "LET'S GO", {0, -196}, Palette::kOrange, [card] {
    card->PlayButton();
    card->Close();
  });
  return card;
}

// Enter and Space count only while the card is showing and PointerAllowed accepts it, so keys
// pressed at other times do not close it.
void ArrivalCard::Update() {
  const Input& input = engine().input();
  if (!isShowing || !PointerAllowed(gameObject())) return;
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) Close();
}

}  // namespace Lumora
