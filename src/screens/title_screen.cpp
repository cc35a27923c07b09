/*
 * Builds the title screen on one canvas out of UiBuilder parts: logo tiles, a ring of letters, the
 * progress line, three buttons and the ruby balance. BuildTitleScreen adds TitleController to the
 * same canvas, where it hands lifecycle events on to ScreenLifecycle and reads the keyboard. The
 * Play button and the Enter or Space key end in the same call, SceneFlow::PlayFrontier. The dialog
 * layer is made near the end, and before HomeServices, which needs its controller.
 */
#include "screens/title_screen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.h"
#include "engine/scene_drawer.h"
#include "engine/sound.h"
#include "engine/widgets.h"
#include "rewards/ruby_templates.h"
#include "ui/palette.h"
#include "screens/progress_text.h"
#include "ui/icons.h"
#include "screens/scene_flow.h"
#include "services/home_services.h"
#include "screens/sound_setting.h"
#include "screens/screen_lifecycle.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_layer.h"
#include "ui/ui_builder.h"

namespace Lumora {
namespace {

using namespace UiBuilder;
constexpr Vec2 kTitleRubyBalance{76, 766};  // the top-left corner; the sound switch has the right

// Enter plays (the back key asks whether to quit, through the screen's dialogs).
class TitleController : public Component {
 protected:
  void Awake() override { ScreenLifecycle::OnControllerCreated(); }
  void Start() override { ScreenLifecycle::OnScreenStarted(); }
  void OnApplicationPause(bool paused) override { ScreenLifecycle::OnAppPaused(paused); }
  void Update() override {
    const Input& input = engine().input();
    // While a dialog shows, the keys belong to it; without this return, an Enter meant for the
    // dialog would also start play behind it. A null instance counts as no dialog.
    if (DialogController::instance && DialogController::instance->IsDialogShowing()) return;
    if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Space)) SceneFlow::PlayFrontier(engine());
  }
};

void MakeLogo(GameObject* canvas) {
  const std::string name = "LUMORA";
  constexpr float kTile = 62, kGap = 8, kY = 610;
  // Centre of the first tile, chosen so the whole row is centred: six tiles and five gaps span 6 *
  // 62 + 5 * 8 = 412, which gives 240 - 206 + 31 = 65 and puts the last tile at 415.
  const float startX = kScreenWidth / 2 - (name.size() * kTile + (name.size() - 1) * kGap) / 2 + kTile / 2;
  for (size_t i = 0; i < name.size(); ++i) {
    const float x = startX + i * (kTile + kGap);
    const float lift = (i % 2 == 0) ? 6.f : -6.f;
    GameObject* tile = MakePanel(canvas, "LogoShadow", {x, kY + lift - 5}, {kTile, kTile}, Palette::kShadow, 12);
    tile->localRotation = (i % 2 == 0) ? 4.f : -4.f;
    GameObject* face = MakePanel(canvas, "LogoTile", {x, kY + lift}, {kTile, kTile},
                                 i == 0 ? Palette::kOrange : Palette::kCream, 12);
    // Shadow and face are siblings, so the tilt has to be copied; the letter is a child of the
    // face and turns with it.
    face->localRotation = tile->localRotation;
    TextLabel* letter = MakeLabel(face, "LogoLetter", std::string(1, name[i]), {0, 0}, {kTile, kTile}, 40,
                                  i == 0 ? Palette::kWhite : Palette::kInk);
    (void)letter;
  }
  MakeLabel(canvas, "Tagline", "a word journey around the world", {kScreenWidth / 2, 535}, {440, 30}, 19,
            Palette::kSoftWhite, false);
}

void MakeWheelOrnament(GameObject* canvas) {
  constexpr Vec2 kCentre{kScreenWidth / 2, 372};
  constexpr float kRadius = 110;
  MakeCircle(canvas, "OrnamentDisc", kCentre, kRadius + 20, Palette::kWhite.WithAlpha(0.14f));
  const std::string letters = "WORDS";
  for (size_t i = 0; i < letters.size(); ++i) {
    // Five letters stand 72 degrees apart, starting at 90 (the top) and going anticlockwise, as y
    // runs up: the second is at 162 degrees, to the upper left.
    const float a = (90.f + i * 360.f / letters.size()) * std::numbers::pi_v<float> / 180.f;
    const Vec2 p{kCentre.x + std::cos(a) * kRadius * 0.72f, kCentre.y + std::sin(a) * kRadius * 0.72f};
    // Alpha 0 hides the disc behind the other letters, so the first one alone stands out.
    MakeCircle(canvas, "OrnamentLetterBack", p, 28, i == 0 ? Palette::kOrange : Palette::kWhite.WithAlpha(0.0f));
    MakeLabel(canvas, "OrnamentLetter", std::string(1, letters[i]), p, {56, 56}, 38,
              i == 0 ? Palette::kWhite : Palette::kCream);
  }
}

void MakeSoundButton(GameObject* canvas) {
  GameObject* button = MakeIconButton(canvas, "SoundButton", {kScreenWidth - kHeaderBackButton.x, kHeaderBackButton.y},
                                      kRoundButtonSize, SoundSetting::IsOn() ? Icons::SoundOn : Icons::SoundOff, nullptr,
                                      ClickSound::LeftToAction);
  // Set after creation because the action needs the button's own pointer to swap the icon. What
  // Toggle returns is taken as the new state.
  button->GetComponent<Button>()->onClick = [button] {
    SetIcon(button, kRoundButtonSize, SoundSetting::Toggle() ? Icons::SoundOn : Icons::SoundOff);
    Sound::PlayButton();  // after switching, so turning sound on is heard
  };
}

}  // namespace

void BuildTitleScreen(Engine& engine) {
  GameObject* canvas = MakeCanvas(engine);
  MakeBackground(canvas);
  MakeLogo(canvas);
  MakeWheelOrnament(canvas);
  // The text is read once, while the screen is being built.
  MakeLabel(canvas, "Progress", FrontierText(), {kScreenWidth / 2, 222}, {440, 30}, 20, Palette::kCream, false);
  MakeButton(canvas, "PlayButton", "PLAY", {kScreenWidth / 2, 160}, {220, 70}, Palette::kOrange,
             [&engine] { SceneFlow::PlayFrontier(engine); });
  MakeButton(canvas, "CitiesButton", "CITIES", {kScreenWidth / 2, 78}, {170, 52}, Palette::kGlow,
             [&engine] { SceneFlow::ShowCities(engine); });
  MakeSoundButton(canvas);
  RubyTemplates::MakeRubyBalance(canvas, kTitleRubyBalance);
  canvas->AddComponent<TitleController>();
  DialogController* dialogs = DialogLayer::Create(canvas, nullptr);
  // The controller is captured by pointer, which is why the callback is set once the layer exists.
  dialogs->onBackKey = [dialogs] { dialogs->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING); };
  HomeServices::Add(canvas, *dialogs);
}

}  // namespace Lumora
