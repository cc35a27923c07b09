/*
 * Shows one city of the journey at a time, on a page that is emptied and drawn again at each turn.
 * The builder counts the stamped cities for the header, then gives a controller on the canvas
 * ownership of the journal, so that the button and key callbacks have a live object to act on.
 * Buttons and keys all end in Open, which splits a flat city index into world and sub-world, reads
 * the journey, stamps and stars for it, and fills the page. Progress is only read here.
 */
#include "screens/journal_screen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/cities/city_facts.h"
#include "engine/engine.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/journey/city_stamps.h"
#include "screens/journey.h"
#include "screens/milestones/stamp_art.h"
#include "screens/progress_text.h"
#include "screens/scene_flow.h"
#include "screens/screen_controller.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "storage/level_stars.h"
#include "ui/city_art/city_backdrop.h"
#include "ui/dialog_look.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/text_block.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
// Pages are numbered by one flat index, 0 to kCities - 1, running through the cities of a world
// before going on to the next world.
constexpr int kCities = Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD;
constexpr Vec2 kPageCentre{kScreenWidth / 2, 390};
constexpr Vec2 kPageSize{440, 600};
constexpr Vec2 kPicture{384, 216};
constexpr float kNight = 1, kMorning = 0;

// Reads the stars of each level afresh, so a page shows the totals as they stand when it is
// opened.
int StarsOfCity(int world, int subWorld) {
  int stars = 0;
  for (int level = 0; level < Utils::GetNumLevels(world, subWorld); ++level)
    stars += LevelStars::Of(world, subWorld, level);
  return stars;
}

class Journal {
 public:
  Journal(Engine& engine, GameObject* canvas) : engine_(engine), canvas_(canvas) {}

  // Has to run before any turn or key: the page and the number label made here are null until
  // then, and Open writes to both.
  void Build() {
    page_ = engine_.CreateObject(JournalScreen::kPageName, canvas_);
    page_->localPosition = {kPageCentre.x, kPageCentre.y, 0};
    page_->size = kPageSize;
    MakeIconButton(canvas_, JournalScreen::kPreviousButton, {40, kPageCentre.y - kPageSize.y / 2 - 44}, 52, Icons::Back,
                   [this] { Turn(-1); });
    GameObject* next =
        MakeIconButton(canvas_, JournalScreen::kNextButton, {kScreenWidth - 40, kPageCentre.y - kPageSize.y / 2 - 44},
                       52, Icons::Back, [this] { Turn(1); });
    // There is one arrow icon, so the next button is the Back icon turned half round.
    next->localRotation = 180;
    pageNumber_ = MakeLabel(canvas_, "PageNumber", "", {kScreenWidth / 2, kPageCentre.y - kPageSize.y / 2 - 44},
                            {200, 30}, 18, Palette::kCream);
    // The count of finished cities is also the index of the city being played, as it counts those
    // before it. Once the journey is over the count equals kCities, one past the last page, so it
    // is held at kCities - 1.
    Open(std::min(Journey::CitiesDone(), kCities - 1));
  }

  // Home and End go straight to Open, so they make no sound and redraw the page even when it is
  // already the one shown.
  void OnKeys(const Input& input) {
    if (input.KeyPressed(Key::Right) || input.KeyPressed(Key::Down)) Turn(1);
    else if (input.KeyPressed(Key::Left) || input.KeyPressed(Key::Up)) Turn(-1);
    else if (input.KeyPressed(Key::Home)) Open(0);
    else if (input.KeyPressed(Key::End)) Open(kCities - 1);
  }

  int shown() const { return shown_; }

 private:
  void Turn(int by) {
    // At either end the clamp gives back the page already shown, and the turn stops there without
    // a sound or a redraw.
    const int to = std::clamp(shown_ + by, 0, kCities - 1);
    if (to == shown_) return;
    Sound::Play("pop");
    Open(to);
  }

