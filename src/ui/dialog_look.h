#pragma once
// How every dialog of the game looks and moves: a cream card with a soft shadow, a title
// and a message in ink, pill buttons in the palette's colours, and the one animator every
// dialog shares (states "Idle", "Show", "Hide"; triggers "show" and "hide").
#include <functional>
#include <string>

#include "engine/math_types.h"

namespace Lumora {

class Dialog;
class GameObject;
class TextBlock;
class TextLabel;

namespace DialogLook {
inline constexpr const char* kShowState = "Show";
inline constexpr const char* kHideState = "Hide";
inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.2f;
inline constexpr const char* kCardName = "Card";
inline constexpr Vec2 kCardCentre{240, 430};
inline constexpr Vec2 kButtonSize{170, 60};
inline constexpr float kCardCorner = 28;

// The dialog's object (full screen, so its card can sit anywhere) with its card, animator
// and a title label, under `parent`. Returns the card; `dialog` gets its animator, hide clip
// and title.
GameObject* MakeWindow(GameObject* root, Dialog& dialog, Vec2 cardSize, const std::string& titleText);
// A single-line label in the message style.
TextLabel* MakeMessage(GameObject* card, const std::string& name, const std::string& text, Vec2 centre,
                       float fontSize = 21);
// A paragraph in the message style, wrapped to the card's width, centred on `centre`.
TextBlock* MakeParagraph(GameObject* card, const std::string& name, const std::string& text, Vec2 centre,
                         float fontSize = 20);
// Grows the card, once its message is set, to a message of more than two lines: the face and
// shadow grow, what sits above the message moves up and what sits below moves down.
void FitToMessage(Dialog& dialog);
// A pill button on the card; the dialog's own handler plays the button sound.
GameObject* MakeButton(GameObject* card, const std::string& name, const std::string& text, Vec2 centre, Color color,
                       std::function<void()> onClick, Vec2 size = kButtonSize);
// A small round close button in the card's top-right corner.
GameObject* MakeCloseButton(GameObject* card, Dialog& dialog, Vec2 cardSize);
}  // namespace DialogLook

}  // namespace Lumora
