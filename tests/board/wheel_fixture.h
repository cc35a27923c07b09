#pragma once
// The board fixture plus the wheel: the centre point where the game screen puts it, the
// letter template, the wheel and the swipe input, and helpers that drive the pointer.
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "board/level/social_region.h"
#include "board/swipe/line_drawer.h"
#include "board/wheel/pan.h"
#include "board/wheel/wheel_templates.h"
#include "engine/input_event.h"

namespace Lumora::WheelTest {

class WheelFixture : public BoardTest::BoardFixture {
 protected:
  WheelFixture() {
    // The swipe ignores the pointer while either is set; no test may inherit them.
    ClearBlockers();
    monoUtils->NewLetterObjectDrevak = WheelTemplates::NewLetter;
    centerPoint = engine.CreateObject("CenterPoint", canvas);
    centerPoint->localPosition = WheelLook::CENTRE;
    centerPoint->localScale = {WheelLook::SCALE, WheelLook::SCALE, 1};
    WheelTemplates::CreateDisc(centerPoint);
    pan = engine.CreateObject("Pan", canvas)->AddComponent<Pan>();
    pan->centerPoint = centerPoint;
    pan->textPreview = preview;
    drawer = engine.CreateObject("LineDrawer")->AddComponent<LineDrawer>();
    drawer->textPreview = preview;
    engine.Step(BoardTest::FRAME);
  }

  ~WheelFixture() override { ClearBlockers(); }

  static void ClearBlockers() { SocialRegion::isShowing = false; }

  // The game screen's order: the wheel first, then the board; letters land a frame later.
  void LoadLevel(const GameLevel& level) {
    pan->Load(level);
    board->Load(level);
    engine.Step(BoardTest::FRAME);
  }

  Vec2 SlotScreen(int slot) const {
    return engine.camera().WorldToScreen((*pan->letterPositions)[static_cast<size_t>(slot)]);
  }
  // The first slot (from `from` on) that shows `letter`.
  int SlotOf(char letter, int from = 0) const {
    const size_t at = pan->panWord.find(letter, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
  }

  void Press(Vec2 p) { Frame(PointerDown{p.x, p.y}); }
  void MoveTo(Vec2 p) { Frame(PointerMove{p.x, p.y}); }
  void Release(Vec2 p) { Frame(PointerUp{p.x, p.y}); }
  void Key(Lumora::Key key, char letter = 0) { Frame(KeyDown{key, letter}); }
  void Type(const std::string& letters) {
    for (char c : letters) Key(Lumora::Key::Other, c);
  }
  // Presses on the first slot, drags through the others, stays pressed.
  void DragThrough(const std::vector<int>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (i == 0) Press(SlotScreen(slots[i]));
      else MoveTo(SlotScreen(slots[i]));
    }
  }
  void Frame(const InputEvent& event) {
    engine.input().Push(event);
    engine.Step(BoardTest::FRAME);
  }

  std::vector<int> Selected() const { return *drawer->currentIndexes; }
  float PreviewAlpha() const { return preview->content->GetComponent<CanvasGroup>()->alpha; }

  GameObject* centerPoint = nullptr;
  Pan* pan = nullptr;
  LineDrawer* drawer = nullptr;
  std::vector<int>& letterSteps = audio.letterSteps;  // each letter blip's place in the word
};

}  // namespace Lumora::WheelTest
