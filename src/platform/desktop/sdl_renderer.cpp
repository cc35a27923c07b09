#include "platform/desktop/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/debugger.h"
#include "engine/null_renderer.h"
#include "platform/desktop/font_cache.h"
#include "platform/desktop/label_atlas.h"
#include "platform/desktop/sdl_letterbox.h"
#include "platform/soft/retained_canvas.h"
#include "platform/soft/turned_coverage.h"

namespace Lumora {
namespace {
constexpr float kHalfFringe = SdlRendererConst::kEdgeFringe / 2;
// Points closer than this are one point; keeps normals of zero-length edges out.
constexpr float kSamePointDistance = 1e-3f;
// Sharp corners would push the soft edge far out; limit the miter like a stroker does.
constexpr float kMinMiterCosine = 0.25f;
constexpr float kMaxByte = 255.f;
constexpr float kSoftwareSampleOffset = 0.5f;
constexpr float kQuarterTurnDeg = 90.f;
constexpr float kHalfPixelSize = 0.5f;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * kMaxByte)); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
PixelColour ToPixel(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }
bool IsOpaque(Color c) { return ToByte(c.a) == SDL_ALPHA_OPAQUE; }

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 Normalised(Vec2 v) {
  const float len = Length(v);
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

int CurveSegments(float radius, float sweepRadians) {
  const int wanted = static_cast<int>(std::ceil(radius * sweepRadians / SdlRendererConst::kMaxCurveSegment));
  const int minimum = std::max(2, static_cast<int>(std::ceil(SdlRendererConst::kMinCircleSegments * sweepRadians /
                                                             (2 * std::numbers::pi_v<float>))));
  return std::clamp(wanted, minimum, SdlRendererConst::kMaxCircleSegments);
}

// Appends triangles into the renderer's scratch buffers; positions are screen pixels.
class MeshBuilder {
 public:
  // Solid triangles and soft-edge triangles are kept apart: the software renderer fills
  // opaque solid triangles many times faster when it need not blend them.
  MeshBuilder(std::vector<SDL_Vertex>& vertices, std::vector<int>& solid, std::vector<int>& edge)
      : v_(vertices), solid_(solid), edge_(edge) {}

  int Vertex(Vec2 p, SDL_Color c) {
    v_.push_back({{p.x, p.y}, c, {0, 0}});
    return static_cast<int>(v_.size()) - 1;
  }
  void Triangle(int a, int b, int c) { solid_.insert(solid_.end(), {a, b, c}); }
  void EdgeQuad(int a, int b, int c, int d) { edge_.insert(edge_.end(), {a, b, c, a, c, d}); }
  void SolidQuad(int a, int b, int c, int d) { solid_.insert(solid_.end(), {a, b, c, a, c, d}); }

  // A convex outline (either winding) filled solid, with a soft edge straddling the outline.
  void Convex(std::vector<Vec2> outline, SDL_Color colour, bool softEdge = true) {
    outline.erase(
        std::unique(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return Length(a - b) < kSamePointDistance; }),
        outline.end());
    while (outline.size() > 1 && Length(outline.front() - outline.back()) < kSamePointDistance) outline.pop_back();
    const std::size_t n = outline.size();
    if (n < 3) return;
    float area2 = 0;
    Vec2 centre;
    for (std::size_t k = 0; k < n; ++k) {
      const Vec2 a = outline[k], b = outline[(k + 1) % n];
      area2 += a.x * b.y - b.x * a.y;
      centre = centre + a;
    }
    if (std::abs(area2) < kSamePointDistance) return;
    centre = centre * (1.f / static_cast<float>(n));
    const float side = area2 > 0 ? 1.f : -1.f;
    const auto outward = [&](Vec2 a, Vec2 b) {
      const Vec2 d = Normalised(b - a);
      return Vec2{d.y * side, -d.x * side};
    };
    const int first = static_cast<int>(v_.size());
    const int mid = Vertex(centre, colour);
    if (!softEdge) {
      for (const Vec2 p : outline) Vertex(p, colour);
      for (int k = 0; k < static_cast<int>(n); ++k)
        Triangle(mid, first + 1 + k, first + 1 + (k + 1) % static_cast<int>(n));
      return;
    }
    for (std::size_t k = 0; k < n; ++k) {
      const Vec2 p = outline[k];
      const Vec2 n1 = outward(outline[(k + n - 1) % n], p), n2 = outward(p, outline[(k + 1) % n]);
      const Vec2 m = Normalised(n1 + n2);
      const Vec2 offset = m * (kHalfFringe / std::max(Dot(m, n1), kMinMiterCosine));
      Vertex(p - offset, colour);
      Vertex(p + offset, Transparent(colour));
    }
    for (int k = 0; k < static_cast<int>(n); ++k) {
      const int inner = first + 1 + 2 * k, outer = inner + 1;
      const int nextInner = first + 1 + 2 * ((k + 1) % static_cast<int>(n)), nextOuter = nextInner + 1;
      Triangle(mid, inner, nextInner);
      EdgeQuad(inner, outer, nextOuter, nextInner);
    }
  }

  // Concentric bands between radii, each ring of vertices with its own colour.
  void Rings(Vec2 centre, const std::vector<float>& radii, const std::vector<SDL_Color>& colours) {
    const int segments = CurveSegments(radii.back(), 2 * std::numbers::pi_v<float>);
    const int first = static_cast<int>(v_.size());
    for (std::size_t ring = 0; ring < radii.size(); ++ring) {
      for (int s = 0; s < segments; ++s) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
        Vertex(centre + Vec2{std::cos(angle), std::sin(angle)} * std::max(radii[ring], 0.f), colours[ring]);
      }
    }
    for (int ring = 0; ring + 1 < static_cast<int>(radii.size()); ++ring) {
      const SDL_Color from = colours[static_cast<std::size_t>(ring)], to = colours[static_cast<std::size_t>(ring) + 1];
      const bool solid = from.a == to.a && from.a != 0;
      for (int s = 0; s < segments; ++s) {
        const int a = first + ring * segments + s, b = first + ring * segments + (s + 1) % segments;
        if (solid) SolidQuad(a, b, b + segments, a + segments);
        else EdgeQuad(a, b, b + segments, a + segments);
      }
    }
  }

 private:
  std::vector<SDL_Vertex>& v_;
  std::vector<int>& solid_;
  std::vector<int>& edge_;
};

