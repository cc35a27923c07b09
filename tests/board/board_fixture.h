#pragma once
// A headless game screen around the board: the canvas, the board rectangle, the word
// preview, the praise banner, the "already found" banner, the bonus-word collector, the fly layer,
// fake services (memory preference store, recording audio) and a controller that counts completions.
// Frames are stepped by hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/bonus/extra_word.h"
#include "board/level/board_templates.h"
#include "board/level/cell.h"
#include "board/level/compliment.h"
#include "board/level/game_config.h"
#include "board/level/line_word.h"
#include "board/level/main_controller.h"
#include "board/level/mono_utils.h"
#include "board/level/word_region.h"
#include "board/swipe/text_preview.h"
#include "engine/animator.h"
#include "engine/engine.h"
#include "engine/fake_services.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "storage/game_state.h"
#include "storage/prefs.h"
#include "support/process_state.h"

namespace Lumora::BoardTest {

inline constexpr float FRAME = 1.f / 60.f;

class CountingController : public MainController {
 public:
  int completions = 0;
  std::function<void()> onComplete;  // looks at the board at the moment it is told
  void OnComplete() override {
    ++completions;
    if (onComplete) onComplete();
  }
};

struct Position {
  int world = 0, subWorld = 0, level = 0;
};

class BoardFixture : public ::testing::Test, protected FakeServices {
 protected:
  // Distinct preview colours, so each judgement is visible in the pill's colour.
  static constexpr Color DEFAULT_COLOR = Color::Rgb(255, 255, 255);
  static constexpr Color ANSWER_COLOR = Color::Rgb(0, 200, 0);
  static constexpr Color EXIST_COLOR = Color::Rgb(0, 0, 200);
  static constexpr Color WRONG_COLOR = Color::Rgb(200, 0, 0);
  static constexpr Color UNTOUCHED_COLOR = Color::Rgb(10, 20, 30);

  BoardFixture() {
    ConfigController::Config = GameConfig{};
    Testing::ResetProcessState();
    SetFrontier({0, 0, 0});
    SetCurrent({0, 0, 0});

    canvas = engine.CreateObject("Canvas");
    canvas->localScale = {0.0125f, 0.0125f, 1};
    canvas->localPosition = {-3, -5, 0};

    GameObject* utilsObject = engine.CreateObject("MonoUtils", canvas);
    monoUtils = utilsObject->AddComponent<MonoUtils>();
    monoUtils->cell = BoardTemplates::MakeCell;
    monoUtils->lineWord = BoardTemplates::MakeLineWord;

    preview = TextPreview::Create(canvas, {240, 345, 0}, 56);
    preview->defaultColor = DEFAULT_COLOR;
    preview->answerColor = ANSWER_COLOR;
    preview->existColor = EXIST_COLOR;
    preview->wrongColor = WRONG_COLOR;

    compliment = Compliment::Create(canvas, 240, 620);
    if (compliment->sprites.empty()) compliment->sprites.push_back([](ShapePainter&) {});
    banner = BoardTemplates::MakeWordAlreadyFoundBanner(canvas, {240, 560, 0});

    boardObject = engine.CreateObject("Board", canvas);
    boardObject->pivot = {0, 0};
    boardObject->size = {440, 340};
    boardObject->localPosition = {20, 390, 0};
    board = boardObject->AddComponent<WordRegion>();
    board->textPreview = preview;
    board->compliment = compliment;
    board->WordAlreadyFound = banner;

    controller = engine.CreateObject("Controller")->AddComponent<CountingController>();
    extraWord = engine.CreateObject("BonusWords", canvas)->AddComponent<ExtraWord>();

    // Created last so it draws above everything.
    monoUtils->textFlyTransform = engine.CreateObject("FlyLayer", canvas);
    engine.Step(FRAME);
  }

  ~BoardFixture() override {
    ConfigController::Config = GameConfig{};
    Testing::ResetProcessState();
  }

  static void SetFrontier(Position p) {
    Prefs::SetUnlockedWorld(p.world);
    Prefs::SetUnlockedSubWorld(p.subWorld);
    Prefs::SetUnlockedLevel(p.level);
  }
  static void SetCurrent(Position p) {
    GameState::currentWorld = p.world;
    GameState::currentSubWorld = p.subWorld;
    GameState::currentLevel = p.level;
  }

  void Load(const std::string& answers, const std::string& validWords = "") {
    board->Load(GameLevel{"abcdefg", answers, validWords});
  }

  // Submits a word the way the swipe does: press (fade in, default colour), then judge.
  void Spell(const std::string& word) {
    preview->FadeIn();
    preview->SetText(word);
    board->CheckAnswer(word);
  }

  void StepSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) engine.Step(FRAME);
  }

  Color PreviewColor() const { return preview->backgroundRT->GetComponent<Image>()->color; }

  LineWord* Row(size_t i) const { return board->lines.at(i); }

  // What a row shows: its letters, '.' for an empty cell.
  static std::string Shown(const LineWord* row) {
    std::string shown;
    for (const Cell* cell : row->cells) shown += cell->letterText->text.empty() ? "." : cell->letterText->text;
    return shown;
  }

  static std::vector<std::string> StoredProgress() { return Prefs::GetLevelProgress(); }

  Engine engine;
  std::vector<std::string>& sounds = audio.played;  // clip names, in the order played
  GameObject* canvas = nullptr;
  MonoUtils* monoUtils = nullptr;
  TextPreview* preview = nullptr;
  Compliment* compliment = nullptr;
  GameObject* banner = nullptr;
  GameObject* boardObject = nullptr;
  WordRegion* board = nullptr;
  CountingController* controller = nullptr;
  ExtraWord* extraWord = nullptr;
};

}  // namespace Lumora::BoardTest
