/*
 * Draws the game's picture in memory and passes it to the page. Drawing calls arrive in logical
 * pixels, are multiplied by the scale and go to the retained canvas, which writes into pixels_.
 * Present settles that drawing, converts the rows written into rgba_ and gives the page the
 * address of that buffer. The canvas points into pixels_, so a change of scale rebuilds both
 * buffers and the canvas together.
 */
#include "platform/web/web_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/null_renderer.h"

namespace Lumora {
namespace {

// Out-of-range channels are clamped before rounding to the nearest step: 0.5 gives 127.5 and so
// 128, while 1.2 gives 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
PixelColour ToPixel(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
constexpr float kHalfPixel = 0.5f;

}  // namespace

WebRenderer::WebRenderer(int logicalWidth, int logicalHeight, const std::filesystem::path& fontDir)
    : width_(logicalWidth), height_(logicalHeight), fonts_(fontDir) {
  Allocate();
}

WebRenderer::~WebRenderer() = default;

// A scale that rounds to the present pixel width changes nothing, not even scale_, so the retained
// frame survives tiny changes: at 1000 logical pixels, 1.0 and 1.0004 both give 1000. Any other
// scale starts from blank buffers, and the whole picture has to be drawn again.
void WebRenderer::SetScale(float scale) {
  scale = std::clamp(scale, WebRendererConst::kMinScale, WebRendererConst::kMaxScale);
  const int w = static_cast<int>(std::lround(static_cast<float>(width_) * scale));
  if (w == pixelWidth_) return;
  scale_ = scale;
  Allocate();
}

// The canvas keeps a raw pointer into pixels_, so it is made anew after the assign, which may move
// the storage. rgba_ has the same length because Present uses one index for both.
void WebRenderer::Allocate() {
  pixelWidth_ = static_cast<int>(std::lround(static_cast<float>(width_) * scale_));
  pixelHeight_ = static_cast<int>(std::lround(static_cast<float>(height_) * scale_));
  pixels_.assign(static_cast<std::size_t>(pixelWidth_) * static_cast<std::size_t>(pixelHeight_), 0);
  rgba_.assign(pixels_.size(), 0);
  canvas_ = std::make_unique<RetainedCanvas>(PixelBuffer{pixels_.data(), pixelWidth_, pixelWidth_, pixelHeight_});
}

// The result is a shared scratch buffer, reused to save an allocation per shape; the next call
// overwrites it.
std::vector<Vec2>& WebRenderer::ScaledPoints(const std::vector<Vec2>& points) {
  scratchPoints_.resize(points.size());
  std::transform(points.begin(), points.end(), scratchPoints_.begin(), [this](Vec2 p) { return Scaled(p); });
  return scratchPoints_;
}

// The colour is packed as 0x00RRGGBB, so its alpha is dropped.
void WebRenderer::Clear(Color color) {
  const PixelColour c = ToPixel(color);
  canvas_->Clear((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
}

// Lengths and positions are scaled but the rotation is not, since an equal scale on both axes
// leaves angles as they are.
void WebRenderer::FillRect(const RectF& rect, Color color, float cornerRadius, float rotationDeg) {
  if (color.a <= 0) return;
  const RectF scaled{rect.x * scale_, rect.y * scale_, rect.w * scale_, rect.h * scale_};
  canvas_->FillRect(scaled, ToPixel(color), cornerRadius * scale_, rotationDeg);
}

void WebRenderer::FillCircle(Vec2 centre, float radius, Color color) {
  if (color.a <= 0) return;
  canvas_->FillCircle(Scaled(centre), radius * scale_, ToPixel(color));
}

void WebRenderer::StrokeCircle(Vec2 centre, float radius, float width, Color color) {
  if (color.a <= 0) return;
  canvas_->StrokeCircle(Scaled(centre), radius * scale_, width * scale_, ToPixel(color));
}

void WebRenderer::DrawPolyline(const std::vector<Vec2>& points, float width, Color color) {
  if (color.a <= 0) return;
  canvas_->DrawPolyline(ScaledPoints(points), width * scale_, ToPixel(color));
}

void WebRenderer::FillPolygon(const std::vector<Vec2>& convexPoints, Color color) {
  if (color.a <= 0) return;
  canvas_->FillPolygon(ScaledPoints(convexPoints), ToPixel(color));
}

void WebRenderer::DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  if (style.color.a <= 0 || style.fontSize <= 0) return;
  // Rasterised at the drawn size in device pixels; the box is the one the layout measured,
  // scaled, so text sits where it does on the desktop.
  const float pixelSize = std::round(style.fontSize * scale_);
  const StbText* text = fonts_.Text(utf8, std::max(1.f, pixelSize), style.bold);
  if (!text) return;
  // Makes up for rounding the font size. Size 15 at scale 1.5 wants 22.5 pixels and is rasterised
  // at 23, so the stretch is about 0.978 and a text 200 pixels wide is drawn at about 195.7.
  const float stretch = style.fontSize * scale_ / std::max(1.f, pixelSize);
  const float w = static_cast<float>(text->width) * stretch, h = static_cast<float>(text->height) * stretch;
  const Vec2 at = Scaled(anchor);
  // The alignment is the share of the box that lies left of and above the anchor: 0 starts the
  // text there, 0.5 centres it, 1 ends it there.
  const RectF dst{at.x - style.align.x * w, at.y - style.align.y * h, w, h};
  // When the stretched box is within half a pixel of the raster on both axes, unturned text is
  // copied pixel for pixel, which keeps it sharp.
  const bool ownSize = std::abs(w - static_cast<float>(text->width)) < kHalfPixel &&
                       std::abs(h - static_cast<float>(text->height)) < kHalfPixel;
  if (style.rotationDeg == 0 && ownSize) {
    return canvas_->BlitCoverage(text->Image(), static_cast<int>(std::lround(dst.x)),
                                 static_cast<int>(std::lround(dst.y)), ToPixel(style.color));
  }
  // The pivot is given from the box's corner, and corner plus pivot is the anchor, so text turns
  // about its anchor.
  const TurnedCoverage& turned =
      turned_.Get(text->id, text->Image(), dst, {style.align.x * w, style.align.y * h}, style.rotationDeg);
  // The turned image's left and top are offsets from the box's corner, floored to whole pixels.
  canvas_->BlitCoverage(turned.Image(), static_cast<int>(std::floor(dst.x)) + turned.left,
                        static_cast<int>(std::floor(dst.y)) + turned.top, ToPixel(style.color));
}

// Works in logical pixels and leaves scale_ out, so a layout does not shift with the canvas's
// size. Size 15.5 is measured at 16 and multiplied by 15.5/16, which turns a width of 64 into 62.
// Without loaded fonts the answer is an estimate.
Vec2 WebRenderer::MeasureText(std::string_view utf8, float fontSize, bool bold) {
  // Whole pixel sizes, stretched for the fraction, as the desktop measures.
  const float pixelSize = std::max(1.f, std::round(fontSize));
  if (!fonts_.Loaded()) return NullRenderer::EstimateText(utf8, fontSize);
  return fonts_.Measure(utf8, pixelSize, bold) * (fontSize / pixelSize);
}

void WebRenderer::FinishDrawing() { canvas_->SettleForReading(); }

void WebRenderer::Present() {
  const double start = emscripten_get_now();
  FinishDrawing();
  // Only the rows this frame wrote are turned and handed over: the page's canvas keeps the
  // rest from earlier frames, as this buffer does (a finger's line changes a strip).
  const SoftCanvas::Span rows = canvas_->RowsWritten();
  // The span's end is exclusive: rows 10 to 12 at a width of 800 convert pixels 8000 up to, but
  // not including, 9600.
  const std::size_t from = static_cast<std::size_t>(rows.begin) * static_cast<std::size_t>(pixelWidth_);
  const std::size_t to = static_cast<std::size_t>(rows.end) * static_cast<std::size_t>(pixelWidth_);
  // 0x00RRGGBB words to the canvas's R, G, B, A bytes (little-endian words 0xAABBGGRR).
  for (std::size_t i = from; i < to; ++i) {
    const std::uint32_t p = pixels_[i];
    // Red and blue change places and alpha is set to opaque: 0x00112233 becomes 0xFF332211, which
    // lies in memory as 11 22 33 FF.
    rgba_[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
  }
  // clang-format off
  EM_ASM({
    const page = Module.lumoraPage;
    // A fresh view: memory may have grown since HEAPU8 was made (workers share it).
    if (page) page.present(new Uint8Array(wasmMemory.buffer, $0, $1 * $2 * 4), $1, $2, $3, $4);
  }, rgba_.data(), pixelWidth_, pixelHeight_, rows.begin, rows.end);
  // clang-format on
  canvas_->EndFrame();
  lastPresentMs_ = emscripten_get_now() - start;
}

bool WebRenderer::SavePng(const std::filesystem::path&) { return false; }

}  // namespace Lumora
