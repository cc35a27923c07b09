#pragma once
// The SDL2 renderer: SDL2_ttf text from a label cache, PNG screenshots through SDL2_image,
// and smooth shapes. Works on a window's renderer or, headless, on an off-screen software
// surface. On a GPU window shapes are triangle meshes (SDL_RenderGeometry) with a soft
// one-pixel edge, which the GPU draws for nothing, and labels are textured quads from the
// label atlas, gathered with the shapes into one submission per run of draws on one atlas
// page. SDL's software renderer blends meshes a triangle at a time, slowly; there shapes and
// text are written straight into an off-screen surface by a soft canvas that keeps the last
// frame (RetainedCanvas), and a window without a GPU gets that surface copied to it once per
// Present.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/renderer.h"
#include "platform/desktop/sdl_letterbox.h"
#include "platform/soft/soft_canvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Texture;
struct SDL_Color;
struct SDL_FRect;
struct SDL_FPoint;

namespace Lumora {

class FontCache;
class LabelAtlas;
struct AtlasQuad;
struct TextImage;
class RetainedCanvas;
class TurnedCoverageCache;

struct SdlRendererConst {
  // Width of the soft edge that stands in for anti-aliasing, in pixels.
  static constexpr float kEdgeFringe = 1.f;
  // Longest chord of a curve before it shows as a corner, in pixels.
  static constexpr float kMaxCurveSegment = 3.f;
  static constexpr int kMinCircleSegments = 12;
  static constexpr int kMaxCircleSegments = 256;
};

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using UniqueSurface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// How a window draws its shapes. Automatic: meshes on a GPU, the off-screen frame on SDL's
// software renderer. Meshes: always meshes, straight onto the window.
enum class WindowShapes { Automatic, Meshes };

class SdlRenderer final : public Renderer {
 public:
  // Draws into memory; needs no display and no SDL video subsystem. Null on failure.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, const std::filesystem::path& fontDir);
  // Draws through a window's renderer (not owned) whose logical size is width × height.
  static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Renderer* renderer, int width, int height,
                                                      const std::filesystem::path& fontDir,
                                                      WindowShapes shapes = WindowShapes::Automatic);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Clear(Color color) override;
  void FillRect(const RectF& rect, Color color, float cornerRadius = 0, float rotationDeg = 0) override;
  void FillCircle(Vec2 centre, float radius, Color color) override;
  void StrokeCircle(Vec2 centre, float radius, float width, Color color) override;
  void DrawPolyline(const std::vector<Vec2>& points, float width, Color color) override;
  void FillPolygon(const std::vector<Vec2>& convexPoints, Color color) override;
  void DrawText(std::string_view utf8, Vec2 anchor, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view utf8, float fontSize, bool bold) override;
  // On a window, call before Present: the back buffer is undefined after it.
  void Present() override;
  bool SavePng(const std::filesystem::path& file) override;

