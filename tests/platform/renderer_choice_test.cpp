/*
 * Checks how drawing is given to the GPU or to software, using plain strings and flags, so no
 * window or graphics driver is needed. The choice has two stages. DecideWithoutAsking settles what
 * the mode and the presence of a GPU device already determine, and an empty result means OpenGL
 * must still be asked. DecideRenderer then weighs the mode against the SDL driver and OpenGL
 * renderer names. BatchingFor judges the same two names but takes no mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/portable/renderer_choice.h"

namespace Lumora {
namespace {

struct Case {
  RendererMode mode;
  const char* sdlDriver;
  const char* glRenderer;
  bool software;
};

TEST(RendererChoice, SoftwareOpenGlIsPassedOverUnlessTheGpuIsAskedFor) {
  // The mode outranks the names: the same llvmpipe string gives software under Auto but not under
  // Gpu, and the NVIDIA string gives software once the mode is Software.
  const Case cases[] = {
      {RendererMode::Auto, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {RendererMode::Auto, "opengles2", "softpipe", true},
      {RendererMode::Auto, "opengl", "Software Rasterizer", true},
      {RendererMode::Auto, "opengl", "Mesa DRI swrast", true},
      {RendererMode::Auto, "opengles2", "Google SwiftShader", true},
      {RendererMode::Auto, "opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {RendererMode::Auto, "opengl", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
       false},  // LLVM alone is no mark
      {RendererMode::Auto, "opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {RendererMode::Auto, "vulkan", "", false},
      {RendererMode::Auto, "software", "", true},
      {RendererMode::Auto, "", "", true},  // no GPU renderer opened at all
      {RendererMode::Gpu, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
      {RendererMode::Software, "opengl", "NVIDIA GeForce GTX 1060/PCIe/SSE2", true},
  };
  for (const Case& c : cases) {
    const RendererDecision decision = DecideRenderer(c.mode, c.sdlDriver, c.glRenderer);
    EXPECT_EQ(decision.software, c.software) << c.sdlDriver << " / " << c.glRenderer;
    // A reason is due for either outcome, also when the GPU is kept.
    EXPECT_FALSE(decision.reason.empty());
  }
}

TEST(RendererChoice, WithoutAGpuDeviceAutoNeedsNoOpenGlToAsk) {
  const auto none = DecideWithoutAsking(RendererMode::Auto, false);
  // ASSERT rather than EXPECT, because the next line dereferences the result.
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->software);
  EXPECT_FALSE(DecideWithoutAsking(RendererMode::Auto, true)) << "a GPU device: ask its OpenGL";
  EXPECT_FALSE(DecideWithoutAsking(RendererMode::Gpu, false)) << "forced: tried even without a device";
  const auto forced = DecideWithoutAsking(RendererMode::Software, true);
  ASSERT_TRUE(forced);
  EXPECT_TRUE(forced->software);
}

TEST(RendererChoice, TheReasonNamesTheEmulatedGpu) {
  const RendererDecision decision = DecideRenderer(RendererMode::Auto, "opengl", "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_NE(decision.reason.find("llvmpipe"), std::string::npos) << decision.reason;
}

TEST(RendererChoice, MeshesAreBatchedOnlyOnARealGpu) {
  struct Batching {
    const char* sdlDriver;
    const char* glRenderer;
    bool batched;
  };
  // With no mode to consult, llvmpipe goes unbatched even though DecideRenderer keeps it under
  // Gpu.
  for (const Batching c :
       {Batching{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false}, Batching{"software", "", false},
        Batching{"opengles2", "softpipe", false}, Batching{"opengl", "AMD Radeon RX 6600 (radeonsi)", true},
        Batching{"direct3d11", "", true}}) {
    const MeshBatching got = BatchingFor(c.sdlDriver, c.glRenderer);
    EXPECT_EQ(got.batching, c.batched) << c.sdlDriver << " " << c.glRenderer;
    EXPECT_EQ(got.atlas, c.batched) << c.sdlDriver << " " << c.glRenderer;
  }
}

TEST(RendererChoice, ModesParseFromTheirNamesOnly) {
  EXPECT_EQ(ParseRendererMode("auto"), RendererMode::Auto);
  EXPECT_EQ(ParseRendererMode("gpu"), RendererMode::Gpu);
  EXPECT_EQ(ParseRendererMode("software"), RendererMode::Software);
  // Matching is exact: wrong case, a shortened name or a trailing space is refused.
  for (const char* bad : {"", "GPU", "soft", "opengl", "auto "}) EXPECT_FALSE(ParseRendererMode(bad)) << bad;
}

}  // namespace
}  // namespace Lumora
