#pragma once
// The paid powers beside the free hints: a chosen letter (the hidden cell the player taps next)
// and a whole word (the row the player taps next). The power button arms the pick; the next
// tap on a row buys and reveals, or says why not. Pressing the armed power again puts it away.
#include <functional>
#include <optional>
#include <string>

#include "engine/action.h"
#include "engine/component.h"

namespace Lumora {

class LineWord;
class WordRegion;

enum class Power { ChosenLetter, WholeWord };

class PowerPick : public Component {
 public:
  static inline PowerPick* instance = nullptr;

  static constexpr char kPickLetterText[] = "Tap a hidden letter to reveal it";
  static constexpr char kPickWordText[] = "Tap a word to reveal it";
  static constexpr char kNotEnoughText[] = "Not enough rubies: the shop has ways to earn more";
  static constexpr char kLetterShownText[] = "That letter is already showing";
  static constexpr char kWordFoundText[] = "That word is already found";

  WordRegion* board = nullptr;
  // What the player is told (the screen shows it as a toast).
  std::function<void(const std::string&)> tell;
  // Raised when the armed power changes (the buttons show which one is armed).
  Action<> onArmedChanged;

  std::optional<Power> Armed() const { return armed_; }
  // The power button's action: arms it (saying what to tap), or puts it away when armed.
  // Without the rubies for it nothing is armed and the player is told so.
  void Press(Power power);
  void Disarm();
  // A tap on a row while armed: buys the power for that row and reveals. True when the tap
  // was the pick's (it does not also open the word's meaning).
  bool OnRowTapped(LineWord& line);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Tell(const std::string& text) const;

  std::optional<Power> armed_;
};

}  // namespace Lumora
