#include "platform/desktop/speech_dispatcher_speech.h"

#include <libspeechd.h>

#include <cstdlib>
#include <string>

#include "engine/debugger.h"

namespace Lumora {

struct SpeechDispatcherSpeech::Connection {
  explicit Connection(SPDConnection* open) : handle(open) {}
  ~Connection() { spd_close(handle); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  SPDConnection* handle;
};

SpeechDispatcherSpeech::SpeechDispatcherSpeech() = default;
SpeechDispatcherSpeech::~SpeechDispatcherSpeech() = default;

bool SpeechDispatcherSpeech::Connect() {
  if (connection_) return true;
  if (failed_) return false;
  char* error = nullptr;
  // The address comes from SPEECHD_ADDRESS when it is set, else the user's own daemon, started
  // on demand.
  SPDConnection* open = spd_open2(kClientName, "game", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  if (!open) {
    failed_ = true;
    Debugger::Log(std::string("speech: speech-dispatcher cannot be reached: ") + (error ? error : "no reason given"));
    std::free(error);
    return false;
  }
  connection_ = std::make_unique<Connection>(open);
  if (spd_set_output_module(open, kOutputModule) != 0)
    Debugger::Log(std::string("speech: no ") + kOutputModule + " voice; speech-dispatcher's default speaks");
  return true;
}

void SpeechDispatcherSpeech::Say(std::string_view text, bool interrupt) {
  if (text.empty() || !Connect()) return;
  // Text priority: a newer sentence of its kind cuts it short, and a message (the level's start,
  // a word's judgement) is never lost to it.
  const std::string copy(text);
  if (spd_say(connection_->handle, interrupt ? SPD_TEXT : SPD_MESSAGE, copy.c_str()) < 0)
    Debugger::Log("speech: speech-dispatcher refused a sentence");
}

}  // namespace Lumora
