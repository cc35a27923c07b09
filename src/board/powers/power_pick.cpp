/*
 * Keeps at most one paid power armed and spends it on the row the player taps. Press arms or
 * cancels; OnRowTapped buys through BoardPowers and returns whether it used up the tap, so that
 * the row's button knows whether to show a definition instead. Listeners are told after armed_ has
 * changed.
 */
#include "board/powers/power_pick.h"

#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "board/powers/board_powers.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/widgets.h"
#include "rewards/currency/currency_controller.h"
#include "rewards/shop/shop_prices.h"

namespace Lumora {
namespace {
int PriceOf(Power power) { return power == Power::ChosenLetter ? ShopPrices::kChosenLetter : ShopPrices::kWholeWord; }

// The cell of the row under the pointer, or -1.
int CellUnderPointer(const LineWord& line, Vec2 screenPoint) {
  for (size_t i = 0; i < line.cells.size(); ++i)
    if (ContainsScreenPoint(line.cells[i]->gameObject(), screenPoint)) return static_cast<int>(i);
  return -1;
}
}  // namespace

void PowerPick::Awake() { instance = this; }

void PowerPick::OnDestroy() {
  // A newer instance may have taken the slot; leave that one in place.
  if (instance == this) instance = nullptr;
}

void PowerPick::Tell(const std::string& text) const {
  if (tell) tell(text);
}

void PowerPick::Press(Power power) {
  // Pressing the armed power again cancels it.
  if (armed_ == power) {
    Disarm();
    return;
  }
  if (CurrencyController::GetBalance() < PriceOf(power)) {
    // Also drops the other power if that one was armed.
    Disarm();
    Tell(kNotEnoughText);
    return;
  }
  armed_ = power;
  Tell(power == Power::ChosenLetter ? kPickLetterText : kPickWordText);
  onArmedChanged.Raise();
}

void PowerPick::Disarm() {
  if (!armed_) return;
  armed_.reset();
  onArmedChanged.Raise();
}

bool PowerPick::OnRowTapped(LineWord& line) {
  // False leaves the tap to the row's usual action.
  if (!armed_ || !board) return false;
  using BoardPowers::Outcome;
  Outcome outcome = Outcome::NothingToReveal;
  if (*armed_ == Power::ChosenLetter) {
    const int cell = CellUnderPointer(line, engine().input().PointerPosition());
    if (cell < 0) return true;  // between two cells: no letter was picked
    outcome = BoardPowers::BuyChosenLetter(*board, line, cell);
  } else {
    outcome = BoardPowers::BuyWholeWord(*board, line);
  }
  switch (outcome) {
    case Outcome::Revealed:
      Disarm();
      break;
    case Outcome::NotEnoughRubies:
      Disarm();
      Tell(kNotEnoughText);
      break;
    case Outcome::NothingToReveal:
      // The power stays armed, so the player can pick another target; armed_ is therefore still
      // set when read here.
      Tell(*armed_ == Power::ChosenLetter ? kLetterShownText : kWordFoundText);
      break;
    case Outcome::AlreadyBuying:
      break;
  }
  return true;
}

}  // namespace Lumora
