#pragma once
// The journey's end: every city of every world is done. The map and home stay open for replays.
namespace Lumora {
class Engine;
void BuildJourneyEndScreen(Engine& engine);
}  // namespace Lumora
