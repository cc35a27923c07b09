#pragma once
// The economy's pieces of the game screen: the ruby balance, the two hint buttons, the
// bonus-word button with its glow and progress, the "found before" message, and the
// bonus-word dialog it opens.
namespace Lumora {

class ExtraWord;
class GameObject;
class WordRegion;

namespace GameEconomy {
inline constexpr char kHintButtonName[] = "HintButton";
inline constexpr char kSecondHintButtonName[] = "HintVideoButton";
inline constexpr char kBonusButtonName[] = "BonusWordButton";
inline constexpr char kBonusDialogName[] = "ExtraWordDialog";
inline constexpr char kClaimButtonName[] = "ClaimButton";
inline constexpr char kCloseButtonName[] = "CloseButton";
inline constexpr char kExistMessageName[] = "BonusFoundBefore";
inline constexpr char kExistMessageText[] = "Already in your bonus words";

// The balance display in the header's right corner.
GameObject* MakeGameBalance(GameObject* canvas);
// Both hint buttons, acting on `board`.
void MakeHintButtons(GameObject* canvas, WordRegion* board);
// The collector with its button, glow, light and message; the button opens the dialog.
ExtraWord* MakeBonusWords(GameObject* canvas);
// Opens the bonus-word dialog over the game screen (nothing when a dialog is up already).
GameObject* OpenExtraWordDialog(GameObject* canvas);
// Closes it; rubies of a claim still being launched are paid at once.
void CloseExtraWordDialog(GameObject* dialog);
}  // namespace GameEconomy

}  // namespace Lumora
