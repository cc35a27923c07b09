#pragma once
// The puzzle on the board and the records it keeps of itself (its found rows, wheel order,
// bonus words, hints and clock): a journey level's under its position, a daily puzzle's under its
// date. A journey level keeps its found rows only while it is the frontier; a daily puzzle
// keeps them until it is solved.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/level_position.h"

namespace Lumora {

struct PuzzleSlot {
  LevelPosition position;
  std::optional<std::int64_t> dailyDay;  // set for a daily puzzle

  // The puzzle the run is playing (GameState's current position or daily day).
  static PuzzleSlot Current();
  bool IsDaily() const { return dailyDay.has_value(); }

  std::vector<int> WheelOrder() const;
  void SetWheelOrder(const std::vector<int>& indexes) const;
  std::vector<std::string> BonusWords() const;
  bool SetBonusWords(const std::vector<std::string>& words) const;
  int HintsUsed() const;
  void AddHintUsed() const;

  // Whether found rows are kept for it now, and the kept rows (empty when none are kept).
  bool KeepsProgress() const;
  std::vector<std::string> Progress() const;
  bool SetProgress(const std::vector<std::string>& progress) const;
  // Clears the seconds on its clock too.
  void ClearProgress() const;
  // The seconds its clock had run, kept and forgotten with its found rows (0 when none are kept).
  int SecondsPlayed() const;
  void SetSecondsPlayed(int seconds) const;

  friend bool operator==(const PuzzleSlot&, const PuzzleSlot&) = default;
};

}  // namespace Lumora
