#pragma once
// RAII holds on SDL's reference-counted subsystems (SDL core, SDL2_ttf), so the window,
// audio and off-screen renderers can start and stop independently of one another.
#include <cstdint>
#include <string>

namespace Lumora {

// One reference to SDL subsystems (SDL_INIT_VIDEO, SDL_INIT_AUDIO, ...), released on destruction.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool Ok() const { return ok_; }
  // SDL's message when the subsystem failed to start; empty otherwise.
  const std::string& Error() const { return error_; }
  // Destruction then leaves the subsystem running: for a process that ends right after.
  void LeaveRunning() { quitOnDestruction_ = false; }

 private:
  std::uint32_t flags_;
  bool ok_ = false;
  bool quitOnDestruction_ = true;
  std::string error_;
};

// One reference to SDL2_ttf.
class TtfLibrary {
 public:
  TtfLibrary();
  ~TtfLibrary();
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;

  bool Ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace Lumora
