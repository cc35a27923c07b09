#pragma once
// The desktop's voice: speech-dispatcher, with espeak-ng as its synthesiser. The connection is
// opened at the first sentence (so a player who never turns speech on never starts the
// daemon); where speech-dispatcher cannot be reached, the game says so once in the log and
// stays silent.
#include <memory>
#include <string_view>

#include "engine/speech.h"

namespace Lumora {

class SpeechDispatcherSpeech : public Speech {
 public:
  static constexpr const char* kClientName = "lumora";
  static constexpr const char* kOutputModule = "espeak-ng";

  SpeechDispatcherSpeech();
  ~SpeechDispatcherSpeech() override;
  SpeechDispatcherSpeech(const SpeechDispatcherSpeech&) = delete;
  SpeechDispatcherSpeech& operator=(const SpeechDispatcherSpeech&) = delete;

  void Say(std::string_view text, bool interrupt) override;

 private:
  struct Connection;  // the library's handle, which its header declares only with its fields
  bool Connect();
  std::unique_ptr<Connection> connection_;
  bool failed_ = false;
};

}  // namespace Lumora
