/*
 * Assembles a screen's dialog object in one call: a full-screen child of the canvas on the Dialogs
 * sorting layer, with the controller, the common templates and the dimming panel hung on it.
 */
#include "ui/dialog_layer.h"

#include "engine/engine.h"
#include "engine/sorting_layer.h"
#include "engine/widgets.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_overlay.h"
#include "ui/dialog_templates.h"
#include "ui/job_worker.h"
#include "ui/palette.h"
#include "ui/ui_builder.h"

namespace Lumora::DialogLayer {

DialogController* Create(GameObject* canvas, std::function<void()> onBackKey) {
  GameObject* layer = canvas->engine().CreateObject(kObjectName, canvas);
  layer->sortingLayer = SortingLayer::Dialogs;
  layer->pivot = {0, 0};
  layer->size = {UiBuilder::kScreenWidth, UiBuilder::kScreenHeight};
  auto* controller = layer->AddComponent<DialogController>();
  controller->onBackKey = std::move(onBackKey);
  layer->AddComponent<JobWorker>();  // says the screen was entered
  // This only stores factories in the controller's template slots. No dialog object is made yet,
  // so none can get in ahead of the overlay.
  DialogTemplates::InstallCommon(*controller);
  // The overlay is the layer's first child, so every dialog draws over it.
  GameObject* overlay = UiBuilder::MakePanel(
      layer, kOverlayName, {UiBuilder::kScreenWidth / 2, UiBuilder::kScreenHeight / 2},
      {UiBuilder::kScreenWidth, UiBuilder::kScreenHeight}, Palette::kBackgroundDeep.WithAlpha(0.72f), 0);
  overlay->AddComponent<DialogOverlay>();
  return controller;
}

}  // namespace Lumora::DialogLayer
