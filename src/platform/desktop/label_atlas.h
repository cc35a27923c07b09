#pragma once
// Rasterised labels gathered on a few large textures ("pages"), so that text is drawn as
// textured triangles in the same geometry submission as the shapes around it instead of one
// texture copy per label. Each page also holds a block of white, which shapes drawn in a
// textured submission sample so that their vertex colour comes through unchanged.
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/font_cache.h"
#include "platform/soft/atlas_shelves.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Lumora {

struct LabelAtlasConst {
  // Pages are square, this size or the renderer's largest texture if that is smaller (a power of
  // two either way, so texel positions are exact in texture coordinates).
  static constexpr int kPageSize = 1024;
  // With every page full, the one used least recently is emptied for the newcomers.
  static constexpr std::size_t kMaxPages = 4;
  // Each label carries a border repeating its edge pixels, so smooth sampling at its edges
  // reads what a texture of its own would (clamped), never a neighbour.
  static constexpr int kGutter = 1;
  static constexpr int kWhiteBlock = 4;
};

// Where a label lies on its page, in texture coordinates.
struct AtlasQuad {
  SDL_Texture* page = nullptr;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class LabelAtlas {
 public:
  explicit LabelAtlas(SDL_Renderer* renderer);
  ~LabelAtlas();
  LabelAtlas(const LabelAtlas&) = delete;
  LabelAtlas& operator=(const LabelAtlas&) = delete;

  // Called before a page that drawing may still refer to is emptied, so that what was gathered
  // from it is submitted first.
  void SetBeforeEmptyingPage(std::function<void()> hook) { beforeEmptying_ = std::move(hook); }
  // The label's place, uploading it first when it is not on a page; nothing when it is larger
  // than a page or the renderer refused a texture.
  std::optional<AtlasQuad> Find(const TextImage& text);
  // Texture coordinates inside the white block (the same on every page).
  float WhiteU() const { return whiteU_; }
  float WhiteV() const { return whiteV_; }
  // Marks a new frame: pages drawn from in it count as used.
  void NextFrame() { ++frame_; }
  // Forgets every page (the renderer lost its textures); labels are uploaded again when next drawn.
  void DropTextures();

  std::size_t PageCount() const { return pages_.size(); }
  // Labels uploaded since creation; lets tests see what was found on a page and what was not.
  std::size_t UploadCount() const { return uploads_; }
  int PageSize() const { return pageSize_; }

 private:
  struct Page {
    UniqueTexture texture;
    AtlasShelves shelves;
    std::uint64_t lastUsed = 0;
    std::vector<std::uint64_t> labels;  // ids of the labels placed on it
  };
  struct Placed {
    std::size_t page;
    AtlasRect rect;  // the label's own pixels, inside its gutter
  };
  // A page with room for a w × h rectangle (a new one, or the least recently used emptied),
  // and the rectangle; nothing when no texture could be made.
  std::optional<std::pair<std::size_t, AtlasRect>> Room(int w, int h);
  std::optional<std::size_t> AddPage();
  void Empty(std::size_t page);
  bool Upload(const TextImage& text, SDL_Texture* page, const AtlasRect& withGutter);

  SDL_Renderer* renderer_;
  int pageSize_;
  float whiteU_ = 0, whiteV_ = 0;
  std::vector<Page> pages_;
  std::unordered_map<std::uint64_t, Placed> placed_;
  std::function<void()> beforeEmptying_;
  std::uint64_t frame_ = 1;
  std::size_t uploads_ = 0;
  bool reportedFailure_ = false;
  std::vector<std::uint32_t> scratch_;  // one label's pixels on their way to a page
};

}  // namespace Lumora
