// Base64 in plain C++, shared by every crypto backend: library decoders differ in what they
// let through (blanks, missing padding), and saved data must read back the same everywhere.
#include <array>

#include "platform/portable/crypto.h"

namespace Lumora::Crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

// Inverts the alphabet at compile time into a table indexed by byte value: 'A' gives 0 and '/'
// gives 63. Bytes outside the alphabet, '=' among them, keep kNotInAlphabet.
constexpr std::array<int, 256> MakeValues() {
  std::array<int, 256> values{};
  values.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  return values;
}
constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
  std::string text;
  // Each started group of three bytes takes four characters: 4 bytes need 4 * ((4 + 2) / 3) = 8.
  text.reserve(4 * ((data.size() + 2) / 3));
  for (std::size_t i = 0; i < data.size(); i += 3) {
    const std::size_t left = data.size() - i;
    // Bytes missing from a short last group count as zero bits. The single byte 0x4D makes
    // 0x4D0000, whose first two sextets, 19 and 16, give "TQ" before two '='.
    const std::uint32_t group = (std::uint32_t{data[i]} << 16) | (left > 1 ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                (left > 2 ? std::uint32_t{data[i + 2]} : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of four here, so a non-empty text has a second-last character to look
  // at.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool pad = i >= text.size() - padding;
    // Only the one or two '=' counted at the end pass as zero; one anywhere else fails the table
    // lookup.
    const int value = pad ? 0 : kValues[static_cast<unsigned char>(text[i])];
    if (value == kNotInAlphabet) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(value);
    if (i % 4 == 3) {
      out.push_back(static_cast<std::uint8_t>(group >> 16));
      out.push_back(static_cast<std::uint8_t>(group >> 8));
      out.push_back(static_cast<std::uint8_t>(group));
      group = 0;
    }
  }
  // The last group also added three bytes, so one is dropped for each '=': "TQ==" decodes to 0x4D,
  // 0, 0 and keeps the first.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace Lumora::Crypto
