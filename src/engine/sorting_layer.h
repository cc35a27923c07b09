#pragma once
// Named drawing layers, lowest first. Everything in a layer draws above everything in the
// layers below it; within a layer, objects draw in hierarchy order (roots in creation order,
// each object before its children). An object takes its parent's layer unless it sets one.
#include <array>
#include <optional>
#include <string_view>

namespace Lumora {

enum class SortingLayer : unsigned char {
  Board,    // the screen itself: background, board, wheel (the layer of objects that set none)
  Line,     // the swipe line over the wheel
  Dialogs,  // the dimming overlay behind the dialogs, then the dialogs
  Overlay,  // full-screen covers above the dialogs (a video ad's spot, a scene fade)
  Fly,      // rubies, letters and words in flight, over any dialog
  Toast,    // short notices over everything
};

struct SortingLayers {
  static constexpr std::array<std::string_view, 6> kNames = {"board", "line", "dialogs", "overlay", "fly", "toast"};
  // The name the swipe and tutorial lines give their drawing layer.
  static constexpr std::string_view kLineRendererName = "MyLineRenderer";

  static constexpr std::size_t Count() { return kNames.size(); }
  static std::string_view Name(SortingLayer layer) { return kNames[static_cast<std::size_t>(layer)]; }
  // The layer a name stands for, or none for a name no layer has.
  static std::optional<SortingLayer> Named(std::string_view name) {
    if (name == kLineRendererName) return SortingLayer::Line;
    for (std::size_t i = 0; i < kNames.size(); ++i)
      if (kNames[i] == name) return static_cast<SortingLayer>(i);
    return std::nullopt;
  }
};

}  // namespace Lumora
