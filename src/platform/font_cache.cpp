/*
 * Turns text into textures and keeps both the open fonts and the finished textures for reuse. Text
 * looks up a key made of size, weight, colour and string; on a miss it gets a font from Font,
 * rasterises through SDL_ttf, uploads the result and puts it at the front of a list. textIndex_
 * maps keys to nodes of that list, so the two must change together. Both caches are bounded and
 * drop their least recently used entry when full.
 */
#include "platform/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/debugger.h"

namespace Lumora {
namespace {
SDL_Color ToSdlRgb(Color c) {
  // Clamped before scaling so that out-of-range colours can't wrap in a byte; 0.5 becomes 128.
  const auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {byte(c.r), byte(c.g), byte(c.b), SDL_ALPHA_OPAQUE};
}
// The alpha of each pixel of SDL_ttf's blended text, which is the glyphs' coverage.
std::vector<std::uint8_t> Coverage(SDL_Surface* surface) {
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
  if (SDL_LockSurface(surface) != 0) return {};
  for (int y = 0; y < surface->h; ++y) {
    // Steps by pitch, in bytes, because SDL may pad rows beyond their visible width.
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

FontCache::FontCache(SDL_Renderer* renderer, std::filesystem::path fontDir)
    : renderer_(renderer), fontDir_(std::move(fontDir)) {
  if (!ttf_.Ok()) {
    // Uses up the single report, so later failures don't log a second message.
    reportedMissing_ = true;
    Debugger::Log(std::string("text disabled: SDL_ttf failed to start: ") + TTF_GetError());
  }
}

// Destroying a renderer also frees its textures, so the cache has to go before the renderer does.
// Fonts are closed here while the ttf_ member still exists.
FontCache::~FontCache() {
  for (TextEntry& entry : textLru_) SDL_DestroyTexture(entry.text.texture);
  for (auto& [key, open] : fonts_) {
    if (open.font) TTF_CloseFont(open.font);
  }
}

void FontCache::ReportMissingFont(const std::filesystem::path& file) {
  if (reportedMissing_) return;
  reportedMissing_ = true;
  Debugger::Log("text disabled: cannot load font " + file.string() + ": " + TTF_GetError());
}

// Returns a font the cache still owns; a later call for another size may evict and close it, so it
// shouldn't be kept.
TTF_Font* FontCache::Font(int pixelSize, bool bold) {
  if (!ttf_.Ok()) return nullptr;
  const FontKey key{std::max(pixelSize, FontCacheConst::kMinFontSize), bold};
  ++useClock_;
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUse = useClock_;
    return it->second.font;
  }
  // Evicting before the insert keeps the map within kMaxFonts. The linear search runs only on a
  // miss with a full map.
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
  // A null font is stored as well, so a failed open is remembered until it is evicted.
  fonts_[key] = {font, useClock_};
  return font;
}

// The text goes last, after the separator, so a '|' or digits inside it can't be confused with the
// other parts. Bold "hi" at 24 in pure blue gives "24b255|hi".
std::string FontCache::TextKey(std::string_view utf8, int pixelSize, bool bold, std::uint32_t rgb) {
  std::string key;
  key.reserve(utf8.size() + 16);
  key.append(std::to_string(pixelSize)).push_back(bold ? 'b' : 'r');
  key.append(std::to_string(rgb)).push_back('|');
  key.append(utf8);
  return key;
}

const TextTexture* FontCache::Text(std::string_view utf8, int pixelSize, bool bold, Color rgb) {
  if (utf8.empty()) return nullptr;
  const SDL_Color colour = ToSdlRgb(rgb);
  const std::uint32_t packed = (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
  const std::string key = TextKey(utf8, pixelSize, bold, packed);
  if (auto it = textIndex_.find(key); it != textIndex_.end()) {
    // Splicing moves the node without invalidating iterators, so textIndex_ stays correct.
    textLru_.splice(textLru_.begin(), textLru_, it->second);
    return &it->second->text;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return nullptr;
  // A string_view needn't end in a zero, which SDL_ttf requires.
  const std::string zeroTerminated(utf8);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, zeroTerminated.c_str(), colour);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // Coverage has to be read before the surface is freed. The counter itself advances only once a
  // texture exists, so a failed upload uses up no id.
  TextTexture made{texture, surface->w, surface->h, rasterised_ + 1, Coverage(surface)};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Tilted wheel letters and stretched sizes are resampled smoothly, not nearest-pixel.
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  ++rasterised_;
  // Drops the entry at the back, which may be one whose pointer an earlier call returned. The
  // index entry is erased first because its key is read from the node being removed.
  if (textLru_.size() >= FontCacheConst::kMaxTextTextures) {
    SDL_DestroyTexture(textLru_.back().text.texture);
    textIndex_.erase(textLru_.back().key);
    textLru_.pop_back();
  }
  textLru_.push_front({key, std::move(made)});
  textIndex_[key] = textLru_.begin();
  return &textLru_.front().text;
}

// Measures without rasterising or touching the text cache, though it can open a font and evict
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
