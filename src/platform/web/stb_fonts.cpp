/*
 * Measures and rasterises lines of text with stb_truetype, from a regular and a bold face loaded
 * once at construction. Text looks a line up in a cache and on a miss has Rasterise draw it into a
 * coverage bitmap, whose box comes from Measure. Both walk the decoded code points with the same
 * advances and kerning, so a change to one walk must be made in the other or glyphs will miss
 * their box. A face that did not load stays null, and its text measures as zero and draws as
 * nothing.
 */
#include "platform/web/stb_fonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/debugger.h"

namespace Lumora {

// The info keeps pointing into the file's bytes, so the vector must live as long as the face and
// must not be changed after stbtt_InitFont. The metrics are in font units; descent is normally
// negative, being below the baseline.
struct StbFonts::Face {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0;
};

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::unique_ptr<StbFonts::Face> LoadFace(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) {
    Debugger::Log("font missing: " + path.string());
    return nullptr;
  }
  auto face = std::make_unique<StbFonts::Face>();
  // The bytes move to their final home before stbtt_InitFont stores a pointer to them.
  face->file = std::move(bytes);
  if (!stbtt_InitFont(&face->info, face->file.data(), stbtt_GetFontOffsetForIndex(face->file.data(), 0))) {
    Debugger::Log("font unreadable: " + path.string());
    return nullptr;
  }
  int lineGap = 0;
  stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &lineGap);
  return face;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: five, four or three for one, two or three extra
    // bytes. C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(ok ? code : kReplacement);
    // A broken sequence skips just its lead byte, so what follows is decoded afresh: C3 41 gives
    // U+FFFD and then A.
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

StbFonts::StbFonts(const std::filesystem::path& fontDir)
    : regular_(LoadFace(fontDir / StbFontsConst::kRegularFile)), bold_(LoadFace(fontDir / StbFontsConst::kBoldFile)) {}

StbFonts::~StbFonts() = default;

bool StbFonts::Loaded() const { return regular_ && bold_; }

Vec2 StbFonts::Measure(std::string_view utf8, float pixelSize, bool bold) {
  Face* face = bold ? bold_.get() : regular_.get();
  if (!face) return {};
  const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, pixelSize);
  float advance = 0;
  const std::vector<char32_t> codes = DecodeUtf8(utf8);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    int step = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face->info, static_cast<int>(codes[i]), &step, &bearing);
    advance += static_cast<float>(step) * scale;
    if (i + 1 < codes.size()) {
      advance += static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(codes[i]),
                                                                  static_cast<int>(codes[i + 1]))) *
                 scale;
    }
  }
  // Each side of the baseline is rounded outwards by itself, since Rasterise puts the baseline on
  // a whole row. An ascent of 10.3 and a descent of -2.6 give 11 + 3 = 14 rows.
  const float height =
      std::ceil(static_cast<float>(face->ascent) * scale) - std::floor(static_cast<float>(face->descent) * scale);
  return {std::ceil(advance), height};
}

StbText StbFonts::Rasterise(Face& face, std::string_view utf8, float pixelSize) {
  const Vec2 box = Measure(utf8, pixelSize, &face == bold_.get());
  StbText text;
  // At least one pixel each way, so the bitmap is not empty even for text without width.
  text.width = std::max(1, static_cast<int>(box.x));
  text.height = std::max(1, static_cast<int>(box.y));
  text.coverage.assign(static_cast<std::size_t>(text.width) * static_cast<std::size_t>(text.height), 0);
  const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
  const float baseline = std::ceil(static_cast<float>(face.ascent) * scale);
  const std::vector<char32_t> codes = DecodeUtf8(utf8);
  std::vector<unsigned char> glyph;
  float pen = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = static_cast<int>(codes[i]);
    int step = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face.info, code, &step, &bearing);
    // The glyph is drawn at the pen's fraction of a pixel and placed at its whole part: a pen at
    // 12.25 draws with a shift of 0.25 from column 12. Rounding the pen instead would make the
    // spacing uneven.
    const float shift = pen - std::floor(pen);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&face.info, code, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w > 0 && h > 0) {
      glyph.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
      stbtt_MakeCodepointBitmapSubpixel(&face.info, glyph.data(), w, h, w, scale, scale, shift, 0, code);
      // y0 is counted from the baseline and is negative above it: baseline 11 and y0 -8 start at
      // row 3. Parts of a glyph that overhang the measured box are clipped below.
      const int left = static_cast<int>(std::floor(pen)) + x0, top = static_cast<int>(baseline) + y0;
      for (int y = 0; y < h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= text.height) continue;
        for (int x = 0; x < w; ++x) {
          const int tx = left + x;
          if (tx < 0 || tx >= text.width) continue;
          std::uint8_t& dst = text.coverage[static_cast<std::size_t>(ty) * static_cast<std::size_t>(text.width) +
                                            static_cast<std::size_t>(tx)];
          // Neighbouring glyphs may overlap by a pixel: keep the stronger coverage.
          dst = std::max(
              dst, glyph[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]);
        }
      }
    }
    pen += static_cast<float>(step) * scale;
    if (i + 1 < codes.size()) {
      pen +=
          static_cast<float>(stbtt_GetCodepointKernAdvance(&face.info, code, static_cast<int>(codes[i + 1]))) * scale;
    }
  }
  // Counting starts at 1, so an id of 0 means not rasterised. Text drawn again after leaving the
  // cache gets a new id.
  text.id = ++rasterised_;
  return text;
}

const StbText* StbFonts::Text(std::string_view utf8, float pixelSize, bool bold) {
  Face* face = bold ? bold_.get() : regular_.get();
  if (utf8.empty() || !face) return nullptr;
  // Size, weight and text together name an entry, as in 18.000000b|Play.
  std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|");
  key.append(utf8);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node to the front without copying it, so the iterators held in index_
    // stay valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->text;
  }
  if (lru_.size() >= StbFontsConst::kMaxTexts) {
    // The index entry goes first, because its key is read from the node that pop_back destroys.
    index_.erase(lru_.back().key);
    lru_.pop_back();
  }
  lru_.push_front({key, Rasterise(*face, utf8, pixelSize)});
  index_[key] = lru_.begin();
  return &lru_.front().text;
}

}  // namespace Lumora
