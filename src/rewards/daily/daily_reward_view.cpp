/*
 * Builds the objects of the rewards table, hidden, and leaves their behaviour to the manager.
 * Build lays out the table, an empty parent for the cells and the reward panel, then stores them
 * in the manager's fields with the colours, the texts and a cell maker. No cell exists until the
 * manager calls that maker; MakeCell then returns a RewardComponents whose pointers the manager
 * uses to paint the day's state. Presses travel the other way, through callbacks holding a
 * reference to the manager, so it must be alive whenever a button is pressed.
 */
#include "rewards/daily/daily_reward_view.h"

#include <cmath>
#include <numbers>

#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/sorting_layer.h"
#include "engine/widgets.h"
#include "rewards/currency/ruby_templates.h"
#include "rewards/currency/win_animarion_sounds.h"
#include "rewards/currency/win_animation_controller.h"
#include "rewards/daily/daily_rewards_manager.h"
#include "rewards/daily/reward_components.h"
#include "ui/dialog.h"
#include "ui/palette.h"
#include "ui/pointer_words.h"
#include "ui/ui_builder.h"

namespace Lumora::DailyRewardView {
namespace {

constexpr Vec2 kTableCentre{240, 420};
constexpr Vec2 kTableSize{450, 500};
constexpr Vec2 kCellSize{128, 164};
// Three cells and two gaps take 3 × 128 + 2 × 14 = 412 of the table's width of 450, so larger
// values soon need a wider table.
constexpr float kCellGap = 14;
constexpr Vec2 kPanelSize{360, 330};

constexpr Color kClaimed = Color::Rgb(0xC9, 0xE4, 0xC5);
constexpr Color kToday = Color::Rgb(0xFF, 0xD9, 0x7A);
constexpr Color kLocked = Color::Rgb(0xCF, 0xC8, 0xBA);
constexpr Color kGlowBorder = Color::Rgb(0xFF, 0xB3, 0x1A);
constexpr Color kStrip = Palette::kCream;

// Where day k's cell sits on the table (three to a row).
Vec2 CellCentre(int k) {
  // Days count from 1, hence k - 1. Day 5 gives column 1 and row 1, so its centre is (0, 64 - 178)
  // = (0, -114); day 1 gives (-142, 64).
  const int column = (k - 1) % 3;
  const int row = (k - 1) / 3;
  return {(column - 1) * (kCellSize.x + kCellGap), 64 - row * (kCellSize.y + kCellGap)};
}

// A disc with a gem on it: a day's picture, and the panel's.
GameObject* MakeRewardImage(GameObject* parent, Vec2 centre, float radius) {
  // The disc is what callers get, so the colour the manager sets per day lands on it and leaves
  // the gem on top unchanged.
  GameObject* disc = UiBuilder::MakeCircle(parent, "RewardImage", centre, radius, Palette::kCream);
  RubyTemplates::MakeRuby(disc, radius * 1.2f);
  return disc;
}

RewardComponents* MakeCell(GameObject* row, int& made) {
  // Counted before use, so the first call after a reset to 0 makes day 1; the caller's counter
  // keeps the place between calls.
  ++made;
  const Vec2 centre = CellCentre(made);
  // The cell's parts, back to front: the glowing border of today, the face, the rest.
  GameObject* cell = row->engine().CreateObject("Day" + std::to_string(made), row);
  cell->localPosition = {centre.x, centre.y, 0};
  cell->size = kCellSize;
  auto* parts = cell->AddComponent<RewardComponents>();
  parts->button = cell->AddComponent<Button>();
  // Being 12 larger than the face, the border shows 6 on each side, which still fits inside the
  // gap of 14 between cells.
  parts->TodaysRewardGlowBorder =
      UiBuilder::MakePanel(cell, "TodaysRewardGlowBorder", {0, 0}, kCellSize + Vec2{12, 12}, kGlowBorder, 24);
  GameObject* face = UiBuilder::MakePanel(cell, "Face", {0, 0}, kCellSize, kLocked, 18);
  parts->RewardBGImage = face->GetComponent<Image>();
  // The spinner gets an object of its own, so its turning leaves the picture and texts upright.
  GameObject* glow = UiBuilder::MakePanel(cell, "GlowRotate", {0, 6}, {92, 92}, Palette::kWhite.WithAlpha(0.35f), 14);
  parts->GlowRotate = glow->AddComponent<GlowSpinner>();
  parts->DayNumber = UiBuilder::MakeLabel(cell, "DayNumber", "", {0, 60}, {kCellSize.x, 30}, 22, Palette::kInk);
  parts->RewardImage = MakeRewardImage(cell, {0, 6}, 34);
  GameObject* strip = UiBuilder::MakePanel(cell, "ButtomBG", {0, -58}, {kCellSize.x - 16, 36}, kStrip, 14);
  parts->ButtomBG = strip->GetComponent<Image>();
  parts->RewardText =
      UiBuilder::MakeLabel(strip, "RewardText", "", {0, 0}, {kCellSize.x - 16, 36}, 22, Palette::kRubyDeep);
  // Sits on the cell itself, unlike the spinner, so the whole cell rocks with its children.
  parts->ShakeAnimator = cell->AddComponent<CellShaker>();
  return parts;
}

// The panel's appear animation, played each time it shows: the card swells into place with a
// wobble, and the wobble's sound starts as it does (an event of the animation).
void AddAppearAnimation(GameObject& panelRoot, GameObject& card) {
  constexpr float kAppearSeconds = 0.35f, kWobbleAt = 0.05f;
  auto* sounds = panelRoot.AddComponent<WinAnimarionSounds>();
  auto* appear = panelRoot.AddComponent<Animator>();
  appear->AddState({"Appear", kAppearSeconds, "Idle"});
  appear->AddState({"Idle", 0, ""});
  appear->AddEvent({"Appear", kWobbleAt, [sounds] { sounds->PlayWobbleSound(); }});
  appear->onAnimate = [&card](const std::string& state, float t) {
    const bool appearing = state == "Appear";
    // Eases out from 0.85 to full size: t = 0.5 gives 0.85 + 0.15 × 0.75 = 0.9625, and t = 1 gives
    // 1.
    const float grow = appearing ? 0.85f + 0.15f * (1 - (1 - t) * (1 - t)) : 1.f;
    card.localScale = {grow, grow, 1};
    // One and a half swings that shrink to nothing: t = 0.5 gives 4 × -1 × 0.5 = -2 degrees. Idle
    // sets exactly 0, so no tilt is left over.
    card.localRotation = appearing ? 4.f * std::sin(t * 3.f * std::numbers::pi_v<float>) * (1 - t) : 0.f;
  };
}

}  // namespace

void Build(GameObject* canvas, DailyRewardsManager& manager) {
  Engine& engine = canvas->engine();
  GameObject* root = engine.CreateObject("DailyRewards", canvas);
  root->sortingLayer = SortingLayer::Dialogs;
  root->size = {UiBuilder::kScreenWidth, UiBuilder::kScreenHeight};
  // Shown as a dialog of the screen's stack: dimmed behind, alone under the pointer.
  auto* dialog = root->AddComponent<Dialog>();
  GameObject* table = UiBuilder::MakePanel(root, "DailyRewardTable", kTableCentre, kTableSize, Palette::kCream, 28);
  dialog->title = UiBuilder::MakeLabel(table, "Title", "Daily Rewards", {0, kTableSize.y / 2 - 40}, {kTableSize.x, 44},
                                       32, Palette::kInk);
  UiBuilder::MakeLabel(table, "Subtitle", "Come back every day for more rubies", {0, kTableSize.y / 2 - 76},
                       {kTableSize.x, 26}, 17, Palette::kInkVeil, false);
  GameObject* cells = engine.CreateObject("Cells", table);
  UiBuilder::MakeLabel(table, "TapHint", PointerWords::PressCapital() + " today's reward to claim it",
                       {0, -kTableSize.y / 2 + 26}, {kTableSize.x, 26}, 17, Palette::kInkVeil, false);

  GameObject* panelRoot = UiBuilder::MakePanel(table, "WinObject", {0, 0}, {kTableSize.x, kTableSize.y},
                                               Palette::kShadow.WithAlpha(0.5f), 28);
  panelRoot->AddComponent<Button>();  // the table's cells stay out of reach under the panel
  GameObject* card = UiBuilder::MakePanel(panelRoot, "Card", {0, 0}, kPanelSize, Palette::kCream, 26);
  UiBuilder::MakeLabel(card, "Title", "Today's reward", {0, 130}, {kPanelSize.x, 40}, 28, Palette::kInk);
  // The manager finds this through WinObject, so it belongs on the panel's root; without it a
  // claim pays at once and shows no panel.
  auto* panel = panelRoot->AddComponent<WinAnimationController>();
  AddAppearAnimation(*panelRoot, *card);
  panel->ItemImage = MakeRewardImage(card, {0, 50}, 50);
  panel->AmountText = UiBuilder::MakeLabel(card, "AmountText", "", {0, -22}, {kPanelSize.x, 40}, 28, Palette::kRuby);
  GameObject* x2 = UiBuilder::MakeButton(card, "Claimx2Button", "Claim x2", {-82, -108}, {150, 56}, Palette::kRibbon,
                                         [&manager] { manager.ClaimX2Pressed(); });
  UiBuilder::MakeButton(card, "CloseButton", "Close", {82, -108}, {150, 56}, Palette::kOrange,
                        [&manager] { manager.CloseRewards(); });
  TextLabel* notAvailable = UiBuilder::MakeLabel(card, "AdNotAvailableText", "No video available right now", {0, -66},
                                                 {kPanelSize.x, 24}, 17, Palette::kInkVeil, false);
  // Hidden until Claim x2 is pressed with no video loaded; the manager then shows it and closes
  // the rewards 3 seconds later.
  notAvailable->gameObject().SetActive(false);
  panelRoot->SetActive(false);

  manager.DailyRewardTable = root;
  manager.RewardParent = cells;
  // The counter lives inside the stored function. After six cells it starts over, so a table built
  // again begins at day 1 instead of placing a seventh cell in a third row.
  manager.RewardObject = [made = 0](GameObject* parent) mutable {
    if (made >= DailyRewardsManager::DAYS) made = 0;
    return MakeCell(parent, made);
  };
  manager.DailyImages = {Color::Rgb(0xFF, 0xF4, 0xDE), Color::Rgb(0xFF, 0xEC, 0xC8), Color::Rgb(0xFF, 0xE3, 0xB0),
                         Color::Rgb(0xFF, 0xDA, 0x9C), Color::Rgb(0xFF, 0xD0, 0x88), Color::Rgb(0xFF, 0xC6, 0x74)};
  // Display text only: the amount paid is day × RUBIES_PER_DAY, so day 3 shows "15" and pays 3 ×
  // 5. Change both together.
  manager.RewardValues = {"5", "10", "15", "20", "25", "30"};
  manager.AdNotAvailableText = &notAvailable->gameObject();
  manager.WinObject = panelRoot;
  manager.Claimx2Button = x2->GetComponent<Button>();
  manager.ClaimedColor = kClaimed;
  manager.TodaysColor = kToday;
  manager.LockedColor = kLocked;
  root->SetActive(false);
}

}  // namespace Lumora::DailyRewardView
