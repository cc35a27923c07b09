#pragma once
// The board told in words: what the level-start sentence and the reading key say about the rows,
// taken from the rows as they stand.
#include <string>
#include <vector>

#include "ui/access/spoken_text.h"

namespace Lumora {

class LineWord;
class WordRegion;

namespace SpokenBoard {
// Each row, in board order: found, or its length with the letters hints have shown.
std::vector<SpokenText::RowReading> Rows(const WordRegion& board);
// The lengths of the rows still to find.
std::vector<int> HiddenLengths(const WordRegion& board);
int WordsLeft(const WordRegion& board);
// Says which letter a hint showed in `row`, whose saved progress was `progressBefore`.
void SayHint(const LineWord& row, const std::string& progressBefore);
// Says the whole board (the reading key).
void Read(const WordRegion& board);
// Says where the level starts: the city, the level, the wheel's letters, the words to find.
void SayLevelStart(const WordRegion& board, const std::string& city, int levelNumber, const std::string& wheelLetters);
}  // namespace SpokenBoard

}  // namespace Lumora
