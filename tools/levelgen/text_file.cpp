/*
 * Reads a file in binary mode, so byte offsets into the text, as WordNet's data lookups use, stay
 * exact.
 */
#include "tools/levelgen/text_file.h"

#include <fstream>
#include <sstream>

namespace Lumora::LevelGen {

bool ReadTextFile(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return !in.bad();
}

}  // namespace Lumora::LevelGen