std::vector<Vec2> CircleOutline(Vec2 centre, float radius) {
  const int segments = CurveSegments(radius, 2 * std::numbers::pi_v<float>);
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(segments));
  for (int s = 0; s < segments; ++s) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
    points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return points;
}

std::vector<Vec2> RoundedRectOutline(const RectF& rect, float cornerRadius, float rotationDeg) {
  const float r = std::clamp(cornerRadius, 0.f, std::min(rect.w, rect.h) / 2);
  const Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
  const float hw = rect.w / 2 - r, hh = rect.h / 2 - r;
  std::vector<Vec2> local;
  const float quarter = std::numbers::pi_v<float> / 2;
  // Corner centres in drawing order, each with the angle its arc starts at.
  const Vec2 corners[] = {{hw, hh}, {-hw, hh}, {-hw, -hh}, {hw, -hh}};
  const int segments = r > 0 ? CurveSegments(r, quarter) : 0;
  for (int c = 0; c < 4; ++c) {
    const float start = quarter * static_cast<float>(c);
    for (int s = 0; s <= segments; ++s) {
      const float angle = start + quarter * (segments ? static_cast<float>(s) / static_cast<float>(segments) : 0.f);
      local.push_back(corners[c] + Vec2{std::cos(angle), std::sin(angle)} * r);
      if (segments == 0) break;
    }
  }
  const float rad = rotationDeg * std::numbers::pi_v<float> / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  for (Vec2& p : local) p = centre + Vec2{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
  return local;
}
}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* target, int width, int height,
                         const std::filesystem::path& fontDir)
    : renderer_(renderer),
      ownsRenderer_(ownsRenderer),
      target_(target),
      width_(width),
      height_(height),
      fonts_(std::make_unique<FontCache>(renderer, fontDir)) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // SDL's software rasteriser truncates vertex positions to whole pixels, which drags every
  // shape half a pixel up and left; half a pixel more makes it round instead, so shapes stay
  // centred where they were asked to be. GPU renderers sample exact positions.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    sampleOffset_ = kSoftwareSampleOffset;
  }
  // The canvas writes 0x00RRGGBB words, which is what CreateOffscreen makes.
  if (target_ && target_->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(target_)) {
    turnedText_ = std::make_unique<TurnedCoverageCache>();
    canvas_ = std::make_unique<RetainedCanvas>(PixelBuffer{static_cast<std::uint32_t*>(target_->pixels),
                                                           target_->pitch / target_->format->BytesPerPixel, target_->w,
                                                           target_->h});
  }
}

