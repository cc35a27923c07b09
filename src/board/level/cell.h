#pragma once
// One letter square of a board row: hidden (empty background, no text) until revealed,
// then its letter on the revealed background. The reveal of a found word flies the
// letter in from the word preview on a disc of the revealed colour, and the cell turns
// as it lands; a hint only pops it. A letter given before its word is found carries a small
// bulb in its corner, so the player tells a given letter from a found word by shape.
#include <string>

#include "engine/component.h"
#include "engine/math_types.h"

namespace Lumora {

class GameObject;
class Image;
class TextLabel;

class Cell : public Component {
 public:
  TextLabel* letterText = nullptr;   // the plain label; this one flies
  TextLabel* LetterTMPro = nullptr;  // the rich label; always holds the same text
  std::string letter;                // the answer's character at this place
  bool isShown = false;              // the letter has been revealed
  Image* WoodenSprite = nullptr;     // the revealed background
  Vec3 originLetterScale{1, 1, 1};   // the label's resting scale, kept across animations
  Image* emptySprite = nullptr;      // the hidden background
  Image* hintMark = nullptr;         // the corner bulb of a letter given before its word was found

  // Timings and shape of the reveal.
  static constexpr float FLY_SECONDS = 0.2f;
  static constexpr float FLY_CURVE_OFFSET = -0.3f;  // world units; negative bends right
  static constexpr float POP_SCALE = 1.3f;
  static constexpr float POP_SECONDS = 0.15f;       // each way
  static constexpr float CHIP_COEF = 0.86f;         // the flying letter's disc, as a share of the cell
  static constexpr float HINT_MARK_COEF = 0.28f;    // the corner bulb's box, as a share of the cell
  static constexpr float HINT_MARK_OFFSET = 0.27f;  // its centre from the cell's, as a share of the cell

  // Sizes the square, its backgrounds and its labels.
  void Resize(float side);

  // The found-word reveal: the letter flies from the preview into the cell, then pops.
  void Animate();
  // Revealed background and the letter on both labels.
  void ShowText();
  // Revealed at once, without any motion (restoring a saved board).
  void ShowTextInBegining();
  // The letter grows to POP_SCALE and back: the second half of Animate.
  void Pop();
  // A hint reveals this cell where it stands: revealed background, the letter, the pop (no
  // flight from the preview).
  void ShowHint();

  // Shows or hides the corner bulb (a template without one has nothing to show).
  void SetHintMark(bool shown);
  bool HintMarked() const;

  // True while the letter is in flight or popping.
  bool IsAnimating() const { return animating_; }

 protected:
  void OnDestroy() override;

 private:
  void OnMoveToComplete();
  void OnScaleUpComplete();
  void StartPop();
  // Stops any motion and puts the label back home at its resting scale.
  void SettleLetter();
  void SetLabels(const std::string& text);
  GameObject* MakeChip(GameObject* flyLayer, Vec3 from, float startScale);
  void DropChip();
  GameObject* LetterObject() const;

  bool animating_ = false;
  GameObject* chip_ = nullptr;  // the disc under the letter while it flies
};

}  // namespace Lumora
