/*
 * Draws the scene through the ordinary SceneDrawer into a renderer that hashes the calls instead
 * of painting. Each call adds a tag byte and then its arguments in a fixed order, so the digest
 * depends on the sequence of calls as well as their values.
 */
#include "engine/frame_fingerprint.h"

#include <bit>
#include <string_view>
#include <vector>

#include "engine/null_renderer.h"
#include "engine/scene_drawer.h"

namespace Lumora {
namespace {
// The standard 64-bit FNV offset basis and prime.
constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

// Hashes each call (FNV-1a over a tag and the arguments' bits) instead of drawing it.
class HashingRenderer final : public Renderer {
 public:
  std::uint64_t digest() const { return hash_; }

  // The logical size is constant, so the digest does not vary with a window's size.
  int Width() const override { return LogicalScreen::kWidth; }
  int Height() const override { return LogicalScreen::kHeight; }
  void Clear(Color color) override { Tag(Call::Clear), Add(color); }
  void FillRect(const RectF& rect, Color color, float cornerRadius, float rotationDeg) override {
    Tag(Call::FillRect), Add(rect.x), Add(rect.y), Add(rect.w), Add(rect.h), Add(color), Add(cornerRadius),
        Add(rotationDeg);
  }
  void FillCircle(Vec2 centre, float radius, Color color) override {
    Tag(Call::FillCircle), Add(centre), Add(radius), Add(color);
  }
  void StrokeCircle(Vec2 centre, float radius, float width, Color color) override {
    Tag(Call::StrokeCircle), Add(centre), Add(radius), Add(width), Add(color);
  }
  void DrawPolyline(const std::vector<Vec2>& points, float width, Color color) override {
    Tag(Call::Polyline), Add(points), Add(width), Add(color);
  }
  void FillPolygon(const std::vector<Vec2>& convexPoints, Color color) override {
    Tag(Call::Polygon), Add(convexPoints), Add(color);
  }
  void DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override {
    // The length goes in before the bytes, which marks where the text ends and the anchor begins.
    Tag(Call::Text), Add(static_cast<std::uint64_t>(utf8.size()));
    for (const char c : utf8) Byte(static_cast<std::uint8_t>(c));
    Add(anchor), Add(style.fontSize), Add(style.bold ? 1.f : 0.f), Add(style.color), Add(style.align),
        Add(style.rotationDeg);
  }
  // Uses the font-free estimate, so no fonts need loading; weight makes no difference to it.
  Vec2 MeasureText(std::string_view utf8, float fontSize, bool) override {
    return NullRenderer::EstimateText(utf8, fontSize);
  }
  void Present() override {}
  bool SavePng(const std::filesystem::path&) override { return false; }

 private:
  enum class Call : std::uint8_t { Clear = 1, FillRect, FillCircle, StrokeCircle, Polyline, Polygon, Text };
  void Byte(std::uint8_t b) { hash_ = (hash_ ^ b) * kFnvPrime; }
  // Low byte first by shifting, whatever the machine's byte order: 0x0102 goes in as 02, 01 and
  // six zero bytes.
  void Add(std::uint64_t v) {
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(v >> shift));
  }
  // Hashes the exact bits, without rounding. 0.f and -0.f compare equal but hash differently, so a
  // changed digest does not prove a visible change.
  void Add(float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  }
  void Add(Vec2 v) { Add(v.x), Add(v.y); }
  void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  // The count keeps lists of different lengths apart from the values that follow them.
  void Add(const std::vector<Vec2>& points) {
    Add(static_cast<std::uint64_t>(points.size()));
    for (const Vec2 p : points) Add(p);
  }
  void Tag(Call call) { Byte(static_cast<std::uint8_t>(call)); }

  std::uint64_t hash_ = kFnvOffset;
};
}  // namespace

// A new hasher for each call starts from the same basis, so digests of separate frames can be
// compared.
std::uint64_t FrameFingerprint(Engine& engine, Color background) {
  HashingRenderer hashing;
  SceneDrawer::Draw(engine, hashing, background);
  return hashing.digest();
}

}  // namespace Lumora
