#include "platform/desktop/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/debugger.h"
#include "platform/portable/clip_synth.h"

namespace Lumora {
namespace {
constexpr float kFullScale = 32767.f;

// ALSA's library prints its own errors on stderr while SDL probes a machine without a sound
// card; the game reports the outcome once through the log instead. Verbose runs keep them.
class QuietStderr {
 public:
  QuietStderr() {
    if (Debugger::IsVerbose()) return;
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || devNull < 0 || dup2(devNull, STDERR_FILENO) < 0) Restore();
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
  Mix_AllocateChannels(SdlAudioConst::kMixChannels + 1);
  Mix_GroupChannels(0, SdlAudioConst::kMixChannels - 1, SdlAudioConst::kSoundGroup);
  maker_.Post([this] { MakeClips(); });
}

void SdlAudio::MakeClips() {
  // Made apart and installed at once, so a caller sees either no clips or all of them.
  std::map<std::string, LoadedClip, std::less<>> clips;
  std::vector<LoadedClip> letters(SdlAudioConst::kLetterPitchSteps);
  // A game closed within its first moments does not wait for clips it will never play.
  const auto abandon = [&] {
    for (auto& [name, clip] : clips) Mix_FreeChunk(clip.chunk);
    for (LoadedClip& clip : letters) Mix_FreeChunk(clip.chunk);
  };
  for (const std::string_view name : AudioClip::kAll) {
    if (stopping_) return abandon();
    Load(clips[std::string(name)], Synthesise(name, SdlAudioConst::kSampleRate));
  }
  for (int step = 0; step < SdlAudioConst::kLetterPitchSteps; ++step) {
    if (stopping_) return abandon();
    Load(letters[static_cast<std::size_t>(step)], Synthesise(AudioClip::kLetter, SdlAudioConst::kSampleRate, step));
  }
  if (stopping_) return abandon();
  std::vector<float> loop = Synthesise(AudioClip::kMusic, SdlAudioConst::kSampleRate);
  loop.resize(static_cast<std::size_t>(SdlAudioConst::kMusicLoopSeconds * SdlAudioConst::kSampleRate), 0.f);
  LoadedClip music;
  Load(music, loop);
  {
    std::lock_guard lock(mutex_);
    clips_ = std::move(clips);  // the chunks point into the samples' heap blocks, which move along
    letters_ = std::move(letters);
    music_ = std::move(music);
    loaded_ = true;
    if (musicAsked_ && musicEnabled_) StartMusic();
  }
  loadedChanged_.notify_all();
}

void SdlAudio::WaitUntilLoaded() {
  if (!open_) return;
  std::unique_lock lock(mutex_);
  loadedChanged_.wait(lock, [this] { return loaded_; });
}

SdlAudio::~SdlAudio() { CloseDevice(); }

void SdlAudio::CloseDevice() {
  if (!open_) return;
  open_ = false;
  stopping_ = true;
  maker_.Flush();
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_) Mix_FreeChunk(clip.chunk);
  for (LoadedClip& clip : letters_) Mix_FreeChunk(clip.chunk);
  Mix_FreeChunk(music_.chunk);
  clips_.clear(), letters_.clear(), music_ = {};
  Mix_CloseAudio();
}

void SdlAudio::CloseForExit() {
  CloseDevice();
  if (subsystem_) subsystem_->LeaveRunning();
}

void SdlAudio::Load(LoadedClip& clip, const std::vector<float>& mono) {
  clip.samples.resize(mono.size() * SdlAudioConst::kChannels);
  for (std::size_t k = 0; k < mono.size(); ++k) {
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(mono[k], -1.f, 1.f) * kFullScale));
    for (int c = 0; c < SdlAudioConst::kChannels; ++c)
      clip.samples[k * SdlAudioConst::kChannels + static_cast<std::size_t>(c)] = value;
  }
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                 static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
  if (!clip.chunk) Debugger::Log(std::string("cannot load a synthesised clip: ") + Mix_GetError());
}

void SdlAudio::PlayChunk(Mix_Chunk* chunk, float volume) {
  if (!open_ || !enabled_ || !chunk || volume <= 0) return;
  // Set the volume on the channel before it starts, so the first samples are not too loud.
  int channel = Mix_GroupAvailable(SdlAudioConst::kSoundGroup);
  if (channel < 0) channel = Mix_GroupOldest(SdlAudioConst::kSoundGroup);
  if (channel < 0) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::Play(std::string_view clipName, float volume) {
  if (!open_) return;
  const std::string_view clip = AudioClip::Resolve(clipName);
  if (std::find(AudioClip::kAll.begin(), AudioClip::kAll.end(), clip) == AudioClip::kAll.end()) {
    if (reportedUnknown_.insert(std::string(clipName)).second) Debugger::Log("no such sound: " + std::string(clipName));
    return;
  }
  if (!enabled_ || volume <= 0) return;  // nothing to wait for
  WaitUntilLoaded();
  PlayChunk(clips_.find(clip)->second.chunk, volume);
}

void SdlAudio::PlayLetter(int index, float volume) {
  if (!open_ || !enabled_ || volume <= 0) return;
  WaitUntilLoaded();
  if (letters_.empty()) return;
  const int step = std::clamp(index, 0, static_cast<int>(letters_.size()) - 1);
  PlayChunk(letters_[static_cast<std::size_t>(step)].chunk, volume);
}

void SdlAudio::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && open_) Mix_HaltGroup(SdlAudioConst::kSoundGroup);  // the music has its own switch
}

void SdlAudio::SetMusicEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  musicEnabled_ = enabled;
  musicAsked_ = true;
  // Not made yet: the worker starts it when it is.
  if (!open_ || !loaded_ || !music_.chunk) return;
  if (!enabled) {
    Mix_HaltChannel(SdlAudioConst::kMusicChannel);
    return;
  }
  StartMusic();
}

bool SdlAudio::IsMusicPlaying() {
  std::lock_guard lock(mutex_);
  return open_ && loaded_ && Mix_Playing(SdlAudioConst::kMusicChannel) != 0;
}

void SdlAudio::StartMusic() {
  // Playing already when switched on again: it goes on from where it is.
  if (!music_.chunk || Mix_Playing(SdlAudioConst::kMusicChannel)) return;
  Mix_Volume(SdlAudioConst::kMusicChannel, static_cast<int>(std::lround(SdlAudioConst::kMusicVolume * MIX_MAX_VOLUME)));
  Mix_PlayChannel(SdlAudioConst::kMusicChannel, music_.chunk, -1);
}

}  // namespace Lumora
