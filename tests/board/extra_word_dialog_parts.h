/*
 * MakeDialog builds a bare dialog object with a bar, a claim button and a label, wires them into
 * the component and returns it, so a test can read the bar's width against kBarWidth.
 */
#pragma once
// The bonus-word dialog's parts under a parent, the way the game screen lays them out.
#include "board/bonus/extra_progress.h"
#include "board/bonus/extra_word_dialog.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "ui/ui_builder.h"

namespace Lumora::BoardTest {

inline constexpr float kBarWidth = 260;

inline ExtraWordDialog* MakeDialog(GameObject* parent) {
  GameObject* dialog = parent->engine().CreateObject("ExtraWordDialog", parent);
  GameObject* bar = UiBuilder::MakePanel(dialog, "Bar", {110, 430}, {kBarWidth, 26}, {0, 1, 0, 1}, 0);
  // With the pivot on the left edge, the left end stays put while size.x changes.
  bar->pivot = {0, 0.5f};
  // The fields are filled before the caller's next step, in which the dialog starts.
  auto* component = dialog->AddComponent<ExtraWordDialog>();
  component->extraProgress = bar->AddComponent<ExtraProgress>();
  component->claimButton = UiBuilder::MakePanel(dialog, "Claim", {240, 360}, {200, 64}, {1, 0.5f, 0, 1}, 32);
  component->claimTr = component->claimButton;
  component->progressText = UiBuilder::MakeLabel(dialog, "ProgressText", "", {240, 430}, {260, 26}, 18, {0, 0, 0, 1});
  return component;
}

}  // namespace Lumora::BoardTest