RetainedCanvas* SdlRenderer::DirectCanvas() {
  if (!canvas_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  FlushMeshes();
  SDL_RenderFlush(renderer_);
  return canvas_.get();
}

SdlRenderer::~SdlRenderer() {
  atlas_.reset();  // its textures and the font cache's belong to the renderer
  fonts_.reset();
  canvas_.reset();
  if (scratch_) SDL_DestroyTexture(scratch_);
  if (windowFrame_) SDL_DestroyTexture(windowFrame_);
  if (ownsRenderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, const std::filesystem::path& fontDir) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) {
    Debugger::Log(std::string("off-screen surface failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Debugger::Log(std::string("software renderer failed: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, true, surface, width, height, fontDir));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Renderer* renderer, int width, int height,
                                                          const std::filesystem::path& fontDir, WindowShapes shapes) {
  if (!renderer || width <= 0 || height <= 0) return nullptr;
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (shapes == WindowShapes::Automatic && software) {
    // One copy of the frame per Present costs far less than SDL blending the meshes itself.
    SDL_Texture* frame =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    std::unique_ptr<SdlRenderer> offscreen = frame ? CreateOffscreen(width, height, fontDir) : nullptr;
    if (offscreen) {
      offscreen->window_ = renderer;
      offscreen->windowFrame_ = frame;
      return offscreen;
    }
    Debugger::Log(std::string("drawing meshes straight onto the window: ") + SDL_GetError());
    if (frame) SDL_DestroyTexture(frame);
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, false, nullptr, width, height, fontDir));
}

