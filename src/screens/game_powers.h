#pragma once
// The game screen's paid powers: the chosen-letter and whole-word buttons above the free
// hints, each with its price; the pick they arm on the board; and the shop, opened from the
// ruby balance.
namespace Lumora {

class GameObject;
class WordRegion;

namespace GamePowers {
inline constexpr char kChosenLetterButton[] = "ChosenLetterButton";
inline constexpr char kWholeWordButton[] = "WholeWordButton";
// The ring round the armed power's button.
inline constexpr char kArmedRing[] = "PowerArmedRing";

void Add(GameObject* canvas, WordRegion* board);
}  // namespace GamePowers

}  // namespace Lumora
