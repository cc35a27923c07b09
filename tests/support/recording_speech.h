#pragma once
// A voice that keeps what it was given to say, for tests that listen to the game.
#include <string>
#include <string_view>
#include <vector>

#include "engine/speech.h"

namespace Lumora {

struct RecordingSpeech final : Speech {
  struct Said {
    std::string text;
    bool interrupt;
  };
  std::vector<Said> said;
  void Say(std::string_view text, bool interrupt) override { said.push_back({std::string(text), interrupt}); }
  // Everything said since `from`, one sentence a line.
  std::string Since(size_t from) const {
    std::string out;
    for (size_t i = from; i < said.size(); ++i) out += said[i].text + "\n";
    return out;
  }
  std::string Last() const { return said.empty() ? std::string() : said.back().text; }
};

}  // namespace Lumora
