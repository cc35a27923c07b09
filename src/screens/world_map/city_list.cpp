/*
 * Shows the cities as a scrolling list grouped by world, and lets keys or taps choose one.
 * CityList::Make creates a CityListView, has it build the objects, and returns the list's root
 * with a function that feeds it keyboard input. Rows are placed by their distance from the top of
 * the content, from RowTop, which scrolling, focus and layout share. A tap and the Enter key both
 * end in CityChoice::Choose. The view is owned by a component on the parent, because the callbacks
 * hold plain pointers to it.
 */
#include "screens/world_map/city_list.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "screens/journey.h"
#include "screens/motion.h"
#include "screens/progress_text.h"
#include "screens/world_map/city_choice.h"
#include "storage/const.h"
#include "storage/level_counts.h"
#include "ui/icons.h"
#include "ui/palette.h"
#include "ui/toast.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
using Journey::LevelState;
constexpr float kListBottom = 0, kListTop = 712;
constexpr float kWorldBand = 58, kRowPitch = 80;
constexpr Vec2 kRowSize{440, 68};
constexpr float kBarWidth = 120;
constexpr int kCities = Const::NUM_NAMED_WORLD * Const::NUM_SUBWORLD;

// Choose finds a row again by this name, so rows must be created with it.
std::string CityObjectName(int index) { return "CityRow" + std::to_string(index); }

// Where a city row sits, down from the top of the list's content.
float RowTop(int index) {
  const int world = index / Const::NUM_SUBWORLD, subWorld = index % Const::NUM_SUBWORLD;
  // Counts the bands down to and including the row's own world, the full worlds above, then the
  // rows above in its world. With five cities to a world, index 7 is world 1, city 2: 2 * 58 + 5 *
  // 80 + 2 * 80 = 676.
  return (world + 1) * kWorldBand + world * Const::NUM_SUBWORLD * kRowPitch + subWorld * kRowPitch;
}
// The bands and rows of every named world, plus 16 of space under the last row. It must change
// together with RowTop.
float ContentHeight() { return Const::NUM_NAMED_WORLD * (kWorldBand + Const::NUM_SUBWORLD * kRowPitch) + 16; }

// The keyboard's focus: a white frame drawn over the row it is on.
GameObject* MakeFocusFrame(GameObject* content) {
  GameObject* frame = MakePanel(content, CityList::kFocusName, {0, 0}, kRowSize, Palette::kWhite.WithAlpha(0), 0);
  frame->GetComponent<Image>()->paint = [](ShapePainter& p) {
    // Half sizes of the frame, 6 larger than the row's on every side: 226 by 40.
    constexpr float r = 20, hx = kRowSize.x / 2 + 6, hy = kRowSize.y / 2 + 6;
    std::vector<Vec2> path;
    // Corner centres run anticlockwise from the upper right, matching the quarter turn that c
    // selects below; another order would cross the outline.
    const Vec2 corners[] = {{hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}, {hx - r, -hy + r}};
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= 6; ++i) {
        // Seven points per corner, 15 degrees apart. Corner 1 runs from 90 to 180 degrees, and the
        // straight sides come from joining one corner's last point to the next one's first.
        const float a = std::numbers::pi_v<float> / 2 * (static_cast<float>(c) + static_cast<float>(i) / 6);
        path.push_back({corners[c].x + std::cos(a) * r, corners[c].y + std::sin(a) * r});
      }
    // Repeats the first point to close the outline.
    path.push_back(path.front());
    p.Polyline(path, 4, Palette::kWhite);
  };
  // Stays hidden until a movement key calls Focus, so players who tap don't see it.
  frame->SetActive(false);
  return frame;
}

class CityListView {
 public:
  CityListView(Engine& engine, GameObject* canvas, Toast* toast) : engine_(engine), canvas_(canvas), toast_(toast) {}

  // Call once, before any other method. The list and its size come first, since bands and rows are
  // parented to its content and placed from its top edge.
  void Build() {
    GameObject* listObject = engine_.CreateObject(CityList::kRootName, canvas_);
    listObject->pivot = {0, 0};
    listObject->localPosition = {0, kListBottom, 0};
    listObject->size = {kScreenWidth, kListTop - kListBottom};
    list_ = listObject->AddComponent<ScrollList>();
    list_->content = engine_.CreateObject("Cities", listObject);
    list_->contentHeight = ContentHeight();
    for (int w = 0; w < Const::NUM_NAMED_WORLD; ++w) MakeWorldBand(w);
    for (int i = 0; i < kCities; ++i) MakeCityRow(i);
    focus_ = MakeFocusFrame(list_->content);
    // Open on the world of the city in progress (the last world when the journey is over),
    // its name at the top.
    focused_ = std::min(Journey::CitiesDone(), kCities - 1);
    // Integer division drops the position within the world: with five cities to a world, index 7
    // gives 5.
    const int firstOfWorld = focused_ / Const::NUM_SUBWORLD * Const::NUM_SUBWORLD;
    // Taking off the band's height brings the world's name to the top edge, not its first row.
    list_->ScrollTo(RowTop(firstOfWorld) - kWorldBand);
    // Copies over the scroll the list settled on, so the content is in place at once.
    list_->content->localPosition.y = list_->scroll;
  }

