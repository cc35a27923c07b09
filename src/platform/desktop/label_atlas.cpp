/*
 * Packs label coverage into shared page textures and tells where each label lies. Find looks up
 * the label's id and, on a miss, gets a spot from Room and fills it through Upload before
 * recording it. Room tries the existing pages, then a new page, then empties the one with the
 * oldest use. Placements refer to pages by index, so a page is emptied in place and pages are
 * dropped only all together, along with the placements.
 */
#include "platform/desktop/label_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

#include "engine/debugger.h"

namespace Lumora {
namespace {
constexpr Uint32 kWhite = 0x00FFFFFFu;
constexpr int kAlphaShift = 24;

int PageSizeFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  int size = LabelAtlasConst::kPageSize;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    // Zero means the renderer names no limit (SDL's software renderer).
    if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
    if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
  }
  // Rounded down to a power of two: a limit of 1000 gives 512. The lower bound of 8 leaves space
  // beside the white block.
  return static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(size, 2 * LabelAtlasConst::kWhiteBlock))));
}
}  // namespace

LabelAtlas::LabelAtlas(SDL_Renderer* renderer) : renderer_(renderer), pageSize_(PageSizeFor(renderer)) {
  // Every page starts with its white block in the top-left corner; its centre is sampled.
  const float centre = static_cast<float>(LabelAtlasConst::kWhiteBlock) / 2;
  // With a block of 4 the centre lies 2 texels in, between texels 1 and 2, so smooth sampling
  // there mixes only white.
  whiteU_ = centre / static_cast<float>(pageSize_);
  whiteV_ = centre / static_cast<float>(pageSize_);
}

LabelAtlas::~LabelAtlas() = default;

std::optional<AtlasQuad> LabelAtlas::Find(const TextImage& text) {
  // Hits and fresh uploads both pass through here, so either marks the page as used in this frame.
  // On a 1024 page, a label 20 wide at x 5 spans 5/1024 to 25/1024.
  const auto quadOf = [&](const Placed& placed) {
    Page& page = pages_[placed.page];
    page.lastUsed = frame_;
    const auto size = static_cast<float>(pageSize_);
    return AtlasQuad{page.texture.get(), static_cast<float>(placed.rect.x) / size,
                     static_cast<float>(placed.rect.y) / size, static_cast<float>(placed.rect.x + placed.rect.w) / size,
                     static_cast<float>(placed.rect.y + placed.rect.h) / size};
  };
  if (const auto found = placed_.find(text.id); found != placed_.end()) return quadOf(found->second);
  const int w = text.width + 2 * LabelAtlasConst::kGutter, h = text.height + 2 * LabelAtlasConst::kGutter;
  // Turned away before Room runs, so that no page is emptied for a label that cannot fit. Upload
  // also relies on both sides being at least 1.
  if (text.width <= 0 || text.height <= 0 || !AtlasShelves(pageSize_, pageSize_).CouldEverHold(w, h)) {
    return std::nullopt;
  }
  const auto room = Room(w, h);
  if (!room) return std::nullopt;
  const auto [page, withGutter] = *room;
  // The placement is recorded only after the pixels arrive, so a label whose upload failed is
  // tried again at the next Find.
  if (!Upload(text, pages_[page].texture.get(), withGutter)) return std::nullopt;
  pages_[page].labels.push_back(text.id);
  const AtlasRect own{withGutter.x + LabelAtlasConst::kGutter, withGutter.y + LabelAtlasConst::kGutter, text.width,
                      text.height};
  return quadOf(placed_[text.id] = Placed{page, own});
}

