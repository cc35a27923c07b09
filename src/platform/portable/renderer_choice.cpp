/*
 * Chooses between the GPU and the software renderer, and how meshes are gathered.
 * DecideWithoutAsking settles what the mode and the device check can answer before a renderer is
 * opened; DecideRenderer judges the rest from the names an opened one reports. DecideRenderer and
 * BatchingFor share one test for emulated OpenGL, so they agree on what counts as software.
 */
#include "platform/portable/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace Lumora {
namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}
}  // namespace

// The match is exact, case included: "GPU" gives nullopt.
std::optional<RendererMode> ParseRendererMode(std::string_view text) {
  if (text == RendererChoiceConst::kAuto) return RendererMode::Auto;
  if (text == RendererChoiceConst::kGpu) return RendererMode::Gpu;
  if (text == RendererChoiceConst::kSoftware) return RendererMode::Software;
  return std::nullopt;
}

bool IsSoftwareGlRenderer(std::string_view glRenderer) {
  // Mesa's llvmpipe, softpipe and swrast, its generic "Software Rasterizer", Google's
  // SwiftShader and Windows' fallback adapter.
  static constexpr std::array<std::string_view, 6> kMarks = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render"};
  // The marks are lower case and may stand anywhere in the name. An empty name contains none of
  // them, so it does not count as an emulation.
  const std::string lower = Lower(glRenderer);
  return std::any_of(kMarks.begin(), kMarks.end(),
                     [&](std::string_view mark) { return lower.find(mark) != std::string::npos; });
}

bool HasGpuDevice() {
  static constexpr std::array<const char*, 3> kDevices = {"/dev/dri", "/dev/nvidia0", "/dev/dxg"};
  std::error_code ec;
  // A directory counts only if it has entries, so an empty /dev/dri is no GPU, while a device file
  // counts by existing.
  return std::any_of(kDevices.begin(), kDevices.end(), [&](const char* device) {
    return std::filesystem::exists(device, ec) &&
           !(std::filesystem::is_directory(device, ec) && std::filesystem::is_empty(device, ec));
  });
}

std::optional<RendererDecision> DecideWithoutAsking(RendererMode mode, bool gpuDevice) {
  if (mode == RendererMode::Software)
    return RendererDecision{true, "software renderer: asked for with renderer=software"};
  if (mode == RendererMode::Auto && !gpuDevice) {
    return RendererDecision{true, "software renderer: no GPU device on this machine, so any OpenGL would be emulated"};
  }
  return std::nullopt;
}

RendererDecision DecideRenderer(RendererMode mode, std::string_view sdlDriver, std::string_view glRenderer) {
  const std::string what = std::string(sdlDriver) + (glRenderer.empty() ? "" : " (" + std::string(glRenderer) + ")");
  // Passing true rules out the no-device case, so only the Software mode returns here.
  if (const auto early = DecideWithoutAsking(mode, true)) return *early;
  // This stands before the emulation check, so a forced GPU mode keeps even an emulated OpenGL.
  if (mode == RendererMode::Gpu) return {false, "GPU renderer " + what + ": asked for with renderer=gpu"};
  if (sdlDriver.empty()) return {true, "software renderer: no GPU renderer could be opened"};
  if (sdlDriver == "software") return {true, "software renderer: SDL offers no other"};
  if (IsSoftwareGlRenderer(glRenderer)) {
    return {true, "software renderer: " + what + " emulates the GPU on the processor"};
  }
  return {false, "GPU renderer " + what};
}

MeshBatching BatchingFor(std::string_view sdlDriver, std::string_view glRenderer) {
  if (sdlDriver == "software" || IsSoftwareGlRenderer(glRenderer)) return {.batching = false, .atlas = false};
  return {};
}

}  // namespace Lumora
