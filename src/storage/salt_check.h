#pragma once
// Whether the configured salts can read the saved data. With other salts every encrypted
// record reads as its default, and the first win would overwrite the real frontier, so
// the game and the prefs tool's writes refuse to run instead.
#include <optional>
#include <string>

namespace Lumora {

// nullopt when the store holds no encrypted record or at least one of them decrypts;
// otherwise one line saying so and how to put it right.
std::optional<std::string> CheckSaltsReadSavedData();

}  // namespace Lumora