void SdlRenderer::Submit(bool opaque) {
  if (sampleOffset_ != 0) {
    for (std::size_t k = batchVertices_; k < vertices_.size(); ++k) {
      vertices_[k].position.x += sampleOffset_, vertices_[k].position.y += sampleOffset_;
    }
  }
  if (batching_) {
    if (batchPage_) {
      for (std::size_t k = batchVertices_; k < vertices_.size(); ++k) {
        vertices_[k].tex_coord = {atlas_->WhiteU(), atlas_->WhiteV()};
      }
    }
    // Each shape's solid part, then its soft edge, in the order the shapes came: one
    // submission for the run draws what one per shape would.
    batchIndices_.insert(batchIndices_.end(), solidIndices_.begin(), solidIndices_.end());
    batchIndices_.insert(batchIndices_.end(), edgeIndices_.begin(), edgeIndices_.end());
    solidIndices_.clear();
    edgeIndices_.clear();
    batchVertices_ = vertices_.size();
    return;
  }
  const auto draw = [&](const std::vector<int>& indices) {
    if (indices.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
  };
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  draw(solidIndices_);
  if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw(edgeIndices_);
  vertices_.clear();
  solidIndices_.clear();
  edgeIndices_.clear();
}

void SdlRenderer::FlushBatch() {
  // SDL is about to draw on or read the canvas's pixels: the clear it still owes goes first.
  if (canvas_) canvas_->SettleClear();
  FlushMeshes();
}

void SdlRenderer::FlushMeshes() {
  if (!batchIndices_.empty()) {
    SDL_RenderGeometry(renderer_, batchPage_, vertices_.data(), static_cast<int>(vertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  batchIndices_.clear();
  batchVertices_ = 0;
  batchPage_ = nullptr;
}

void SdlRenderer::SetBatching(bool batching) {
  FlushBatch();
  batching_ = batching;
}

void SdlRenderer::SetTextAtlas(bool atlas) {
  FlushBatch();
  textAtlas_ = atlas;
}

void SdlRenderer::RecreateTextures() {
  // The gathered triangles may sample a page that is gone.
  vertices_.clear();
  solidIndices_.clear();
  edgeIndices_.clear();
  batchIndices_.clear();
  batchVertices_ = 0;
  batchPage_ = nullptr;
  if (atlas_) atlas_->DropTextures();
  fonts_->DropTextures();
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchFailed_ = false;
  if (windowFrame_) {
    SDL_DestroyTexture(windowFrame_);
    windowFrame_ = SDL_CreateTexture(window_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    windowPictureKept_ = false;
    if (!windowFrame_) Debugger::Log(std::string("the window's frame texture is lost: ") + SDL_GetError());
  }
}

bool SdlRenderer::UsePage(SDL_Texture* page) {
  if (batchPage_ == page) return true;
  if (batchPage_) return false;
  // Shapes gathered so far sample the white block of the page, so they stay in this run.
  for (std::size_t k = 0; k < batchVertices_; ++k) vertices_[k].tex_coord = {atlas_->WhiteU(), atlas_->WhiteV()};
  batchPage_ = page;
  return true;
}

void SdlRenderer::SetKeepingFrames(bool keep) {
  if (canvas_) canvas_->SetKeepingFrames(keep);
}

void SdlRenderer::Clear(Color color) {
  FlushBatch();
  const SDL_Color c = ToSdl(color);
  clearColour_ = {c.r, c.g, c.b};
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->Clear(SDL_MapRGB(target_->format, c.r, c.g, c.b));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::FillRect(const RectF& rect, Color color, float cornerRadius, float rotationDeg) {
  if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  // Upright square-cornered rectangles (panels, backgrounds, cells) land on whole pixels in
  // the usual layouts; a soft edge would only blur them.
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->FillRect(rect, ToPixel(color), cornerRadius, rotationDeg);
  const bool upright = cornerRadius <= 0 && std::fmod(rotationDeg, kQuarterTurnDeg) == 0;
  MeshBuilder(vertices_, solidIndices_, edgeIndices_)
      .Convex(RoundedRectOutline(rect, cornerRadius, rotationDeg), ToSdl(color), !upright);
  Submit(IsOpaque(color));
}

void SdlRenderer::FillCircle(Vec2 centre, float radius, Color color) {
  if (color.a <= 0 || radius <= 0) return;
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->FillCircle(centre, radius, ToPixel(color));
  MeshBuilder(vertices_, solidIndices_, edgeIndices_).Convex(CircleOutline(centre, radius), ToSdl(color));
  Submit(IsOpaque(color));
}

void SdlRenderer::StrokeCircle(Vec2 centre, float radius, float width, Color color) {
  if (color.a <= 0 || radius <= 0 || width <= 0) return;
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->StrokeCircle(centre, radius, width, ToPixel(color));
  SDL_Color solid = ToSdl(color);
  const float inner = radius - width / 2, outer = radius + width / 2;
  float solidInner = inner + kHalfFringe, solidOuter = outer - kHalfFringe;
  if (solidOuter < solidInner) {
    // A ring thinner than the soft edge: fade it rather than let the bands cross.
    solidInner = solidOuter = radius;
    solid.a = static_cast<Uint8>(solid.a * std::clamp(width / SdlRendererConst::kEdgeFringe, 0.f, 1.f));
  }
  MeshBuilder(vertices_, solidIndices_, edgeIndices_)
      .Rings(centre, {inner - kHalfFringe, solidInner, solidOuter, outer + kHalfFringe},
             {Transparent(solid), solid, solid, Transparent(solid)});
  Submit(solid.a == SDL_ALPHA_OPAQUE);
}

void SdlRenderer::AppendPolyline(const std::vector<Vec2>& points, float width, SDL_Color colour) {
  MeshBuilder mesh(vertices_, solidIndices_, edgeIndices_);
  const float half = width / 2;
  for (std::size_t k = 0; k < points.size(); ++k) {
    mesh.Convex(CircleOutline(points[k], half), colour);
    if (k + 1 == points.size()) break;
    const Vec2 a = points[k], b = points[k + 1];
    const Vec2 d = Normalised(b - a);
    if (d == Vec2{}) continue;
    const Vec2 n{-d.y * half, d.x * half};
    mesh.Convex({a + n, b + n, b - n, a - n}, colour);
  }
}

void SdlRenderer::DrawPolyline(const std::vector<Vec2>& points, float width, Color color) {
  if (color.a <= 0 || width <= 0 || points.empty()) return;
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->DrawPolyline(points, width, ToPixel(color));
  if (color.a >= 1 || points.size() == 1 || !EnsureScratch()) {
    AppendPolyline(points, width, ToSdl(color));
    Submit(IsOpaque(color));
    return;
  }
  // Segments and joins overlap; drawn straight onto the screen a see-through line would show
  // darker knots at every join. Draw it opaque-alpha into a scratch texture whose clear colour
  // is the line's own colour, then blend that once with the line's alpha.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vec2 p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  const float margin = width / 2 + SdlRendererConst::kEdgeFringe;
  SDL_Rect box{static_cast<int>(std::floor(minX - margin)), static_cast<int>(std::floor(minY - margin)), 0, 0};
  box.w = static_cast<int>(std::ceil(maxX + margin)) - box.x;
  box.h = static_cast<int>(std::ceil(maxY + margin)) - box.y;
  const SDL_Rect screen{0, 0, width_, height_};
  if (!SDL_IntersectRect(&box, &screen, &box)) return;
  SDL_Color colour = ToSdl(color);
  FlushBatch();  // what came before goes to the screen, not into the scratch layer
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, scratch_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, 0);
  SDL_RenderFillRect(renderer_, &box);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const Uint8 alpha = colour.a;
  colour.a = SDL_ALPHA_OPAQUE;
  AppendPolyline(points, width, colour);
  Submit(true);
  FlushBatch();
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureAlphaMod(scratch_, alpha);
  SDL_RenderCopy(renderer_, scratch_, &box, &box);
  ++drawCalls_;
}

bool SdlRenderer::EnsureScratch() {
  if (scratch_) return true;
  if (scratchFailed_) return false;
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!scratch_) {
    scratchFailed_ = true;
    Debugger::Log(std::string("no render target for see-through lines: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  return true;
}

void SdlRenderer::FillPolygon(const std::vector<Vec2>& convexPoints, Color color) {
  if (color.a <= 0) return;
  if (RetainedCanvas* canvas = DirectCanvas()) return canvas->FillPolygon(convexPoints, ToPixel(color));
  MeshBuilder(vertices_, solidIndices_, edgeIndices_).Convex(convexPoints, ToSdl(color));
  Submit(IsOpaque(color));
}

void SdlRenderer::DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) {
  if (style.color.a <= 0 || style.fontSize <= 0) return;
  const int pixelSize = std::max(FontCacheConst::kMinFontSize, static_cast<int>(std::lround(style.fontSize)));
  const TextImage* text = fonts_->Text(utf8, pixelSize, style.bold);
  if (!text) return;
  // Fonts come in whole pixel sizes; stretch the last fraction so animated sizes stay smooth.
  const float scale = style.fontSize / static_cast<float>(pixelSize);
  const float w = static_cast<float>(text->width) * scale, h = static_cast<float>(text->height) * scale;
  const SDL_FRect dst{anchor.x - style.align.x * w, anchor.y - style.align.y * h, w, h};
  const SDL_FPoint pivot{style.align.x * w, style.align.y * h};
  // SDL's software copy turns or stretches the whole texture into a new surface every call.
  if (RetainedCanvas* canvas = DirectCanvas(); canvas && !text->coverage.empty()) {
    const CoverageImage image{text->coverage.data(), text->width, text->height};
    const bool ownSize = std::abs(w - static_cast<float>(text->width)) < kHalfPixelSize &&
                         std::abs(h - static_cast<float>(text->height)) < kHalfPixelSize;
    if (style.rotationDeg == 0 && ownSize) {
      return canvas->BlitCoverage(image, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                                  ToPixel(style.color));
    }
    const TurnedCoverage& turned =
        turnedText_->Get(text->id, image, {dst.x, dst.y, w, h}, {pivot.x, pivot.y}, style.rotationDeg);
    return canvas->BlitCoverage(turned.Image(), static_cast<int>(std::floor(dst.x)) + turned.left,
                                static_cast<int>(std::floor(dst.y)) + turned.top, ToPixel(style.color));
  }
  const SDL_Color colour = ToSdl(style.color);
  if (batching_ && textAtlas_) {
    if (!atlas_) {
      atlas_ = std::make_unique<LabelAtlas>(renderer_);
      // A page about to be emptied may be sampled by what is gathered: draw that first.
      atlas_->SetBeforeEmptyingPage([this] { FlushBatch(); });
    }
    if (const std::optional<AtlasQuad> quad = atlas_->Find(*text)) {
      if (!UsePage(quad->page)) {
        FlushBatch();
        UsePage(quad->page);
      }
      return AppendText(*quad, dst, pivot, style.rotationDeg, colour);
    }
  }
  CopyText(*text, dst, pivot, style.rotationDeg, colour);  // not on a page: larger than one, or no atlas
}

void SdlRenderer::AppendText(const AtlasQuad& quad, const SDL_FRect& dst, SDL_FPoint pivot, float rotationDeg,
                             SDL_Color colour) {
  // The corners turned about the pivot the way SDL turns a texture copy, so the label lands
  // where a copy of its own would.
  const float rad = rotationDeg * std::numbers::pi_v<float> / 180.f;
  const float sn = std::sin(rad), cs = std::cos(rad);
  const float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
  const float left = dst.x - cx, right = dst.x + dst.w - cx, top = dst.y - cy, bottom = dst.y + dst.h - cy;
  // SDL's software renderer draws an upright quad as a rectangle copy, at its exact position;
  // only triangles need the half-pixel rounding shapes get.
  const float offset = rotationDeg == 0 ? 0.f : sampleOffset_;
  const auto corner = [&](float x, float y, float u, float v) {
    vertices_.push_back({{cs * x - sn * y + cx + offset, sn * x + cs * y + cy + offset}, colour, {u, v}});
  };
  const int first = static_cast<int>(vertices_.size());
  corner(left, top, quad.u0, quad.v0);
  corner(right, top, quad.u1, quad.v0);
  corner(right, bottom, quad.u1, quad.v1);
  corner(left, bottom, quad.u0, quad.v1);
  batchIndices_.insert(batchIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  batchVertices_ = vertices_.size();
}

void SdlRenderer::CopyText(const TextImage& text, const SDL_FRect& dst, SDL_FPoint pivot, float rotationDeg,
                           SDL_Color colour) {
  SDL_Texture* texture = fonts_->OwnTexture(text);
  if (!texture) return;
  FlushBatch();  // a texture of its own: the shapes before it are drawn first
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  ++drawCalls_;
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, rotationDeg, &pivot, SDL_FLIP_NONE);
}

Vec2 SdlRenderer::MeasureText(std::string_view utf8, float fontSize, bool bold) {
  const int pixelSize = std::max(FontCacheConst::kMinFontSize, static_cast<int>(std::lround(fontSize)));
  if (const auto size = fonts_->Measure(utf8, pixelSize, bold))
    return *size * (fontSize / static_cast<float>(pixelSize));
  return NullRenderer::EstimateText(utf8, fontSize);
}

void SdlRenderer::Present() {
  FlushBatch();
  lastFrameDrawCalls_ = drawCalls_;
  drawCalls_ = 0;
  if (atlas_) atlas_->NextFrame();
  if (canvas_) {
    canvas_->EndFrame();
    lastChange_ = canvas_->TakeChange();
  }
  SDL_RenderPresent(renderer_);
  if (window_) PresentToWindow(lastChange_);
}

void SdlRenderer::PresentToWindow(PixelBox changed) {
  const PixelBox whole{0, 0, width_, height_};
  if (!windowPictureKept_) changed = whole;
  lastPresented_ = changed;
  if (changed.Empty()) return;  // the window shows this frame already
  SDL_Rect rows{changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top};
  const LetterboxArea area = FrameArea(window_);
  SDL_Window* window = SDL_RenderGetWindow(window_);
  if (changed != whole && area.w == width_ && area.h == height_ && window) {
    // At the frame's own size the changed box goes straight into the window's pixels, and
    // only it on to the screen: one copy of what changed, not three of the whole frame.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    SDL_Rect at{area.x + rows.x, area.y + rows.y, rows.w, rows.h};
    if (shown && SDL_BlitSurface(target_, &rows, shown, &at) == 0 &&
        SDL_UpdateWindowSurfaceRects(window, &at, 1) == 0) {
      windowFrameStale_ = true;
      return;
    }
    Debugger::Log(std::string("copying the changed rows to the window failed: ") + SDL_GetError());
    SDL_ClearError();
  }
  // Scaled (or letterboxed) through the frame's texture: only the changed box is uploaded,
  // but the window takes the whole picture again.
  if (windowFrameStale_ || changed == whole) rows = {0, 0, width_, height_};
  const auto* first =
      static_cast<const Uint8*>(target_->pixels) + rows.y * target_->pitch + rows.x * target_->format->BytesPerPixel;
  SDL_UpdateTexture(windowFrame_, &rows, first, target_->pitch);
  windowFrameStale_ = false;
  CopyFrameLetterboxed(window_, windowFrame_, width_, height_, clearColour_);
  SDL_RenderPresent(window_);
  windowPictureKept_ = true;
  lastPresented_ = whole;
}

UniqueSurface SdlRenderer::ReadPixels() {
  // Reading draws nothing on the canvas's buffer, so the canvas may still keep its frame.
  if (canvas_) canvas_->SettleForReading();
  FlushMeshes();
  // On a window the viewport is the letterboxed game area in output pixels.
  SDL_Rect viewport;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const int w = static_cast<int>(std::lround(static_cast<float>(viewport.w) * scaleX));
  const int h = static_cast<int>(std::lround(static_cast<float>(viewport.h) * scaleY));
  if (w <= 0 || h <= 0) return nullptr;
  UniqueSurface surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
    Debugger::Log(std::string("reading pixels failed: ") + SDL_GetError());
    return nullptr;
  }
  return surface;
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
  const UniqueSurface pixels = ReadPixels();
  if (!pixels) return false;
  if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
    Debugger::Log("saving " + file.string() + " failed: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace Lumora
