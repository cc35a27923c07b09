#pragma once
// What a round shape leaves on each row of the canvas — its soft rim as one alpha a pixel and
// the run between the rims, filled or left alone — kept while the shape is drawn in the same
// place frame after frame, so a still screen works out no distances at all. Anything that
// moves is a new entry; entries unused through a whole frame are dropped at its end.
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/math_types.h"

namespace Lumora {

struct ShapeRows {
  struct Row {
    int y;
    int begin, middleBegin, middleEnd, end;  // rims [begin, middleBegin) and [middleEnd, end)
    std::uint32_t firstAlpha;                // into alphas, left rim then right rim
  };
  bool fillsMiddle = true;        // a disc or box fills between its rims; a ring leaves its hole
  bool alphasSpanMiddle = false;  // a narrow box's alphas run from begin to end, its middle's too
  std::vector<Vec2> points;       // a polyline's own, to tell it from another of the same hash
  std::vector<Row> rows;
  std::vector<std::uint8_t> alphas;
};

// The exact numbers that decide a shape's rows; equal keys give byte-equal rows.
struct ShapeKey {
  enum class Kind : std::uint8_t { RoundedBox, Ring, Polyline };
  Kind kind;
  std::uint8_t alpha;
  float x, y, a, b, c;           // centre (a polyline's first point), then the kind's own sizes
  std::uint64_t pointsHash = 0;  // a polyline's points
  bool operator==(const ShapeKey& other) const {
    return kind == other.kind && alpha == other.alpha && pointsHash == other.pointsHash && Same(x, other.x) &&
           Same(y, other.y) && Same(a, other.a) && Same(b, other.b) && Same(c, other.c);
  }
  static bool Same(float p, float q) { return std::memcmp(&p, &q, sizeof p) == 0; }
};

struct ShapeKeyHash {
  static std::uint64_t Of(const std::vector<Vec2>& points) {
    std::uint64_t hash = points.size();
    for (const Vec2 p : points) hash = Mixed(Mixed(hash, p.x), p.y);
    return hash;
  }
  static std::uint64_t Mixed(std::uint64_t hash, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return hash * 0x9E3779B97F4A7C15ull + bits;
  }
  std::size_t operator()(const ShapeKey& key) const {
    std::uint64_t hash = (static_cast<std::uint64_t>(key.kind) * 31 + key.alpha) ^ key.pointsHash;
    for (const float f : {key.x, key.y, key.a, key.b, key.c}) hash = Mixed(hash, f);
    return static_cast<std::size_t>(hash);
  }
};

class ShapeRowsCache {
 public:
  // The entry for the key, and whether it was there already (if not, the caller fills it in).
  std::pair<ShapeRows*, bool> Find(const ShapeKey& key) {
    if (entries_.size() >= kMaxEntries) entries_.clear();  // a frame that never ends
    auto [at, inserted] = entries_.try_emplace(key);
    at->second.usedInFrame = frame_;
    return {&at->second.rows, !inserted};
  }
  void EndFrame() {
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.usedInFrame != frame_; });
    ++frame_;
  }

 private:
  static constexpr std::size_t kMaxEntries = 4096;
  struct Entry {
    ShapeRows rows;
    std::uint64_t usedInFrame = 0;
  };
  std::unordered_map<ShapeKey, Entry, ShapeKeyHash> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace Lumora