  // Taps and keys meet here. The index isn't checked, so callers must keep it between 0 and
  // kCities - 1.
  void Choose(int index) {
    GameObject* row = engine_.Find(CityObjectName(index));
    CityChoice::Choose(engine_, index, row, toast_);
  }

  // Takes one movement per call, the first match in the order below, and then Enter or Space, so a
  // choice made in the same call applies to the row just reached.
  void OnKeys(const Input& input) {
    int to = focused_;
    bool moved = true;
    if (input.KeyPressed(Key::Down)) ++to;
    else if (input.KeyPressed(Key::Up)) --to;
    else if (input.KeyPressed(Key::PageDown)) to += Const::NUM_SUBWORLD;
    else if (input.KeyPressed(Key::PageUp)) to -= Const::NUM_SUBWORLD;
    else if (input.KeyPressed(Key::Home)) to = 0;
    else if (input.KeyPressed(Key::End)) to = kCities - 1;
    else moved = false;
    // Moves past either end stop at the first or last city. Focus still runs then, which shows the
    // frame and brings the row back into view.
    if (moved) Focus(std::clamp(to, 0, kCities - 1));
    // Works before the frame has ever shown: the focus starts on the city that Build opened the
    // list at.
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) Choose(focused_);
  }

  int focused() const { return focused_; }

 private:
  void Focus(int index) {
    focused_ = index;
    focus_->SetActive(true);
    focus_->localPosition = {kScreenWidth / 2, RowCentreY(index), 0};
    ShowRow(index, 0.5f);
  }

  // Scrolls so the row is in view, `rowsAbove` rows under the top edge when it has to move.
  void ShowRow(int index, float rowsAbove) {
    // In a list 712 high, a row counts as visible with its top between 58 and 632 from the edge;
    // the first 58 keep room for a world band. Otherwise half a row above asks for a scroll that
    // puts the row 58 + 40 = 98 down.
    const float fromTop = RowTop(index) - list_->scroll;
    if (fromTop < kWorldBand || fromTop + kRowPitch > list_->gameObject().size.y)
      list_->ScrollTo(RowTop(index) - kWorldBand - rowsAbove * kRowPitch);
    list_->content->localPosition.y = list_->scroll;
  }

  // Content y runs down from the list's top edge as the list scrolls up.
  float TopY() const { return list_->gameObject().size.y; }
  // Content y points up while RowTop counts down, hence the subtraction: row 0 has its centre at
  // 712 - 58 - 40 = 614.
  float RowCentreY(int index) const { return TopY() - RowTop(index) - kRowPitch / 2; }

  void MakeWorldBand(int world) {
    // The band lies directly above its world's first row, so its centre is half a band above that
    // row's top: 683 for world 0.
    const float y = TopY() - RowTop(world * Const::NUM_SUBWORLD) + kWorldBand / 2;
    GameObject* band = engine_.CreateObject("World" + std::to_string(world), list_->content);
    band->localPosition = {kScreenWidth / 2, y, 0};
    TextLabel* name =
        MakeLabel(band, "WorldName", WorldName(world), {-kRowSize.x / 2 + 4 + 150, 0}, {300, 34}, 24, Palette::kCream);
    // Left-aligned in a box 300 wide centred at -66, so the text begins at -216, 4 inside the
    // row's edge. The count on the right mirrors this, ending at 216.
    name->alignment = {0, 0.5f};
    int done = 0;
    // Each comparison adds 1 for a finished city and 0 otherwise.
    for (int s = 0; s < Const::NUM_SUBWORLD; ++s) done += Journey::CityStateOf(world, s) == LevelState::Done;
    TextLabel* count = MakeLabel(band, "WorldCount", std::to_string(done) + " / 5 cities", {kRowSize.x / 2 - 4 - 80, 0},
                                 {160, 30}, 16, done == 5 ? Palette::kOrange : Palette::kSoftWhite, false);
    count->alignment = {1, 0.5f};
  }

  void MakeCityRow(int index) {
    const int world = index / Const::NUM_SUBWORLD, subWorld = index % Const::NUM_SUBWORLD;
    // The state is read once, while the row is built, and decides its colours, badge, status text
    // and bar.
    const LevelState state = Journey::CityStateOf(world, subWorld);
    const bool open = state != LevelState::Locked, current = state == LevelState::Current;
    GameObject* row = engine_.CreateObject(CityObjectName(index), list_->content);
    row->localPosition = {kScreenWidth / 2, RowCentreY(index), 0};
    row->size = kRowSize;
    MakePanel(row, "RowShadow", {0, -4}, kRowSize, Palette::kShadow, 18);
    // The rim is 6 larger in all, so 3 shows on each side; its corner radius grows by the same 3,
    // from 18 to 21.
    if (current) MakePanel(row, "RowRim", {0, 0}, kRowSize + Vec2{6, 6}, Palette::kOrange, 21);
    MakePanel(row, "RowFace", {0, 0}, kRowSize,
              current ? Palette::kWhite
              : open  ? Palette::kCream
                      : Palette::kWhite.WithAlpha(0.16f),
              18);

    const Vec2 badgeAt{-kRowSize.x / 2 + 38, 0};
    GameObject* badge = MakeCircle(row, "Badge", badgeAt, 22,
                                   state == LevelState::Done ? Palette::kOrange
                                   : current                 ? Palette::kOrangeDeep
                                                             : Palette::kInk.WithAlpha(0.3f));
    // A finished city gets a check mark, a locked one a lock, and any other its number within the
    // world, counted from 1.
    if (state == LevelState::Done)
      badge->GetComponent<Image>()->paint = [](ShapePainter& p) { Icons::Check(p, 44, Palette::kWhite); };
    else if (!open)
      badge->GetComponent<Image>()->paint = [](ShapePainter& p) {
        Icons::Lock(p, 44, Palette::kCream.WithAlpha(0.7f));
      };
    else
      MakeLabel(row, "Number", std::to_string(subWorld + 1), badgeAt, {44, 44}, 20,
                UiBuilder::CaptionOn(current ? Palette::kOrangeDeep : Palette::kInk.WithAlpha(0.3f)));

    // The current city's name moves up 9 to make room for the bar beneath it. Its box starts at
    // -144, where the bar starts too.
    TextLabel* name =
        MakeLabel(row, "Name", CityName(world, subWorld), {-kRowSize.x / 2 + 76 + 120, current ? 9.f : 0.f}, {240, 34},
                  23, open ? Palette::kInk : Palette::kCream.WithAlpha(Palette::kDimmedTextAlpha));
    name->alignment = {0, 0.5f};
    const int total = Utils::GetNumLevels(world, subWorld), done = Journey::LevelsDone(world, subWorld);
    const std::string status = open ? std::to_string(done) + " / " + std::to_string(total) : "locked";
    TextLabel* progress = MakeLabel(row, "Progress", status, {kRowSize.x / 2 - 20 - 55, 0}, {110, 30}, 18,
                                    state == LevelState::Done ? Palette::kOrangeText
                                    : open                    ? Palette::kInk.WithAlpha(0.75f)
                                                              : Palette::kCream.WithAlpha(Palette::kDimmedTextAlpha),
                                    state != LevelState::Locked);
    progress->alignment = {1, 0.5f};
    if (current) {
      const float left = -kRowSize.x / 2 + 76;
      MakePanel(row, "BarBack", {left + kBarWidth / 2, -15}, {kBarWidth, 8}, Palette::kInk.WithAlpha(0.12f), 4);
      // The share of levels done, so 3 of 12 fills 30 of the 120. Panels are placed by their
      // centre, so the fill sits half its width from the left end.
      const float filled = kBarWidth * static_cast<float>(done) / static_cast<float>(total);
      // With no level done yet, no fill is made at all.
      if (filled > 0) MakePanel(row, "BarFill", {left + filled / 2, -15}, {filled, 8}, Palette::kOrange, 4);
      Motion::Breathe(*badge, 0.08f, 1.4f);
    }
    // Locked rows take the tap too: they answer why.
    row->AddComponent<Button>()->onClick = [this, index] { Choose(index); };
  }

  Engine& engine_;
  GameObject* canvas_;
  Toast* toast_;
  // Null until Build has run, as is the focus frame; the other methods use both without a check.
  ScrollList* list_ = nullptr;
  GameObject* focus_ = nullptr;
  // City index of the keyboard's focus, kept within 0 and kCities - 1 by Build and OnKeys.
  int focused_ = 0;
};

// Keeps the list's view alive with the screen.
class CityListHolder : public Component {
 public:
  // Row buttons and the key function point at the view, so it must live as long as the parent they
  // work under and must not be replaced.
  std::unique_ptr<CityListView> view;
};

}  // namespace

CityList::View CityList::Make(Engine& engine, GameObject* parent, Toast* toast) {
  auto* holder = parent->AddComponent<CityListHolder>();
  holder->view = std::make_unique<CityListView>(engine, parent, toast);
  holder->view->Build();
  CityListView* view = holder->view.get();
  // The root can be looked up because Build has already created it. The returned function must not
  // be called once the parent, and the view with it, is gone.
  return {engine.Find(kRootName), [view](const Input& input) { view->OnKeys(input); }};
}

}  // namespace Lumora
