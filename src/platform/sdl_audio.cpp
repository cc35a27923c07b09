/*
 * Plays the game's synthesised sounds and music through SDL_mixer. The constructor opens the
 * device and renders the clips, the letter pitches and the music loop up front, so playing only
 * has to pick a channel and start a ready chunk. Effects share a group of channels and the music
 * runs outside it, which lets the two switches act apart. Without a device open_ stays false, and
 * the play and switch methods start nothing.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/debugger.h"
#include "platform/clip_synth.h"

namespace Lumora {
namespace {
constexpr float kFullScale = 32767.f;

// ALSA's library prints its own errors on stderr while SDL probes a machine without a sound
// card; the game reports the outcome once through the log instead. Verbose runs keep them.
class QuietStderr {
 public:
  // Points the stderr descriptor at /dev/null and keeps a duplicate of the old one in saved_. If a
  // step fails, Restore puts the old one back at once.
  QuietStderr() {
    if (Debugger::IsVerbose()) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || devNull < 0 || dup2(devNull, STDERR_FILENO) < 0) Restore();
    // After dup2 the stderr descriptor refers to /dev/null by itself, so this one can go.
    if (devNull >= 0) close(devNull);
  }
  ~QuietStderr() { Restore(); }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    // Marks that nothing is left to restore, so the destructor does not repeat a restore made in
    // the constructor.
    saved_ = -1;
  }
  int saved_ = -1;
};
}  // namespace

std::vector<float> SdlAudio::Synthesise(std::string_view clip, int sampleRate, int semitones) {
  return SynthesiseClip(clip, sampleRate, semitones);
}

SdlAudio::SdlAudio() {
  QuietStderr quiet;
  subsystem_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
  if (!subsystem_->Ok()) {
    Debugger::Log("sound off: no audio device (" + subsystem_->Error() + ")");
    return;
  }
  // No format changes allowed: SDL converts, so the clips can be made in one fixed format.
  if (Mix_OpenAudioDevice(SdlAudioConst::kSampleRate, AUDIO_S16SYS, SdlAudioConst::kChannels,
                          SdlAudioConst::kBufferFrames, nullptr, 0) != 0) {
    Debugger::Log(std::string("sound off: cannot open the audio device (") + Mix_GetError() + ")");
    SDL_ClearError();
    return;
  }
  open_ = true;
  // One channel more than the effects group below gets, so a burst of effects cannot take the
  // music's place.
  Mix_AllocateChannels(SdlAudioConst::kMixChannels + 1);
  Mix_GroupChannels(0, SdlAudioConst::kMixChannels - 1, SdlAudioConst::kSoundGroup);
  for (const std::string_view name : AudioClip::kAll) {
    Load(clips_[std::string(name)], Synthesise(name, SdlAudioConst::kSampleRate));
  }
  letters_.resize(SdlAudioConst::kLetterPitchSteps);
  for (int step = 0; step < SdlAudioConst::kLetterPitchSteps; ++step) {
    Load(letters_[static_cast<std::size_t>(step)], Synthesise(AudioClip::kLetter, SdlAudioConst::kSampleRate, step));
  }
  std::vector<float> loop = Synthesise(AudioClip::kMusic, SdlAudioConst::kSampleRate);
  // Cuts or pads with silence to the exact loop length, so each repeat starts on time.
  loop.resize(static_cast<std::size_t>(SdlAudioConst::kMusicLoopSeconds * SdlAudioConst::kSampleRate), 0.f);
  Load(music_, loop);  // it starts when the game applies the player's music switch
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback stops before the chunks are freed, and the mixer closes before subsystem_ is
  // destroyed, which happens after this body.
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  for (LoadedClip& clip : letters_) Mix_FreeChunk(clip.chunk);
  Mix_FreeChunk(music_.chunk);
  Mix_CloseAudio();
}

// Converts mono floats to interleaved 16-bit samples and wraps them in a chunk. The chunk points
// into clip.samples without copying, so that buffer must not be resized or freed while the chunk
// is in use.
void SdlAudio::Load(LoadedClip& clip, const std::vector<float>& mono) {
  clip.samples.resize(mono.size() * SdlAudioConst::kChannels);
  for (std::size_t k = 0; k < mono.size(); ++k) {
    // Clamping comes first because a value beyond full scale would not fit 16 bits. A sample of
    // 0.45 becomes 14745.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(mono[k], -1.f, 1.f) * kFullScale));
    for (int c = 0; c < SdlAudioConst::kChannels; ++c) clip.samples[k * SdlAudioConst::kChannels + static_cast<std::size_t>(c)] = value;
  }
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                 static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  if (!clip.chunk) Debugger::Log(std::string("cannot load a synthesised clip: ") + Mix_GetError());
}

void SdlAudio::PlayChunk(Mix_Chunk* chunk, float volume) {
  if (!open_ || !enabled_ || !chunk || volume <= 0) return;
  // Set the volume on the channel before it starts, so the first samples are not too loud.
  int channel = Mix_GroupAvailable(SdlAudioConst::kSoundGroup);
  // With no channel free, the sound that has played longest gives way to the new one.
  if (channel < 0) channel = Mix_GroupOldest(SdlAudioConst::kSoundGroup);
  if (channel < 0) return;
  // SDL_mixer's full volume is 128, so 0.5 sets 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::Play(std::string_view clipName, float volume) {
  const auto it = clips_.find(AudioClip::Resolve(clipName));
  if (it == clips_.end()) {
    // insert reports true only for a new name, so an unknown sound is logged once however often it
    // is asked for. Without a device clips_ is empty and any name would look unknown, hence the
    // test of open_.
    if (open_ && reportedUnknown_.insert(std::string(clipName)).second) {
      Debugger::Log("no such sound: " + std::string(clipName));
    }
    return;
  }
  PlayChunk(it->second.chunk, volume);
}

void SdlAudio::PlayLetter(int index, float volume) {
  if (letters_.empty()) return;
  // Each step is one semitone. An index past the last step repeats the highest pitch, and a
  // negative one plays the lowest.
  const int step = std::clamp(index, 0, static_cast<int>(letters_.size()) - 1);
  PlayChunk(letters_[static_cast<std::size_t>(step)].chunk, volume);
}

void SdlAudio::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && open_) Mix_HaltGroup(SdlAudioConst::kSoundGroup);  // the music has its own switch
}

void SdlAudio::SetMusicEnabled(bool enabled) {
  musicEnabled_ = enabled;
  // Playing already when switched on again: it goes on from where it is.
  if (!open_ || !music_.chunk) return;
  if (!enabled) {
    // Halting drops the position, so the loop starts from its beginning when switched on again.
    Mix_HaltChannel(SdlAudioConst::kMusicChannel);
    return;
  }
  if (Mix_Playing(SdlAudioConst::kMusicChannel)) return;
  Mix_Volume(SdlAudioConst::kMusicChannel, static_cast<int>(std::lround(SdlAudioConst::kMusicVolume * MIX_MAX_VOLUME)));
  // A loop count of -1 repeats the chunk until it is halted.
  Mix_PlayChannel(SdlAudioConst::kMusicChannel, music_.chunk, -1);
}

}  // namespace Lumora
