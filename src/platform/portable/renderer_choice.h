#pragma once
// Which renderer draws the window. A GPU draws meshes for nothing; an OpenGL library that
// emulates the GPU on the processor (Mesa's llvmpipe and friends) reports itself as
// accelerated but costs several times what our own soft canvas does for the same frame.
#include <optional>
#include <string>
#include <string_view>

namespace Lumora {

struct RendererChoiceConst {
  static constexpr const char* kSetting = "window/renderer";
  static constexpr const char* kAuto = "auto";
  static constexpr const char* kGpu = "gpu";
  static constexpr const char* kSoftware = "software";
};

// auto: the GPU unless it is an OpenGL emulated in software; gpu and software force one.
enum class RendererMode { Auto, Gpu, Software };

std::optional<RendererMode> ParseRendererMode(std::string_view text);

// True for the renderer strings of OpenGL implementations that run on the processor.
bool IsSoftwareGlRenderer(std::string_view glRenderer);

struct RendererDecision {
  bool software = false;
  std::string reason;  // one line for --verbose
};

// Whether the machine shows a GPU device at all (a DRM node, NVIDIA's or WSL's device).
// Without one any OpenGL is emulated, and asking it costs the start-up a whole OpenGL library.
bool HasGpuDevice();

// The decision when it needs no GPU renderer opened to ask: software asked for, or auto on a
// machine without a GPU device. Nothing when the GPU renderer must be opened and asked.
std::optional<RendererDecision> DecideWithoutAsking(RendererMode mode, bool gpuDevice);

// What to draw with, given the mode and what the GPU renderer that SDL opened says of
// itself (its SDL driver name, and the OpenGL renderer string when it is an OpenGL one).
RendererDecision DecideRenderer(RendererMode mode, std::string_view sdlDriver, std::string_view glRenderer);

// How a GPU renderer gathers its meshes: shapes into one submission per run (batching), and
// labels drawn from the label atlas inside those runs (atlas). Each pays where a submission
// costs a real GPU's driver more than the work it saves; measured on the emulations here
// (SDL's own software renderer, Mesa's llvmpipe), drawing each shape on its own is the
// cheapest and the atlas the dearest, so there both are off.
struct MeshBatching {
  bool batching = true;
  bool atlas = true;
};
MeshBatching BatchingFor(std::string_view sdlDriver, std::string_view glRenderer);

}  // namespace Lumora
