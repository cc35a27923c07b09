#pragma once
// Sound through SDL2_mixer with every clip synthesised in code at start-up.
// Without a sound device it stays silent; that is never an error for the game.
// The synthesis (some tens of milliseconds, most of it the music loop) runs on a worker while
// the window opens, so the first frame does not wait for it; a sound asked for before it is
// done waits for it rather than being lost, and the music starts as soon as it is ready.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/serial_worker.h"
#include "platform/desktop/sdl_context.h"
#include "platform/portable/clip_synth.h"

struct Mix_Chunk;

namespace Lumora {

struct SdlAudioConst {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kBufferFrames = 1024;
  static constexpr int kMixChannels = 16;  // for the sounds; one more channel plays the music
  static constexpr int kMusicChannel = kMixChannels;
  static constexpr int kSoundGroup = 1;
  static constexpr float kMusicVolume = 0.35f;
  static constexpr float kMusicLoopSeconds = ClipSynthConst::kMusicLoopSeconds;
  // Letter blips are made for this many rising semitones; longer words repeat the top one.
  static constexpr int kLetterPitchSteps = 16;
  // Loudest sample of any clip, full scale = 1.
  static constexpr float kMaxPeak = ClipSynthConst::kMaxPeak;
};

class SdlAudio final : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(std::string_view clipName, float volume = 1) override;
  void PlayLetter(int index, float volume = 1) override;
  void SetEnabled(bool enabled) override;
  bool IsEnabled() const override { return enabled_; }
  void SetMusicEnabled(bool enabled) override;
  bool IsMusicEnabled() const override { return musicEnabled_; }

  // True when a device opened (the clips are then made, or being made).
  bool HasDevice() const { return open_; }
  // For a process about to end: closes the device, and leaves SDL's audio running rather than
  // wait, as stopping it does, for its device-detection thread to wake (up to a tenth of a
  // second with ALSA). Silent from then on.
  void CloseForExit();
  // Blocks until the clips are made; what playing does first anyway.
  void WaitUntilLoaded();
  // True while the music loop plays.
  bool IsMusicPlaying();

  // SynthesiseClip, kept here for the backend's callers.
  static std::vector<float> Synthesise(std::string_view clip, int sampleRate, int semitones = 0);

 private:
  struct LoadedClip {
    std::vector<std::int16_t> samples;  // interleaved stereo; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };
  void MakeClips();  // on the worker
  void CloseDevice();
  void Load(LoadedClip& clip, const std::vector<float>& mono);
  void PlayChunk(Mix_Chunk* chunk, float volume);
  void StartMusic();

  std::unique_ptr<SdlSubsystem> subsystem_;
  bool open_ = false;
  bool enabled_ = true;
  // What the worker and the main thread share: the clips below once `loaded_`, and the switch.
  std::mutex mutex_;
  std::condition_variable loadedChanged_;
  bool loaded_ = false;
  bool musicEnabled_ = true;
  bool musicAsked_ = false;  // the game applied the music switch; the loop waits for that
  LoadedClip music_;
  std::map<std::string, LoadedClip, std::less<>> clips_;
  std::vector<LoadedClip> letters_;
  std::set<std::string, std::less<>> reportedUnknown_;
  std::atomic<bool> stopping_ = false;
  SerialWorker maker_;  // last: its thread starts with the job, once everything it touches exists
};

}  // namespace Lumora
