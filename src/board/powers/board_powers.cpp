/*
 * Turns a paid power into a purchase. Each function first refuses when there is nothing to reveal,
 * then hands Purchase::Buy a callback that reveals, counts and ends in CheckGameComplete. The
 * result becomes an Outcome, and the sound plays only for Revealed.
 */
#include "board/powers/board_powers.h"

#include <string>

#include "board/level/cell.h"
#include "board/level/line_word.h"
#include "board/level/word_region.h"
#include "board/spoken/spoken_board.h"
#include "engine/sound.h"
#include "rewards/shop/purchase.h"
#include "rewards/shop/shop_prices.h"
#include "storage/play_statistics.h"

namespace Lumora::BoardPowers {
namespace {
Outcome FromPurchase(Purchase::Result result) {
  switch (result) {
    case Purchase::Result::Bought:
      return Outcome::Revealed;
    case Purchase::Result::NotEnoughRubies:
      return Outcome::NotEnoughRubies;
    case Purchase::Result::AlreadyBuying:
      return Outcome::AlreadyBuying;
  }
  // Reached only by a value that no case lists; it is reported as nothing bought.
  return Outcome::AlreadyBuying;
}
}  // namespace

Outcome BuyChosenLetter(WordRegion& board, LineWord& line, int cellIndex) {
  // The range is tested before the cell is read.
  if (cellIndex < 0 || cellIndex >= static_cast<int>(line.cells.size()) || line.cells[cellIndex]->isShown)
    return Outcome::NothingToReveal;
  // Copied before the callback changes the row, so SayHint gets the earlier state.
  const std::string before = line.GetProgress();
  const Outcome outcome = FromPurchase(Purchase::Buy(ShopPrices::kChosenLetter, [&] {
    line.ShowCell(static_cast<size_t>(cellIndex));
    SpokenBoard::SayHint(line, before);
    PlayStatistics::CountChosenLetter();
    // Must follow the reveal: it saves the progress and tests whether every row is found.
    board.CheckGameComplete();
  }));
  if (outcome == Outcome::Revealed) Sound::Play(WordRegion::LETTER_REVEALED_SOUND);
  return outcome;
}

Outcome BuyWholeWord(WordRegion& board, LineWord& line) {
  if (line.isShown) return Outcome::NothingToReveal;
  const Outcome outcome = FromPurchase(Purchase::Buy(ShopPrices::kWholeWord, [&] {
    line.ShowRemaining();
    PlayStatistics::CountWholeWord();
    board.CheckGameComplete();
  }));
  if (outcome == Outcome::Revealed) Sound::Play(WordRegion::LETTER_REVEALED_SOUND);
  return outcome;
}

}  // namespace Lumora::BoardPowers
