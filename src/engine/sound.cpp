/*
 * Forwards each call to the audio of the context current at that moment. Nothing is kept here: the
 * switches live in the audio object, and installing another context takes effect at the next call.
 */
#include "engine/sound.h"

#include "engine/audio.h"
#include "engine/service_context.h"

namespace Lumora {
namespace {
constexpr float kLetterVolume = 0.8f;
Audio* Player() { return ServiceContext::Current().audio; }
}  // namespace

void Sound::SetEnabled(bool enabled) {
  if (Audio* audio = Player()) audio->SetEnabled(enabled);
}
bool Sound::IsEnabled() {
  const Audio* audio = Player();
  // Without audio this reads as off, even right after SetEnabled(true).
  return audio && audio->IsEnabled();
}

void Sound::SetMusicEnabled(bool enabled) {
  if (Audio* audio = Player()) audio->SetMusicEnabled(enabled);
}
bool Sound::IsMusicEnabled() {
  const Audio* audio = Player();
  return audio && audio->IsMusicEnabled();
}

void Sound::Play(std::string_view clip, float volume) {
  if (Audio* audio = Player()) audio->Play(clip, volume);
}

void Sound::PlayButton() { Play(AudioClip::kButtonDefault); }

void Sound::PlayLetter(int indexInWord) {
  if (Audio* audio = Player()) audio->PlayLetter(indexInWord, kLetterVolume);
}

}  // namespace Lumora
