#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/web/string_storage.h"

namespace Lumora {

// clang-format off
std::map<std::string, std::string> LocalStorage::LoadAll(const std::string& prefix) const {
  // One buffer of length-prefixed keys and values, so the bytes cross unchanged.
  int size = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(static_cast<std::intptr_t>(EM_ASM_INT({
    const prefix = UTF8ToString($0);
    let out = "";
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (!key || !key.startsWith(prefix)) continue;
        const value = localStorage.getItem(key);
        out += key.length + ":" + key + value.length + ":" + value;
      }
    } catch (e) {
      console.warn("lumora: localStorage cannot be read: " + e);
    }
    const ptr = _malloc(out.length + 1);
    const heap = new Uint8Array(wasmMemory.buffer);  // memory may have grown since HEAPU8 was made
    for (let i = 0; i < out.length; ++i) heap[ptr + i] = out.charCodeAt(i) & 255;
    new Int32Array(wasmMemory.buffer)[$1 >> 2] = out.length;
    return ptr;
  }, prefix.c_str(), &size)));
  std::map<std::string, std::string> entries;
  const std::string text(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(size));
  std::free(bytes);
  std::size_t at = 0;
  const auto take = [&](std::string& into) {
    const std::size_t colon = text.find(':', at);
    if (colon == std::string::npos) return false;
    const std::size_t length = std::strtoul(text.c_str() + at, nullptr, 10);
    if (colon + 1 + length > text.size()) return false;
    into = text.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
  };
  std::string key, value;
  while (at < text.size() && take(key) && take(value)) entries[key] = value;
  return entries;
}

bool LocalStorage::Set(const std::string& key, const std::string& value) {
  return EM_ASM_INT({
    const heap = new Uint8Array(wasmMemory.buffer);
    // One character per byte, built a slice at a time (a character at a time costs four
    // times as much for a file's 32 KiB chunk).
    let value = "";
    for (let i = 0; i < $3; i += 8192)
      value += String.fromCharCode.apply(null, heap.subarray($2 + i, $2 + Math.min($3, i + 8192)));
    try {
      localStorage.setItem(UTF8ToString($0, $1), value);
      return 1;
    } catch (e) {
      return 0;
    }
  }, key.data(), key.size(), value.data(), value.size()) != 0;
}

bool LocalStorage::Remove(const std::string& key) {
  return EM_ASM_INT({
    try {
      localStorage.removeItem(UTF8ToString($0, $1));
      return 1;
    } catch (e) {
      return 0;
    }
  }, key.data(), key.size()) != 0;
}
// clang-format on

}  // namespace Lumora
