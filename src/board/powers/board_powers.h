#pragma once
// Buying a paid power on the board: the rubies and the revealed letters (the level's saved
// progress, a completed level, the statistics) are one purchase.
namespace Lumora {

class LineWord;
class WordRegion;

namespace BoardPowers {

enum class Outcome {
  Revealed,
  NotEnoughRubies,
  NothingToReveal,  // the cell or the row is already showing: nothing bought
  AlreadyBuying,    // a purchase was made this frame already
};

// Reveals the hidden cell `cellIndex` of `line` for ShopPrices::kChosenLetter.
Outcome BuyChosenLetter(WordRegion& board, LineWord& line, int cellIndex);
// Reveals every hidden cell of `line` for ShopPrices::kWholeWord.
Outcome BuyWholeWord(WordRegion& board, LineWord& line);

}  // namespace BoardPowers
}  // namespace Lumora