std::optional<std::pair<std::size_t, AtlasRect>> LabelAtlas::Room(int w, int h) {
  for (std::size_t k = 0; k < pages_.size(); ++k) {
    if (const auto rect = pages_[k].shelves.Place(w, h)) return std::pair{k, *rect};
  }
  std::optional<std::size_t> page;
  if (pages_.size() < LabelAtlasConst::kMaxPages) page = AddPage();
  // Also reached when AddPage failed: an existing page is then reused even below the page limit.
  if (!page && !pages_.empty()) {
    // If all pages were used in this frame they tie, and the first is taken; its quads may still
    // be waiting to be drawn.
    const auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                         [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    page = static_cast<std::size_t>(oldest - pages_.begin());
    Empty(*page);
  }
  if (!page) return std::nullopt;
  if (const auto rect = pages_[*page].shelves.Place(w, h)) return std::pair{*page, *rect};
  return std::nullopt;
}

std::optional<std::size_t> LabelAtlas::AddPage() {
  UniqueTexture texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_));
  if (!texture) {
    // Logged once only, since every later miss may fail the same way.
    if (!reportedFailure_) Debugger::Log(std::string("no texture for the label atlas: ") + SDL_GetError());
    reportedFailure_ = true;
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Tilted wheel letters and stretched sizes are resampled smoothly, not nearest-pixel.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // A new texture's pixels are undefined; start clear, with the white block in its corner.
  scratch_.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
  for (int y = 0; y < LabelAtlasConst::kWhiteBlock; ++y) {
    for (int x = 0; x < LabelAtlasConst::kWhiteBlock; ++x) {
      scratch_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pageSize_) + static_cast<std::size_t>(x)] =
          (Uint32{SDL_ALPHA_OPAQUE} << kAlphaShift) | kWhite;
    }
  }
  if (SDL_UpdateTexture(texture.get(), nullptr, scratch_.data(), pageSize_ * static_cast<int>(sizeof(Uint32))) != 0) {
    return std::nullopt;
  }
  Page page{std::move(texture), AtlasShelves(pageSize_, pageSize_), frame_, {}};
  // Reserved before any label is placed, so that no label overwrites the white texels.
  page.shelves.Place(LabelAtlasConst::kWhiteBlock, LabelAtlasConst::kWhiteBlock);
  pages_.push_back(std::move(page));
  return pages_.size() - 1;
}

void LabelAtlas::Empty(std::size_t page) {
  // Must come first: the triangles gathered so far still sample texels that the next upload may
  // overwrite.
  if (beforeEmptying_) beforeEmptying_();
  Page& emptied = pages_[page];
  for (const std::uint64_t id : emptied.labels) placed_.erase(id);
  emptied.labels.clear();
  emptied.shelves.Clear();
  // The texture keeps its pixels, white block included, so only the reservation has to be made
  // again.
  emptied.shelves.Place(LabelAtlasConst::kWhiteBlock, LabelAtlasConst::kWhiteBlock);
}

bool LabelAtlas::Upload(const TextImage& text, SDL_Texture* page, const AtlasRect& withGutter) {
  // White ink with the coverage as alpha; the gutter repeats the nearest edge pixel.
  scratch_.resize(static_cast<std::size_t>(withGutter.w) * static_cast<std::size_t>(withGutter.h));
  for (int y = 0; y < withGutter.h; ++y) {
    // For a label 20 high with a gutter of 1, rows 0 and 1 both read source row 0, and rows 20 and
    // 21 both read row 19.
    const int sy = std::clamp(y - LabelAtlasConst::kGutter, 0, text.height - 1);
    for (int x = 0; x < withGutter.w; ++x) {
      const int sx = std::clamp(x - LabelAtlasConst::kGutter, 0, text.width - 1);
      const std::uint8_t a = text.coverage[static_cast<std::size_t>(sy) * static_cast<std::size_t>(text.width) +
                                           static_cast<std::size_t>(sx)];
      scratch_[static_cast<std::size_t>(y) * static_cast<std::size_t>(withGutter.w) + static_cast<std::size_t>(x)] =
          (Uint32{a} << kAlphaShift) | kWhite;
    }
  }
  const SDL_Rect rect{withGutter.x, withGutter.y, withGutter.w, withGutter.h};
  if (SDL_UpdateTexture(page, &rect, scratch_.data(), withGutter.w * static_cast<int>(sizeof(Uint32))) != 0) {
    return false;
  }
  ++uploads_;
  return true;
}

// The hook is not called here. Quads handed out earlier hold plain pointers to the released
// textures and must not be drawn afterwards.
void LabelAtlas::DropTextures() {
  pages_.clear();
  placed_.clear();
}

}  // namespace Lumora
