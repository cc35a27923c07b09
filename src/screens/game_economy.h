#pragma once
// The economy's pieces of the game screen: the ruby balance, the two hint buttons, the
// bonus-word button with its glow and progress, the "found before" message, and the
// bonus-word dialog it opens.
namespace Lumora {

class Dialog;
class ExtraWord;
class GameObject;
class WordRegion;

namespace GameEconomy {
inline constexpr char kHintButtonName[] = "HintButton";
inline constexpr char kSecondHintButtonName[] = "HintVideoButton";
inline constexpr char kBonusButtonName[] = "BonusWordButton";
inline constexpr char kBonusDialogName[] = "ExtraWordDialog";
inline constexpr char kClaimButtonName[] = "ClaimButton";
inline constexpr char kExistMessageName[] = "BonusFoundBefore";
inline constexpr char kExistMessageText[] = "Already in your bonus words";

// The label template a bonus word flies in (MonoUtils::letter).
GameObject* MakeFlyingWord(GameObject* parent);
// The balance display in the header's right corner.
GameObject* MakeGameBalance(GameObject* canvas);
// Both hint buttons, acting on `board`.
void MakeHintButtons(GameObject* canvas, WordRegion* board);
// The collector with its button, glow, light and message; the button opens the dialog.
ExtraWord* MakeBonusWords(GameObject* canvas);
// The template of the ExtraWord dialog slot.
Dialog* MakeExtraWordDialog(GameObject* parent);
// The bonus-word button's action: the dialog, unless another dialog is up.
void OpenExtraWordDialog();
}  // namespace GameEconomy

}  // namespace Lumora
