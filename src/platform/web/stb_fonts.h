#pragma once
// Text for the soft canvas from the game's TrueType fonts through stb_truetype: sizes as the
// desktop measures them (the em square at the pixel size, the line from ascent to descent)
// and rasterised lines of text kept in an LRU, so a screen of labels is drawn once.
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math_types.h"
#include "platform/soft/soft_canvas.h"

namespace Lumora {

struct StbFontsConst {
  static constexpr const char* kBoldFile = "NotoSans-Bold.ttf";
  static constexpr const char* kRegularFile = "NotoSans-Regular.ttf";
  static constexpr std::size_t kMaxTexts = 256;
};

// A rasterised line: coverage one byte a pixel; id is new for every rasterisation.
struct StbText {
  std::vector<std::uint8_t> coverage;
  int width = 0, height = 0;
  std::uint64_t id = 0;
  CoverageImage Image() const { return {coverage.data(), width, height}; }
};

class StbFonts {
 public:
  explicit StbFonts(const std::filesystem::path& fontDir);
  ~StbFonts();
  StbFonts(const StbFonts&) = delete;
  StbFonts& operator=(const StbFonts&) = delete;

  bool Loaded() const;
  // Whole-pixel box of the text at the pixel size; zero when the font is missing.
  Vec2 Measure(std::string_view utf8, float pixelSize, bool bold);
  // Null for empty text or a missing font; valid until the next call.
  const StbText* Text(std::string_view utf8, float pixelSize, bool bold);
  std::size_t RasterisedCount() const { return rasterised_; }

  // The loaded font file and its metrics (defined where stb_truetype is included).
  struct Face;

 private:
  struct Entry {
    std::string key;
    StbText text;
  };
  StbText Rasterise(Face& face, std::string_view utf8, float pixelSize);

  std::unique_ptr<Face> regular_, bold_;
  std::list<Entry> lru_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::uint64_t rasterised_ = 0;
};

// The code points of UTF-8 text; a malformed byte stands for U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);

}  // namespace Lumora
