#pragma once
// Fonts by (pixel size, bold) and an LRU of rasterised text textures, so a screen full of
// labels is rasterised once and then only copied each frame.
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math_types.h"
#include "platform/sdl_context.h"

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

// A rasterised line of text; owned by the cache, valid until the next Text() call.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  std::uint64_t id = 0;  // new for every rasterisation, so copies made from it can be told apart
  // The text's coverage, one byte a pixel, row after row: what a soft canvas blends from.
  std::vector<std::uint8_t> coverage;
};

class FontCache {
 public:
  FontCache(SDL_Renderer* renderer, std::filesystem::path fontDir);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Sizes are rounded to whole pixels; null when the font file cannot be opened.
  TTF_Font* Font(int pixelSize, bool bold);
  // The text drawn in the colour's RGB (alpha is applied when copying); null when it cannot be drawn.
  const TextTexture* Text(std::string_view utf8, int pixelSize, bool bold, Color rgb);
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
    TextTexture text;
  };
  static std::string TextKey(std::string_view utf8, int pixelSize, bool bold, std::uint32_t rgb);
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