  // What has been drawn, as RGBA32 pixels at output resolution (the logical size where the
  // frame is drawn off-screen for the window); null on failure.
  UniqueSurface ReadPixels();
  FontCache& Fonts() { return *fonts_; }
  // The renderer drawn with: the window's, or the one on the off-screen surface.
  SDL_Renderer* Native() const { return renderer_; }
  // True when a window gets its frames drawn off-screen and copied to it.
  bool DrawsOffscreenForWindow() const { return window_ != nullptr; }
  // Meshes are gathered into one submission until a texture, a render target or the end of
  // the frame needs them drawn (the default); off, every shape is submitted on its own and
  // every label is copied from a texture of its own.
  void SetBatching(bool batching);
  // With batching, labels are drawn from the label atlas in the same submission as the shapes
  // around them (the default); off, each label is a texture copy of its own, between runs.
  void SetTextAtlas(bool atlas);
  bool DrawsTextFromAtlas() const { return batching_ && textAtlas_; }
  // The renderer lost its textures (a device reset): everything made on it is made again as
  // it is next needed. What was gathered for the frame so far is dropped.
  void RecreateTextures();
  // The atlas the labels are drawn from on a GPU; null until the first label is drawn there.
  const LabelAtlas* Atlas() const { return atlas_.get(); }
  // Geometry submissions and texture copies of the last presented frame.
  int LastFrameDrawCalls() const { return lastFrameDrawCalls_; }
  // Off-screen, each frame redraws only what changed since the last (the default); off, the
  // whole frame every time.
  void SetKeepingFrames(bool keep);
  // A window drawn off-screen: the picture in the window is gone (exposed, resized), so the
  // next Present copies the whole frame, changed or not.
  void ForgetWindowPicture() { windowPictureKept_ = false; }
  // The frame's pixels the last Present copied on to a window drawn off-screen: where the
  // window shows the frame at its own size, the box that changed (empty when nothing did);
  // scaled, or after the window's picture was lost, the whole frame.
  PixelBox LastPresented() const { return lastPresented_; }
  // Drawn off-screen: the box of pixels the frames since the Present before last changed
  // (empty when none did; the whole frame when it cannot be told).
  PixelBox LastFrameChange() const { return lastChange_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, bool ownsRenderer, SDL_Surface* target, int width, int height,
              const std::filesystem::path& fontDir);
  // Ends a shape: adds it to the batch, or draws it at once (opaque solid triangles then skip
  // blending) and empties the scratch mesh.
  void Submit(bool opaque);
  void FlushBatch();
  // Puts what changed of the off-screen frame on the window.
  void PresentToWindow(PixelBox changed);
  // FlushBatch without settling the canvas: for the canvas's own drawing.
  void FlushMeshes();
  void AppendPolyline(const std::vector<Vec2>& points, float width, SDL_Color colour);
  // Adds a label's quad from the atlas to the batch: the corners of dst turned about pivot.
  void AppendText(const AtlasQuad& quad, const SDL_FRect& dst, SDL_FPoint pivot, float rotationDeg, SDL_Color colour);
  // The label as a texture copy of its own, between batches.
  void CopyText(const TextImage& text, const SDL_FRect& dst, SDL_FPoint pivot, float rotationDeg, SDL_Color colour);
  // Makes the batch sample this atlas page (shapes already in it take the white block);
  // false when it samples another page.
  bool UsePage(SDL_Texture* page);
  bool EnsureScratch();
  // The canvas on the off-screen surface, with SDL's queued drawing flushed so the two keep
  // their order; null on a window or while drawing into a texture.
  RetainedCanvas* DirectCanvas();

  SDL_Renderer* renderer_;
  bool ownsRenderer_;
  SDL_Surface* target_;  // the off-screen surface, or null when drawing straight onto a window
  // A window without a GPU (not owned) and the texture the off-screen frame reaches it through.
  SDL_Renderer* window_ = nullptr;
  SDL_Texture* windowFrame_ = nullptr;
  bool windowPictureKept_ = false;  // the window shows the last frame presented
  bool windowFrameStale_ = false;   // windowFrame_ lags the frame (rows went straight to the window)
  PixelBox lastPresented_;
  PixelBox lastChange_;
  // Under the letterbox bars, where rounding leaves a pixel of the window uncovered.
  LetterboxColour clearColour_;
  int width_, height_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<LabelAtlas> atlas_;
  std::unique_ptr<RetainedCanvas> canvas_;
  std::unique_ptr<TurnedCoverageCache> turnedText_;  // tilted and stretched text for the canvas
  SDL_Texture* scratch_ = nullptr;                   // off-screen layer for see-through lines
  bool scratchFailed_ = false;
  // Added to every mesh vertex; see the constructor.
  float sampleOffset_ = 0;
  // Scratch mesh reused across calls so drawing a frame does not allocate.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> solidIndices_, edgeIndices_;
  bool batching_ = true;
  bool textAtlas_ = true;
  // The atlas page the batch samples; null while it holds only untextured shapes.
  SDL_Texture* batchPage_ = nullptr;
  std::vector<int> batchIndices_;
  std::size_t batchVertices_ = 0;  // vertices_ before this index belong to shapes already ended
  int drawCalls_ = 0, lastFrameDrawCalls_ = 0;
};

}  // namespace Lumora
