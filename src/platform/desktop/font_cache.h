#pragma once
// Fonts by (pixel size, bold) and an LRU of rasterised labels, so a screen full of labels is
// rasterised once. A label is kept as its coverage (white ink): the colour is applied when it
// is drawn, so a label that changes colour or fades is not rasterised again.
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math_types.h"
#include "platform/desktop/sdl_context.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Lumora {

struct FontCacheConst {
  static constexpr const char* kBoldFile = "NotoSans-Bold.ttf";
  static constexpr const char* kRegularFile = "NotoSans-Regular.ttf";
  static constexpr std::size_t kMaxFonts = 24;
  static constexpr std::size_t kMaxTextTextures = 256;
  static constexpr int kMinFontSize = 1;
};

struct TextureDeleter {
  void operator()(SDL_Texture* texture) const;
};
using UniqueTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A rasterised line of text; owned by the cache, valid until the next Text() call.
struct TextImage {
  int width = 0, height = 0;
  std::uint64_t id = 0;  // new for every rasterisation, so copies made from it can be told apart
  // The text's coverage, one byte a pixel, row after row: what a soft canvas blends from and
  // what the atlas uploads.
  std::vector<std::uint8_t> coverage;
  // The label in a texture of its own (white, its coverage as alpha), made the first time it
  // is drawn that way (see FontCache::OwnTexture).
  mutable UniqueTexture ownTexture;
};

class FontCache {
 public:
  FontCache(SDL_Renderer* renderer, std::filesystem::path fontDir);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Sizes are rounded to whole pixels; null when the font file cannot be opened.
  TTF_Font* Font(int pixelSize, bool bold);
  // The text's coverage; null when it cannot be drawn.
  const TextImage* Text(std::string_view utf8, int pixelSize, bool bold);
  // The text in a texture of its own on the renderer, made on first use; null on failure.
  SDL_Texture* OwnTexture(const TextImage& text);
  // Forgets every texture made (the renderer lost them); they are made again when next needed.
  void DropTextures();
  // Size of the text in the real font, or nothing when the font is missing.
  std::optional<Vec2> Measure(std::string_view utf8, int pixelSize, bool bold);

  std::size_t CachedTextCount() const { return textLru_.size(); }
  // Textures rasterised since creation; lets tests and benchmarks see cache hits.
  std::size_t RasterisedCount() const { return rasterised_; }

 private:
  struct FontKey {
    int size;
    bool bold;
    friend auto operator<=>(const FontKey&, const FontKey&) = default;
  };
  struct TextEntry {
    std::string key;
    TextImage text;
  };
  static std::string TextKey(std::string_view utf8, int pixelSize, bool bold);
  void ReportMissingFont(const std::filesystem::path& file);

  SDL_Renderer* renderer_;
  std::filesystem::path fontDir_;
  TtfLibrary ttf_;
  struct OpenFont {
    TTF_Font* font = nullptr;  // null: the file failed to open; not retried
    std::uint64_t lastUse = 0;
  };
  std::map<FontKey, OpenFont> fonts_;
  std::uint64_t useClock_ = 0;
  std::list<TextEntry> textLru_;
  std::unordered_map<std::string, std::list<TextEntry>::iterator> textIndex_;
  std::size_t rasterised_ = 0;
  bool reportedMissing_ = false;
};

}  // namespace Lumora