  void Open(int city) {
    shown_ = city;
    // Only the children go: the page object keeps its place and size and takes the new city's
    // parts.
    for (GameObject* child : page_->children()) engine_.Destroy(child);
    // With five cities to a world, city 7 is world 1, sub-world 2, both counted from zero.
    const int world = city / Const::NUM_SUBWORLD, subWorld = city % Const::NUM_SUBWORLD;
    const Journey::LevelState state = Journey::CityStateOf(world, subWorld);
    // Two separate sources: the stamp picks the night picture and the stamp art, while the
    // journey's state picks the veil, the line and the footer.
    const bool stamped = CityStamps::IsStamped(city), reached = state != Journey::LevelState::Locked;
    const Cities::CityFacts& facts = Cities::FactsOf(world, subWorld);
    MakePanel(page_, "PageShadow", {0, -8}, kPageSize, Palette::kShadow, 24);
    MakePanel(page_, "PageFace", {0, 0}, kPageSize, Palette::kCream, 24);
    MakeLabel(page_, "PageWorld", WorldName(world) + "  \xC2\xB7  CITY " + std::to_string(subWorld + 1) + " OF 5",
              {0, 268}, {400, 22}, kSmallestText, Palette::kOrangeText);
    MakeLabel(page_, "PageCity", CityName(world, subWorld), {0, 236}, {400, 40}, 32, Palette::kInk);
    MakeLabel(page_, "PageCountry", std::string(facts.country), {0, 204}, {400, 24}, 17, Palette::kInk.WithAlpha(0.7f),
              false);
    GameObject* picture = CityArt::MakePicture(page_, "PagePicture", {0, 72}, kPicture,
                                               CityArt::SceneAt(world, subWorld, stamped ? kNight : kMorning));
    // The veil is a child of the picture, so {0, 0} centres it there and the equal size covers it
    // exactly.
    if (!reached) MakePanel(picture, "Unvisited", {0, 0}, kPicture, Palette::kCream.WithAlpha(0.6f), 0);
    if (stamped) StampArt::Make(page_, JournalScreen::kStampName, kPicture.x / 2 - 40, -28, CityName(world, subWorld));
    DialogLook::MakeParagraph(page_, "PageLine", reached ? std::string(facts.line) : "Not visited yet.", {0, -150}, 19);
    const int levels = Utils::GetNumLevels(world, subWorld);
    std::string footer;
    if (state == Journey::LevelState::Locked) footer = "The journey has not come this far yet";
    else {
      footer = std::to_string(Journey::LevelsDone(world, subWorld)) + " of " + std::to_string(levels) +
               " levels  \xC2\xB7  " + std::to_string(StarsOfCity(world, subWorld)) + " of " +
               std::to_string(levels * LevelStars::kMost) + " stars";
    }
    MakeLabel(page_, "PageFooter", footer, {0, -250}, {400, 24}, 16, Palette::kOrangeText);
    pageNumber_->text = std::to_string(city + 1) + " / " + std::to_string(kCities);
  }

  Engine& engine_;
  GameObject* canvas_;
  GameObject* page_ = nullptr;
  TextLabel* pageNumber_ = nullptr;
  // Flat index of the page on show, written only by Open; Turn counts from it.
  int shown_ = 0;
};

// Keeps the journal alive with the screen.
class JournalController : public ScreenController {
 public:
  std::unique_ptr<Journal> journal;
};

}  // namespace

void BuildJournalScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  int stamped = 0;
  for (int city = 0; city < kCities; ++city) stamped += CityStamps::IsStamped(city) ? 1 : 0;
  MakeHeader(canvas, "Travel journal", std::to_string(stamped) + " of " + std::to_string(kCities) + " cities stamped",
             [&engine] { SceneFlow::ShowHome(engine); });
  // The journal is stored in the controller before Build hands out callbacks that capture it.
  auto* controller = canvas->AddComponent<JournalController>();
  controller->journal = std::make_unique<Journal>(engine, canvas);
  controller->journal->Build();
  MakeScreenDialogs(canvas, [&engine] { SceneFlow::ShowHome(engine); });
  // A plain pointer is enough for the key callback, since the controller that holds the callback
  // also owns the journal.
  Journal* journal = controller->journal.get();
  controller->onKeys = [journal](const Input& input) { journal->OnKeys(input); };
}

}  // namespace Lumora
