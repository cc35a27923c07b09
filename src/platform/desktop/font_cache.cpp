/*
 * Turns text into coverage images with SDL_ttf and keeps them, and the open fonts, in two bounded
 * caches. Text looks a string up by its key, and on a miss gets a font from Font, rasterises and
 * stores only the alpha; OwnTexture builds a texture from that coverage when first asked. Both
 * caches evict the entry used longest ago, so a pointer from Text or Font holds only until a later
 * call evicts it. DropTextures frees the textures but keeps the coverage, from which OwnTexture
 * can build them again.
 */
#include "platform/desktop/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/debugger.h"

namespace Lumora {
namespace {
// Opaque ink, so a pixel's alpha is the coverage alone and the stored image does not depend on a
// text colour.
constexpr SDL_Color kWhiteInk{255, 255, 255, SDL_ALPHA_OPAQUE};
// The alpha of each pixel of SDL_ttf's blended text, which is the glyphs' coverage.
std::vector<std::uint8_t> Coverage(SDL_Surface* surface) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  // An empty result stands for failure, and Text then caches nothing.
  if (SDL_LockSurface(surface) != 0) return {};
  for (int y = 0; y < surface->h; ++y) {
    // The pitch is in bytes and may be more than the width needs, so rows are stepped in bytes.
    // Reading Uint32 relies on blended text being a 32-bit surface.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w) + static_cast<std::size_t>(x)] = a;
    }
  }
  SDL_UnlockSurface(surface);
  return coverage;
}
}  // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

FontCache::FontCache(SDL_Renderer* renderer, std::filesystem::path fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
  if (!ttf_.Ok()) {
    reportedMissing_ = true;
    Debugger::Log(std::string("text disabled: SDL_ttf failed to start: ") + TTF_GetError());
  }
}

FontCache::~FontCache() {
  // Runs before the members are destroyed, so the fonts close while `ttf_` still exists. Entries
  // without a font are failed opens.
  for (auto& [key, open] : fonts_) {
    if (open.font) TTF_CloseFont(open.font);
  }
}

void FontCache::ReportMissingFont(const std::filesystem::path& file) {
  // One report is enough: each further size would fail the same way.
  if (reportedMissing_) return;
  reportedMissing_ = true;
  Debugger::Log("text disabled: cannot load font " + file.string() + ": " + TTF_GetError());
}

TTF_Font* FontCache::Font(int pixelSize, bool bold) {
  if (!ttf_.Ok()) return nullptr;
  // Sizes below the minimum share the minimum's entry.
  const FontKey key{std::max(pixelSize, FontCacheConst::kMinFontSize), bold};
  ++useClock_;
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = useClock_;
    return it->second.font;
  }
  if (fonts_.size() >= FontCacheConst::kMaxFonts) {
    // Sizes animated by tweens would otherwise keep every size ever drawn open.
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  const std::filesystem::path file = fontDir_ / (bold ? FontCacheConst::kBoldFile : FontCacheConst::kRegularFile);
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), key.size);
  if (!font) ReportMissingFont(file);
  else TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is kept as null too, so the file is not tried again on each call while the entry
  // lasts.
  fonts_[key] = {font, useClock_};
  return font;
}

// "Hi" at size 24 in bold gives "24b|Hi". The letter ends the digits, so text that itself starts
// with digits or a bar cannot be mistaken for another size.
std::string FontCache::TextKey(std::string_view utf8, int pixelSize, bool bold) {
  std::string key;
  key.reserve(utf8.size() + 8);
  key.append(std::to_string(pixelSize)).push_back(bold ? 'b' : 'r');
  key.push_back('|');
  key.append(utf8);
  return key;
}

const TextImage* FontCache::Text(std::string_view utf8, int pixelSize, bool bold) {
  if (utf8.empty()) return nullptr;
  const std::string key = TextKey(utf8, pixelSize, bold);
  if (auto it = textIndex_.find(key); it != textIndex_.end()) {
    // Moves the entry to the front without copying it: the iterators in `textIndex_` and earlier
    // pointers to its text stay valid.
    textLru_.splice(textLru_.begin(), textLru_, it->second);
    return &it->second->text;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  const std::string zeroTerminated(utf8);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, zeroTerminated.c_str(), kWhiteInk);
  if (!surface) return nullptr;
  // The number is taken up only by the increment below, so a failed Coverage leaves the count as
  // it was.
  TextImage made{surface->w, surface->h, rasterised_ + 1, Coverage(surface), nullptr};
  SDL_FreeSurface(surface);
  if (made.coverage.empty()) return nullptr;
  ++rasterised_;
  if (textLru_.size() >= FontCacheConst::kMaxTextTextures) {
    // The index goes first, because the key it needs lives in the list entry that pop_back
    // destroys.
    textIndex_.erase(textLru_.back().key);
    textLru_.pop_back();
  }
  textLru_.push_front({key, std::move(made)});
  textIndex_[key] = textLru_.begin();
  return &textLru_.front().text;
}

// Fills `ownTexture` even though `text` is const. A failure is not remembered, so the next call
// tries again.
SDL_Texture* FontCache::OwnTexture(const TextImage& text) {
  if (text.ownTexture) return text.ownTexture.get();
  UniqueTexture texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, text.width, text.height));
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(text.coverage.size());
  // White with the coverage as alpha: 0x80 becomes 0x80FFFFFF, about half transparent.
  for (std::size_t k = 0; k < pixels.size(); ++k) pixels[k] = (Uint32{text.coverage[k]} << 24) | 0x00FFFFFFu;
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), text.width * static_cast<int>(sizeof(Uint32))) != 0) {
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Tilted wheel letters and stretched sizes are resampled smoothly, not nearest-pixel.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  text.ownTexture = std::move(texture);
  return text.ownTexture.get();
}

void FontCache::DropTextures() {
  for (TextEntry& entry : textLru_) entry.text.ownTexture.reset();
}

// Asks the font alone and leaves the text cache as it is, but may open a font and so evict
// another.
std::optional<Vec2> FontCache::Measure(std::string_view utf8, int pixelSize, bool bold) {
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return std::nullopt;
  int w = 0, h = 0;
  const std::string zeroTerminated(utf8);
  if (TTF_SizeUTF8(font, zeroTerminated.c_str(), &w, &h) != 0) return std::nullopt;
  return Vec2{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace Lumora
