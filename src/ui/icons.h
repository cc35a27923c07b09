#pragma once
// Button icons drawn in code, in the local units of a square button centred on its origin.
namespace Lumora {
class ShapePainter;
namespace Icons {
void Back(ShapePainter& painter, float size);
void Shuffle(ShapePainter& painter, float size);
void Star(ShapePainter& painter, float x, float y, float radius);
void SoundOn(ShapePainter& painter, float size);
void SoundOff(ShapePainter& painter, float size);
void Cross(ShapePainter& painter, float size);
void Pause(ShapePainter& painter, float size);
}  // namespace Icons
}  // namespace Lumora
