#pragma once
// Recorded input, one form for every source of scripted play: an event and the frame it is
// taken in (0 = the run's first frame). The autoplayer, test fixtures and benchmarks queue
// their drags as recorded input, `lumora --record` writes a play's input in it and
// `lumora --replay` feeds it back.
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/input_event.h"
#include "engine/math_types.h"

namespace Lumora {

class Input;

struct RecordedInput {
  long frame = 0;
  InputEvent event;
};

// Recorded input waiting for its frame. The engine feeds what is due into the input queue at
// the start of each frame; an event whose frame has passed goes in at once, order kept.
class InputScript {
 public:
  // Events go in frame order; one for an earlier frame than the last queued waits behind it.
  void Add(RecordedInput input) { pending_.push_back(std::move(input)); }
  void Add(const std::vector<RecordedInput>& inputs) { pending_.insert(pending_.end(), inputs.begin(), inputs.end()); }
  // Pushes every event due by `frame` into `input`.
  void FeedDue(long frame, Input& input);
  bool Empty() const { return pending_.empty(); }
  std::size_t PendingCount() const { return pending_.size(); }
  // The frame of the last event queued, or none.
  std::optional<long> LastFrame() const;
  void Clear() { pending_.clear(); }

 private:
  std::deque<RecordedInput> pending_;
};

// Key names as SDL spells them ("Escape", "Return", "A"), for recordings.
struct KeyNames {
  // The name a recording gives the key; empty for keys it does not record (letters go as text).
  static std::string_view Name(Key key);
  // The key press a name stands for: a letter key ("A") is that letter typed; none when the
  // name is no key the game knows.
  static std::optional<KeyDown> Named(std::string_view name);
};

// A finger's drag: a press at the first point in `firstFrame`, a glide to each next point over
// `framesPerMove` frames (one move a frame), and, when `lift`, a release at the last point on
// the frame after. One point makes a tap: press, then release on the next frame.
std::vector<RecordedInput> RecordedDrag(const std::vector<Vec2>& points, long firstFrame, int framesPerMove,
                                        bool lift = true);

}  // namespace Lumora
