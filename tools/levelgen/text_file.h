#pragma once
// Reads a whole file of the word sources into memory.
#include <filesystem>
#include <string>

namespace Lumora::LevelGen {

// False when the file cannot be opened or read.
bool ReadTextFile(const std::filesystem::path& file, std::string& text);

}  // namespace Lumora::LevelGen
